#include "CMainTab.h"

#include "CDropWidget.h"
#include "CMainTabBar.h"
#include "TileIcon.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

CMainTab::CMainTab(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(false);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("MainTab"));

    m_button = new QToolButton(this);
    m_button->setCheckable(true);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_button->setObjectName(QStringLiteral("MainTapButton"));
    // The button covers the tab: its presses and moves start the drag.
    m_button->installEventFilter(this);
    layout->addWidget(m_button);

    m_closeButton = new QToolButton(this);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setObjectName(QStringLiteral("TabCloseButton"));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->hide();

    connect(m_closeButton, &QToolButton::clicked, this, &CMainTab::onClosed);
    connect(m_button, &QToolButton::clicked, this, &CMainTab::clicked);
    connect(m_button, &QToolButton::toggled, this, &CMainTab::onToggled);
}

void CMainTab::setTabInfo(const sTabInfo& info, bool wrapped)
{
    m_button->setText(info.name);
    m_button->setIcon(info.icon);
    // Every tab's icon has one size. A name on two lines of the skin's own
    // font (a smaller font would be too faint to read) stands beside the
    // icon: under it the two lines would leave the icon too little of the
    // bar's height. The size is the one the tile icons draw a tile of their
    // own for (TileIcon::kTabSide), so that the tab shows that tile and not
    // the home page's one shrunk.
    m_button->setIconSize(QSize(TileIcon::kTabSide, TileIcon::kTabSide));
    m_button->setToolButtonStyle(wrapped ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    m_info = info;
}

void CMainTab::setChecked(bool checked)
{
    m_button->setChecked(checked);
}

void CMainTab::onClosed()
{
    emit closed(m_button);
}

void CMainTab::onToggled(bool)
{
}

QPixmap CMainTab::dragImage() const
{
    if (QWidget* page = m_info.page.data()) {
        // The screen holds what the page shows, video cells included; the
        // page's own window handle is never asked for.
        const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
        QScreen* screen = QGuiApplication::screenAt(area.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        QPixmap shot;
        if (screen && page->isVisible()) {
            const QRect local = area.translated(-screen->geometry().topLeft());
            shot = screen->grabWindow(0, local.x(), local.y(), local.width(), local.height());
        }
        if (!shot.isNull())
            return shot.scaled(400, 250, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return m_button->icon().pixmap(50, 50, QIcon::Normal, QIcon::Off);
}

void CMainTab::finishDrag(Qt::DropAction action)
{
    if (action == Qt::TargetMoveAction && !m_info.page) {
        // Another bar took the tab. With a page, this window loses the tab
        // when the page leaves it; a tab without a page leaves here.
        if (auto* bar = qobject_cast<CMainTabBar*>(parentWidget()))
            bar->removeTab(m_info.id, false);
        return;
    }
    if (action != Qt::MoveAction && action != Qt::IgnoreAction)
        return;
    const sTabInfo info = m_info;
    emit closed(m_button);
    emit dropWidget(info, 0);
}

void CMainTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void CMainTab::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = (event->buttons() & Qt::LeftButton) && m_info.closable && m_button->isChecked()
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance();
    if (dragging) {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(CDropWidget::kTabMimeType), QByteArray(CDropWidget::kTabMimeValue));
        drag->setMimeData(mime);
        drag->setPixmap(dragImage());
        // The button stays pressed while the drag's own loop runs.
        m_button->setDown(false);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction
                                                 | Qt::TargetMoveAction);
        finishDrag(action);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

bool CMainTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent mapped(mouse->type(), m_button->mapTo(this, mouse->pos()), mouse->windowPos(),
                           mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers());
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() == Qt::LeftButton)
                m_pressPos = mapped.pos();
        } else if ((mouse->buttons() & Qt::LeftButton) && m_info.closable && m_button->isChecked()
                   && (mapped.pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            mouseMoveEvent(&mapped);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CMainTab::enterEvent(QEvent* event)
{
    if (m_info.closable)
        m_closeButton->show();
    QWidget::enterEvent(event);
}

void CMainTab::leaveEvent(QEvent* event)
{
    m_closeButton->hide();
    QWidget::leaveEvent(event);
}

void CMainTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_closeButton->move(width() - 20, -1);
    m_closeButton->raise();
}
