#pragma once
// Adds device groups by name. The device manager page runs it modally and
// destroys it afterwards. "Save" adds and closes, "Save and Continue" adds
// and stays for the next name; a refused name (one another group is stored
// or shown under, the default group's "Default Group" in the present
// language included) keeps the dialog open with the name typed. Its tips
// show over the dialog. The new group reaches the models through the
// bridge's groupAdded; the dialog touches no model. GUI thread only.
//
// Given a group (setRenamedGroup), it renames that group instead: the name
// checks are the same, "Save" renames and closes, and a refused name keeps
// the dialog open with the text typed.
#include "shell/CFramelessDialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

class CAddGroupDlg : public CFramelessDialog {
    Q_OBJECT
public:
    // Names are refused from this many bytes of UTF-8 on.
    static constexpr int kNameLimitBytes = 64;

    explicit CAddGroupDlg(QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QToolButton* saveButton() const { return m_saveBtn; }
    QToolButton* saveAndContinueButton() const { return m_continueBtn; }
    // Switches the dialog to renaming the group with this id and name.
    void setRenamedGroup(int groupId, const QString& name);
    int renamedGroup() const { return m_renamedGroup; }

public slots:
    void onSave();
    void onSaveAndContinue();

private:
    // The name checks of both buttons; false after showing the tip.
    bool checkName();
    // Whether another group is stored or shown under this name (the tip
    // says so).
    bool nameTaken(const QString& name);
    // Adds the group named in the field: true when added; false after a
    // tip, with the name left as typed.
    bool addGroup();

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QToolButton* m_saveBtn = nullptr;
    QToolButton* m_continueBtn = nullptr;
    int m_renamedGroup = -1; // -1: adding
};
