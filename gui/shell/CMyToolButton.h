#pragma once
// A tool button that carries a linked widget, visible exactly while the
// button is checked, and that can paint itself from four images (normal,
// hover, pressed or checked, disabled).

#include <QBrush>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

class CMyToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CMyToolButton(const QString& text = QString(), QWidget* parent = nullptr);

    void setLinkedWidget(QWidget* widget);
    QWidget* linkedWidget() const { return m_linked; }
    void setPixmaps(const QString& normal, const QString& pressed, const QString& hover,
                    const QString& disabled, const QRect& part);
    bool pixmapsEnabled() const { return m_pixmapsEnabled; }
    QVariant data(int key);
    void setData(int key, const QVariant& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;

private:
    QPointer<QWidget> m_linked;
    QMetaObject::Connection m_linkConnection;
    QMap<int, QVariant> m_data;
    bool m_pixmapsEnabled = false;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_disabled;
    QBrush m_background;
};
