#pragma once
// The view of a device tree: reports presses on the current row, clicks in
// a row's check-box zone, right clicks on empty space and the start of a
// drag. A name that its row cuts short shows whole in the row's tool tip.
// GUI thread only.
#include <QPoint>
#include <QTreeView>

class CDeviceTreeView : public QTreeView {
    Q_OBJECT
public:
    // Width of the check-box zone from a row's left edge, both ends included.
    static constexpr int kCheckZoneWidth = 25;

    explicit CDeviceTreeView(QWidget* parent = nullptr);

    // Makes the index current and reports it as a click would.
    void selectIndex(const QModelIndex& index);
    // Selects the device's row in the view's own model.
    void selectDevice(long deviceId);

signals:
    void leftClicked(const QModelIndex& index);
    void rightClicked(const QModelIndex& index);
    void checkChanged(const QModelIndex& index);
    void triggerBackContext();
    void dragStart();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QPoint m_pressPos;
};
