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
    grid->setContentsMargins(0, 0, 0, 0);
    m_movieLabel = new QLabel(tr("Movie"), this);
    m_movieLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_movieLabel, 0, 2);
    m_infoLabel = new QLabel(tr("0"), this);
    QFont font(QStringLiteral("Arial"), 28);
    font.setBold(true);
    font.setWeight(75);
    m_infoLabel->setFont(font);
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
    if (unprocessed < 1) {
        palette.setColor(QPalette::WindowText, Qt::black);
        m_infoLabel->setText(QStringLiteral("0"));
        m_movie->stop();
        m_infoLabel->setStyleSheet(QStringLiteral("color: black;"));
    } else {
        palette.setColor(QPalette::WindowText, Qt::red);
        m_infoLabel->setText(QString::number(unprocessed));
        if (m_movie->state() != QMovie::Running)
            m_movie->start();
        m_infoLabel->setStyleSheet(QStringLiteral("color: red;"));
    }
    // The skin's style sheet sets text colours: the label's own sheet wins.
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
