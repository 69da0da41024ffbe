/*
 * Implements the Blowfish block cipher in ECB, CBC and CFB modes over whole 8-byte blocks, the
 * lazily loaded password keys, the hex password-text ciphers built on them, and MD5-based text
 * codes. Each text cipher call reads its key through cipherKey. cipherKey caches the three keys
 * under a mutex until the data root changes or reloadCipherKeys clears them. Each call then sets
 * up a fresh CBlowfishCipher and runs it in ECB mode. The C-buffer functions wrap the QByteArray
 * ones and copy the result out only when it fits.
 */
#include "PasswordCipher.h"

#include "AppPaths.h"
#include "BlowfishTables.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QSettings>

#include <cstring>
#include <vector>

// ---------------------------------------------------------------- Blowfish

uint32_t CBlowfishCipher::f(uint32_t x) const
{
    // x is split into four bytes, high byte first, and the four S-box lookups are combined as ((S0
    // + S1) XOR S2) + S3, with additions modulo 2^32.
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xff]) ^ m_s[2][(x >> 8) & 0xff]) + m_s[3][x & 0xff];
}

void CBlowfishCipher::encryptBlock(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left, r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= m_p[i];
        r ^= f(l);
        std::swap(l, r);
    }
    // This swap undoes the last round's exchange before the final two subkeys are mixed in.
    std::swap(l, r);
    r ^= m_p[16];
    l ^= m_p[17];
    left = l;
    right = r;
}

void CBlowfishCipher::decryptBlock(uint32_t& left, uint32_t& right) const
{
    uint32_t l = left, r = right;
    // Decipherment runs the same rounds with P[17] down to P[2], then whitens with P[1] and P[0],
    // the reverse of encryptBlock's order.
    for (int i = 17; i > 1; --i) {
        l ^= m_p[i];
        r ^= f(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_p[1];
    l ^= m_p[0];
    left = l;
    right = r;
}

void CBlowfishCipher::initialize(const uint8_t* key, size_t keyLength, const uint8_t iv[8])
{
    std::memcpy(m_p, blowfish_init::P, sizeof m_p);
    std::memcpy(m_s, blowfish_init::S, sizeof m_s);
    std::memcpy(m_iv, iv, 8);
    if (keyLength > 56)
        keyLength = 56;
    size_t j = 0;
    // Key bytes are taken cyclically, four per word, big-endian. With an 8-byte key, P[0] takes
    // bytes 0..3, P[1] bytes 4..7, and P[2] bytes 0..3 again.
    for (int i = 0; i < 18; ++i) {
        uint32_t data = 0;
        for (int k = 0; k < 4; ++k) {
            data = (data << 8) | (keyLength ? key[j] : 0);
            if (keyLength)
                j = (j + 1) % keyLength;
        }
        m_p[i] ^= data;
    }
    // A zero block is enciphered over and over, each result replacing the next two P entries and
    // then the S entries. Each step uses the tables as already changed, so the order matters: 9
    // encipherments fill P and 512 fill S.
    uint32_t l = 0, r = 0;
    for (int i = 0; i < 18; i += 2) {
        encryptBlock(l, r);
        m_p[i] = l;
        m_p[i + 1] = r;
    }
    for (auto& box : m_s) {
        for (int i = 0; i < 256; i += 2) {
            encryptBlock(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
}

namespace {
inline void load(const uint8_t* b, uint32_t& l, uint32_t& r)
{
    l = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    r = (uint32_t(b[4]) << 24) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 8) | b[7];
}
inline void store(uint8_t* b, uint32_t l, uint32_t r)
{
    b[0] = uint8_t(l >> 24); b[1] = uint8_t(l >> 16); b[2] = uint8_t(l >> 8); b[3] = uint8_t(l);
    b[4] = uint8_t(r >> 24); b[5] = uint8_t(r >> 16); b[6] = uint8_t(r >> 8); b[7] = uint8_t(r);
}
} // namespace

void CBlowfishCipher::encrypt(const uint8_t* src, uint8_t* dst, size_t length, int mode)
{
    uint32_t cl, cr;
    // The chaining value restarts from m_iv on every call, so separate calls never continue one
    // chain.
    load(m_iv, cl, cr);
    for (size_t off = 0; off + 8 <= length; off += 8) {
        uint32_t l, r;
        load(src + off, l, r);
        // In CBC, the block is XORed with the previous cipher block (the IV for the first block)
        // and then enciphered. In CFB, the previous cipher block is enciphered and XORed in. ECB
        // uses neither.
        if (mode == CBC) {
            l ^= cl; r ^= cr;
            encryptBlock(l, r);
            cl = l; cr = r;
        } else if (mode == CFB) {
            uint32_t kl = cl, kr = cr;
            encryptBlock(kl, kr);
            l ^= kl; r ^= kr;
            cl = l; cr = r;
        } else {
            encryptBlock(l, r);
        }
        store(dst + off, l, r);
    }
}

void CBlowfishCipher::decrypt(const uint8_t* src, uint8_t* dst, size_t length, int mode)
{
    uint32_t cl, cr;
    load(m_iv, cl, cr);
    for (size_t off = 0; off + 8 <= length; off += 8) {
        uint32_t l, r;
        load(src + off, l, r);
        // The input block is kept before it is overwritten: in place, dst equals src, and the next
        // block chains from this cipher block.
        const uint32_t inL = l, inR = r;
        if (mode == CBC) {
            decryptBlock(l, r);
            l ^= cl; r ^= cr;
            cl = inL; cr = inR;
        } else if (mode == CFB) {
            // CFB deciphers with encryptBlock too, because the keystream is the same on both
            // sides.
            uint32_t kl = cl, kr = cr;
            encryptBlock(kl, kr);
            l ^= kl; r ^= kr;
            cl = inL; cr = inR;
        } else {
            decryptBlock(l, r);
        }
        store(dst + off, l, r);
    }
}

// ---------------------------------------------------------------- keys

namespace {
const char* const kDefaultKeys[3] = {"5d3e8a6c2f4b7e19", "8c1f6e3a9d5b2e47", "b7e2c9a4f1d6e835"};
const char* const kKeyNames[3] = {"Security/PasswordKey1", "Security/PasswordKey2", "Security/UserPasswordKey"};

QMutex g_keyMutex;
QString g_keyRoot;
QByteArray g_keys[3];
bool g_keysLoaded = false;

QByteArray parseKey(const QString& hex)
{
    // Only exactly 16 characters of digits and a to f, in either case, are accepted. Anything else
    // returns empty, so the built-in key applies.
    if (hex.size() != 16)
        return QByteArray();
    for (QChar c : hex) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}
} // namespace

QByteArray cipherKey(int which)
{
    if (which < 0 || which > 2)
        return QByteArray();
    QMutexLocker l(&g_keyMutex);
    const QString root = AppPaths::appRoot();
    // The settings are read again on first use, after reloadCipherKeys, and whenever
    // AppPaths::appRoot() names a different folder. Each key falls back to its default
    // independently of the others.
    if (!g_keysLoaded || root != g_keyRoot) {
        QSettings s(root + QStringLiteral("/config.ini"), QSettings::IniFormat);
        for (int i = 0; i < 3; ++i) {
            QByteArray k = parseKey(s.value(QLatin1String(kKeyNames[i])).toString());
            g_keys[i] = k.isEmpty() ? QByteArray::fromHex(kDefaultKeys[i]) : k;
        }
        g_keyRoot = root;
        g_keysLoaded = true;
    }
    return g_keys[which];
}

void reloadCipherKeys()
{
    QMutexLocker l(&g_keyMutex);
    g_keysLoaded = false;
}

// ---------------------------------------------------------------- text ciphers

namespace {
bool encipherText(const QByteArray& clearIn, QByteArray* hex, const QByteArray& key)
{
    if (!hex || key.size() != 8)
        return false;
    QByteArray clear = clearIn;
    const int nul = clear.indexOf('\0');
    // Only the text before the first NUL is enciphered.
    if (nul >= 0)
        clear.truncate(nul);
    const size_t n = static_cast<size_t>(clear.size());
    // There is always at least one zero byte of padding: 5 bytes give 8, 8 give 16, and an empty
    // text gives 8. This lets decipherment recover the text by cutting at the first zero.
    const size_t len = 8 * (n / 8 + 1);
    std::vector<uint8_t> in(len, 0), out(len, 0);
    std::memcpy(in.data(), clear.constData(), n);
    static const uint8_t zero[8] = {0};
    CBlowfishCipher c;
    // The key must be 8 bytes, as parseKey and the defaults provide. The zero IV plays no part in
    // ECB.
    c.initialize(reinterpret_cast<const uint8_t*>(key.constData()), 8, zero);
    c.encrypt(in.data(), out.data(), len, CBlowfishCipher::ECB);
    *hex = QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<int>(len)).toHex().toUpper();
    return true;
}

bool decipherText(const QByteArray& hex, QByteArray* clear, const QByteArray& key)
{
    if (!clear || key.size() != 8 || hex.size() % 2 != 0)
        return false;
    for (char ch : hex) {
        // Only upper-case hex digits pass, matching the encipherment's output; lower-case text is
        // refused.
        if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')))
            return false;
    }
    const QByteArray bytes = QByteArray::fromHex(hex);
    // The cipher text must be whole blocks, so at least 16 hex characters.
    if (bytes.isEmpty() || bytes.size() % 8 != 0)
        return false;
    // One byte beyond the deciphered data stays zero, so the text read below always ends inside
    // the buffer.
    std::vector<uint8_t> out(static_cast<size_t>(bytes.size()) + 1, 0);
    static const uint8_t zero[8] = {0};
    CBlowfishCipher c;
    c.initialize(reinterpret_cast<const uint8_t*>(key.constData()), 8, zero);
    c.decrypt(reinterpret_cast<const uint8_t*>(bytes.constData()), out.data(), static_cast<size_t>(bytes.size()),
              CBlowfishCipher::ECB);
    *clear = QByteArray(reinterpret_cast<const char*>(out.data())); // up to the first zero: the padding goes
    return true;
}
} // namespace

bool encryptPasswordText(const QByteArray& clear, QByteArray* hex, bool firstKey)
{
    return encipherText(clear, hex, cipherKey(firstKey ? 0 : 1));
}

bool decryptPasswordText(const QByteArray& hex, QByteArray* clear, bool firstKey)
{
    return decipherText(hex, clear, cipherKey(firstKey ? 0 : 1));
}

bool encryptUserPassword(const QByteArray& clear, QByteArray* hex) { return encipherText(clear, hex, cipherKey(2)); }

bool decryptUserPassword(const QByteArray& hex, QByteArray* clear)
{
    // 200 hex characters are 100 bytes; longer texts are refused before any work.
    // encryptUserPassword has no such bound.
    if (hex.size() > 200)
        return false;
    return decipherText(hex, clear, cipherKey(2));
}

namespace {
bool copyOut(const QByteArray& text, char* out, size_t outSize)
{
    // The text plus its terminator must fit: a 16-character hex text needs outSize of at least 17.
    // On failure, out is left as it was.
    if (!out || static_cast<size_t>(text.size()) + 1 > outSize)
        return false;
    std::memcpy(out, text.constData(), static_cast<size_t>(text.size()));
    out[text.size()] = 0;
    return true;
}
} // namespace

bool encryptPassword(const char* clear, char* out, size_t outSize, bool firstKey)
{
    QByteArray hex;
    if (!clear || !encryptPasswordText(QByteArray(clear), &hex, firstKey))
        return false;
    return copyOut(hex, out, outSize);
}

bool decryptPassword(const char* hex, char* out, size_t outSize, bool firstKey)
{
    QByteArray clear;
    if (!hex || !decryptPasswordText(QByteArray(hex), &clear, firstKey))
        return false;
    return copyOut(clear, out, outSize);
}

// ---------------------------------------------------------------- MD5

void md5Digest(uint8_t out[16], const void* data, size_t length)
{
    const QByteArray d = QCryptographicHash::hash(
        QByteArray::fromRawData(static_cast<const char*>(data), static_cast<int>(length)), QCryptographicHash::Md5);
    std::memcpy(out, d.constData(), 16);
}

void md5Text(char* out, const char* text, int mode)
{
    // An out-of-range mode or a null pointer returns without writing anything.
    if (!out || !text || mode < 0 || mode > 3)
        return;
    uint8_t d[16];
    md5Digest(d, text, std::strlen(text));
    QByteArray digest(reinterpret_cast<const char*>(d), 16);
    if (mode <= 1)
        digest = digest.mid(4, 8);
    QByteArray hex = digest.toHex();
    if (mode == 1 || mode == 3)
        hex = hex.toUpper();
    std::memcpy(out, hex.constData(), static_cast<size_t>(hex.size()));
    out[hex.size()] = 0;
}

QByteArray md5Code8(const QByteArray& text)
{
    const int nul = text.indexOf('\0');
    const QByteArray t = nul >= 0 ? text.left(nul) : text;
    uint8_t d[16];
    md5Digest(d, t.constData(), static_cast<size_t>(t.size()));
    QByteArray code(8, '0');
    for (int i = 0; i < 8; ++i) {
        // Example: d[0] + d[1] = 100 gives 100 mod 62 = 38. That is past the 10 digits and 26
        // capitals, so the character is 'a' + 2 = 'c'.
        const int c = (d[2 * i] + d[2 * i + 1]) % 62;
        code[i] = static_cast<char>(c < 10 ? '0' + c : c < 36 ? 'A' + (c - 10) : 'a' + (c - 36));
    }
    return code;
}

void md5DigitCode(char* out, int count, const char* seed)
{
    if (!out || !seed || count <= 0)
        return;
    QByteArray code = md5Code8(QByteArray(seed));
    int n = 0;
    // Some codes hold no digit; the bound keeps a run of them from looping on.
    for (int round = 0; n < count && round < 100000; ++round) {
        for (char c : code)
            if (c >= '0' && c <= '9' && n < count)
                out[n++] = c;
        if (n < count)
            code = md5Code8(code);
    }
}
