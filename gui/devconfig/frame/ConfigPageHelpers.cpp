#include "ConfigPageHelpers.h"

#include "CBlockView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

quint32 swapIPByteOrder(quint32 value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
           ((value & 0xFF000000u) >> 24);
}

bool getComboChannelMask(CBlockView mask, const QComboBox* combo)
{
    if (!mask.fill(0, kChannelMaskSize, 0))
        return false;
    if (!combo)
        return false;
    bool any = false;
    const int count = qMin(combo->count(), kChannelMaskSize);
    for (int i = 0; i < count; ++i) {
        const quint8 flag = combo->itemData(i, Qt::UserRole).toInt() != 0 ? 1 : 0;
        mask.setU8(i, static_cast<quint8>(mask.u8(i) | flag));
        any = any || flag != 0;
    }
    return any;
}

QToolButton* makeCommonToolButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setText(text);
    button->setMinimumSize(80, 35);
    return button;
}

QHBoxLayout* makePageButtons(const char* context, QWidget* parent, PageButtons* out)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    PageButtons buttons;
    buttons.apply = makeCommonToolButton(QCoreApplication::translate(context, "Apply"), parent);
    buttons.ok = makeCommonToolButton(QCoreApplication::translate(context, "OK"), parent);
    buttons.cancel = makeCommonToolButton(QCoreApplication::translate(context, "Cancel"), parent);
    row->addWidget(buttons.apply);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    if (out)
        *out = buttons;
    return row;
}
