#pragma once
// A bounded view over a configuration block held in a QByteArray: integers
// (little-endian), fixed text fields, IPv4 addresses and sub-records by
// offset. Every access is checked against the view's range: a read outside
// gives 0 (or an empty text), a write outside changes nothing and gives
// false. Texts are written as at most width - 1 bytes, cut on a character
// boundary, and a NUL; they are read within their width.
//
// The view keeps a pointer to the QByteArray, which must outlive it.

#include <QByteArray>
#include <QString>

class CBlockView {
public:
    CBlockView() = default;
    // The whole block, writable.
    explicit CBlockView(QByteArray* block);
    // A read-only view of the whole block.
    static CBlockView reader(const QByteArray& block);

    bool isValid() const { return m_block != nullptr; }
    int size() const { return m_length; }
    bool contains(int offset, int length) const;

    quint8 u8(int offset) const;
    qint32 i32(int offset) const;
    quint32 u32(int offset) const;
    QString text(int offset, int width) const;
    // The address as a host-order integer (QHostAddress's), from the
    // block's network-order bytes.
    quint32 ip4(int offset) const;
    QByteArray bytes(int offset, int length) const;

    bool setU8(int offset, quint8 value);
    bool setI32(int offset, qint32 value);
    bool setU32(int offset, quint32 value);
    bool setText(int offset, int width, const QString& text);
    bool setIp4(int offset, quint32 hostOrder);
    bool setBytes(int offset, const QByteArray& bytes);
    bool fill(int offset, int length, char value);

    // A view of length bytes from offset; an invalid view when that range
    // is not inside this one.
    CBlockView sub(int offset, int length) const;

private:
    CBlockView(QByteArray* block, int offset, int length, bool readOnly);
    const char* at(int offset, int length) const;
    char* writable(int offset, int length);

    QByteArray* m_block = nullptr;
    int m_offset = 0;
    int m_length = 0;
    bool m_readOnly = false;
};
