#pragma once
// Small frameless dialog that shows a message and counts seconds down to
// zero with a "Cancel" button. At zero it hides and emits sig_timeout();
// Cancel hides it without the signal. The owner deletes it.

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;

class CWaitingWidget : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTickMs = 1000;

    CWaitingWidget(int seconds, const QString& content, QWidget* parent = nullptr);

    bool start();
    bool stop();
    void setContent(const QString& content);
    int remainingSeconds() const { return m_remaining; }

    QLabel* labelContent = nullptr;
    QLabel* labelTimer = nullptr;
    QToolButton* toolButtonCancel = nullptr;

signals:
    void sig_timeout();

public slots:
    void onCancel();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void showRemaining(int seconds);

    int m_total = 0;
    int m_remaining = 0;
    int m_timerId = 0;
};
