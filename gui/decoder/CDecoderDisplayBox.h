#pragma once
// The output box of one decoder: a frameless window with a grid of cells,
// one per output channel (analog channels first, then digital ones), each
// telling what the decoder shows there. A camera, or a camera's channel,
// dragged from a device tree onto a digital cell becomes that channel's
// source: the box reads the decoder's digital-channel table, binds the
// source and writes the table back, synchronously (the window waits for the
// device, bounded by the SDK's time-out).
//
// Drops are taken on the cell widgets, never on their native video
// surfaces, which Qt does not paint. The box's copy of the table holds
// every source's password: it is zeroed when the box is hidden or goes, and
// never logged.
//
// A split sent to the decoder (the hidden "Sync Window Mode" path) is answered
// later; a refused split shows "The configuration failed! May the device
// not support this split.". GUI thread only.

#include <QByteArray>
#include <QFrame>

class CDialogTitle;
class CMonitorToolBar;
class CVideoWnd;
class QCheckBox;
class QDropEvent;

class CDecoderDisplayBox : public QFrame {
    Q_OBJECT
public:
    explicit CDecoderDisplayBox(QWidget* parent = nullptr);
    ~CDecoderDisplayBox() override;

    // Shows the decoder's outputs; false (after a tip) when the decoder is
    // unknown or its table cannot be read.
    bool setDecoder(long id);
    void onDropChannel(void* hWnd, QDropEvent* event);
    void setChannel(void* hWnd, long sourceId, int sourceChannel);

    long decoderId() const { return m_decoderId; }
    int windowCount() const { return m_windowCount; }
    CVideoWnd* videoWnd() const { return m_video; }
    QCheckBox* syncCheckBox() const { return m_sync; }
    CMonitorToolBar* toolBar() const { return m_toolBar; }
    CDialogTitle* titleBar() const { return m_title; }
    // The text shown on cell i (from 0).
    QString cellText(int i) const;
    // The box's copy of the table (for the checks that it is cleared).
    const QByteArray& table() const { return m_table; }

    // The cells shown for n output channels.
    static int windowCountFor(int channels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void changePageNo(int nCount);
    void onRightMenu(void* hWnd);
    void onVideoClosed(QString text, void* hWnd);
    void onShowModeChanged(void* hWnd, int nMode);
    void onSyncWndMode(bool checked);

private slots:
    void onConfigSaved(long device, int channel, int type, int result);

private:
    void takeDropsOnCells();
    void sendSplit(int count);
    void clearTable();

    CDialogTitle* m_title = nullptr;
    CVideoWnd* m_video = nullptr;
    CMonitorToolBar* m_toolBar = nullptr;
    QCheckBox* m_sync = nullptr;
    int m_windowCount = 1;
    long m_decoderId = -1;
    QByteArray m_table;
    // The decoder whose split answer is awaited, or -1.
    long m_splitPending = -1;
};
