#pragma once
// The small dialog that asks for the name of a new decoder scheme. Characters
// that cannot stand in a file name (" * / : < > ? \ |) are not typed; an
// empty name, or one that a scheme of the decoder page already has, keeps
// the dialog open with a message.

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;

class CInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit CInputDialog(QWidget* parent = nullptr);

    // Runs the dialog modally; *ok tells whether it was accepted. The text
    // of the line edit comes back either way.
    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           QLineEdit::EchoMode mode = QLineEdit::Normal, const QString& text = QString(),
                           bool* ok = nullptr);

    QLineEdit* lineEdit() const { return m_text; }
    QLabel* prompt() const { return m_prompt; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_page = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
