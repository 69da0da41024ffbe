#pragma once
// One channel row of the time panel: coloured record spans, highlight spans
// and a time cursor, all placed through the panel's ruler.
#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>

class CTimeAxle;

class CTimePanelItem : public QFrame {
    Q_OBJECT
public:
    struct Span {
        QDateTime start;
        QDateTime end;
        QColor colour;
    };
    static constexpr int kHeight = 24;

    CTimePanelItem(CTimeAxle* ruler, int row, QWidget* parent = nullptr);
    ~CTimePanelItem() override;

    int row() const { return m_row; }
    void addTime(const QDateTime& start, const QDateTime& end, const QColor& colour);
    void addHighlight(const QDateTime& start, const QDateTime& end);
    void clearHighlight();
    void setCurrentTime(const QDateTime& time);
    void clear();

    const QList<Span>& spans() const { return m_spans; }
    const QList<Span>& highlights() const { return m_highlights; }
    QDateTime currentTime() const { return m_cursor; }
    // The end a span is drawn to: an end at 00:00:00 is drawn to 23:59:59
    // of that date.
    static QDateTime drawnEnd(const QDateTime& end);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Span> m_spans;
    QList<Span> m_highlights;
    QDateTime m_cursor;
    CTimeAxle* m_ruler;
    const int m_row;
};
