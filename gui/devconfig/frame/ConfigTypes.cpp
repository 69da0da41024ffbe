/*
 * Holds the table of known configuration block types and answers two questions from it: how a type
 * is described, and whether a block has the size its type expects. configTypeInfo walks the table
 * in order and returns the first row with the type, or a default-constructed entry for a type not
 * listed; sizeTestPasses builds on that lookup. Each row also says whether the type is read and
 * written, and which names, if any, its read and save tips use.
 */
#include "ConfigTypes.h"

#include <QtGlobal>

#include <iterator>

namespace DeviceConfig {

namespace {

// Short names keep the read and write columns of the table aligned.
constexpr bool Y = true;
// A row with Y then N, such as type 0, is only read; N then Y, such as type 6, is only written.
constexpr bool N = false;

// type, size, read, write, size test, read tip name, save tip name (the tip
// names are translated where the tips are made, in CConfigPageBase)
const ConfigTypeInfo kTypes[] = {
    {0, 148, Y, N, SizeExact, nullptr, nullptr},
    {1, 632, Y, N, SizeExact, nullptr, nullptr},
    {2, 2980, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP")},
    {3, 264, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "DAS"), QT_TRANSLATE_NOOP("CConfigPageBase", "DAS")},
    {4, 84, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud")},
    {5, 716, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Email"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Email")},
    {6, 716, N, Y, SizeExact, nullptr, nullptr},
    {7, 472, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "FTP"), QT_TRANSLATE_NOOP("CConfigPageBase", "FTP")},
    {8, 2004, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS")},
    {9, 212, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE")},
    {10, 2980, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP")},
    {11, 516, Y, Y, SizeExact, nullptr, nullptr},
    {12, 0, N, N, SizeNone, nullptr, nullptr},
    {13, 0, N, N, SizeNone, nullptr, nullptr},
    {14, 216, Y, Y, SizeExact, nullptr, nullptr},
    {15, 1720, Y, Y, SizeExact, nullptr, nullptr},
    {16, 332, Y, Y, SizeExact, nullptr, nullptr},
    {17, 208, Y, Y, SizeExact, nullptr, nullptr},
    {18, 16, Y, Y, SizeExact, nullptr, nullptr},
    {19, 420, Y, Y, SizeExact, nullptr, nullptr},
    {20, 4484, Y, N, SizeExact, nullptr, nullptr},
    {21, 1380, Y, Y, SizeExact, nullptr, nullptr},
    {22, 232, Y, Y, SizeExact, nullptr, nullptr},
    {23, 4, N, Y, SizeExact, nullptr, nullptr},
    {24, 56, Y, Y, SizeExact, nullptr, nullptr},
    {25, 140, Y, Y, SizeExact, nullptr, nullptr},
    {26, 228, Y, Y, SizeExact, nullptr, nullptr},
    {27, 140, Y, Y, SizeExact, nullptr, nullptr},
    {28, 2104, Y, Y, SizeExact, nullptr, nullptr},
    {29, 144, Y, Y, SizeExact, nullptr, nullptr},
    {30, 9064, Y, Y, SizeExact, nullptr, nullptr},
    {31, 212, Y, Y, SizeExact, nullptr, nullptr},
    {32, 10408, Y, Y, SizeExact, nullptr, nullptr},
    {33, 1372, Y, Y, SizeExact, nullptr, QT_TRANSLATE_NOOP("CConfigPageBase", "Recording")},
    {34, 1356, Y, Y, SizeExact, nullptr, nullptr},
    {35, 8812, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "System"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "System")},
    {36, 13, Y, Y, SizeExact, nullptr, nullptr},
    {37, 3915212, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Encode")},
    {38, 1376640, Y, Y, SizeExact, nullptr, nullptr},
    {39, 3915212, Y, Y, SizeExact, nullptr, nullptr},
    {40, 17172, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ")},
    {41, 23288, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera")},
    {42, 12828, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Exception"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Exception")},
    {43, 2720, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect")},
    {44, 2580, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking")},
    {45, 2576, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect")},
    {46, 166432, Y, Y, SizeExact, nullptr, nullptr},
    {47, 528, Y, Y, SizeExact, nullptr, nullptr},
    {48, 0, N, N, SizeNone, nullptr, nullptr},
    {49, 0, N, N, SizeNone, nullptr, nullptr},
    {50, 721972, Y, N, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), nullptr},
    {51, 6536, N, Y, SizeExact, nullptr, nullptr},
    {52, 6468, N, Y, SizeExact, nullptr, nullptr},
    {53, 6568, N, Y, SizeExact, nullptr, nullptr},
    {54, 6500, N, Y, SizeExact, nullptr, nullptr},
    {55, 96, N, Y, SizeExact, nullptr, nullptr},
    {56, 6536, N, Y, SizeExact, nullptr, nullptr},
    {57, 6468, N, Y, SizeExact, nullptr, nullptr},
    {58, 721972, Y, N, SizeExact, nullptr, nullptr},
    {59, 1239336, Y, Y, SizeExact, nullptr, nullptr},
    {60, 216, Y, N, SizeExact, nullptr, nullptr},
    {61, 210000, Y, N, SizeNone, nullptr, nullptr},
    {62, 220, N, Y, SizeExact, nullptr, nullptr},
    {63, 3256, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "UART"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "UART")},
    {64, 3084, Y, Y, SizeExact, QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintenance"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintenance")},
    {65, 65604, Y, Y, SizeExact, nullptr, nullptr},
    {66, 13696, Y, N, SizeExact, nullptr, nullptr},
    {67, 2188, Y, Y, SizeNone, nullptr, nullptr},
    {93, 0, N, Y, SizeNone, nullptr, nullptr},
};

// Returned for any type missing from the table, such as the gap between 67 and 93. Types 12, 13,
// 48 and 49 are listed with size 0 and SizeNone, so they are found rather than defaulted.
const ConfigTypeInfo kUnknown{};

} // namespace

// Linear search, so an unlisted type costs a full pass. The returned reference points into static
// storage and is never null.
const ConfigTypeInfo& configTypeInfo(int type)
{
    for (const ConfigTypeInfo& row : kTypes) {
        if (row.type == type)
            return row;
    }
    return kUnknown;
}

bool sizeTestPasses(int type, int size)
{
    const ConfigTypeInfo& info = configTypeInfo(type);
    // An entry with a negative type fails every size before its size test is consulted.
    if (info.type < 0)
        return false;
    // SizeNone accepts any size, even where the row lists one: a block of type 61 or 67 passes at
    // any length.
    if (info.sizeTest == SizeNone)
        return true;
    // Otherwise only an exact match passes: type 2 accepts 2980 bytes and rejects 2979 or 2981.
    return size == info.size;
}

} // namespace DeviceConfig
