#pragma once
// A backdrop over which a separate frameless CWindow is kept centred. With a
// compositing manager the backdrop is a half-transparent dark dialog; without
// one it shows nothing of its own: it lies under the window with the
// window's geometry.

#include <QDialog>

class CWindow;

class CFancyDialog : public QDialog {
    Q_OBJECT

public:
    explicit CFancyDialog(QWidget* parent = nullptr);

    CWindow* window() const { return m_window; }
    bool hasBackdrop() const { return m_backdrop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreWindow();

    CWindow* m_window = nullptr;
    bool m_backdrop = false;
};
