/*
 * Paints a rounded, gradient-filled tab with a red outline and places three fixed 42-pixel icon
 * buttons on it. Each button's click is re-emitted as the bar's own signal (save, save as, add
 * tour plan).
 */
#include "CDecoderFuncBar.h"

#include "app/SkinLoader.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

const char* const kButtonStyle =
    "QToolButton{border:1px solid rgb(61,61,61);background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(50, 50, 50, 255), stop:1 rgba(39, 39, 39, 255));}QToolButton:hover{border:1px solid "
    "rgb(112,112,112);background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(77, 77, 77, "
    "255), stop:1 rgba(52, 52, 52, 255));}";

QToolButton* makeButton(QWidget* parent, const QString& icon)
{
    auto* b = new QToolButton(parent);
    b->setFixedSize(42, 42);
    b->setIconSize(QSize(42, 42));
    b->setIcon(QIcon(skinPath() + icon));
    return b;
}

} // namespace

// The start size of 300 x 52 matches minimumSizeHint, so the tab outline and the button positions
// fit without scaling.
CDecoderFuncBar::CDecoderFuncBar(QWidget* parent)
    : QFrame(parent)
{
    m_save = makeButton(this, QStringLiteral("/icon/PreProgramSave.png"));
    m_saveAs = makeButton(this, QStringLiteral("/icon/PreProgramResave.png"));
    m_tourPlan = makeButton(this, QStringLiteral("/icon/AddTourPlan.png"));
    setStyleSheet(QLatin1String(kButtonStyle));
    resize(300, 52);
    connect(m_save, &QToolButton::clicked, this, &CDecoderFuncBar::savePreProgram);
    connect(m_saveAs, &QToolButton::clicked, this, &CDecoderFuncBar::saveAsPreProgram);
    connect(m_tourPlan, &QToolButton::clicked, this, &CDecoderFuncBar::addTourPlan);
}

QSize CDecoderFuncBar::minimumSizeHint() const
{
    return QSize(300, 52);
}

void CDecoderFuncBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Button left edges are 79 pixels apart: a 42-pixel button plus a 37-pixel gap, all set to the
    // top edge.
    m_save->move(50, 0);
    m_saveAs->move(129, 0);
    m_tourPlan->move(208, 0);
}

// Traced from (265,25): an arc up to the top edge near y 20.5, a straight top back to x 45, then
// an arc and a line down the left side to y 45. A rounded bottom-left corner leads along y 50 to x
// 275, and the path closes from the bottom-right arc back to the start.
QPainterPath CDecoderFuncBar::tabOutline()
{
    QPainterPath path(QPointF(265, 25));
    path.arcTo(QRectF(245, 20.5, 20, 10), 0, 90);
    path.lineTo(45, 21);
    path.arcTo(QRectF(35, 20, 20, 10), 90, 90);
    path.lineTo(20, 45);
    path.arcTo(QRectF(20, 40, 10, 10), 180, 90);
    path.lineTo(275, 50);
    path.arcTo(QRectF(270, 40, 10, 10), 270, 90);
    path.closeSubpath();
    return path;
}

void CDecoderFuncBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Vertical gradient across the bar's full 52-pixel height, from a dark green-grey to near
    // black.
    QLinearGradient fill(0, 0, 0, 52);
    fill.setColorAt(0, QColor(42, 68, 63, 255));
    fill.setColorAt(1, QColor(25, 25, 25, 255));
    QPen pen = painter.pen();
    pen.setColor(Qt::red);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(tabOutline());
}
