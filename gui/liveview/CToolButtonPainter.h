#pragma once
// Paints the tool buttons it is installed on through the current style with a
// state of its own (the live cell's buttons); one instance per process.

#include <QObject>

class QStyleOptionToolButton;
class QToolButton;

class CToolButtonPainter : public QObject {
    Q_OBJECT
public:
    static CToolButtonPainter* instance();
    // The style option the painter draws a button with.
    static void initStyleOption(const QToolButton* button, QStyleOptionToolButton* option);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CToolButtonPainter() = default;
};
