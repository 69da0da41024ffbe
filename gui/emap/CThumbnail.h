#pragma once
// The overview in the lower right corner of the map view: the whole map
// scaled to m_width x m_height, a green frame around what the view shows and
// a red dot per item. A click or drag in it moves the view there (translateto,
// in picture pixels). Closed, only its 15 x 15 toggle button shows. GUI thread.

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

class QGraphicsWidget;
class QToolButton;

class CThumbnail : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    static constexpr int kButtonSize = 15;

    explicit CThumbnail(QWidget* parent = nullptr);
    ~CThumbnail() override;

    void reset();
    // The full-size picture of the map shown; a null picture resets.
    void setPixmap(const QPixmap& picture);
    void setItems(const QMap<QString, QGraphicsWidget*>& items);
    void setAspectRatio(double ratio);
    QPoint toThumbnail(QPoint picturePoint) const;
    QPoint fromThumbnail(QPoint overviewPoint) const;
    // Moves the overview to the lower right corner of the view's viewport.
    void moveToCorner();

    // For tests and the view.
    int overviewWidth() const { return m_width; }
    int overviewHeight() const { return m_height; }
    QPoint frameOffset() const { return m_offset; }
    QSize frameSize() const { return QSize(m_frame[2].x(), m_frame[2].y()); }
    QVector<QPoint> points() const { return m_points; }
    QToolButton* toggleButton() const { return m_toggleButton; }
    bool hasPicture() const { return !m_picture.isNull(); }

signals:
    void translateto(QPoint pos);

public slots:
    void scaled(double zoom);
    void translate(int x, int y);
    void translate(QPoint pos);
    void showHide(bool open);
    void updateItems(QMap<QString, QGraphicsWidget*>& items);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setFrame(int w, int h);
    void emitTarget(QPoint overviewPoint);

    int m_width = kWidth;
    int m_height = kHeight;
    QPixmap m_picture;
    double m_viewRatio = 1;
    double m_scaleX = 1;
    double m_scaleY = 1;
    QPoint m_offset;
    QPoint m_frame[4];
    QVector<QPoint> m_points;
    QToolButton* m_toggleButton = nullptr;
};
