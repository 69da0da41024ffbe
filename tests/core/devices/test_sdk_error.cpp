#include "devices/SdkError.h"

#include <gtest/gtest.h>

TEST(SdkError, TranslationTables)
{
    struct Case {
        int32_t code;
        int32_t vendor;
        int32_t result;
    } cases[] = {
        {0, 0, 1},
        {1, 0, 1},
        {4711, 0, 1}, // a handle
        {-10000, 0, -25},
        {-10005, 0, -4},
        {-11613, 0, -4},
        {-11301, 0, -7},
        {-11315, 0, -7},
        {-11302, 0, -8},
        {-11303, 0, -27},
        {-11304, 0, -28},
        {-11307, 0, -3},
        {-11400, 0, -100},
        {-11401, 0, -100},
        {-11405, 0, -41},
        {-11700, 0, -42},
        {-12345, 0, 0},
        {0, 3, 1},
        {static_cast<int32_t>(0x80000001u), 3, 1},
        {static_cast<int32_t>(0x80000064u), 3, -7},
        {static_cast<int32_t>(0x80000065u), 3, -8},
        {static_cast<int32_t>(0x8000017Bu), 3, -15},
        {static_cast<int32_t>(0x8000006Cu), 3, -3},
        {static_cast<int32_t>(0x80000006u), 3, 0},
        {5, 3, 0}, // positive Dahua codes are not success
        {5, 2, 0},
        // The ONVIF library's login errors; a refused account is a wrong
        // password, never "offline" or "no such device".
        {0, 1, 1},
        {-1, 1, -3},
        {-2, 1, -4},
        {-3, 1, -7},
        {-4, 1, -27},
        {-5, 1, -1},
        {-6, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdkErrorToResult(c.code, c.vendor), c.result) << c.code << " vendor " << c.vendor;
}

// The results of an account command: the device's refusals by their reason,
// the rest as for any command of the maker's devices.
TEST(SdkError, AccountCommandResults)
{
    const struct {
        int32_t code;
        int32_t result;
    } cases[] = {
        {1, 1},
        {-11500, -1006}, // a user of that name exists
        {-11501, -1007}, // a group of that name exists
        {-11302, -1008}, // no such user
        {-11301, -1009}, // wrong old password
        {-11502, -1010}, // no such group
        {-11504, -1011}, // the account cannot be deleted
        {-11503, -1013}, // the group still has users
        {-11307, -3},
        {-10005, -4},
        {-12345, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdkAccountErrorToResult(c.code), c.result) << c.code;
    // Outside an account command the same codes keep their usual meaning.
    EXPECT_EQ(sdkErrorToResult(-11301, 0), -7);
    EXPECT_EQ(sdkErrorToResult(-11302, 0), -8);
}
