#pragma once
// The empty fading bar: a 12-pixel handle at the right edge of another
// widget that widens to 80 under the mouse and fades back when it leaves.

#include "CFadingBar.h"

class CFancyTabBar : public CFadingBar {
    Q_OBJECT
public:
    explicit CFancyTabBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    void mouseEnter();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
