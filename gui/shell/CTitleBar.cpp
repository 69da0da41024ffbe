/*
 * Carries a painted title and three window buttons, placed at the bar's right end on each resize,
 * whose clicks go to the subclass's pure slots. A press, a move and a release go through m_drag.
 * The first move of a drag on a maximised window restores it around the press point. A bar with a
 * follower then sets the follower's window flush against its own. toggleMaximized either asks the
 * window manager or sets the work area's geometry and keeps the earlier one, and the window's
 * event filter keeps m_maximized and the button in step with the manager.
 */
#include "CTitleBar.h"

#include "Compositing.h"
#include "app/CLocalSettings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

CTitleBar::CTitleBar(QWidget* parent) : QFrame(parent), m_drag(parent), m_window(parent)
{
    m_maxTip = tr("Maximize");
    m_normalTip = tr("Restore");
    // The window's state changes (a window manager maximises or restores
    // it) reach the maximise button.
    if (m_window)
        m_window->installEventFilter(this);
    m_minButton = new QToolButton(this);
    m_maxButton = new QToolButton(this);
    m_closeButton = new QToolButton(this);
    // QT_TR_NOOP only marks the tooltips for translation; tr() in the loop translates them at run
    // time, in this class's context.
    const struct {
        QToolButton* button;
        const char* name;
        const char* tip;
    } buttons[] = {{m_minButton, "SysMin", QT_TR_NOOP("Minimize")},
                   {m_maxButton, "SysMax", QT_TR_NOOP("Maximize")},
                   {m_closeButton, "SysClose", QT_TR_NOOP("Close")}};
    for (const auto& b : buttons) {
        b.button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setToolTip(tr(b.tip));
    }
    connect(m_minButton, &QToolButton::clicked, this, [this] { onMinimal(); });
    connect(m_maxButton, &QToolButton::clicked, this, [this](bool checked) { onMaxNormal(checked); });
    connect(m_closeButton, &QToolButton::clicked, this, [this] { onClose(); });

    // With getHasFrame() true the buttons are hidden but still exist, so the accessors and
    // resizeEvent never meet a null button.
    if (CLocalSettings::getHasFrame()) {
        m_minButton->hide();
        m_maxButton->hide();
        m_closeButton->hide();
    }
}

void CTitleBar::setTitle(QString title)
{
    m_title = title;
    if (m_window)
        m_window->setWindowTitle(title);
    update();
}

void CTitleBar::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    update();
}

void CTitleBar::setTitleAlignment(Qt::Alignment alignment)
{
    m_titleAlignment = alignment;
    update();
}

void CTitleBar::setMinButtonHidden(bool hidden)
{
    // Hiding the minimise button also turns off maximising by a double-click on the bar.
    m_doubleClickOff = hidden;
    m_minButton->setHidden(hidden);
}

void CTitleBar::setSkinPath(const QString& folder)
{
    setObjectName("DlgTitleBar");
    m_minButton->setFixedSize(m_buttonSize);
    m_maxButton->setFixedSize(m_buttonSize);
    m_closeButton->setFixedSize(m_buttonSize);
    m_maxLookFolder = folder;
    m_minButton->setIcon(QIcon(folder + "/buttons/sys_min.png"));
    m_maxButton->setIcon(QIcon(folder + "/buttons/sys_max.png"));
    m_closeButton->setIcon(QIcon(folder + "/buttons/sys_cls.png"));
    m_maxButton->setCheckable(true);
}

void CTitleBar::setFollower(CTitleBar* bar)
{
    if (!bar)
        return;
    m_follow = true;
    m_follower = bar;
}

void CTitleBar::moveWindow(int x, int y)
{
    // Called by a leading bar, which passes its window's right edge plus one as x.
    if (m_follow && m_window)
        m_window->move(x, y);
}

void CTitleBar::setWindowMaximized(bool maximized)
{
    if (maximized != m_maximized)
        onMaxNormal(maximized);
}

bool CTitleBar::windowManagerMaximizes() const
{
    // A child widget, or a display without an EWMH window manager, takes the geometry path in
    // toggleMaximized.
    return m_window && m_window->isWindow() && hasWindowManager();
}

void CTitleBar::toggleMaximized(const QString& skinFolder, const QString& maxTip,
                                const QString& normalTip)
{
    m_maxLookFolder = skinFolder;
    m_maxTip = maxTip;
    m_normalTip = normalTip;
    const bool maximize = !m_maximized;
    if (windowManagerMaximizes()) {
        if (maximize)
            m_window->showMaximized();
        else
            m_window->showNormal();
    } else if (m_window) {
        if (!maximize) {
            m_window->setGeometry(m_normalGeometry);
        } else {
            // Saved before the window grows, so that restoring gives back the place and size it
            // had.
            m_normalGeometry = m_window->geometry();
            QScreen* screen = m_window->screen();
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            if (screen)
                m_window->setGeometry(screen->availableGeometry());
        }
    }
    m_maximized = maximize;
    updateMaxButton();
}

void CTitleBar::updateMaxButton()
{
    // For example, folder "skin" while maximised gives "skin/buttons/sys_normal.png" and the
    // restore tooltip.
    const char* icon = m_maximized ? "/buttons/sys_normal.png" : "/buttons/sys_max.png";
    m_maxButton->setIcon(QIcon(m_maxLookFolder + QLatin1String(icon)));
    m_maxButton->setToolTip(m_maximized ? m_normalTip : m_maxTip);
    m_maxButton->setChecked(m_maximized);
}

bool CTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only state changes of the bar's own window count, and only on the manager path; the event
    // always goes on to the base filter.
    if (watched == m_window && event->type() == QEvent::WindowStateChange && windowManagerMaximizes()) {
        const bool maximized = m_window->isMaximized();
        if (maximized != m_maximized) {
            m_maximized = maximized;
            updateMaxButton();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CTitleBar::restoreForDrag(const QPoint& globalPos)
{
    if (!m_window)
        return;
    // Where the pointer held the maximised window, in shares of its size.
    const QRect wide = m_window->geometry();
    // For example, a maximised window 1920 wide at x 0, held at x 960, gives across 0.5. Restored
    // to 800 wide, it moves so that its left edge lies at 560, and the pointer keeps its distance
    // from the top. A zero width puts the pointer at the left edge.
    const double across = wide.width() > 0 ? double(globalPos.x() - wide.x()) / wide.width() : 0.0;
    const int down = globalPos.y() - wide.y();
    onMaxNormal(true);
    // The size it returns to: the manager's normal geometry on that path, else the size the
    // geometry path has just set.
    const QSize normal = windowManagerMaximizes() ? m_window->normalGeometry().size() : m_window->size();
    m_window->move(globalPos - QPoint(int(across * normal.width()), down));
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A bar that leads a follower moves its window itself, step by step. A
    // maximised window waits for the pointer to move: a click on its bar
    // must not restore it.
    m_drag.setSystemMoveAllowed(!m_follower);
    m_drag.press(event->globalPos(), m_maximized);
    // Kept for restoreForDrag, which places the restored window around the press point, not where
    // the pointer has got to.
    m_pressPos = event->globalPos();
}

void CTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release();
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    const bool took = m_drag.move(event, [this] {
        if (m_maximized)
            restoreForDrag(m_pressPos);
    });
    // Only when the bar moved its window itself. For example, a window at x 100 and 300 wide has
    // right() 399, so the follower goes to x 400 at the same top.
    if (took && m_follower && m_window && m_drag.movesItself())
        m_follower->moveWindow(m_window->geometry().right() + 1, m_window->geometry().top());
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_doubleClickOff)
        return;
    if (event->button() == Qt::LeftButton)
        onMaxNormal(!m_maximized);
}

void CTitleBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_titleColor);
    painter.drawText(rect(), int(m_titleAlignment), m_title);
}

void CTitleBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // All three are placed by the close button's size, since setSkinPath gives them one size.
    // Close sits 5 pixels from the right and each other button 2 pixels further left, centred in
    // height: a 400 by 30 bar with 20 by 20 buttons gives x 375, 353 and 331 at y 5.
    const QSize s = m_closeButton->size();
    const int x = width() - 5 - s.width();
    const int y = (height() - s.height()) / 2;
    m_closeButton->move(x, y);
    m_maxButton->move(x - (s.width() + 2), y);
    m_minButton->move(x - 2 * (s.width() + 2), y);
}
