#pragma once
// A user name and a password enciphered together with the password-text
// cipher: the name under the first key, the password under the second, the two
// hexadecimal texts joined. Each half holds at most 7 clear bytes (one block).

#include <QByteArray>

#include <cstddef>

class CPasswordPair {
public:
    // The joined hex texts of name and password; false when one cannot be enciphered.
    static bool encrypt(const QByteArray& user, const QByteArray& password, QByteArray* joined);
    // Characters 1-16 deciphered with the first key, 17-32 with the second.
    // False for a text of fewer than 17 characters or a half that does not
    // decipher (the outputs are then untouched).
    static bool decrypt(const QByteArray& joined, QByteArray* user, QByteArray* password);
    // One text under the first key, into a caller's buffer (see encryptPassword).
    static bool encryptOne(const char* clear, char* out, size_t outSize);
    static bool decryptOne(const char* hex, char* out, size_t outSize);
};
