// A frameless dialog on the X display for the drag test: prints "ready X Y"
// once shown, "drag wm" or "drag self" on a left press on an empty spot
// (whether the window manager or the dialog itself follows the mouse),
// "pos X Y" on every move, and ends after 30 s or on "quit" on its input.
#include "shell/CFramelessDialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class ProbeDialog : public CFramelessDialog {
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        CFramelessDialog::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && isDragSpot(event->pos()))
            say(draggingItself() ? "drag self" : "drag wm");
    }
    void moveEvent(QMoveEvent* event) override
    {
        CFramelessDialog::moveEvent(event);
        say("pos " + QByteArray::number(x()) + " " + QByteArray::number(y()));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProbeDialog dialog;
    dialog.setWindowTitle("DragProbe");
    dialog.resize(300, 200);
    auto* button = new QPushButton("OK", &dialog);
    button->setGeometry(200, 150, 80, 30);
    dialog.move(200, 150);
    dialog.show();
    QTimer::singleShot(300, [&dialog] {
        say("ready " + QByteArray::number(dialog.x()) + " " + QByteArray::number(dialog.y()));
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
