#pragma once
// Names the current layout of a live page before it is saved as a view; it
// only checks the name and hands it on with viewSaved.

#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;

class CAddViewProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAddViewProjectDlg(QWidget* parent = nullptr);
    ~CAddViewProjectDlg() override;

    QLineEdit* nameEdit() const { return m_name; }
    QToolButton* saveButton() const { return m_save; }

    // The longest name in bytes of the local 8-bit text, and in characters.
    static constexpr int kNameBytes = 64;
    static constexpr int kNameChars = 32;

signals:
    void viewSaved(QString name);

public slots:
    void onSave();

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_name = nullptr;
    QToolButton* m_save = nullptr;
};
