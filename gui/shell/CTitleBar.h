#pragma once
// Abstract base of the program's own title bars: paints a title, carries
// minimise, maximise and close buttons at its right end and moves its window
// when dragged with the left button (WindowDrag: through the window manager
// when one runs, else by itself; a click moves nothing). What the buttons do
// is left to the subclasses. The window is the constructor's parent; a bar
// without a parent changes nothing.
//
// Maximising: where a window manager runs, a top-level window is maximised
// by it (the window's own maximised state), which it keeps above its dialogs
// and notices as it should; a frameless window merely given the screen's
// size would be taken for a full-screen one and stacked over them. The bar
// follows the window's state, also when the window manager changes it.
// Without a window manager (or for a child window) the bar gives the window
// the work area's geometry itself and restores the one from before.

#include "WindowDrag.h"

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
    // Maximises or restores the window (as the maximise button does) when
    // it is not so already.
    void setWindowMaximized(bool maximized);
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
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Maximise (through the window manager, else to the work area of the
    // window's screen) or restore; the icon follows the skin folder, the
    // tooltips "Restore" and "Maximize" (translated by the caller's context).
    void toggleMaximized(const QString& skinFolder, const QString& maxTip, const QString& normalTip);
    // Whether the window manager maximises this bar's window.
    bool windowManagerMaximizes() const;
    // The maximise button's icon, tooltip and checked state for m_maximized.
    void updateMaxButton();
    // A drag of a maximised window restores it first, under the pointer.
    void restoreForDrag(const QPoint& globalPos);

    bool m_maximized = false;
    QRect m_normalGeometry;
    QColor m_titleColor = Qt::black;
    QString m_title = QStringLiteral("test title");
    Qt::Alignment m_titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    WindowDrag m_drag;
    QPoint m_pressPos;
    QString m_maxLookFolder;
    QString m_maxTip;
    QString m_normalTip;
    QSize m_buttonSize = QSize(20, 20);
    QPointer<QWidget> m_window;
    QToolButton* m_minButton = nullptr;
    QToolButton* m_maxButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    bool m_follow = true;
    CTitleBar* m_follower = nullptr;
    bool m_doubleClickOff = false;
};
