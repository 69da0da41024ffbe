#include "CDesktopInfoTipWidget.h"

#include "CMainTabBar.h"
#include "COstrelMainWidget.h"
#include "RoundedMask.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QWindow>

namespace {
// The corners are rounded at this radius; the image and the count keep
// clear of the rounding.
constexpr int kCornerRadius = 27;
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint), m_drag(this)
{
    setObjectName(QStringLiteral("CDesktopInfoTipWidget"));
    resize(141, 45);
    setWindowOpacity(0.85);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    // The rounded ends of the window leave the image and the count whole.
    grid->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    m_movieLabel = new QLabel(tr("Movie"), this);
    m_movieLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_movieLabel, 0, 2);
    // Its colour and its large bold face come with its style sheet (the
    // count's display).
    m_infoLabel = new QLabel(tr("0"), this);
    m_infoLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_infoLabel, 0, 3);
    setWindowTitle(QString());

    setObjectName(QStringLiteral("DesktopInfoTipWidget"));
    m_movie = new QMovie(skinPath() + QLatin1String("/image/alarmtip.gif"));
    m_movie->start();
    const QSize frame = m_movie->currentPixmap().size();
    m_movie->stop();
    m_movieLabel->setMovie(m_movie);
    m_movieLabel->setObjectName(QStringLiteral("DesktopInfoForwordMovie"));
    m_movieLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_infoLabel->setObjectName(QStringLiteral("DesktopInfoLabel"));
    setFixedHeight(frame.height());
    setToolTip(tr("Double click to see the messages"));
    onUpdateUnprocessedInfoNum(0, 0);
    // The tip never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    connect(this, &CDesktopInfoTipWidget::setActionText, manager, &CFuncWidgetManager::onSetActionText);
    connect(manager, &CFuncWidgetManager::setAlarmTipWidget, this, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
}

CDesktopInfoTipWidget::~CDesktopInfoTipWidget()
{
    m_movieLabel->setMovie(nullptr);
    delete m_movie;
}

void CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum(int, int unprocessed)
{
    QPalette palette = m_infoLabel->palette();
    // A deep red: a pure red is too bright on the tip's light face.
    const QColor colour = unprocessed < 1 ? QColor(Qt::black) : alarmColour();
    palette.setColor(QPalette::WindowText, colour);
    if (unprocessed < 1) {
        m_infoLabel->setText(QStringLiteral("0"));
        m_movie->stop();
    } else {
        m_infoLabel->setText(QString::number(unprocessed));
        if (m_movie->state() != QMovie::Running)
            m_movie->start();
    }
    // The skin's style sheet sets the texts' colour and size for every
    // widget: the label's own sheet wins, so the count keeps its colour and
    // its large bold face.
    m_infoLabel->setStyleSheet(QStringLiteral("color: %1; font: bold 28pt \"Arial\";").arg(colour.name()));
    m_infoLabel->setPalette(palette);
}

void CDesktopInfoTipWidget::onSetAlarmTipWidget()
{
    if (m_shown) {
        emit setActionText(tr("Show alarm tip"));
        hide();
        m_shown = false;
    } else {
        emit setActionText(tr("Hide alarm tip"));
        show();
        m_shown = true;
    }
}

void CDesktopInfoTipWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // It moves once the pointer does: a click or a double click leaves
        // it where it is (and following its window).
        m_drag.press(event->globalPos(), true);
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        if (!m_menu) {
            m_menu = new QMenu(this);
            QAction* hideAction = m_menu->addAction(tr("Hide"));
            connect(hideAction, &QAction::triggered, this, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
        }
        m_menu->exec(event->globalPos());
    }
}

void CDesktopInfoTipWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.move(event, [this] { m_placedByPerson = true; }))
        event->accept();
}

void CDesktopInfoTipWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release();
    QWidget::mouseReleaseEvent(event);
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit showFunction(FuncAlarmInfo);
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent* event)
{
    setMask(roundedRectMask(size(), kCornerRadius));
    QWidget::resizeEvent(event);
}

QPoint CDesktopInfoTipWidget::placeBeside(const QSize& size, const QRect& workArea, const QRect& window,
                                          const QRect& band)
{
    const QPoint own(workArea.right() + 1 - size.width() - 40, workArea.top() + 70);
    if (!window.intersects(QRect(own, size)) || band.isEmpty())
        return own;
    return QPoint(band.right() + 1 - size.width() - 10, band.top() + (band.height() - size.height()) / 2);
}

void CDesktopInfoTipWidget::keepBeside(COstrelMainWidget* window)
{
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->tabBar()->tabArea()->removeEventFilter(this);
    }
    m_window = window;
    if (!window)
        return;
    // The counter is the desktop's notice, not the window's: it is owned by
    // no window (a tool window of the program's group, which a window
    // manager keeps above the program's windows, a full-screen one too), so
    // that it stays on the desktop while the main window is minimised.
    winId();
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    window->installEventFilter(this);
    window->tabBar()->tabArea()->installEventFilter(this);
    placeBesideWindow();
}

void CDesktopInfoTipWidget::placeBesideWindow()
{
    if (!m_window || m_placedByPerson)
        return;
    QScreen* screen = m_window->screen();
    if (!screen)
        return;
    const QRect window = m_window->isVisible() && !m_window->isMinimized() ? m_window->frameGeometry() : QRect();
    move(placeBeside(size(), screen->availableGeometry(), window, m_window->tabBar()->freeBand()));
}

bool CDesktopInfoTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Once the window and its bar have laid themselves out.
        if (!m_placePending) {
            m_placePending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_placePending = false;
                    placeBesideWindow();
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
