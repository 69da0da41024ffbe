#pragma once
// Stored-password ciphers: Blowfish in ECB mode under one of three 8-byte keys,
// the cipher bytes kept as upper-case hexadecimal text. The clear text is
// padded with zero bytes to the next whole block (a whole block of zeros when
// its length is a multiple of 8).
//
// The keys are settings of the program folder's config.ini (section
// "Security": "PasswordKey1", "PasswordKey2", "UserPasswordKey", each 16
// hexadecimal digits); a missing or malformed key takes its built-in default,
// so stored files keep deciphering as they always did.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class CBlowfishCipher {
public:
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    void initialize(const uint8_t* key, size_t keyLength, const uint8_t iv[8]);
    void encryptBlock(uint32_t& left, uint32_t& right) const;
    void decryptBlock(uint32_t& left, uint32_t& right) const;
    // length / 8 whole blocks; the bytes of a last partial block are not written.
    void encrypt(const uint8_t* src, uint8_t* dst, size_t length, int mode);
    void decrypt(const uint8_t* src, uint8_t* dst, size_t length, int mode);
    // The same on a buffer in place.
    void encryptInPlace(uint8_t* buffer, size_t length, int mode) { encrypt(buffer, buffer, length, mode); }
    void decryptInPlace(uint8_t* buffer, size_t length, int mode) { decrypt(buffer, buffer, length, mode); }

private:
    uint32_t f(uint32_t x) const;
    uint32_t m_p[18];
    uint32_t m_s[4][256];
    uint8_t m_iv[8];
};

// The three keys as they are in force (settings, else the built-in ones).
QByteArray cipherKey(int which); // 0 first password-text key, 1 second, 2 user-password key
// Forgets the keys read from the settings (a new data root, a changed file).
void reloadCipherKeys();

// Password-text cipher: first key with the flag set, second with it clear.
bool encryptPasswordText(const QByteArray& clear, QByteArray* hex, bool firstKey);
bool decryptPasswordText(const QByteArray& hex, QByteArray* clear, bool firstKey);
// User-password cipher (third key). A text of more than 200 characters is refused.
bool encryptUserPassword(const QByteArray& clear, QByteArray* hex);
bool decryptUserPassword(const QByteArray& hex, QByteArray* clear);

// Buffer forms: a zero-terminated text is written into out (outSize bytes) only
// on success and only when it fits; the result says whether it was written.
bool encryptPassword(const char* clear, char* out, size_t outSize, bool firstKey);
bool decryptPassword(const char* hex, char* out, size_t outSize, bool firstKey);

// MD5 (RFC 1321).
void md5Digest(uint8_t out[16], const void* data, size_t length);
// Mode 0: digest bytes 4-11 as 16 lower-case hex digits; 1 the same upper case;
// 2: all 32 digits lower case; 3 upper case. Other modes write nothing.
// out must hold 17 (modes 0, 1) or 33 (modes 2, 3) bytes.
void md5Text(char* out, const char* text, int mode);

// An 8-character code of a text (up to its NUL): with d its MD5 digest,
// character i stands for (d[2i] + d[2i+1]) mod 62 as "0"-"9", "A"-"Z", "a"-"z".
QByteArray md5Code8(const QByteArray& text);
// Writes count digits (no terminator): the digits of the seed's 8-character
// code in order, then those of the code's own code, and so on.
void md5DigitCode(char* out, int count, const char* seed);
