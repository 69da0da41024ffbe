/*
 * Lays a time ruler over a two-column tree whose rows pair a channel name with a strip of recorded
 * spans. Every strip is built on the one ruler, and the panel's event filter turns drags and wheel
 * steps on the ruler or any strip into ruler moves and zooms, so all strips shift together. A
 * release whose net movement stays under kClickSlop emits currentTimeChanged with the strip's row
 * and the time under the cursor. Changing the tree's current item emits currentRowChanged. Base
 * row names are kept apart from the shown text, so extra text can be appended and removed.
 */
#include "CTimePanel.h"

#include "app/SkinLoader.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanelItem.h"
#include "shell/LocaleTexts.h"

#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QWheelEvent>

#include <cmath>

CTimePanel::CTimePanel(QWidget* parent)
    : QFrame(parent)
{
    m_ruler = new CTimeAxle(this);
    m_tree = new QTreeWidget(this);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setObjectName(QStringLiteral("TimeLinePanel"));
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIndentation(0);
    // Rows of one height, so that the panel shows whole rows.
    m_tree->setUniformRowHeights(true);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnCount(2);
    m_tree->setColumnWidth(0, 190);
    m_tree->setTextElideMode(Qt::ElideMiddle);
    // Both the ruler's and every strip's events pass through eventFilter.
    m_ruler->installEventFilter(this);
    // The panel starts with four unnamed rows, shown as (1) to (4).
    addRows(4);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CTimePanel::onCurrentChuanged);
}

CTimePanel::~CTimePanel() = default;

int CTimePanel::heightForRows(int rows) const
{
    // Polishing first applies any style sheet, so frameWidth is the final value.
    m_tree->ensurePolished();
    return kRulerHeight + rows * CTimePanelItem::kHeight + 2 * m_tree->frameWidth();
}

void CTimePanel::addRows(int n)
{
    for (int i = 0; i < n; ++i)
        addRow(QString());
}

void CTimePanel::addRows(const QStringList& names)
{
    for (const QString& name : names)
        addRow(name);
}

void CTimePanel::addRow(QString name)
{
    const int n = m_rows.size();
    // Only a null name is numbered by position; an empty name stays blank.
    if (name.isNull())
        name = tr("(%1)").arg(n + 1);
    auto* item = new QTreeWidgetItem(m_tree);
    item->setSizeHint(0, QSize(-1, CTimePanelItem::kHeight));
    item->setTextAlignment(0, Qt::AlignCenter);
    item->setText(0, name);
    // Each strip gets the shared ruler and its own row index.
    auto* row = new CTimePanelItem(m_ruler, n);
    row->setObjectName(name);
    row->setMouseTracking(true);
    row->installEventFilter(this);
    m_tree->setItemWidget(item, 1, row);
    m_rows.append(row);
    m_names.append(name);
}

void CTimePanel::setDate(const QDate& date)
{
    m_ruler->setDate(date);
    update();
}

void CTimePanel::setRowText(int row, const QString& extra)
{
    if (row < 0 || row >= m_names.size())
        return;
    QTreeWidgetItem* item = m_tree->topLevelItem(row);
    if (!item)
        return;
    // For example, base name (2) with extra x shows "(2) x"; an empty extra restores the base
    // name.
    item->setText(0, extra.isEmpty() ? m_names.at(row) : tr("%1 %2").arg(m_names.at(row), extra));
}

QString CTimePanel::rowText(int row) const
{
    const QTreeWidgetItem* item = m_tree->topLevelItem(row);
    return item ? item->text(0) : QString();
}

QDateTime CTimePanel::timeAt(int x) const
{
    return m_ruler->xToTime(x);
}

int CTimePanel::currentRow() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    return item ? m_tree->indexOfTopLevelItem(item) : -1;
}

void CTimePanel::setColumnWidth(int width)
{
    m_tree->setColumnWidth(0, width);
}

void CTimePanel::clear(int index)
{
    // A valid index clears that strip's spans but keeps its text. Any other index, such as -1,
    // clears every strip and restores every base name.
    if (index >= 0 && index < m_rows.size()) {
        m_rows.at(index)->clear();
        return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        setRowText(i, QString());
        m_rows.at(i)->clear();
    }
}

void CTimePanel::addTime(int index, QDateTime start, QDateTime end, QColor colour)
{
    // When row() yields no strip, nothing happens.
    if (CTimePanelItem* r = row(index)) {
        r->addTime(start, end, colour);
        r->update();
    }
}

void CTimePanel::clearHighlight(int index)
{
    if (CTimePanelItem* r = row(index))
        r->clearHighlight();
}

void CTimePanel::addHighlight(int index, QDateTime start, QDateTime end)
{
    if (CTimePanelItem* r = row(index))
        r->addHighlight(start, end);
}

void CTimePanel::setCurrentTime(int index, QDateTime time)
{
    if (CTimePanelItem* r = row(index))
        r->setCurrentTime(time);
}

void CTimePanel::setCurrentRow(int row)
{
    if (QTreeWidgetItem* item = m_tree->topLevelItem(row))
        m_tree->setCurrentItem(item);
}

void CTimePanel::onCurrentChuanged(QTreeWidgetItem* current)
{
    emit currentRowChanged(current ? m_tree->indexOfTopLevelItem(current) : -1);
}

bool CTimePanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_currentPoint = mouse->pos();
        // Positions are local to the watched widget. Movement is summed with its sign, so a path
        // that returns to its start counts as a click.
        const int dx = m_currentPoint.x() - m_lastPoint.x();
        m_moved += dx;
        m_lastPoint = m_currentPoint;
        // Only a drag with the left button alone moves the ruler; hovering still updates the time
        // readout.
        if (mouse->buttons() == Qt::LeftButton)
            m_ruler->moveBy(dx);
        m_hoverText = timeAt(m_currentPoint.x()).toString(QStringLiteral("hh:mm:ss"));
        update();
        break;
    }
    case QEvent::MouseButtonPress:
        m_lastPoint = static_cast<QMouseEvent*>(event)->pos();
        m_moved = 0;
        break;
    case QEvent::MouseButtonRelease:
        // Only a release on a strip picks a time; a release on the ruler emits nothing.
        if (std::fabs(m_moved) < kClickSlop) {
            if (auto* r = qobject_cast<CTimePanelItem*>(watched))
                emit currentTimeChanged(r->row(), timeAt(m_currentPoint.x()));
        }
        break;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // For example, a wheel delta of 120 gives 15 and zooms out; a negative delta, or one under
        // 8, zooms in.
        if (wheel->angleDelta().y() / 8 > 0)
            m_ruler->zoomOut();
        else
            m_ruler->zoomIn();
        m_hoverText = timeAt(m_currentPoint.x()).toString(QStringLiteral("hh:mm:ss"));
        update();
        // The wheel event is consumed here, so the watched widget never receives it.
        return true;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CTimePanel::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    m_mouseInside = true;
}

void CTimePanel::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    m_mouseInside = false;
    // Repaints so the hover line and time disappear.
    update();
}

void CTimePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    painter.fillRect(QRect(1, 1, w, kRulerHeight), getSkinColor(13));
    painter.setPen(Qt::gray);
    // The ruler's day, in the corner above the channel names.
    painter.drawText(QRect(0, 0, m_tree->columnWidth(0), kRulerHeight), Qt::AlignCenter,
                     QLocale().toString(m_ruler->referenceTime().date(), LocaleTexts::dateFormat()));
    painter.drawLine(0, kRulerHeight, w, kRulerHeight);
    if (m_mouseInside) {
        QPen pen(Qt::white);
        pen.setStyle(Qt::DashDotLine);
        painter.setPen(pen);
        painter.drawText(m_currentPoint.x() + 127, kRulerHeight, m_hoverText);
        // The hover x is local to a strip, so the name column's width is added to put the line
        // under the cursor.
        const int x = m_currentPoint.x() + m_tree->columnWidth(0);
        painter.drawLine(x, kRulerHeight, x, height());
    }
}

void CTimePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int c = m_tree->columnWidth(0);
    // The ruler spans only the strip column; the tree fills the full width below it.
    m_ruler->setGeometry(c, 0, width() - c, kRulerHeight);
    m_tree->setGeometry(0, kRulerHeight, width(), height() - kRulerHeight);
}
