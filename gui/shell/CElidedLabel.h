#pragma once
// A one-line label that never runs out of its room: where it is narrower than
// its text, the text ends in an ellipsis (the whole of it stays text(), for
// a tool tip). It asks for no width of its own, so a layout may make it as
// narrow as a small video cell's title bar. GUI thread only.

#include <QLabel>

class CElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
