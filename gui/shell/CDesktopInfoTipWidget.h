#pragma once
// The desktop alarm tip (function 34): a small always-on-top window outside
// the main window with the number of unprocessed alarms (deep red, large and
// bold, with the alarm image running, while there are any; "0" in black
// otherwise). Dragged with the left button (WindowDrag); a double click asks
// for the alarm information (12); its context menu and the tray entry hide
// and show it.
//
// It is the desktop's notice: a tool window of the program that no window
// owns, so that it stays on the desktop, above the other windows, while the
// main window is minimised or lies behind them (a window manager still keeps
// it above the program's own windows, a maximised one too). Its place is
// the desktop's top right, outside the main window; where the window covers
// that place (maximised, or simply large) the tip sits in the empty part of
// the window's title band instead, and moves with it, so that it never lies
// over a page's controls. Once the person drags it, it stays where put.
// GUI thread only.

#include "WindowDrag.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class COstrelMainWidget;
class QLabel;
class QMenu;
class QMovie;

class CDesktopInfoTipWidget : public QWidget {
    Q_OBJECT

public:
    // Room left and right inside the rounded ends.
    static constexpr int kSideMargin = 14;
    // The count's colour while alarms wait.
    static QColor alarmColour() { return QColor(200, 0, 0); }

    explicit CDesktopInfoTipWidget(QWidget* parent = nullptr);
    ~CDesktopInfoTipWidget() override;

    QLabel* movieLabel() const { return m_movieLabel; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QMovie* movie() const { return m_movie; }
    bool isShownFlag() const { return m_shown; }
    QMenu* contextMenu() const { return m_menu; }

    // Keeps the tip at its place beside the main window
    // (placeBeside) as the window is shown, moved, resized or maximised and
    // as its tabs come and go, until the person drags the tip.
    void keepBeside(COstrelMainWidget* window);
    // Where a tip of this size goes: 40 pixels from the right edge and 70
    // from the top of the work area, unless the window covers that place;
    // then at the right end of the title band's empty part (10 pixels before
    // the bar's buttons), centred in the band's height.
    static QPoint placeBeside(const QSize& size, const QRect& workArea, const QRect& window, const QRect& band);
    // Whether the person has dragged the tip to a place of their own.
    bool isPlacedByPerson() const { return m_placedByPerson; }

signals:
    void showFunction(int id);
    void setActionText(QString text);

public slots:
    void onUpdateUnprocessedInfoNum(int total, int unprocessed);
    void onSetAlarmTipWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideWindow();

    QLabel* m_movieLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    QMenu* m_menu = nullptr;
    QMovie* m_movie = nullptr;
    bool m_shown = true;
    WindowDrag m_drag;
    QPointer<COstrelMainWidget> m_window;
    bool m_placedByPerson = false;
    bool m_placePending = false;
};
