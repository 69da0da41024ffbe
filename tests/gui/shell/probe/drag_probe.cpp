// A frameless window on the X display for the drag tests. Without arguments
// a CFramelessDialog dragged by an empty spot; with "title" a frameless
// window dragged by its CDialogTitle bar (the top 30 pixels). Prints
// "ready X Y" once shown, "press" and "release" once the window (or its
// title bar) has handled a left press or release, "key" once it has handled
// a key press (every pointer move before it is handled then), "pos X Y" on
// every move, and ends after 30 s or on a line on its input.
#include "shell/CDialogTitle.h"
#include "shell/CFramelessDialog.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sayPosition(const QWidget* w)
{
    say("pos " + QByteArray::number(w->x()) + " " + QByteArray::number(w->y()));
}

class ProbeDialog : public CFramelessDialog {
protected:
    void moveEvent(QMoveEvent* event) override
    {
        CFramelessDialog::moveEvent(event);
        sayPosition(this);
    }
};

// Says "press", "release" or "key" once the watched widget has handled a
// left press, a left release or a key press (the next turn of the event
// loop).
class InputWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const char* line = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            line = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? "press" : nullptr;
            break;
        case QEvent::MouseButtonRelease:
            line = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? "release" : nullptr;
            break;
        case QEvent::KeyPress:
            line = "key";
            break;
        default:
            break;
        }
        if (line)
            QTimer::singleShot(0, [line] { say(line); });
        return false;
    }
};

class ProbeWindow : public QWidget {
public:
    ProbeWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        sayPosition(this);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool titleBar = argc > 1 && std::strcmp(argv[1], "title") == 0;
    std::unique_ptr<QWidget> window;
    static InputWatch watch;
    if (titleBar) {
        auto* w = new ProbeWindow;
        auto* title = new CDialogTitle(w);
        title->setGeometry(0, 0, 300, 30);
        title->setTitle("DragProbe");
        title->installEventFilter(&watch);
        window.reset(w);
    } else {
        auto* dialog = new ProbeDialog;
        dialog->setWindowTitle("DragProbe");
        auto* button = new QPushButton("OK", dialog);
        button->setGeometry(200, 150, 80, 30);
        button->setFocusPolicy(Qt::NoFocus);
        window.reset(dialog);
    }
    window->installEventFilter(&watch);
    window->resize(300, 200);
    window->move(200, 150);
    window->show();
    QWidget* shown = window.get();
    QTimer::singleShot(300, [shown] {
        say("ready " + QByteArray::number(shown->x()) + " " + QByteArray::number(shown->y()));
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
