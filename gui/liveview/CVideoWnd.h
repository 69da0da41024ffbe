#pragma once
// The video grid: up to 64 cells of one kind on one page, one active cell,
// and the floating PTZ and colour panels. A panel opens over the active cell
// (the one whose button asked for it), below the cell's title bar: the PTZ
// panel at the cell's top right, the colour panel at its bottom right; it is
// a tool window of the grid's main window, which a window manager keeps it
// above. Cells are named by their window
// handle (the native id of their video frame) or by their position among the
// placed cells; the owner decides what plays where.

#include "CVideoWidget.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>

class CColorControlWidget;
class CPtzCtrlPanel;
class CVideoWindow;
class QStackedWidget;
class QVBoxLayout;

class CVideoWnd : public QFrame {
    Q_OBJECT
public:
    explicit CVideoWnd(QWidget* parent = nullptr);
    ~CVideoWnd() override;

    void setCellEventFilter(QObject* filter);
    void init(int kind, int maximumCells, int styleLevel);

    void* getWndHandle(int index) const;
    void* wndHandleAt(int index) const { return getWndHandle(index); }
    int indexOfWnd(void* hWnd) const;
    CVideoWidget* cellOfWnd(void* hWnd) const;
    QList<CVideoWidget*> allCells() const;
    int shownCellCount(int page) const;
    int placedCellCount() const { return m_placed.size(); }
    int createdCellCount() const { return m_cellCount; }
    void* getActiveWnd() const { return m_active; }
    int getActiveIndex() const;
    bool isActiveWndPlaying() const;
    bool isChannelPlaying(long device, int channel) const;
    void updateWnd(void* hWnd);
    void resetWnd(void* hWnd);
    void setWndStatus(void* hWnd, int status);
    void setWndVideoId(void* hWnd, int id);
    int wndVideoId(void* hWnd) const;
    void setWndTitle(void* hWnd, const QString& text);
    void setWndText(void* hWnd, const QString& text);
    void setWndBtnCheck(void* hWnd, int button, int state);
    void setWndAudio(void* hWnd, bool on);
    bool isWndAudio(void* hWnd) const;
    void setColorValue(int brightness, int contrast, int saturation, int hue);
    void setKeepRatio(bool on);
    void setWndMouseMode(void* hWnd, int mode);

    CVideoWindow* page() const { return m_pages.value(0); }
    CPtzCtrlPanel* ptzPanel() const { return m_ptzPanel; }
    CColorControlWidget* colorPanel() const { return m_colorPanel; }
    // The active cell below its title bar, in screen coordinates (the whole
    // grid when no cell is active).
    QRect activeCellArea() const;

public slots:
    void moveAnyBar();
    void setWndFloating(void* hWnd, bool floating);
    void SetShowWndNum(int nNum);
    void SetActiveWnd(void* hWnd, bool bSend);
    void SetActiveWnd(void* hWnd) { SetActiveWnd(hWnd, false); }
    void ActiveNext(bool bActive);
    void ActiveNext() { ActiveNext(false); }
    void SetActiveWnd(int index);
    void onRealResolutionChanged(int index, int width, int height);
    void slot_setActiveWnd(void* hWnd);
    void slot_OnRightMouseClick(void* hWnd);
    void slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX btnType);
    void slot_OnWndBtnClicked(Btn_Type_EX btnType);
    void slot_dbWndClick(void* hWnd);
    void slot_SliderMoved(int value);
    void slot_OnChangeProtortion(void* hWnd, int mode);
    void onRClickedTab(int index);
    void onCloseTab();
    void slot_ColorBtnClicked();
    void slot_PtzBtnClicked();
    void slot_OnChangeFishMode(void* hWnd, int mode);

signals:
    // The number of shown cells, after every SetShowWndNum.
    void sig_wndNumberChanged(int nNum);
    void sig_activeWnd(void* hWnd);
    void sig_OnRightMouseClick(void* hWnd);
    void wndBtnClicked(void* hWnd, Btn_Type_EX btnType);
    void sig_OnDbWndClick(void* hWnd);
    void sig_SliderMoved(void* hWnd, int nValue);
    void sig_SendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_SelectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight);
    void floatingChanged(void* hWnd, bool floating);
    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);
    void ptzContral(int code, int value);
    void cruiseControl(int code, int cruise, int preset, int stayTime);
    void wndClosed(void* hWnd);
    void soundWndChanged(void* oldWnd, void* newWnd);
    void sig_onPtzClicked();
    void showPtzWidget(bool show);
    void sig_ChangeFishMode(void* hWnd, int mode);
    void sig_DoubleClickChangedStreamType(void* hwnd, int nMode);
    void sig_onSetRender(int window, bool on);
    void activeWnd(int index);
    // A cell's native window changed (full screen, another top-level window):
    // its position among the placed cells and the new handle.
    void wndHandleChanged(int index, void* newHandle);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The panels go with the grid: hidden with it (another page is shown),
    // shown again with it.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The shown panels stay over the active cell as the grid's window moves
    // or changes size (restored, maximised, dragged), and as the grid does.
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onCellHandleChanged(void* oldHandle, void* newHandle);

private:
    CVideoWidget* createCell();
    void showPanelOverActiveCell(QWidget* panel, Qt::Alignment vertical);
    // Places the shown panels over the active cell again, once the layout
    // has settled.
    void placeShownPanelsLater();

    int m_cellCount = 0;
    void* m_active = nullptr;
    int m_shown = 0;
    int m_kind = 0;
    int m_maximum = 0;
    int m_styleLevel = 0;
    bool m_keepRatio = false;
    QList<CVideoWindow*> m_pages;
    QMap<void*, CVideoWidget*> m_cells;
    QList<CVideoWidget*> m_placed;
    QList<CVideoWidget*> m_spare;
    QObject* m_cellFilter = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QStackedWidget* m_stack = nullptr;
    CColorControlWidget* m_colorPanel = nullptr;
    CPtzCtrlPanel* m_ptzPanel = nullptr;
    // The panels that were shown when the grid was hidden.
    QList<QPointer<QWidget>> m_panelsToShow;
    // The top-level window whose moves the panels follow.
    QPointer<QWidget> m_followedWindow;
    bool m_placingPanels = false;
};
