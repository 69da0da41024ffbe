/*
 * A narrow bar of checkable rows, drawn by hand on top of a CFadingBar. It paints the rows centred
 * vertically and maps clicks back to rows. It widens when the mouse moves over it and collapses
 * when the mouse leaves, unless pinned. All SideBars share one PTZ panel and one colour panel: the
 * first bar creates them and holds them in guarded pointers. Toggling row 0 or row 1 shows the
 * matching panel just left of the bar. An event filter unchecks the row when its panel is hidden
 * in some other way.
 */
#include "SideBar.h"

#include "CColorControlWidget.h"
#include "CPtzCtrlPanel.h"
#include "CVideoWidget.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Shared by every SideBar in the process; QPointer turns null if a panel is deleted, which is why
// each use checks it first.
QPointer<CPtzCtrlPanel> g_ptz;
QPointer<CColorControlWidget> g_color;

} // namespace

CPtzCtrlPanel* SideBar::ptzPanel()
{
    return g_ptz;
}

CColorControlWidget* SideBar::colorPanel()
{
    return g_color;
}

SideBar::SideBar(QWidget* parent)
    : CFadingBar(parent, Qt::SubWindow | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.9);
    resize(sizeHint());
    // Only the first bar creates the panels, with no parent; later bars reuse them and just add
    // their own filter.
    if (!g_color)
        g_color = new CColorControlWidget;
    if (!g_ptz)
        g_ptz = new CPtzCtrlPanel;
    g_color->installEventFilter(this);
    g_ptz->installEventFilter(this);
    g_color->hide();
    g_ptz->hide();
    // The order matters: eventFilter takes row 0 as PTZ and row 1 as colour, so any further
    // actions must come after these two.
    QAction* ptz = addAction(QIcon(), tr("PTZ"));
    QAction* color = addAction(QIcon(), tr("Video Color"));
    connect(ptz, &QAction::toggled, this, &SideBar::onPTZContral);
    connect(color, &QAction::toggled, this, &SideBar::onColorContral);
}

SideBar::~SideBar()
{
    if (g_color)
        g_color->removeEventFilter(this);
    if (g_ptz)
        g_ptz->removeEventFilter(this);
}

QSize SideBar::sizeHint() const
{
    // Two rows give a height of 120; when collapsed and attached, the height is capped at the
    // attached widget's height, with width 12 instead of 40.
    int h = m_items.size() * kRowHeight;
    if (isCollapsed() && attachedWidget())
        h = qMin(h, attachedWidget()->height());
    return QSize(isCollapsed() ? kCollapsedWidth : kExpandedWidth, h);
}

void SideBar::addAction(QAction* action)
{
    // Checkable, so a press emits toggled, which the constructor's connections turn into showing
    // or hiding a panel.
    action->setCheckable(true);
    m_items.append(action);
    update();
}

QAction* SideBar::addAction(const QIcon& icon, const QString& text)
{
    auto* action = new QAction(icon, text, this);
    addAction(action);
    return action;
}

QRect SideBar::rowRect(int row) const
{
    // Rows sit centred vertically: with a height of 300 and two rows, top is (300 - 120) / 2 = 90,
    // so row 1 spans y 150 to 210.
    const int top = (height() - m_items.size() * kRowHeight) / 2;
    return QRect(0, top + row * kRowHeight, width(), kRowHeight);
}

QAction* SideBar::itemAt(const QPoint& pos) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (rowRect(i).contains(pos))
            return m_items.at(i);
    }
    // Also the answer for the empty margins above and below the rows.
    return nullptr;
}

void SideBar::paintEvent(QPaintEvent*)
{
    // Set false when the mouse leaves past the right edge; the bar then draws nothing until the
    // mouse enters again.
    if (!m_visible)
        return;
    QPainter p(this);
    const int alpha = static_cast<int>(200 * fader());
    if (isCollapsed()) {
        // Collapsed, only the arrow handle is drawn, at half height.
        p.drawPixmap(1, height() / 2, QPixmap(QStringLiteral(":/resources/images/arrow_left.png")));
        return;
    }
    p.setFont(QFont(QStringLiteral("Helvetica Neue")));
    p.fillRect(rect(), QColor(125, 125, 125, alpha));
    p.setPen(QColor(125, 125, 125, alpha));
    p.drawLine(width() - 1, 0, width() - 1, height());
    for (int i = 0; i < m_items.size(); ++i) {
        const QRect r = rowRect(i);
        QAction* a = m_items.at(i);
        if (a->isChecked())
            p.fillRect(r, QColor(19, 19, 19));
        p.setPen(QColor(9, 9, 9));
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(QColor(15, 15, 15));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(QColor(55, 55, 55));
        p.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
        // The icon takes the top of the row, inset 8 px, with 24 px kept free at the bottom; the
        // text is centred in the lower half.
        a->icon().paint(&p, r.adjusted(8, 8, -8, -24));
        p.setPen(a->isChecked() ? Qt::white : QColor(217, 217, 217));
        p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignCenter, a->text());
    }
}

void SideBar::mouseMoveEvent(QMouseEvent* event)
{
    setCollapsed(false, false);
    CFadingBar::mouseMoveEvent(event);
}

void SideBar::mousePressEvent(QMouseEvent* event)
{
    // Toggling on press emits toggled at once, so the panel opens before the release; itemPressed
    // already sees the new check state.
    m_pressed = itemAt(event->pos());
    if (m_pressed) {
        m_pressed->toggle();
        emit itemPressed(m_pressed);
    }
    update();
}

void SideBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The release may land on another row than the press; the signal names the row under the
    // release.
    if (QAction* a = itemAt(event->pos()))
        emit itemClicked(a);
    m_pressed = nullptr;
}

void SideBar::enterEvent(QEvent* event)
{
    m_visible = true;
    CFadingBar::enterEvent(event);
}

void SideBar::leaveEvent(QEvent* event)
{
    // Leaving through the left side, towards the panels, keeps the bar drawn.
    if (mapFromGlobal(QCursor::pos()).x() >= width())
        m_visible = false;
    if (!isPinned())
        setCollapsed(true, true);
    CFadingBar::leaveEvent(event);
}

void SideBar::onPTZContral(bool show)
{
    if (!g_ptz)
        return;
    if (show) {
        // The panel's right edge meets the bar's left edge, in global coordinates, with its top
        // level with the bar's top.
        const QPoint at = mapToGlobal(QPoint(0, 0));
        g_ptz->move(at.x() - g_ptz->width(), at.y());
        g_ptz->show();
    } else {
        g_ptz->hide();
    }
}

void SideBar::onColorContral(bool show)
{
    if (!g_color)
        return;
    if (show) {
        // One row (60 px) lower than the PTZ panel, level with the colour row.
        const QPoint at = mapToGlobal(QPoint(0, kRowHeight));
        g_color->move(at.x() - g_color->width(), at.y());
        g_color->show();
    } else {
        g_color->hide();
    }
}

bool SideBar::eventFilter(QObject* watched, QEvent* event)
{
    // A panel closed by its own means leaves its row checked; unchecking keeps the row in step.
    // The isChecked test avoids a toggle when the bar itself hid the panel.
    if (event->type() == QEvent::Hide && m_items.size() >= 2) {
        if (watched == g_ptz && m_items.at(0)->isChecked())
            m_items.at(0)->setChecked(false);
        else if (watched == g_color && m_items.at(1)->isChecked())
            m_items.at(1)->setChecked(false);
    }
    return CFadingBar::eventFilter(watched, event);
}
