#pragma once
// The ruler of the channel time panel: the viewed day, time-of-day labels in
// 12 equal steps, and the one mapping between x positions and times that the
// panel's rows draw and click through. The window spans 86400 seconds at
// most, 5400 at least; dragging and zooming are driven by the panel.
#include <QDateTime>
#include <QFrame>

class CTimeAxle : public QFrame {
    Q_OBJECT
public:
    static constexpr double kMaxSpan = 86400;
    static constexpr double kMinSpan = 5400;

    explicit CTimeAxle(QWidget* parent = nullptr);
    ~CTimeAxle() override;

    int timeToX(QDateTime t) const;
    QDateTime xToTime(int x) const;
    void moveBy(double dx);
    void setDate(const QDate& date);
    void zoomOut();
    void zoomIn();
    void rescale(bool repaint);
    // Seconds that make each whole tick interval in distance count one step.
    void tickCorrection(double distance, double* out) const;

    double span() const { return m_span; }
    double step() const { return m_step; }
    int dragOffset() const { return m_dragOffset; }
    int tickPitch() const { return m_tickPitch; }
    double centreX() const { return m_centreX; }
    double labelHalfWidth() const { return m_labelHalf; }
    double axisLength() const { return m_axisLength; }
    QDateTime referenceTime() const { return m_reference; }
    QDateTime centreTime() const { return m_centre; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QDateTime m_reference;
    QDateTime m_centre;
    double m_span = kMaxSpan;
    double m_step = kMaxSpan / 12;
    double m_labelHalf = 0;
    double m_axisLength = 1;
    double m_centreX = 0;
    int m_tickPitch = 0;
    double m_secondsPerPixel = kMaxSpan;
    int m_dragOffset = 0;
    double m_dragRemainder = 0;
};
