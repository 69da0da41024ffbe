#pragma once
// The one base of the program's frameless dialogs: a painted title band with
// the window title, corners rounded at radius 15 (re-made on every resize),
// dragging by any spot where no child widget lies, optional centring over
// the parent window (or the screen) and an optional hook run on every show.
//
// Dragging (WindowDrag) asks the window manager once the pointer has moved
// with the button held (QWindow::startSystemMove); where none runs (bare X
// server, offscreen) the dialog follows the mouse itself. A click moves
// nothing.
// GUI thread only.

#include "WindowDrag.h"

#include <QDialog>
#include <QFont>

#include <functional>

class CFramelessDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCornerRadius = 15;

    // What the band paints, in dialog coordinates (w = dialog width):
    // the gradient fills (bandLeft, bandTop, w - bandShrink, bandHeight),
    // running from y 0 (begin) to y gradientEndY (end); the body colour, when
    // valid, fills everything from bodyTop down; the line fills
    // (lineLeft, lineTop, w - lineShrink, lineHeight) at lineOpacity; the
    // title is drawn centred in the band rectangle.
    struct TitleBand {
        int bandLeft = 0;
        int bandTop = 0;
        int bandShrink = 0;
        int bandHeight = 55;
        int gradientEndY = 65;
        QColor gradientBegin;
        QColor gradientEnd;
        QColor bodyColor;
        int bodyTop = 56;
        int lineLeft = 0;
        int lineTop = 55;
        int lineShrink = 0;
        int lineHeight = 3;
        QColor lineColor;
        qreal lineOpacity = 1.0;
        QFont titleFont;
        QColor titleColor = Qt::black;
    };

    // The looks of the program's dialogs: the login dialog's band (skin
    // colours, bold 11-point black title), the small dialogs' grey band
    // (35 high, bold 11-point black title) and the fancy window's band (skin
    // colours with a body, bold 15-point dark grey title).
    // The grey band ends at (endGrey, endGrey, endGrey) at gradientEndY: the
    // account and partition dialogs end at 151, the others at 158.
    static constexpr int kGreyBandEnd = 158;
    static constexpr int kAccountBandEnd = 151;
    static TitleBand loginBand();
    static TitleBand greyBand(int endGrey = kGreyBandEnd);
    static TitleBand windowBand();

    explicit CFramelessDialog(QWidget* parent = nullptr, Qt::WindowFlags extraFlags = {});

    void setTitleBand(const TitleBand& band);
    const TitleBand& titleBand() const { return m_band; }
    // Centre over the parent's window (or the primary screen) on every show.
    void setCentred(bool centred) { m_centred = centred; }
    bool isCentred() const { return m_centred; }
    // Moves the dialog once so that it lies in the middle of the whole
    // desktop (integer halves of the size differences).
    void centreOnDesktop();
    // Whether a press on an empty spot drags the dialog (the default).
    void setDraggable(bool draggable) { m_draggable = draggable; }
    bool isDraggable() const { return m_draggable; }
    // Runs after the dialog is shown and placed, on every show.
    void setShowHook(std::function<void()> hook) { m_showHook = std::move(hook); }
    // Whether a press at this point (dialog coordinates) drags the dialog:
    // an empty spot of a draggable dialog.
    bool isDragSpot(const QPoint& pos) const;
    // The drag of the last press: whether it follows the mouse itself now
    // (no window manager) or asked the window manager to move the dialog.
    const WindowDrag& drag() const { return m_drag; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Paints the band into the painter over a widget of the given size.
    void paintTitleBand(QPainter& painter, const QSize& size) const;

private:
    TitleBand m_band;
    bool m_centred = false;
    bool m_draggable = true;
    std::function<void()> m_showHook;
    WindowDrag m_drag;
};
