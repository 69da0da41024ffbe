#pragma once
// The modal question box. question() and warning() return the index of the
// clicked button (0 for the first text, 1 for the second, 2 for the third);
// a box ended without a button (Escape, close) returns escapeButtonNumber
// when it names a button other than the first, else -1 - never 0. Callers act
// on 0 only.
//
// With a compositing manager the dialog is a half-transparent black backdrop
// over the calling window and the box a separate rounded window over its
// middle. Without one there is no backdrop: the dialog is the box itself,
// centred over its parent. A null parent is allowed: the box then belongs to
// the window in front (frontWindow), or to none and centres on the screen.
// The box is a dialog of its parent's window, which a window manager keeps
// it above. A plain text wider than a readable line (500 px) wraps at that
// width, whatever the language.
// GUI thread only.

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

class CMessageBox : public QDialog {
    Q_OBJECT

public:
    CMessageBox(int icon, const QString& title, const QString& text,
                QDialogButtonBox::StandardButtons buttons, QWidget* parent, bool centred);
    explicit CMessageBox(QWidget* parent);

    static int question(QWidget* parent, const QString& title, const QString& text,
                        const QString& button0Text, const QString& button1Text = QString(),
                        const QString& button2Text = QString(), int defaultButtonNumber = 0,
                        int escapeButtonNumber = -1, bool centred = false);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       const QString& button0Text, const QString& button1Text = QString(),
                       const QString& button2Text = QString(), int defaultButtonNumber = 0,
                       int escapeButtonNumber = -1, bool centred = false);
    // A box that tells something, with one button ("OK" when empty).
    static int information(QWidget* parent, const QString& title, const QString& text,
                           const QString& buttonText = QString());

    void setText(const QString& text);
    QString text() const;
    void setIcon(int icon);
    void setIconPixmap(const QPixmap& pixmap);
    void addButton(QAbstractButton* button, QDialogButtonBox::ButtonRole role);
    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role);
    void removeButton(QAbstractButton* button);
    QAbstractButton* clickedButton() const { return m_clicked; }
    QList<QAbstractButton*> buttons() const { return m_customButtons; }
    // The code of an end without a button; -1 unless it names a button
    // other than the first.
    void setEscapeButtonNumber(int number) { m_escapeNumber = number; }
    // Whether this box shows the half-transparent backdrop.
    bool hasBackdrop() const { return m_backdrop; }
    QFrame* frame() const { return m_frame; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void _q_buttonClicked(QAbstractButton* button);

private:
    static int run(int icon, QWidget* parent, const QString& title, const QString& text,
                   const QString& button0Text, const QString& button1Text,
                   const QString& button2Text, int escapeButtonNumber, bool centred);
    void build(QDialogButtonBox::StandardButtons buttons);
    // A plain text longer than a readable line wraps at that line's width.
    void fitText();
    void centreFrame();
    void placeBox();

    QFrame* m_frame = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_iconLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QList<QAbstractButton*> m_customButtons;
    QAbstractButton* m_clicked = nullptr;
    int m_escapeNumber = -1;
    bool m_backdrop = false;
    bool m_centred = false;
};
