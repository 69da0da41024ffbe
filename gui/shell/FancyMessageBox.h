#pragma once
// The fading tip: one grey label for the whole process that shows a text,
// fades in, stays and fades out by itself. Each show places it near the
// bottom of the window it speaks for (the active window, else the main
// window in front) and makes it transient for that window, so that a window
// manager keeps it above that window, a maximised or full-screen one too.
//
// Threads: the tip is a widget of the GUI thread; main creates it there
// (instance()) before the core starts. showMessage() called on the GUI
// thread shows at once; called on any other thread it only posts the text
// (postMessage), which the queued signal_message -> slot_message connection
// carries into the GUI thread. postMessage never builds a widget. The text is
// shown as plain text, so a device's or the core's text is never read as
// markup.

#include <QLabel>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class FancyMessageBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    // The fade: 0 -> 1 by kFadeInEndMs, 1 until kFadeOutStartMs, 0 at kFadeMs,
    // then the tip hides.
    static constexpr int kFadeMs = 3000;
    static constexpr int kFadeInEndMs = 1200;
    static constexpr int kFadeOutStartMs = 2700;
    static constexpr int kHeight = 50;

    explicit FancyMessageBox(QWidget* parent = nullptr);
    explicit FancyMessageBox(const QString& text, QWidget* parent = nullptr);
    ~FancyMessageBox() override;

    // The process-wide tip; created on first use, which must be on the GUI
    // thread.
    static FancyMessageBox* instance();
    static void destroyInstance();

    static void showMessage(const QString& text);
    // Shows the text over the owner's window (GUI thread only): for a window
    // that is not the active one yet, such as a full-screen view just shown.
    static void showMessageOver(QWidget* owner, const QString& text);
    // Shows the text over one widget of a window (GUI thread only): near the
    // bottom of that widget, where the person works (a table, a panel).
    static void showMessageOverWidget(QWidget* widget, const QString& text);
    // Shows the text beside a control of a window (GUI thread only), the
    // button that asked for it: at the free place of the window nearest to
    // the control, where the tip covers no control (a button, a box, a
    // field, a text, a list, a group's title). Where the window has no such
    // place the tip shows over the window as showMessageOver does.
    static void showMessageBeside(QWidget* anchor, const QString& text);
    // The free place of `window` of this size nearest to `near` (both in the
    // window's coordinates), where no control stands; a null rectangle when
    // there is none.
    static QRect freePlace(const QWidget* window, const QSize& size, const QPoint& near);
    static void postMessage(const QString& text);
    void emitMessage(const QString& text);

    double opacity() const;
    void setOpacity(double value);

    // The running fade, so that tests can set its time.
    QPropertyAnimation* fadeAnimation() const { return m_fade; }

signals:
    void signal_message(QString text);

public slots:
    void slot_message(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUp();
    void showOver(QWidget* owner, const QString& text, QWidget* area = nullptr, QWidget* anchor = nullptr);
    void startFade();
    void place(const QWidget* over, const QWidget* area = nullptr);
    static QFont tipFont();
    QFont paintedFont() const;

    QGraphicsOpacityEffect* m_effect = nullptr;
    QPropertyAnimation* m_fade = nullptr;
};
