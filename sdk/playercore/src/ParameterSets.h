// Parameter sets a live stream repeats in front of every key frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace playercore {

// Live streams repeat their sequence and picture parameter sets in front of
// every key frame, and libavcodec parses each picture parameter set again
// into a fresh allocation of about 170 KB, even an unchanged one. The
// parameter sets that lead a key frame are skipped when they are byte for
// byte those that led the last key frame this decoder was given whole, and
// no other frame has brought parameter sets since.
class RepeatedParameterSets {
public:
    // Bytes at the front of a key frame that the decoder already has.
    size_t skippable(const uint8_t* data, size_t len) const
    {
        const Lead lead = leadOf(data, len);
        if (lead.bytes == 0 || lead.laterParameterSets || lead.bytes != last_.size())
            return 0;
        return std::memcmp(data, last_.data(), lead.bytes) == 0 ? lead.bytes : 0;
    }
    // A frame went to the decoder whole.
    void given(const uint8_t* data, size_t len, bool key)
    {
        const Lead lead = leadOf(data, len);
        if (key && lead.bytes > 0 && !lead.laterParameterSets && lead.bytes <= kMaxBytes)
            last_.assign(data, data + lead.bytes);
        else if (lead.bytes > 0 || lead.laterParameterSets)
            last_.clear();  // the decoder's parameter sets are not those kept
    }

private:
    static constexpr size_t kMaxBytes = 4096;
    struct Lead {
        size_t bytes = 0;  // the leading parameter sets, up to the start code of the unit after them
        bool laterParameterSets = false;  // others after that unit, before the first picture slice
    };
    // Start of the next start code (00 00 01, or 00 00 00 01) at or after
    // `from`, or len.
    static size_t nextStartCode(const uint8_t* d, size_t len, size_t from)
    {
        for (size_t i = from; i + 3 <= len; ++i)
            if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)
                return i > from && d[i - 1] == 0 ? i - 1 : i;
        return len;
    }
    // The units of an Annex B access unit before its first picture slice
    // (types 1 to 5): the run of sequence and picture parameter sets (types
    // 7 and 8) it begins with, and whether others come after that run.
    static Lead leadOf(const uint8_t* d, size_t len)
    {
        Lead lead;
        if (!(len >= 3 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || (len >= 4 && d[2] == 0 && d[3] == 1))))
            return lead;
        bool inRun = true;
        size_t runEnd = 0;
        for (size_t at = 0; at < len;) {
            const size_t header = at + (d[at + 2] == 1 ? 3 : 4);
            if (header >= len)
                break;
            const int type = d[header] & 0x1F;
            const bool parameterSet = type == 7 || type == 8;
            if (inRun && !parameterSet) {
                inRun = false;
                runEnd = at;
            } else if (!inRun && parameterSet) {
                lead.laterParameterSets = true;
            }
            if (type >= 1 && type <= 5)
                break;
            at = nextStartCode(d, len, header + 1);
        }
        if (inRun) {
            // nothing but parameter sets: never skipped, and what the
            // decoder has is not known any more
            lead.laterParameterSets = true;
            return lead;
        }
        lead.bytes = runEnd;
        return lead;
    }

    std::vector<uint8_t> last_;  // the parameter sets that led the last whole key frame
};

}  // namespace playercore
