/*
 * Reads INI text into an ordered list of sections. `load` reads the whole file and passes the text
 * to `parse`. `parse` rebuilds `sections` from scratch, line by line, and stops at the first
 * malformed line with an error that names the line. Keys that come before any header go into a
 * leading section with an empty name. The typed getters fall back to the caller's default when a
 * key is absent.
 */
#include "Ini.h"

#include <fstream>
#include <sstream>

namespace devsim {

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    // A string of only whitespace, or an empty string, trims to an empty result.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitList(const std::string& s, char sep, bool keepEmpty)
{
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    // A trailing separator yields no final item, even with keepEmpty. For example, "a,,b," gives
    // {"a","b"}, or {"a","","b"} with keepEmpty. An empty string gives no items.
    while (std::getline(in, cur, sep)) {
        cur = trim(cur);
        if (keepEmpty || !cur.empty()) out.push_back(cur);
    }
    return out;
}

std::string IniSection::get(const std::string& key, const std::string& def) const
{
    const auto it = values.find(key);
    return it == values.end() ? def : it->second;
}

long long IniSection::getInt(const std::string& key, long long def) const
{
    const auto it = values.find(key);
    if (it == values.end()) return def;
    try {
        // Base 0 accepts "0x10" as 16 and "010" as 8. Text that only starts with digits, such as
        // "12abc", reads as 12. Unparsable or out-of-range text returns def.
        return std::stoll(it->second, nullptr, 0);
    } catch (...) {
        return def;
    }
}

bool IniFile::load(const std::string& path, std::string* error)
{
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return parse(ss.str(), error);
}

bool IniFile::parse(const std::string& text, std::string* error)
{
    sections.clear();
    // This leading unnamed section always exists, so find("") returns it even when the file has no
    // keys before its first header.
    sections.push_back(IniSection{});  // keys before the first header
    std::istringstream in(text);
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            if (close == std::string::npos) {
                if (error) *error = "line " + std::to_string(no) + ": unclosed section header";
                return false;
            }
            // Anything after the ']' is ignored, so "[a] x" names section "a". A repeated header
            // adds another section, and find returns only the first one.
            sections.push_back(IniSection{trim(line.substr(1, close - 1)), {}});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            if (error) *error = "line " + std::to_string(no) + ": expected key = value";
            return false;
        }
        // The line splits at its first '=', so a value may itself contain '='. A repeated key in
        // the same section keeps its last value.
        sections.back().values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return true;
}

const IniSection* IniFile::find(const std::string& name) const
{
    // The search is linear in file order, and the first section with the name wins.
    for (const auto& s : sections)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace devsim
