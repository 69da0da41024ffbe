/*
 * Checks Blowfish against known vectors and its chained modes, then the password-text functions
 * built on it and the MD5 text modes. Each password test makes a temporary home and calls
 * reloadCipherKeys first. The keys therefore come from that home's settings or the built-in
 * defaults, not from an earlier test.
 */
#include "store/PasswordCipher.h"

#include "TempHome.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {
// Uses a zero vector in ECB mode, where the vector plays no part, and returns upper-case hex for
// comparison.
QByteArray blowfishEcb(const QByteArray& key, const QByteArray& clear)
{
    static const uint8_t zero[8] = {0};
    CBlowfishCipher c;
    c.initialize(reinterpret_cast<const uint8_t*>(key.constData()), static_cast<size_t>(key.size()), zero);
    QByteArray out(clear.size(), 0);
    c.encrypt(reinterpret_cast<const uint8_t*>(clear.constData()), reinterpret_cast<uint8_t*>(out.data()),
              static_cast<size_t>(clear.size()), CBlowfishCipher::ECB);
    return out.toHex().toUpper();
}
} // namespace

TEST(Blowfish, PublishedTestVectors)
{
    EXPECT_EQ(blowfishEcb(QByteArray::fromHex("0000000000000000"), QByteArray::fromHex("0000000000000000")),
              "4EF997456198DD78");
    EXPECT_EQ(blowfishEcb(QByteArray::fromHex("FFFFFFFFFFFFFFFF"), QByteArray::fromHex("FFFFFFFFFFFFFFFF")),
              "51866FD5B85ECB8A");
    EXPECT_EQ(blowfishEcb(QByteArray::fromHex("0123456789ABCDEF"), QByteArray::fromHex("1111111111111111")),
              "61F9C3802281B096");
}

TEST(Blowfish, ChainedModesInvertEachOther)
{
    static const uint8_t iv[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t key[8] = {9, 8, 7, 6, 5, 4, 3, 2};
    uint8_t clear[24], enc[24], dec[24];
    for (int i = 0; i < 24; ++i)
        clear[i] = uint8_t(i * 7);
    // A separate cipher with the same key and vector decrypts, so decryption starts from the
    // initial vector rather than any state left by encryption.
    for (int mode : {0, 1, 2}) {
        CBlowfishCipher a, b;
        a.initialize(key, 8, iv);
        b.initialize(key, 8, iv);
        a.encrypt(clear, enc, 24, mode);
        b.decrypt(enc, dec, 24, mode);
        EXPECT_EQ(std::memcmp(clear, dec, 24), 0) << mode;
    }
}

TEST(PasswordText, LengthsAndRoundTripUnderEachKey)
{
    TempHome home;
    reloadCipherKeys();
    QByteArray hex, back;
    struct Case { int len; int hexLen; };
    // Clear text is padded to whole 8-byte blocks, always adding at least one byte, and each byte
    // becomes two hex characters. So 0 and 7 bytes give 16 characters, 8 bytes give 32, and 63
    // bytes give 128.
    for (Case c : {Case{0, 16}, Case{7, 16}, Case{8, 32}, Case{63, 128}}) {
        const QByteArray clear(c.len, 'p');
        for (int key = 0; key < 3; ++key) {
            if (key < 2) {
                ASSERT_TRUE(encryptPasswordText(clear, &hex, key == 0));
                ASSERT_TRUE(decryptPasswordText(hex, &back, key == 0));
            } else {
                ASSERT_TRUE(encryptUserPassword(clear, &hex));
                ASSERT_TRUE(decryptUserPassword(hex, &back));
            }
            EXPECT_EQ(hex.size(), c.hexLen);
            EXPECT_EQ(hex, hex.toUpper());
            EXPECT_EQ(back, clear);
        }
    }
    // The keys differ: one key's text does not give the clear text under another.
    ASSERT_TRUE(encryptPasswordText("secret", &hex, true));
    ASSERT_TRUE(decryptPasswordText(hex, &back, false));
    EXPECT_NE(back, QByteArray("secret"));
}

TEST(PasswordText, MalformedTextIsRefusedAndTheBufferKept)
{
    TempHome home;
    reloadCipherKeys();
    QByteArray hex;
    ASSERT_TRUE(encryptPasswordText("abc", &hex, true));
    char out[256];
    std::strcpy(out, "unchanged");
    // Lower-case hex, 15 characters (odd), 14 characters (not a whole block) and a non-hex first
    // pair are each refused without writing to out.
    for (const QByteArray& bad : {hex.toLower(), hex.left(15), hex.left(14), QByteArray("ZZ") + hex.mid(2)})
        EXPECT_FALSE(decryptPassword(bad.constData(), out, sizeof out, true)) << bad.constData();
    EXPECT_STREQ(out, "unchanged");
    EXPECT_TRUE(decryptPassword(hex.constData(), out, sizeof out, true));
    EXPECT_STREQ(out, "abc");
    QByteArray clear;
    EXPECT_FALSE(decryptUserPassword(QByteArray(208, 'A'), &clear));
}

TEST(PasswordText, KeysComeFromTheSettingsWithBuiltInDefaults)
{
    TempHome home;
    reloadCipherKeys();
    // With no settings in the fresh home, the built-in keys are in use.
    EXPECT_EQ(cipherKey(0).toHex(), "5d3e8a6c2f4b7e19");
    EXPECT_EQ(cipherKey(2).toHex(), "b7e2c9a4f1d6e835");
    QByteArray builtIn;
    encryptUserPassword("tuvek", &builtIn);
    {
        // The scope ends the QSettings object, so the values reach the file before the reload
        // reads it.
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Security/UserPasswordKey", "0011223344556677");
        s.setValue("Security/PasswordKey1", "not a key");
    }
    reloadCipherKeys();
    EXPECT_EQ(cipherKey(2).toHex(), "0011223344556677");
    EXPECT_EQ(cipherKey(0).toHex(), "5d3e8a6c2f4b7e19"); // malformed: the default stays
    QByteArray other;
    encryptUserPassword("tuvek", &other);
    EXPECT_NE(other, builtIn);
    reloadCipherKeys();
}

TEST(PasswordText, ConcurrentUseGivesTheSameResults)
{
    TempHome home;
    reloadCipherKeys();
    QByteArray expected;
    encryptPasswordText("concurrent", &expected, true);
    std::atomic<int> wrong{0};
    std::vector<std::thread> ts;
    // Four threads each encrypt 200 times with the shared keys; any result that differs counts as
    // wrong.
    for (int t = 0; t < 4; ++t) {
        ts.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                QByteArray h;
                encryptPasswordText("concurrent", &h, true);
                if (h != expected)
                    ++wrong;
            }
        });
    }
    for (auto& t : ts)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(Md5, TextModes)
{
    // Mode 2 writes lower-case hex, mode 3 upper-case, and mode 0 the 16 characters from index 8.
    // Mode 4 leaves the buffer unchanged.
    char out[33];
    md5Text(out, "abc", 2);
    EXPECT_STREQ(out, "900150983cd24fb0d6963f7d28e17f72");
    md5Text(out, "abc", 3);
    EXPECT_STREQ(out, "900150983CD24FB0D6963F7D28E17F72");
    md5Text(out, "abc", 0);
    EXPECT_STREQ(out, "3cd24fb0d6963f7d");
    std::strcpy(out, "keep");
    md5Text(out, "abc", 4);
    EXPECT_STREQ(out, "keep");
}
