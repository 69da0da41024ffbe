// A private temporary folder for a fuzz target's files (made once per process
// under $TMPDIR or /tmp, removed at exit) and a whole-file writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

inline void removeTree(const std::string& dir)
{
    const std::string cmd = "rm -rf '" + dir + "'";
    (void)!std::system(cmd.c_str());
}

inline const std::string& tempDir()
{
    static const std::string dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string t = std::string(base && *base ? base : "/tmp") + "/ostrel-fuzz-XXXXXX";
        if (!mkdtemp(&t[0]))
            std::abort();
        static std::string keep = t;
        std::atexit([] { removeTree(keep); });
        return t;
    }();
    return dir;
}

inline std::string tempFile(const std::string& name) { return tempDir() + "/" + name; }

inline bool writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace fuzz
