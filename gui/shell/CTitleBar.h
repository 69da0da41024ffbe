#pragma once
// Abstract base of the program's own title bars: paints a title, carries
// minimise, maximise and close buttons at its right end and moves its window
// when dragged with the left button (through the window manager when one
// runs, else by itself). What the buttons do is left to the subclasses. The
// window is the constructor's parent; a bar without a parent changes nothing.

#include <QFrame>
#include <QPointer>

class QToolButton;

class CTitleBar : public QFrame {
    Q_OBJECT

public:
    explicit CTitleBar(QWidget* parent = nullptr);

    void setTitleColor(const QColor& color);
    void setTitleAlignment(Qt::Alignment alignment);
    void setMinButtonHidden(bool hidden);
    void setSkinPath(const QString& folder);
    bool isMaximized() const { return m_maximized; }
    void setFollower(CTitleBar* bar);
    void moveWindow(int x, int y);
    QString title() const { return m_title; }

    QToolButton* minButton() const { return m_minButton; }
    QToolButton* maxButton() const { return m_maxButton; }
    QToolButton* closeButton() const { return m_closeButton; }

public slots:
    void setTitle(QString title);
    virtual void onMinimal() = 0;
    virtual void onMaxNormal(bool checked) = 0;
    void onMaxNormal() { onMaxNormal(false); }
    virtual void onClose() = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Maximise to the work area of the window's screen or restore the geometry
    // from before; the icon follows the skin folder, the tooltips "Normal"
    // and "Max" (translated by the caller's context).
    void toggleMaximized(const QString& skinFolder, const QString& maxTip, const QString& normalTip);

    bool m_maximized = false;
    QRect m_normalGeometry;
    QColor m_titleColor = Qt::black;
    QString m_title = QStringLiteral("test title");
    Qt::Alignment m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_pressed = false;
    QPoint m_windowStart;
    QPoint m_pressPos;
    QSize m_buttonSize = QSize(20, 20);
    QPointer<QWidget> m_window;
    QToolButton* m_minButton = nullptr;
    QToolButton* m_maxButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    bool m_follow = true;
    CTitleBar* m_follower = nullptr;
    bool m_doubleClickOff = false;
};
