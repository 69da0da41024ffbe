#pragma once
// The display area: one video grid whose cells are bound to a fixed block of
// play windows of the core library (cell i is window first window + i). It
// keeps the cells' play state, video ids, colours, sound and zoom in step
// with what the core reports, carries out the cell buttons that need no page
// (stop, record, snapshot, sound), offers the cell menu, draws the dragged
// zoom rectangle, switches the grid to full screen and back, and binds a
// cell's play window again when the cell's native window changes.

#include "CVideoWidget.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class CVideoWnd;
class QAction;
class QMenu;

class CDisplayWidget : public QWidget {
    Q_OBJECT
public:
    CDisplayWidget(QWidget* parent, int kind, int firstWindow, int count);
    ~CDisplayWidget() override;

    static constexpr int kWindows = 64;
    // The pause before a closed window's cell goes idle.
    static constexpr int kCloseDelayMs = 1;

    bool isActiveWndPlaying() const;
    bool isChannelPlaying(long device, int channel) const;
    void activeNext(bool active = false);
    int videoIdOf(int index) const;
    void setRecordCheck(int index, bool on);

    CVideoWnd* videoWnd() const { return m_wnd; }
    int firstWindow() const { return m_firstWindow; }
    int createdPlayWindows() const { return m_created; }
    int kind() const { return m_kind; }
    bool isFullScreen() const { return m_fullScreen; }
    // The window of a cell handle, -1 when it names no placed cell.
    int windowOf(void* hWnd) const;
    // The cell index of a window number of this area, -1 outside its 64.
    int indexOfWindow(int window) const;
    // A note in an idle cell (why nothing plays there); it goes when the
    // cell's window opens. Empty clears it.
    void setCellNote(int window, const QString& text);
    QString cellNote(int window) const;
    // Why the window does not record, in full and in a few words (the cell's
    // Record button and title bar); empty clears it.
    void setRecordNote(int window, const QString& note, const QString& brief);
    QString recordNote(int window) const;
    // A tip over the cell when the sound output cannot be opened (no sound
    // device): a window whose sound was switched on is heard nowhere.
    void tellWhenNoSoundOutput(void* hWnd);
    // What the record button asks before it ends a recording of the
    // window's plan, which switches that plan off: the window as Record
    // Settings numbers it, the channel it shows, and where the plan is
    // switched on again.
    QString planSwitchOffQuestion(int window) const;
    // Asks it; true on "Yes".
    bool confirmPlanSwitchedOff(int window);
    // The context menu of a cell (the caller runs and deletes it).
    QMenu* buildContextMenu(void* hWnd);

    // A zoom region on the 8192 scale from a drag (start, end) over a cell
    // rectangle r (already moved below the title bar) and the region kept so
    // far (empty when none).
    static QRect zoomRegion(const QRect& r, QPoint start, QPoint end, const QRect& kept);

signals:
    void changeWindowMode(int n);
    void maximizeWindow(bool on);
    void activeWnd(int index);
    void capture(int window);
    void startRecord(int window);
    void stopRecord(int window);
    void openSound(int window);
    void closeSound(int window);
    void stopVideo(int window);
    void ptzControl(int code, int value);
    void cruiseControl(int code, int cruise, int preset, int stayTime);
    void changeRealResolution(int index, int width, int height);
    void gotoFunctionWidget(int id);
    void showPtzWidget(bool show);
    void setWndModeNum();
    void changeFishMode(int window, int mode);
    void changeStream(long lDeviceID, int nChannel, int nStreamType, int source);

public slots:
    void onShowFullScreen(bool bMaximumed);
    void OnChangeFishMode(void* hWnd, int mode);
    void onSetRender(int window, bool on);
    void setWindowMode(int n);
    int getWindowMode() const;
    void onOpenVideo(int index, long param);
    void onCloseVideo(int index);
    void onVideoOpration(void* hWnd, Btn_Type_EX operation);
    void onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue);
    void onActiveWnd(int index);
    void onSoundWndChanged(void* oldWnd, void* newWnd);
    void onMouseRightClicked(void* hWnd);
    void onMenuTriggered(QAction* pAction);
    void slot_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void slot_SelectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void slot_PtzClicked();
    void onDoubleClickChangedStreamType(void* hWnd, int nMode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onWndHandleChanged(int index, void* newHandle);
    // A device's channels took the names it reported: its cells' titles follow.
    void onChannelNamesChanged(long deviceId);

private:
    // A cell's title: the device's name and the channel's (its number
    // counted from 1 where it has no name, as a camera's one channel).
    static QString cellTitle(long videoId);
    void bindWindow(int window);
    void closeCell(int window, unsigned opens);
    int playType() const { return m_kind == 2 ? 1 : 0; }

    CVideoWnd* m_wnd = nullptr;
    int m_created = 0;
    int m_firstWindow = 0;
    int m_kind = 0;
    bool m_fullScreen = false;
    // Opens per cell: a close answered before a later open of the same window
    // does not clear the cell after its pause.
    unsigned m_opens[kWindows] = {};
};
