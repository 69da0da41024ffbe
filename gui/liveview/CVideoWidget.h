#pragma once
// The common base of every video cell: a frame around one video surface with
// a title bar on top of the video. It draws the focus frame of the active
// cell, turns the surface's mouse signals into cell signals that carry the
// cell's window handle (the native id of its video frame), and takes state
// from its container through three signal-to-own-slot pairs that the
// concrete cells override.

#include <QFrame>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class QSubWidget;

// Cell and tool bar buttons.
enum Btn_Type_EX {
    BTN_STOP = 0,
    BTN_RECORD = 1,
    BTN_CAPTURE = 2,
    BTN_AUDIO = 3,
    BTN_OPEN = 4,
    BTN_PLAY = 5,
    BTN_FAST = 6,
    BTN_SLOW = 7,
    BTN_CONFIG = 8,
};

// Messages a container sends to a cell.
enum WndMessage_type {
    WND_MSG_POSITION = 0,
    WND_MSG_SPEED = 1,
    WND_MSG_TITLE = 3,
    WND_MSG_TEXT = 4,
};

Q_DECLARE_METATYPE(Btn_Type_EX)
Q_DECLARE_METATYPE(WndMessage_type)

// Loads the images compiled into the program (":/resources/images/...").
void initLiveviewResources();

class CVideoWidget : public QFrame {
    Q_OBJECT
public:
    CVideoWidget(QWidget* parent, int index, int styleLevel);
    ~CVideoWidget() override;

    virtual void OnActive(bool bActive, bool bShow);
    virtual void setVideoAcceptDrops(bool accept);
    virtual void installVideoEventFilter(QObject* filter);
    virtual void setFishEyeEnable(bool enable, int mode);
    virtual void setTitleText(const QString& text);

    int getIndex() const { return m_index; }
    void* wndHandle() const;
    int videoId() const { return m_videoId; }
    void setVideoId(int id) { m_videoId = id; }
    bool isAudioOn() const { return m_audio; }
    void setAudioOn(bool on) { m_audio = on; }
    bool isActive() const { return m_active; }
    void emitResetWnd() { emit sig_resetWnd(); }
    void emitBtnCheck(Btn_Type_EX type, bool check) { emit sig_setBtnCheck(type, check); }
    void emitWndMessage(WndMessage_type type, int param, const QString& text) { emit sig_wndMesInfo(type, param, text); }
    void setSurfaceStatus(int status);
    void updateSurface();
    bool isPlaying() const;
    bool isRegionMode() const;
    void setMouseMode(int mode);
    void setKeepRatio(bool on);
    void setRatio(double ratio);
    void setRealRatio(double ratio);
    void setRealRatioMode(bool on);
    bool isSurfaceFloating() const;
    // The zoom region kept on the surface (1/8192 of the picture).
    QRect surfaceRegion() const;
    void setSurfaceRegion(const QRect& region);
    void surfaceRegionClear();
    QSubWidget* surface() const { return m_surface; }
    QWidget* titleBar() const { return m_titleBar; }
    QLabel* titleLabel() const { return m_titleLabel; }
    void moveTitleBar();

signals:
    void sig_colorBtnClicked();
    void sig_ptzBtnClicked();
    void sig_activWnd(void* hWnd);
    void sig_OnMouseRightBtnClick(void* hWnd);
    void sig_OnBtnClick(void* hWnd, Btn_Type_EX btnType);
    void sig_dbWndclick(void* hWnd);
    void sig_setBtnCheck(Btn_Type_EX btnType, bool bCheck);
    void sig_resetWnd();
    void sig_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2);
    void sig_sendPtzCommand(void* hWnd, int nCommand, int nType);
    void sig_RectanglePoint(void* hWnd, QPoint start, QPoint cur);
    void sig_ChangeProtortion(void* hWnd, int mode);
    void floatingChanged(void* hWnd, bool floating);
    void sig_ChangeFishMode(void* hWnd, int mode);
    // The video frame's native window changed (old, new handle).
    void handleChanged(void* oldHandle, void* newHandle);

public slots:
    virtual void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck);
    virtual void slot_resetWnd();
    virtual void slot_wndMesInfo(WndMessage_type type, int nParam1, QString strParam2);
    void setSubFloating(bool floating);
    void slot_onMousePress(QSubWidget* surface);
    void slot_OnMouseRightClick();
    void slot_dbVideoWidget();
    void slot_sendPtzCommand(int a, int b);
    void slot_RectanglePoint(QPoint a, QPoint b);
    void slot_OnFloatingChanged(bool b);
    void slot_OnChangeProtortion(int mode);
    void slot_OnChangeFishMode(int mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QHBoxLayout* titleLayout() const { return m_titleLayout; }

private:
    int m_index;
    QSubWidget* m_surface = nullptr;
    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QVBoxLayout* m_outerLayout = nullptr;
    QVBoxLayout* m_innerLayout = nullptr;
    QHBoxLayout* m_titleLayout = nullptr;
    bool m_active = false;
    bool m_audio = false;
    int m_videoId = 0;
};
