/*
 * Helpers the configuration pages share to build and check their widgets: page button rows with a
 * fixed foot margin, port, address and byte-limited text fields, and the conversions and checks
 * behind them. gatherEditedChannelMask relies on CFieldBinding's item marks, so a list must be
 * marked with markFilledItems after filling for its untouched bytes to stay as read. The address
 * helpers work in host order, and swapIPByteOrder converts between that order and the blocks'
 * order.
 */
#include "ConfigPageHelpers.h"

#include "CBlockView.h"
#include "CByteLengthValidator.h"
#include "CFieldBinding.h"
#include "shell/FitToText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QRegularExpressionValidator>
#include <QLineEdit>
#include <QToolButton>

quint32 swapIPByteOrder(quint32 value)
{
    // 0x11223344 becomes 0x44332211, and applying the swap twice gives the value back.
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
           ((value & 0xFF000000u) >> 24);
}

bool gatherEditedChannelMask(CBlockView mask, const QComboBox* combo, quint8* linked)
{
    // A view too small for all 128 bytes writes nothing and returns false.
    if (!combo || !mask.contains(0, kChannelMaskSize))
        return false;
    bool changed = false;
    // Items past 128 are ignored, and a shorter list leaves the remaining bytes as read.
    const int count = qMin(combo->count(), kChannelMaskSize);
    for (int i = 0; i < count; ++i) {
        if (CFieldBinding::itemShowsFilled(combo, i))
            continue;
        // Any non-zero item data is stored as 1.
        mask.setU8(i, combo->itemData(i, Qt::UserRole).toInt() != 0 ? 1 : 0);
        changed = true;
    }
    if (changed && linked) {
        *linked = 0;
        // The linked byte is recomputed over all 128 bytes, untouched ones included: clearing the
        // only edited item still leaves it at 1 if another byte was read as non-zero.
        for (int i = 0; i < kChannelMaskSize; ++i)
            *linked = *linked || mask.u8(i) != 0 ? 1 : 0;
    }
    return changed;
}

QToolButton* makeCommonToolButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setText(text);
    // 80 by 35, or as large as a longer translation needs.
    setMinimumSizeForText(button, QSize(80, 35));
    return button;
}

void setPageFoot(QLayout* pageLayout)
{
    if (!pageLayout)
        return;
    QMargins margins = pageLayout->contentsMargins();
    // Only the bottom margin changes; the other three keep the layout's own values.
    margins.setBottom(kPageButtonsFoot);
    pageLayout->setContentsMargins(margins);
}

QHBoxLayout* makePageButtons(QWidget* parent, PageButtons* out)
{
    // The row goes last into the page's own layout, made already.
    if (parent)
        setPageFoot(parent->layout());
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    PageButtons buttons;
    buttons.apply = makeCommonToolButton(QCoreApplication::translate("ConfigPageHelpers", "Apply"), parent);
    buttons.ok = makeCommonToolButton(QCoreApplication::translate("ConfigPageHelpers", "OK"), parent);
    buttons.cancel = makeCommonToolButton(QCoreApplication::translate("ConfigPageHelpers", "Cancel"), parent);
    row->addWidget(buttons.apply);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    if (out)
        *out = buttons;
    return row;
}

QString correctedPortText(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // "", "0" and "abc" become "1", "70000" becomes "65535", and "8080" is returned unchanged.
    if (!ok || value < kMinPort)
        return QString::number(kMinPort);
    if (value > kMaxPort)
        return QString::number(kMaxPort);
    return text;
}

void makePortField(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setValidator(new QIntValidator(0, kMaxPort, edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const QString corrected = correctedPortText(text);
        // A corrected text maps to itself, so the textChanged signal this setText emits does not
        // start a loop.
        if (corrected != text)
            edit->setText(corrected);
    });
}

void limitTextBytes(QLineEdit* edit, int width)
{
    if (!edit || width < 1)
        return;
    // The validator gets width - 1 so that the NUL always fits: a 32-byte field takes at most 31
    // UTF-8 bytes.
    edit->setValidator(new CByteLengthValidator(width - 1, edit));
}

void limitTextBytes(const QList<CFieldBinding>& rows)
{
    for (const CFieldBinding& row : rows) {
        if (row.kind == CFieldBinding::Text)
            limitTextBytes(qobject_cast<QLineEdit*>(row.widget.data()), row.width);
    }
}

void makeAddressField(QLineEdit* edit, bool lastUpTo254)
{
    if (!edit)
        return;
    // Each number is optional, so partly typed addresses still match while they are being edited.
    const QString part = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?");
    const QString last =
        lastUpTo254 ? QStringLiteral("(25[0-4]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])?") : part;
    const QRegularExpression pattern(part + QStringLiteral("\\.") + part + QStringLiteral("\\.") + part +
                                     QStringLiteral("\\.") + last);
    edit->setMaxLength(15);
    edit->setValidator(new QRegularExpressionValidator(pattern, edit));
    edit->setInputMask(QStringLiteral("000.000.000.000"));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
}

bool addressOfField(const QLineEdit* edit, quint32* hostOrder)
{
    return edit && addressOfText(edit->text(), hostOrder);
}

bool addressOfText(const QString& text, quint32* hostOrder)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        // A part that is empty or over 255 makes the whole text fail.
        if (!ok || part.trimmed().isEmpty() || n < 0 || n > 255)
            return false;
        value = (value << 8) | static_cast<quint32>(n);
    }
    if (hostOrder)
        *hostOrder = value;
    return true;
}

bool isSubnetMask(quint32 hostOrder)
{
    // The zeros below the ones: adding one to the inverted mask leaves a
    // single bit (or none) only when they are all at the bottom.
    const quint32 hosts = ~hostOrder;
    return (hosts & (hosts + 1)) == 0;
}

QLineEdit* addEditRow(QGridLayout* grid, int row, const char* labelName, const QString& label,
                      const char* editName)
{
    // Both widgets take the grid's parent widget, which is null until the grid has been set on a
    // widget.
    QWidget* parent = grid->parentWidget();
    auto* caption = new QLabel(label, parent);
    caption->setObjectName(QLatin1String(labelName));
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(editName));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setMinimumWidth(150);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
