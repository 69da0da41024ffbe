#include "ConfigTypes.h"

#include <iterator>

namespace DeviceConfig {

namespace {

constexpr bool Y = true;
constexpr bool N = false;

// type, size, read, write, size test, read tip name, save tip name
const ConfigTypeInfo kTypes[] = {
    {0, 148, Y, N, SizeExact, nullptr, nullptr},
    {1, 632, Y, N, SizeExact, nullptr, nullptr},
    {2, 2980, Y, Y, SizeExact, "TCP/IP", "TCP/IP"},
    {3, 264, Y, Y, SizeExact, "DAS", "DAS"},
    {4, 84, Y, Y, SizeExact, "Cloud", "Cloud"},
    {5, 716, Y, Y, SizeExact, "Email", "Email"},
    {6, 716, N, Y, SizeExact, nullptr, nullptr},
    {7, 472, Y, Y, SizeExact, "FTP", "FTP"},
    {8, 2004, Y, Y, SizeExact, "DDNS", "DDNS"},
    {9, 212, Y, Y, SizeExact, "PPPOE", "PPPOE"},
    {10, 2980, Y, Y, SizeExact, "RTSP", "RTSP"},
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
    {33, 1372, Y, Y, SizeExact, nullptr, "Record Config"},
    {34, 1356, Y, Y, SizeExact, nullptr, nullptr},
    {35, 8812, Y, Y, SizeExact, "System", "System"},
    {36, 13, Y, Y, SizeExact, nullptr, nullptr},
    {37, 3915212, Y, Y, SizeExact, "Encode", "Encode"},
    {38, 1376640, Y, Y, SizeExact, nullptr, nullptr},
    {39, 3915212, Y, Y, SizeExact, nullptr, nullptr},
    {40, 17172, Y, Y, SizeExact, "PTZ", "PTZ"},
    {41, 23288, Y, Y, SizeExact, "Camera", "Camera"},
    {42, 12828, Y, Y, SizeExact, "Exception", "Exception"},
    {43, 2720, Y, Y, SizeExact, "Motion Detect", "Motion Detect"},
    {44, 2580, Y, Y, SizeExact, "Camera Masking", "Camera Masking"},
    {45, 2576, Y, Y, SizeExact, "Video Loss Detect", "Video Loss Detect"},
    {46, 166432, Y, Y, SizeExact, nullptr, nullptr},
    {47, 528, Y, Y, SizeExact, nullptr, nullptr},
    {48, 0, N, N, SizeNone, nullptr, nullptr},
    {49, 0, N, N, SizeNone, nullptr, nullptr},
    {50, 721972, Y, N, SizeExact, "User Manager", nullptr},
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
    {63, 3256, Y, Y, SizeExact, "UART", "UART"},
    {64, 3084, Y, Y, SizeExact, "Config", "Auto Maintain"},
    {65, 65604, Y, Y, SizeExact, nullptr, nullptr},
    {66, 13696, Y, N, SizeExact, nullptr, nullptr},
    {67, 2188, Y, Y, SizeNone, nullptr, nullptr},
    {93, 0, N, Y, SizeNone, nullptr, nullptr},
};

const ConfigTypeInfo kUnknown{};

} // namespace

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
    if (info.type < 0)
        return false;
    if (info.sizeTest == SizeNone)
        return true;
    return size == info.size;
}

} // namespace DeviceConfig
