// The further forms of the stored-password cipher group: Blowfish in place in
// its three modes, the pair cipher, the MD5 codes, DES and two-key triple DES.

#include "store/CPasswordPair.h"
#include "store/DesCipher.h"
#include "store/PasswordCipher.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
QByteArray hex(const uint8_t* b, size_t n) { return QByteArray(reinterpret_cast<const char*>(b), int(n)).toHex().toUpper(); }
QByteArray bytes(const char* hexText) { return QByteArray::fromHex(hexText); }
const uint8_t* u8(const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); }
} // namespace

// Eric Young's chained-mode vectors: key 0123456789ABCDEFF0E1D2C3B4A59687,
// vector FEDCBA9876543210, "7654321 Now is the time for " and its NUL,
// zero-padded to 32 bytes.
TEST(BlowfishInPlace, ModesMatchPublishedVectorsAndInvert)
{
    const QByteArray key = bytes("0123456789ABCDEFF0E1D2C3B4A59687");
    const QByteArray iv = bytes("FEDCBA9876543210");
    QByteArray clear("7654321 Now is the time for ");
    clear.append(QByteArray(32 - clear.size(), '\0'));
    const struct {
        int mode;
        size_t length;
        const char* expected;
    } cases[] = {
        {CBlowfishCipher::ECB, 8, "2AFD7DAA60626BA3"}, // first block on its own
        {CBlowfishCipher::CBC, 32, "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"},
        {CBlowfishCipher::CFB, 24, "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CBlowfishCipher bf;
        bf.initialize(u8(key), size_t(key.size()), u8(iv));
        QByteArray buf = clear.left(int(c.length));
        bf.encryptInPlace(reinterpret_cast<uint8_t*>(buf.data()), c.length, c.mode);
        EXPECT_EQ(buf.toHex().toUpper(), QByteArray(c.expected));
        // The copying form gives the same bytes.
        QByteArray copy(int(c.length), 0);
        bf.encrypt(u8(clear), reinterpret_cast<uint8_t*>(copy.data()), c.length, c.mode);
        EXPECT_EQ(copy, buf);
        bf.decryptInPlace(reinterpret_cast<uint8_t*>(buf.data()), c.length, c.mode);
        EXPECT_EQ(buf, clear.left(int(c.length)));
    }
}

TEST(PasswordPair, JoinsAndSplitsTheTwoHalves)
{
    TempHome home;
    QByteArray joined;
    ASSERT_TRUE(CPasswordPair::encrypt("admin", "pw", &joined));
    ASSERT_EQ(joined.size(), 32);
    QByteArray a, b;
    ASSERT_TRUE(encryptPasswordText("admin", &a, true));
    ASSERT_TRUE(encryptPasswordText("pw", &b, false));
    EXPECT_EQ(joined, a + b) << "the name under the first key, the password under the second";

    const struct {
        QByteArray text;
        bool ok;
        const char* user;
        const char* password;
    } cases[] = {
        {joined, true, "admin", "pw"},
        {joined.left(16), false, "", ""},            // fewer than 17 characters
        {joined.left(17), false, "", ""},            // a second half that is no whole block
        {joined.toLower(), false, "", ""},           // lower-case hex is refused
    };
    for (const auto& c : cases) {
        QByteArray user("x"), password("y");
        const bool ok = CPasswordPair::decrypt(c.text, &user, &password);
        EXPECT_EQ(ok, c.ok) << c.text.constData();
        EXPECT_EQ(user, c.ok ? QByteArray(c.user) : QByteArray("x"));
        EXPECT_EQ(password, c.ok ? QByteArray(c.password) : QByteArray("y"));
    }

    char out[64] = {0}, back[64] = {0};
    ASSERT_TRUE(CPasswordPair::encryptOne("secret", out, sizeof out));
    EXPECT_EQ(QByteArray(out), [] { QByteArray h; encryptPasswordText("secret", &h, true); return h; }());
    ASSERT_TRUE(CPasswordPair::decryptOne(out, back, sizeof back));
    EXPECT_STREQ(back, "secret");
}

// Worked by hand from MD5("abc") = 900150983CD24FB0D6963F7D28E17F72:
// (0x90+0x01) % 62 = 21 -> 'L', (0x50+0x98) % 62 = 46 -> 'k', ... "LkM7s2Ht".
TEST(Md5Codes, EightCharacterAndDigitCodes)
{
    EXPECT_EQ(md5Code8("abc"), QByteArray("LkM7s2Ht"));
    EXPECT_EQ(md5Code8(QByteArray("abc\0tail", 8)), QByteArray("LkM7s2Ht")) << "up to the NUL";
    const struct {
        int count;
        const char* digits;
    } cases[] = {{1, "7"}, {2, "72"}, {3, "725"}, {12, "725930270153"}};
    for (const auto& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        md5DigitCode(out, c.count, "abc");
        EXPECT_EQ(QByteArray(out, c.count), QByteArray(c.digits));
        EXPECT_EQ(out[c.count], '#') << "no terminator is written";
    }
}

// FIPS 46-3 numbering, used to check the stored form against the standard.
namespace {
const uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                         62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                         57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                         61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
uint64_t word(const uint8_t b[8])
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | b[i];
    return v;
}
void unword(uint64_t v, uint8_t b[8])
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        b[i] = uint8_t(v);
}
bool bit(uint64_t v, int n) { return (v >> (64 - n)) & 1; } // n 1-based from the most significant
uint64_t initialPermutation(uint64_t v)
{
    uint64_t out = 0;
    for (int i = 0; i < 64; ++i)
        out = (out << 1) | bit(v, kIP[i]);
    return out;
}
uint64_t finalPermutation(uint64_t v)
{
    uint64_t out = 0;
    for (int i = 0; i < 64; ++i)
        if (bit(v, i + 1))
            out |= uint64_t(1) << (64 - kIP[i]);
    return out;
}
uint8_t reverseBits(uint8_t b)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        r = uint8_t((r << 1) | ((b >> i) & 1));
    return r;
}
} // namespace

TEST(Des, StandardFormMatchesPublishedVectors)
{
    const struct {
        const char* key;
        const char* clear;
        const char* cipher;
    } cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        // Two-key triple DES (E K1, D K2, E K1), two blocks.
        {"133457799BBCDFF10E329232EA6D0D73", "0123456789ABCDEF0011223344556677", "055152350CD7A4BBF3EC3C82F6B8F408"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QByteArray key = bytes(c.key), clear = bytes(c.clear);
        QByteArray out(clear.size(), 0), back(clear.size(), 0);
        ASSERT_TRUE(desCrypt(reinterpret_cast<uint8_t*>(out.data()), u8(clear), size_t(clear.size()), u8(key),
                             size_t(key.size()), false, kDesStandard));
        EXPECT_EQ(out.toHex().toUpper(), QByteArray(c.cipher));
        ASSERT_TRUE(desCrypt(reinterpret_cast<uint8_t*>(back.data()), u8(out), size_t(out.size()), u8(key),
                             size_t(key.size()), true, kDesStandard));
        EXPECT_EQ(back, clear);
    }
}

// The stored form numbers bits from the least significant bit of each byte
// and leaves out the last exchange of the halves: it is the standard cipher on
// bit-reversed bytes, with the halves exchanged again before the final
// permutation.
TEST(Des, StoredFormIsTheStandardOneRenumberedWithoutTheLastSwap)
{
    const char* const keys[] = {"133457799BBCDFF1", "0123456789ABCDEF", "FEDCBA9876543210"};
    const char* const clears[] = {"0123456789ABCDEF", "0000000000000000", "4E6F772069732074"};
    for (const char* k : keys)
        for (const char* p : clears) {
            SCOPED_TRACE(std::string(k) + " " + p);
            const QByteArray key = bytes(k), clear = bytes(p);
            uint8_t rk[8], rp[8], std[8], stored[8], back[8];
            for (int i = 0; i < 8; ++i) {
                rk[i] = reverseBits(u8(key)[i]);
                rp[i] = reverseBits(u8(clear)[i]);
            }
            desBlock(rp, std, rk, false, kDesStandard);
            const uint64_t pre = initialPermutation(word(std));
            const uint64_t swapped = (pre << 32) | (pre >> 32);
            uint8_t expected[8];
            unword(finalPermutation(swapped), expected);
            for (uint8_t& b : expected)
                b = reverseBits(b);

            desBlock(u8(clear), stored, u8(key), false, kDesStored);
            EXPECT_EQ(hex(stored, 8), hex(expected, 8));
            desBlock(stored, back, u8(key), true, kDesStored);
            EXPECT_EQ(hex(back, 8), clear.toHex().toUpper());
        }
}

TEST(Des, LengthsKeysAndRefusals)
{
    const uint8_t key8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t key16[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t key20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9, 9, 7, 7, 7, 7};
    const uint8_t key5[8] = {1, 2, 3, 4, 5, 0, 0, 0};
    uint8_t in[16] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 0, 0, 0, 0, 0, 0};
    uint8_t a[16] = {}, b[16] = {}, c[16] = {};

    // 10 bytes are taken as two blocks, the second padded with zeros.
    ASSERT_TRUE(desCrypt(a, in, 10, key8, 8, false));
    ASSERT_TRUE(desCrypt(b, in, 16, key8, 8, false));
    EXPECT_EQ(hex(a, 16), hex(b, 16));
    // A key of 5 bytes is zero-padded.
    ASSERT_TRUE(desCrypt(a, in, 16, key5, 5, false));
    ASSERT_TRUE(desCrypt(b, in, 16, key5, 8, false));
    EXPECT_EQ(hex(a, 16), hex(b, 16));
    // Triple DES with K1 = K2 is single DES.
    ASSERT_TRUE(desCrypt(a, in, 16, key16, 16, false));
    ASSERT_TRUE(desCrypt(b, in, 16, key8, 8, false));
    EXPECT_EQ(hex(a, 16), hex(b, 16));
    // A longer key is cut to 16 bytes; the round trip holds.
    ASSERT_TRUE(desCrypt(a, in, 16, key20, 20, false));
    ASSERT_TRUE(desCrypt(b, in, 16, key20, 16, false));
    EXPECT_EQ(hex(a, 16), hex(b, 16));
    ASSERT_TRUE(desCrypt(c, a, 16, key20, 20, true));
    EXPECT_EQ(hex(c, 16), hex(in, 16));
    // In place.
    uint8_t buf[16];
    std::memcpy(buf, in, 16);
    ASSERT_TRUE(desCrypt(buf, buf, 16, key20, 20, false));
    EXPECT_EQ(hex(buf, 16), hex(a, 16));

    EXPECT_FALSE(desCrypt(a, in, 0, key8, 8, false));
    EXPECT_FALSE(desCrypt(nullptr, in, 8, key8, 8, false));
    EXPECT_FALSE(desCrypt(a, nullptr, 8, key8, 8, false));
    EXPECT_FALSE(desCrypt(a, in, 8, nullptr, 8, false));
}
