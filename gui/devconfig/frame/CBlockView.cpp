/*
 * Implements the bounded block view. Every read and write goes through at() or writable(), which
 * call contains() to check the range against both the view's own length and the block's current
 * size. A failed check makes a read return 0, an empty text or an empty array. A write fails the
 * same check, or is refused on a read-only view, and returns false. sub() makes views over the
 * same block with an added offset.
 */
#include "CBlockView.h"

#include "ConfigPageHelpers.h"
#include "app/FixedText.h"

#include <QtEndian>

#include <cstring>

// A null block gives an invalid view of length 0, on which every access fails.
CBlockView::CBlockView(QByteArray* block)
    : CBlockView(block, 0, block ? block->size() : 0, false)
{
}

CBlockView::CBlockView(QByteArray* block, int offset, int length, bool readOnly)
    : m_block(block), m_offset(offset), m_length(length), m_readOnly(readOnly)
{
}

CBlockView CBlockView::reader(const QByteArray& block)
{
    // Never written through: every write checks m_readOnly first.
    return CBlockView(const_cast<QByteArray*>(&block), 0, block.size(), true);
}

bool CBlockView::contains(int offset, int length) const
{
    if (!m_block || offset < 0 || length < 0)
        return false;
    // Written as length > m_length - offset so nothing can overflow: offset is already at most
    // m_length, so the right side is never negative, and a length of INT_MAX simply fails.
    if (offset > m_length || length > m_length - offset)
        return false;
    // The block may have shrunk since the view was made.
    return m_offset + offset + length <= m_block->size();
}

const char* CBlockView::at(int offset, int length) const
{
    if (!contains(offset, length))
        return nullptr;
    return m_block->constData() + m_offset + offset;
}

char* CBlockView::writable(int offset, int length)
{
    if (m_readOnly || !contains(offset, length))
        return nullptr;
    return m_block->data() + m_offset + offset;
}

quint8 CBlockView::u8(int offset) const
{
    const char* p = at(offset, 1);
    // A read outside the view gives 0, which cannot be told apart from a stored 0.
    return p ? static_cast<quint8>(*p) : 0;
}

qint32 CBlockView::i32(int offset) const
{
    const char* p = at(offset, 4);
    return p ? qFromLittleEndian<qint32>(p) : 0;
}

quint32 CBlockView::u32(int offset) const
{
    const char* p = at(offset, 4);
    return p ? qFromLittleEndian<quint32>(p) : 0;
}

QString CBlockView::text(int offset, int width) const
{
    const char* p = at(offset, width);
    return p ? FixedText::read(p, static_cast<std::size_t>(width)) : QString();
}

quint32 CBlockView::ip4(int offset) const
{
    // The four bytes are read as a little-endian u32, and swapIPByteOrder turns that into the
    // host-order value described in the header.
    return swapIPByteOrder(u32(offset));
}

QByteArray CBlockView::bytes(int offset, int length) const
{
    const char* p = at(offset, length);
    // The bytes are copied out, so the returned array does not change when the block is written
    // later.
    return p ? QByteArray(p, length) : QByteArray();
}

bool CBlockView::setU8(int offset, quint8 value)
{
    char* p = writable(offset, 1);
    if (!p)
        return false;
    *p = static_cast<char>(value);
    return true;
}

bool CBlockView::setI32(int offset, qint32 value)
{
    char* p = writable(offset, 4);
    if (!p)
        return false;
    qToLittleEndian<qint32>(value, p);
    return true;
}

bool CBlockView::setU32(int offset, quint32 value)
{
    char* p = writable(offset, 4);
    if (!p)
        return false;
    qToLittleEndian<quint32>(value, p);
    return true;
}

bool CBlockView::setText(int offset, int width, const QString& text)
{
    // A width of 0 or less leaves no room for the closing NUL, so it is refused before the range
    // check.
    if (width <= 0)
        return false;
    char* p = writable(offset, width);
    if (!p)
        return false;
    return FixedText::write(p, static_cast<std::size_t>(width), text);
}

bool CBlockView::setIp4(int offset, quint32 hostOrder)
{
    return setU32(offset, swapIPByteOrder(hostOrder));
}

bool CBlockView::setBytes(int offset, const QByteArray& bytes)
{
    char* p = writable(offset, bytes.size());
    if (!p)
        return false;
    // An empty array passes the range check at any offset up to the view's length and writes
    // nothing.
    if (!bytes.isEmpty())
        std::memcpy(p, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool CBlockView::fill(int offset, int length, char value)
{
    char* p = writable(offset, length);
    if (!p)
        return false;
    std::memset(p, value, static_cast<std::size_t>(length));
    return true;
}

CBlockView CBlockView::sub(int offset, int length) const
{
    // The new view's offset counts from the same block: a sub at 4 of a sub at 8 starts at block
    // byte 12. The new view keeps the parent's read-only flag.
    if (!contains(offset, length))
        return CBlockView();
    return CBlockView(m_block, m_offset + offset, length, m_readOnly);
}
