#pragma once
// A small INI reader: "[section]" headers, "key = value" lines, ';' or '#'
// comments. Keys keep their case; values are trimmed.

#include <map>
#include <string>
#include <vector>

namespace devsim {

struct IniSection {
    std::string name;
    std::map<std::string, std::string> values;
    std::string get(const std::string& key, const std::string& def = {}) const;
    long long getInt(const std::string& key, long long def) const;
};

struct IniFile {
    std::vector<IniSection> sections;  // in file order
    bool load(const std::string& path, std::string* error);
    bool parse(const std::string& text, std::string* error);
    const IniSection* find(const std::string& name) const;
};

std::string trim(const std::string& s);
// The trimmed items of a list; empty items are dropped unless keepEmpty
// (items that keep their place).
std::vector<std::string> splitList(const std::string& s, char sep = ',', bool keepEmpty = false);

}  // namespace devsim
