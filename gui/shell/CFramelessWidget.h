#pragma once
// A child widget that the user moves by dragging its inside and resizes by
// dragging its edges and three of its corners (the top-left corner moves it),
// always kept inside a bounding rectangle of its parent; optionally with a
// close button in its top-left corner.

#include <QWidget>

class QToolButton;

class CFramelessWidget : public QWidget {
    Q_OBJECT

public:
    enum Region { None, Move, Left, Right, Top, Bottom, BottomLeft, BottomRight, TopRight };
    static constexpr int kEdgeMargin = 3;
    static constexpr int kMinimumSide = 25;

    CFramelessWidget(const QRect& bounds, QWidget* parent, bool withCloseButton);
    ~CFramelessWidget() override;

    // The region and cursor of a point in widget coordinates for a widget of
    // the given size.
    static Region hitTest(const QPoint& pos, const QSize& size, Qt::CursorShape* cursor = nullptr);
    QRect bounds() const { return m_bounds; }
    QToolButton* closeButton() const { return m_closeButton; }

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveByMouse(const QPoint& delta);
    void resizeByMouse(const QPoint& delta);

    QToolButton* m_closeButton = nullptr;
    bool m_pressed = false;
    QPoint m_pressPos;
    QPoint m_startPos;
    QRect m_startGeometry;
    QRect m_bounds;
    Region m_region = None;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};
