#include "CDesktopInfoTipWidget.h"

#include "RoundedMask.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>

namespace {
// The cursor position minus the window's corner at the last left press.
QPoint s_dragOffset;
} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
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
        s_dragOffset = event->globalPos() - frameGeometry().topLeft();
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
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPos() - s_dragOffset);
        event->accept();
    }
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit showFunction(FuncAlarmInfo);
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent* event)
{
    setMask(roundedRectMask(size(), 27));
    QWidget::resizeEvent(event);
}
