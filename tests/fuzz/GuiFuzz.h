// What the GUI's fuzz targets share: one QApplication on the offscreen
// platform, a private data root (OSTREL_HOME) and a configuration context
// (current device 1) for the configuration pages.
#pragma once

#include "FuzzTemp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run when cond is false, naming the check.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

namespace fuzz {

// Once per process: offscreen QApplication, OSTREL_HOME, quiet logging.
void initGui();
// The data root as a QString.
QString guiHome();

// Reads the input front to back; past its end every read gives 0 / empty.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t u8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int32_t i32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(u8()) << (8 * i);
        return int32_t(v);
    }
    // n bytes (fewer at the end of the input).
    QByteArray bytes(size_t n)
    {
        n = n < m_size - m_pos ? n : m_size - m_pos;
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), int(n));
        m_pos += n;
        return b;
    }
    // A text of up to max bytes, taken as UTF-8.
    QString text(size_t max) { return QString::fromUtf8(bytes(u8() % (max + 1))); }
    QByteArray rest() { return bytes(m_size - m_pos); }
    size_t left() const { return m_size - m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz
