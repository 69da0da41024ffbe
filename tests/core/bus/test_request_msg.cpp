/*
 * Layout tests for the request message. It holds 143 32-bit words, w[0] to w[142]. Text is stored
 * inside the words from byte 56 onward, and pointers set through the wide-slot calls keep their
 * full width beside the words. The tests also check that ModuleMsg carries the words together with
 * a source and a destination.
 */
#include "bus/RequestMsg.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(RequestMsg, WordsAndTextPositions)
{
    RequestMsg m;
    // 572 bytes are 143 words, so the last word is w[142].
    EXPECT_EQ(sizeof(m.w), 572u);
    // Byte 56 is word 14, where the first text begins.
    EXPECT_EQ(reinterpret_cast<char*>(m.text()) - reinterpret_cast<char*>(m.w), 56);
    for (int i = 0; i < RequestMsg::kWords; ++i)
        ASSERT_EQ(m.w[i], 0);
}

TEST(RequestMsg, PointerParametersKeepTheirFullWidth)
{
    RequestMsg m;
    const intptr_t big = static_cast<intptr_t>(0x7fff12345678LL);
    m.setPtr(8, big);
    EXPECT_EQ(m.ptr(8), big);
    // Only the low 32 bits fit in the word; ptr() reads the full value back from the wide slot.
    EXPECT_EQ(m.w[8], static_cast<int32_t>(big)); // the word keeps the low half
    int local = 0;
    m.setPointer(12, &local);
    EXPECT_EQ(m.pointer<int>(12), &local);
    // Words outside 4..13 carry no pointer.
    m.setPtr(3, big);
    // Word 3 lies outside the pointer range, so both the wide slot and the word stay 0.
    EXPECT_EQ(m.ptr(3), 0);
    EXPECT_EQ(m.w[3], 0);
    // A copy carries the wide slots along.
    RequestMsg c(m);
    EXPECT_EQ(c.ptr(8), big);
}

TEST(RequestMsg, TextsAreCutInsideThePayload)
{
    RequestMsg m;
    m.w[142] = 77;
    std::string longText(2000, 'x');
    m.setText(longText.c_str());
    // Words 14 to 141 give 512 bytes, which holds 511 characters plus the terminator and leaves
    // word 142 free.
    EXPECT_EQ(std::string(m.text()).size(), 511u);
    EXPECT_EQ(m.w[142], 77); // the context word is untouched

    m.setText("second", RequestMsg::kSecondTextWord);
    EXPECT_STREQ(m.textAt(78), "second");
    m.setText(longText.c_str(), RequestMsg::kSecondTextWord);
    // From word 78 to word 142 there are 64 words, or 256 bytes, which holds 255 characters plus
    // the terminator.
    EXPECT_EQ(std::string(m.textAt(78)).size(), static_cast<size_t>((142 - 78) * 4 - 1));
    EXPECT_EQ(m.w[142], 77);
}

TEST(ModuleMsg, CarriesSourceAndDestination)
{
    RequestMsg r;
    r.w[0] = 166;
    ModuleMsg m(r, ModuleApplication, ModuleMonitor);
    EXPECT_EQ(m.w[0], 166);
    EXPECT_EQ(m.source, ModuleApplication);
    EXPECT_EQ(m.destination, ModuleMonitor);
}
