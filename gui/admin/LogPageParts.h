#pragma once
// Widgets that both tabs of the log page build alike: range editors, the
// paging row, the log tables.

#include <QTime>

class QDateTimeEdit;
class QGridLayout;
class QHBoxLayout;
class QStandardItem;
class QString;
class QTableView;
class QToolButton;
class QWidget;

namespace LogPageParts {

// The first row of a log tab: "begin" label (120 wide), begin editor (today
// 00:00:00) over beginSpan columns, "end" label, end editor (today 23:59:59,
// fixed size), then "Search" and a spacer over two rows.
struct RangeRow {
    QDateTimeEdit* begin;
    QDateTimeEdit* end;
    QToolButton* search;
};
RangeRow addRangeRow(QGridLayout* grid, QWidget* parent, const QString& beginText, const QString& endText,
                     int beginSpan);

// A range editor 150 pixels wide, without context menu, at today + time.
QDateTimeEdit* rangeEdit(QWidget* parent, const QTime& time);
// The "Search" button (object name "CommonToolButton", 100 x 40).
QToolButton* searchButton(QWidget* parent);
// "Previous Page" and "Next Page" (object name "EnableToolButton", 100 x
// 35, disabled) between two expanding spacers.
QHBoxLayout* pagingRow(QWidget* parent, QToolButton** previous, QToolButton** next);
// An empty widget that takes the free width.
QWidget* expandingSpacer(QWidget* parent);
// Column widths, a stretching last section, no edit, no vertical header.
void setUpTable(QTableView* table, const int* widths, int columns);

} // namespace LogPageParts
