#pragma once
// A text the device draws over a channel's video (the channel title, kind 0,
// or the time, kind 1), shown as a white label over the overlay page's
// picture; the operator drags it within the picture. The page reads its
// position (its top-left, valid whenever no drag is under way) when it saves.

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;

class COverplayOSDWidget : public QWidget {
    Q_OBJECT

public:
    COverplayOSDWidget(QWidget* parent, int kind);

    // The picture rectangle in the parent's coordinates and the text; the
    // page calls it after it sized and moved the label.
    void setBoundsAndText(int x, int y, int w, int h, const QString& text);
    QPoint anchor() const { return m_anchor; }
    QString text() const { return m_text; }
    int kind() const { return m_kind; }
    // The label's font: the Song face where it exists, else the first of
    // the fallbacks that does, 12 points, weight 60.
    static QFont labelFont();
    // The label font, made smaller where text would not fit width pixels.
    static QFont fittedFont(const QString& text, int width);
    // The label as the device should draw it: black text on white, w x h
    // pixels, rendered off screen without antialiasing.
    QImage render() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint m_anchor;
    QRect m_start;
    QLabel* m_label = nullptr;
    QString m_text;
    int m_kind = 0;
    bool m_dragging = false;
    int m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};
