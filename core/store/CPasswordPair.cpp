/*
 * Enciphers a user name and a password as one joined hex text, passing the name to the
 * password-text cipher with the flag true and the password with false, and deciphers such a text
 * half by half; encryptOne and decryptOne pass a single text with the flag true.
 */
#include "CPasswordPair.h"

#include "PasswordCipher.h"

bool CPasswordPair::encrypt(const QByteArray& user, const QByteArray& password, QByteArray* joined)
{
    QByteArray a, b;
    if (!joined || !encryptPasswordText(user, &a, true) || !encryptPasswordText(password, &b, false))
        return false;
    *joined = a + b;
    return true;
}

bool CPasswordPair::decrypt(const QByteArray& joined, QByteArray* user, QByteArray* password)
{
    if (!user || !password || joined.size() < 17)
        return false;
    // Both halves are deciphered into locals first, so the caller's outputs change only when both
    // succeed.
    QByteArray u, p;
    if (!decryptPasswordText(joined.mid(0, 16), &u, true) || !decryptPasswordText(joined.mid(16, 16), &p, false))
        return false;
    *user = u;
    *password = p;
    return true;
}

bool CPasswordPair::encryptOne(const char* clear, char* out, size_t outSize)
{
    return encryptPassword(clear, out, outSize, true);
}

bool CPasswordPair::decryptOne(const char* hex, char* out, size_t outSize)
{
    return decryptPassword(hex, out, outSize, true);
}
