/*
 * Moves the fields of a raw configuration block to and from page widgets, driven by a table of
 * CFieldBinding rows. fill() shows or hides each row's widget and label by its shown-if, sets each
 * shown widget from the row's offset for the current channel, then stores what the widget displays
 * as a dynamic property. gather() later skips any widget that still displays that stored value, so
 * untouched fields go back exactly as read. Pages that fill widgets by hand join the same rule
 * through markFilled, markChanged and the item-list pair, and must mark after filling, not before.
 */
#include "CFieldBinding.h"

#include "ConfigContext.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QVariant>

namespace {

bool shown(const CFieldBinding& row, const CBlockView& block)
{
    return !row.shownIf || row.shownIf(block);
}

qint32 readNumber(const CBlockView& block, int offset, int width)
{
    // Any width other than 1 reads four bytes, so a width of 2 still reads a 32-bit value.
    return width == 1 ? block.u8(offset) : block.i32(offset);
}

void writeNumber(CBlockView& block, int offset, int width, qint32 value)
{
    // A width of 1 keeps only the low byte: 300 is stored as 44.
    if (width == 1)
        block.setU8(offset, static_cast<quint8>(value));
    else
        block.setI32(offset, value);
}

int channelOfContext()
{
    // A negative current channel falls back to channel 0 when row offsets are computed.
    return g_nCurrentChannel < 0 ? 0 : g_nCurrentChannel;
}

// What a widget shows, as the user could change it.
QVariant shownValue(const QWidget* w)
{
    // Buttons are tested first, so check boxes and radio buttons record their checked state. Any
    // other widget type yields an invalid value, which makes showsFilled false, so gather always
    // writes such a widget.
    if (auto* box = qobject_cast<const QAbstractButton*>(w))
        return box->isChecked();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentIndex();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(w))
        return slider->value();
    return QVariant();
}

// The widget's value right after the fill: a widget still showing it was not
// edited, and its field stays as read (a flag byte of 5, a value beyond a
// slider's range, a text that an input mask or length shows otherwise).
const char* const kFilledValue = "fieldBindingFilled";
// Property holding the list of item data captured by markFilledItems.
const char* const kFilledItems = "fieldBindingFilledItems";

} // namespace

void CFieldBinding::fill(const CBlockView& block, const QList<CFieldBinding>& rows)
{
    const int channel = channelOfContext();
    for (const CFieldBinding& row : rows) {
        QWidget* w = row.widget.data();
        if (!w)
            continue;
        const bool visible = shown(row, block);
        // Visibility is applied before the value, and hidden rows are neither filled nor marked.
        w->setVisible(visible);
        if (row.label)
            row.label->setVisible(visible);
        if (!visible)
            continue;
        const int at = row.offsetFor(channel);
        switch (row.kind) {
        case Flag:
            if (auto* box = qobject_cast<QAbstractButton*>(w))
                box->setChecked(block.u8(at) != 0);
            break;
        case IntEdit:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setText(QString::number(readNumber(block, at, row.width)));
            break;
        case ComboIndex:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // In 64 bits: any stored value less the offset.
                const qint64 index = qint64(readNumber(block, at, row.width)) - row.indexOffset;
                combo->setCurrentIndex(index >= 0 && index < combo->count() ? int(index) : -1);
            }
            break;
        case ComboData:
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->setCurrentIndex(combo->findData(readNumber(block, at, row.width)));
            break;
        case ComboText:
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->setCurrentIndex(combo->findText(block.text(at, row.width)));
            break;
        case Slider:
            if (auto* slider = qobject_cast<QAbstractSlider*>(w))
                slider->setValue(readNumber(block, at, row.width));
            break;
        case Text:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setText(block.text(at, row.width));
            break;
        case IPv4:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->setText(QHostAddress(block.ip4(at)).toString());
            break;
        case OnOff:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                const int value = block.u8(at);
                // Bytes above 1 select nothing, so gather leaves such a byte as read.
                combo->setCurrentIndex(value <= 1 ? value : -1);
            }
            break;
        }
        // The mark is taken from the widget after filling, so it holds what is displayed (for
        // example a clamped value), not the raw field.
        markFilled(w);
    }
}

void CFieldBinding::markFilled(QWidget* widget)
{
    if (widget)
        widget->setProperty(kFilledValue, shownValue(widget));
}

void CFieldBinding::markChanged(QWidget* widget)
{
    // Clearing the property makes showsFilled false, so the next gather writes the widget.
    if (widget)
        widget->setProperty(kFilledValue, QVariant());
}

bool CFieldBinding::showsFilled(const QWidget* widget)
{
    if (!widget)
        return false;
    const QVariant filled = widget->property(kFilledValue);
    // An unmarked widget, or one whose current value differs from the mark, counts as edited.
    return filled.isValid() && filled == shownValue(widget);
}

void CFieldBinding::markFilledItems(QComboBox* list)
{
    if (!list)
        return;
    QVariantList values;
    // itemData uses Qt::UserRole, the role gatherEditedChannelMask reads.
    for (int i = 0; i < list->count(); ++i)
        values << list->itemData(i);
    list->setProperty(kFilledItems, values);
}

bool CFieldBinding::itemShowsFilled(const QComboBox* list, int index)
{
    if (!list || index < 0 || index >= list->count())
        return false;
    const QVariantList values = list->property(kFilledItems).toList();
    // Items added after markFilledItems have no recorded value and count as edited.
    return index < values.size() && values.at(index) == list->itemData(index);
}

void CFieldBinding::gather(CBlockView& block, const QList<CFieldBinding>& rows)
{
    const int channel = channelOfContext();
    for (const CFieldBinding& row : rows) {
        QWidget* w = row.widget.data();
        // shown() is evaluated against the block being written, so a shown-if that reads a byte an
        // earlier row has just gathered sees the new value.
        if (!w || !shown(row, block))
            continue;
        if (showsFilled(w))
            continue;
        const int at = row.offsetFor(channel);
        switch (row.kind) {
        case Flag:
            if (auto* box = qobject_cast<QAbstractButton*>(w))
                block.setU8(at, box->isChecked() ? 1 : 0);
            break;
        case IntEdit:
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                writeNumber(block, at, row.width, edit->text().toInt());
            break;
        case ComboIndex:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // No selection leaves the field as read; otherwise index 2 with indexOffset 1
                // stores 3.
                if (combo->currentIndex() >= 0)
                    writeNumber(block, at, row.width, combo->currentIndex() + row.indexOffset);
            }
            break;
        case ComboData:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (combo->currentIndex() >= 0)
                    writeNumber(block, at, row.width, combo->currentData().toInt());
            }
            break;
        case ComboText:
            // No choice, or one equal to the field's text, leaves it as read.
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (combo->currentIndex() >= 0 && combo->currentText() != block.text(at, row.width))
                    block.setText(at, row.width, combo->currentText());
            }
            break;
        case Slider:
            if (auto* slider = qobject_cast<QAbstractSlider*>(w))
                writeNumber(block, at, row.width, slider->value());
            break;
        case Text:
            // A text left as read goes back as read (even a full field
            // without its NUL); only a changed text is written.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (edit->text() != block.text(at, row.width))
                    block.setText(at, row.width, edit->text());
            }
            break;
        case IPv4:
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                QHostAddress address;
                // Text that does not parse, or that parses as IPv6, leaves the four bytes as read.
                if (address.setAddress(edit->text()) && address.protocol() == QAbstractSocket::IPv4Protocol)
                    block.setIp4(at, address.toIPv4Address());
            }
            break;
        case OnOff:
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (combo->currentIndex() >= 0)
                    block.setU8(at, combo->currentIndex() != 0 ? 1 : 0);
            }
            break;
        }
    }
}
