#include "CTitleBar.h"

#include "app/CLocalSettings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

CTitleBar::CTitleBar(QWidget* parent) : QFrame(parent), m_window(parent)
{
    m_minButton = new QToolButton(this);
    m_maxButton = new QToolButton(this);
    m_closeButton = new QToolButton(this);
    const struct {
        QToolButton* button;
        const char* name;
        const char* tip;
    } buttons[] = {{m_minButton, "SysMin", QT_TR_NOOP("Min")},
                   {m_maxButton, "SysMax", QT_TR_NOOP("Max")},
                   {m_closeButton, "SysClose", QT_TR_NOOP("Close")}};
    for (const auto& b : buttons) {
        b.button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setToolTip(tr(b.tip));
    }
    connect(m_minButton, &QToolButton::clicked, this, [this] { onMinimal(); });
    connect(m_maxButton, &QToolButton::clicked, this, [this](bool checked) { onMaxNormal(checked); });
    connect(m_closeButton, &QToolButton::clicked, this, [this] { onClose(); });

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
    m_doubleClickOff = hidden;
    m_minButton->setHidden(hidden);
}

void CTitleBar::setSkinPath(const QString& folder)
{
    setObjectName("DlgTitleBar");
    m_minButton->setFixedSize(m_buttonSize);
    m_maxButton->setFixedSize(m_buttonSize);
    m_closeButton->setFixedSize(m_buttonSize);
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
    if (m_follow && m_window)
        m_window->move(x, y);
}

void CTitleBar::toggleMaximized(const QString& skinFolder, const QString& maxTip,
                                const QString& normalTip)
{
    if (m_window) {
        if (m_maximized) {
            m_window->setGeometry(m_normalGeometry);
            m_maxButton->setIcon(QIcon(skinFolder + "/buttons/sys_max.png"));
            m_maxButton->setToolTip(maxTip);
        } else {
            m_normalGeometry = m_window->geometry();
            QScreen* screen = m_window->screen();
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            if (screen)
                m_window->setGeometry(screen->availableGeometry());
            m_maxButton->setIcon(QIcon(skinFolder + "/buttons/sys_normal.png"));
            m_maxButton->setToolTip(normalTip);
        }
    }
    m_maximized = !m_maximized;
    m_maxButton->setChecked(m_maximized);
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A window manager moves a top-level window that is neither maximised
    // here (a drag restores it first) nor leading a follower; otherwise the
    // bar moves its window itself.
    if (m_window && m_window->isWindow() && !m_maximized && !m_follower) {
        if (QWindow* handle = m_window->windowHandle(); handle && handle->startSystemMove()) {
            m_pressed = false;
            return;
        }
    }
    m_pressed = true;
    if (m_window)
        m_windowStart = m_window->pos();
    m_pressPos = event->globalPos();
}

void CTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPoint offset = event->globalPos() - m_pressPos;
    if (m_maximized)
        onMaxNormal(true);
    if (m_window) {
        m_window->move(m_windowStart + offset);
        if (m_follower)
            m_follower->moveWindow(m_window->geometry().right() + 1, m_window->geometry().top());
    }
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
    const QSize s = m_closeButton->size();
    const int x = width() - 5 - s.width();
    const int y = (height() - s.height()) / 2;
    m_closeButton->move(x, y);
    m_maxButton->move(x - (s.width() + 2), y);
    m_minButton->move(x - 2 * (s.width() + 2), y);
}
