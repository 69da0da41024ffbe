#pragma once
// The video surface of a cell: holds the cell's video frame below a title
// bar, keeps the picture's proportion when asked, paints the idle image and
// a centred text while no video plays (the frame is hidden then), and turns
// the mouse into activation, double click, PTZ steering by zone and the
// selection of a zoom region.

#include <QFrame>
#include <QPoint>
#include <QRect>

class CVideoFrame;
class QPainter;

class QSubWidget : public QFrame {
    Q_OBJECT
public:
    QSubWidget(QWidget* parent, int index);

    static constexpr int kTitleHeight = 20;
    static constexpr int kDragTickMs = 10;

    bool isPlaying() const { return m_playing; }
    bool isActive() const { return m_active; }
    bool isRegionMode() const { return m_regionMode; }
    bool isPtzMode() const { return m_ptzMode; }
    bool isFloating() const { return m_floating; }
    int getIndex() const { return m_index; }
    void* wndHandle() const;
    CVideoFrame* videoFrame() const { return m_frame; }
    QWidget* titleBar() const { return m_titleBar; }
    QString text() const { return m_text; }

    void setText(const QString& text);
    void setMouseMode(int mode);
    void resetMouseMode();
    void setKeepRatio(bool on);
    bool keepRatio() const { return m_keepRatio; }
    void setRatio(double ratio);
    double ratio() const { return m_ratio; }
    void setRealRatioMode(bool on);
    void setRealRatio(double ratio);
    double realRatio() const { return m_realRatio; }
    void setRegion(int x1, int y1, int x2, int y2);
    QRect region() const { return m_region; }
    int heightForWidth(int w) const override;
    // The PTZ zone of a point (0 centre, 1-8 directions) for the surface's
    // current size.
    int zoneAt(const QPoint& pos) const;
    // Draws the surface's text centred in area (in the pen the caller set):
    // sized by the area's width, made smaller, broken at spaces or ended in
    // an ellipsis where it would not fit.
    static void drawCentredText(QPainter& painter, const QRect& area, const QString& text);

signals:
    void action(QSubWidget* surface);
    void floatingChanged(bool floating);
    void sig_rightBtnClick();
    void DoubleClickVideoWidget(int index);
    void sig_sendPtzCommand(int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_selectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void sig_mouseMovePoint();
    void sig_setText(QString text);

public slots:
    void setFloating(bool floating);
    void setActive(bool bActive, bool bShow);
    void setActive(bool bActive) { setActive(bActive, false); }
    void SetWndStatus(int nStatus);
    void onTimeOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void layoutFrame();
    void updateCursorFor(int zone);

    int m_index;
    CVideoFrame* m_frame = nullptr;
    QWidget* m_titleBar = nullptr;
    QPoint m_frameOffset{0, kTitleHeight};
    bool m_playing = false;
    bool m_active = false;
    bool m_floating = false;
    bool m_keepRatio = false;
    double m_ratio = 0.0;
    double m_realRatio = 4.0 / 3.0;
    bool m_realRatioMode = false;
    QString m_text;
    bool m_ptzMode = false;
    bool m_regionMode = false;
    bool m_pressed = false;
    int m_currentDirection = 0;
    int m_sentDirection = 0;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
    int m_deadHalfWidth = 0;
    int m_deadHalfHeight = 0;
    QPoint m_regionStart;
    QPoint m_regionPoint;
    int m_dragTimer = 0;
    int m_hideTimer = 0;
    QRect m_region;
};
