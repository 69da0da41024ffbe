/*
 * Tests the PTZ cache. Presets are kept per channel key, and a repeated preset number overwrites
 * the earlier preset. Tours are ordered lists of preset numbers per channel and tour; entries can
 * be removed by number or by position, and clearing a preset takes it out of every tour of that
 * channel only. The helpers build records that set only the channel, the preset number and the
 * tour.
 */
#include "store/CPtzCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Every byte is set to fill, so Data[0] shows which write for a number is the one kept.
PtzPresetInfo preset(int number, uint8_t fill)
{
    PtzPresetInfo p;
    std::memset(&p, fill, sizeof p);
    p.Channel = 0;
    // The number is cut to a byte here, so the tests can only add presets numbered 0 to 255.
    p.Preset = static_cast<uint8_t>(number);
    return p;
}
PtzTourPresetInfo tourEntry(int tour, int number)
{
    PtzTourPresetInfo t;
    std::memset(&t, 0, sizeof t);
    t.Tour = static_cast<uint8_t>(tour);
    t.Preset = preset(number, 0);
    return t;
}
using Numbers = std::vector<uint8_t>;
} // namespace

TEST(PtzCache, PresetsAreKeptPerChannelAndReplacedByNumber)
{
    CPtzCache c;
    c.setPtzPreset("1:0", preset(3, 0x11));
    c.setPtzPreset("1:0", preset(5, 0x22));
    c.setPtzPreset("1:0", preset(3, 0x33)); // the same number: overwritten in place
    c.setPtzPreset("12:0", preset(3, 0x44));
    // The overwritten preset 3 stays first, ahead of 5, and the list is not reordered.
    const auto list = c.presets("1:0");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Preset, 3);
    EXPECT_EQ(list[0].Data[0], 0x33);
    EXPECT_EQ(list[1].Preset, 5);
    ASSERT_NE(c.getPtzPreset("12:0", 3), nullptr);
    EXPECT_EQ(c.getPtzPreset("12:0", 3)->Data[0], 0x44);
    // 259 and -253 both have 3 as their low byte, yet neither finds preset 3, so the lookup
    // compares the whole int.
    EXPECT_EQ(c.getPtzPreset("1:0", 3 + 256), nullptr); // above 255 never matches
    EXPECT_EQ(c.getPtzPreset("1:0", -253), nullptr);
    EXPECT_EQ(c.getPtzPreset("1:1", 3), nullptr);
    c.removePtzPreset("1:0", preset(3, 0));
    EXPECT_EQ(c.getPtzPreset("1:0", 3), nullptr);
    // hasPresets stays true until the last preset of the channel is removed.
    EXPECT_TRUE(c.hasPresets("1:0"));
    c.removePtzPreset("1:0", preset(5, 0));
    EXPECT_FALSE(c.hasPresets("1:0"));
}

TEST(PtzCache, ToursFollowTheirPresets)
{
    CPtzCache c;
    EXPECT_FALSE(c.hasTours("1:0"));
    c.addTourPreset("1:0", tourEntry(1, 3)); // a channel without tours gets one
    EXPECT_EQ(c.tourPresets("1:0", 1), Numbers{3});
    for (int n : {4, 3, 6})
        c.addTourPreset("1:0", tourEntry(1, n));
    c.addTourPreset("1:0", tourEntry(2, 3));
    c.addTourPreset("1:0", tourEntry(2, 7));
    c.addTourPreset("1:1", tourEntry(1, 3));

    // A last argument of -1 removes by preset number; a number absent from the tour changes
    // nothing.
    c.removeTourPreset("1:0", tourEntry(1, 9), -1); // not in the tour: nothing
    EXPECT_EQ(c.tourPresets("1:0", 1), (Numbers{3, 4, 3, 6}));
    c.removeTourPreset("1:0", tourEntry(1, 3), -1); // the first with that number
    EXPECT_EQ(c.tourPresets("1:0", 1), (Numbers{4, 3, 6}));
    // Position 2 is the third entry: {4, 3, 6} becomes {4, 3}.
    c.removeTourPreset("1:0", tourEntry(1, 0), 2); // by position
    EXPECT_EQ(c.tourPresets("1:0", 1), (Numbers{4, 3}));
    // An index past the end and a tour the channel lacks are both ignored.
    c.removeTourPreset("1:0", tourEntry(1, 0), 5);
    c.removeTourPreset("1:0", tourEntry(9, 4), -1);
    EXPECT_EQ(c.tourPresets("1:0", 1), (Numbers{4, 3}));

    // Clearing preset 3 takes it out of every tour of the channel only.
    c.addTourPreset("1:0", tourEntry(1, 3));
    // Tour 1 holds {4, 3, 3} here, and both 3s go, leaving {4}; tour 1 of "1:1" keeps its 3.
    c.removePresetFromTours("1:0", preset(3, 0));
    EXPECT_EQ(c.tourPresets("1:0", 1), Numbers{4});
    EXPECT_EQ(c.tourPresets("1:0", 2), Numbers{7});
    EXPECT_EQ(c.tourPresets("1:1", 1), Numbers{3});

    c.clearPtzTour("1:0", 2);
    EXPECT_TRUE(c.tourPresets("1:0", 2).empty());
    EXPECT_TRUE(c.hasTours("1:0"));
    c.clearPtzTour("1:0", 1);
    c.clearPtzTour("5:0", 1);
    // hasTours turns false only after every tour is cleared, and clearing a tour of an unknown
    // channel does nothing.
    EXPECT_FALSE(c.hasTours("1:0"));
}
