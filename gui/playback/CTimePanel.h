#pragma once
// The time lines of the playback page's time view: the ruler across the top
// and one row per channel below it, each a label and a CTimePanelItem. A
// drag on the ruler or a row scrolls every row, the wheel zooms, a click on
// a row (a move of less than 5 pixels) reports the row and the time.
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPoint>
#include <QStringList>

class CTimeAxle;
class CTimePanelItem;
class QTreeWidget;
class QTreeWidgetItem;

class CTimePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRulerHeight = 30;
    // The height that shows the ruler and exactly that many whole rows.
    int heightForRows(int rows) const;
    // A horizontal move this long or longer between press and release is a
    // drag, not a click.
    static constexpr double kClickSlop = 5.0;

    explicit CTimePanel(QWidget* parent = nullptr);
    ~CTimePanel() override;

    int rowCount() const { return m_rows.size(); }
    void addRows(int n);
    void addRows(const QStringList& names);
    void addRow(QString name);
    void setDate(const QDate& date);
    void setRowText(int row, const QString& extra);
    QDateTime timeAt(int x) const;
    int currentRow() const;
    void setColumnWidth(int width);

    CTimeAxle* ruler() const { return m_ruler; }
    QTreeWidget* tree() const { return m_tree; }
    CTimePanelItem* row(int index) const { return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr; }
    QString rowText(int row) const;

signals:
    void currentTimeChanged(int row, QDateTime time);
    void currentRowChanged(int row);

public slots:
    void clear(int index);
    void clear() { clear(-1); }
    void addTime(int index, QDateTime start, QDateTime end, QColor colour);
    void clearHighlight(int index);
    void clearHighlight() { clearHighlight(-1); }
    void addHighlight(int index, QDateTime start, QDateTime end);
    void setCurrentTime(int index, QDateTime time);
    void setCurrentRow(int row);

protected slots:
    void onCurrentChuanged(QTreeWidgetItem* current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTimeAxle* m_ruler = nullptr;
    QTreeWidget* m_tree = nullptr;
    QList<CTimePanelItem*> m_rows;
    QStringList m_names;
    QPoint m_lastPoint;
    double m_moved = 0;
    QPoint m_currentPoint;
    QString m_hoverText;
    bool m_mouseInside = false;
};
