// The cipher library stands on its own: a program that links tamber_cipher and
// not the core enciphers user passwords exactly as the core stores them (the
// GUI program keeps its stored passwords this way).

#include "store/PasswordCipher.h"

#include "TempHome.h"

#include <gtest/gtest.h>

TEST(CipherLibrary, UserPasswordsEncipherAsStoredWithoutTheCore)
{
    TempHome home; // the built-in key: no config.ini in this data root
    reloadCipherKeys();
    // Blowfish-ECB under b7e2c9a4f1d6e835, zero padding to whole blocks.
    const struct {
        const char* clear;
        const char* hex;
    } cases[] = {
        {"abc", "78412377CEA8BB9A"},
        {"password", "3E15193FAD4D602D802DF09769939F77"},
    };
    for (const auto& c : cases) {
        QByteArray hex, back;
        ASSERT_TRUE(encryptUserPassword(c.clear, &hex));
        EXPECT_EQ(hex, QByteArray(c.hex)) << c.clear;
        ASSERT_TRUE(decryptUserPassword(hex, &back));
        EXPECT_EQ(back, QByteArray(c.clear));
    }
}
