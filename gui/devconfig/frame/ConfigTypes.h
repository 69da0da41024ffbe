#pragma once
// The configuration types: every block that crosses between the pages and
// the core library is named by a type number (0 to 67 and 93) with a fixed
// size. The table says for each type its size, whether it is read and
// written, whether the window drops answers of another size, and the page
// names that begin its read and save tips.

namespace DeviceConfig {

enum SizeTest { SizeExact, SizeNone };

struct ConfigTypeInfo {
    int type = -1;
    int size = 0;          // block size in bytes; 0 for types without a block
    bool read = false;     // read with the asynchronous read export
    bool write = false;    // written with the asynchronous write export
    SizeTest sizeTest = SizeNone;
    const char* readName = nullptr; // tip name of a failed read (source text, context CConfigPageBase)
    const char* saveName = nullptr; // tip name of a save result (source text, context CConfigPageBase)
};

// The row of a type; an unknown type gives a row with type -1 and size 0.
const ConfigTypeInfo& configTypeInfo(int type);

// True when an answer of this size passes the window's size test for the type.
bool sizeTestPasses(int type, int size);

// The second read size of type 61 (the search with a protocol).
constexpr int kLanSearchProtocolSize = 102404;

} // namespace DeviceConfig
