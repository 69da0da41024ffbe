/*
 * Builds the tile as a white widget whose one-column grid stacks an expanding spacer, the two
 * numbers as centred fixed-size labels, and a row where a filler pushes the close button to the
 * right.
 */
#include "CDeviceSetListWidget.h"

#include "app/SkinLoader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

QLabel* numberLabel(const QString& text, QWidget* parent)
{
    // The fixed policy and size keep each number at 120 by 20, whatever room the grid offers.
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setFixedSize(120, 20);
    return label;
}

} // namespace

CDeviceSetListWidget::CDeviceSetListWidget(long first, int second, QWidget* parent)
    : QWidget(parent)
    , m_first(first)
    , m_second(second)
{
    resize(140, 85);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 15, 0, 0);
    grid->setSpacing(5);
    // Without auto fill, the palette's white Window colour would not be painted behind the tile.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255, 255));
    setPalette(pal);

    // This spacer takes any spare height, so the numbers and the button sit at the tile's bottom.
    auto* top = new QWidget(this);
    top->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(top, 0, 0);
    m_firstLabel = numberLabel(QStringLiteral("%1").arg(m_first), this);
    grid->addWidget(m_firstLabel, 1, 0);
    m_secondLabel = numberLabel(QStringLiteral("%1").arg(m_second), this);
    grid->addWidget(m_secondLabel, 2, 0);
    // The row is made without a parent; the addLayout call below hands it to the grid.
    auto* row = new QHBoxLayout;
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    filler->setFixedHeight(20);
    row->addWidget(filler);
    m_close = new QToolButton(this);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_cls.png")));
    row->addWidget(m_close);
    grid->addLayout(row, 3, 0);
}
