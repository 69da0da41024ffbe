#pragma once
// The native X11 window of one video cell. The core library's player draws
// the decoded pictures into it from its own X connection; Qt never paints it
// (no paint engine, no background). It tells its surface when its native
// window id changes (a new top-level window: full screen, a torn-off page),
// so the play window is bound to the new id.

#include <QFrame>

class CVideoFrame : public QFrame {
    Q_OBJECT
public:
    explicit CVideoFrame(QWidget* parent = nullptr);

    QPaintEngine* paintEngine() const override { return nullptr; }
    // The native window id as a cell handle.
    void* handle() const { return m_handle; }
    // Puts the frame's native window under the native window of the
    // top-level it now belongs to (after an ancestor moved to another one).
    void rebindNativeParent();

signals:
    void setWndStatus(int status);
    // The native window id changed: old and new handle.
    void handleChanged(void* oldHandle, void* newHandle);

public slots:
    void slot_BufferChanged(ulong buffer, int width, int height, int type);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void* m_handle = nullptr;
};
