/*
 * Builds widgets that the log page's tabs share: date-time range editors, a search button, the
 * paging buttons and the first grid row. Each is created under the given parent and handed back
 * for the caller to place.
 */
#include "LogPageParts.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItem>
#include <QTableView>
#include <QToolButton>

namespace LogPageParts {

QDateTimeEdit* rangeEdit(QWidget* parent, const QTime& time)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setFixedWidth(150);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The date is taken when the editor is made, so the default range is the day the tab was
    // built.
    edit->setDateTime(QDateTime(QDate::currentDate(), time));
    return edit;
}

QToolButton* searchButton(QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(QCoreApplication::translate("LogPageParts", "Search"));
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setFixedSize(100, 40);
    return b;
}

QWidget* expandingSpacer(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

// Both out-pointers must be valid. They receive the buttons, which start disabled, and the
// returned layout has no parent until the caller adds it.
QHBoxLayout* pagingRow(QWidget* parent, QToolButton** previous, QToolButton** next)
{
    *previous = new QToolButton(parent);
    (*previous)->setText(QCoreApplication::translate("LogPageParts", "Previous Page"));
    *next = new QToolButton(parent);
    (*next)->setText(QCoreApplication::translate("LogPageParts", "Next Page"));
    auto* row = new QHBoxLayout;
    row->addWidget(expandingSpacer(parent));
    for (QToolButton* b : {*previous, *next}) {
        b->setObjectName(QStringLiteral("EnableToolButton"));
        b->setFixedSize(100, 35);
        b->setEnabled(false);
        row->addWidget(b);
    }
    row->addWidget(expandingSpacer(parent));
    return row;
}

// widths must hold at least columns entries, one for each column from 0.
void setUpTable(QTableView* table, const int* widths, int columns)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, widths[c]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
}

RangeRow addRangeRow(QGridLayout* grid, QWidget* parent, const QString& beginText, const QString& endText,
                     int beginSpan)
{
    RangeRow row;
    auto* beginLabel = new QLabel(beginText, parent);
    beginLabel->setFixedWidth(120);
    row.begin = rangeEdit(parent, QTime(0, 0, 0));
    row.end = rangeEdit(parent, QTime(23, 59, 59));
    row.end->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row.search = searchButton(parent);
    // Columns advance left to right. With beginSpan 2, the label takes column 0, the begin editor
    // columns 1 and 2, the end label 3, the end editor 4, search 5 and the spacer 6.
    int column = 0;
    grid->addWidget(beginLabel, 0, column++);
    grid->addWidget(row.begin, 0, column, 1, beginSpan);
    column += beginSpan;
    grid->addWidget(new QLabel(endText, parent), 0, column++);
    grid->addWidget(row.end, 0, column++);
    // Search and the spacer span rows 0 and 1, so a second row that the caller fills sits beside
    // them.
    grid->addWidget(row.search, 0, column++, 2, 1);
    grid->addWidget(expandingSpacer(parent), 0, column, 2, 1);
    return row;
}

} // namespace LogPageParts
