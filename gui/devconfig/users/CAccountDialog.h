#pragma once
// The common part of the account dialogs: the frameless frame (grey band
// ending at 151, centred on the desktop once its form is built), the
// target and copy of the account block each opening gets, and the one
// command the dialog may have in flight. While a command waits for its
// answer the dialog keeps its record and (device, channel, type) and OK is
// disabled; only a result for exactly that target and type is its answer.
// The copies hold every user's password: they are zeroed when the dialog
// closes, at the next opening, after an answer and when it is destroyed.
// GUI thread only.

#include "shell/CFramelessDialog.h"

#include <QByteArray>
#include <QPointer>

class QAbstractButton;

class CAccountDialog : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CAccountDialog(QWidget* parent = nullptr);
    ~CAccountDialog() override;

    long device() const { return m_device; }
    int channel() const { return m_channel; }
    int commandType() const { return m_type; }
    bool isPending() const { return m_pending; }
    // True when the result answers the command in flight; the command is
    // then over (record zeroed, OK enabled again).
    bool takeResult(long device, int channel, int type);
    // The account block the dialog works on (its own copy).
    const QByteArray& accounts() const { return m_accounts; }

    void done(int result) override;

protected:
    // A new opening: the target, the command type and a copy of the block.
    // False, and nothing kept, for a block that is not a whole account block.
    bool prepare(long device, int channel, int type, const QByteArray& block);
    QByteArray& accountsForEdit() { return m_accounts; }
    // Sends the record for the dialog's target and type, unless a command
    // is in flight.
    bool send(const QByteArray& record);
    void setOkButton(QAbstractButton* button);
    // Shows the tip of a command's result; a success closes the dialog.
    void showResult(int type, int result);
    // Resizes to the designed size and centres on the desktop.
    void finishForm(int width, int height);
    // Clears what the dialog shows of secrets (password fields).
    virtual void clearSecrets() {}

private:
    void release();

    long m_device = -1;
    int m_channel = -1;
    int m_type = -1;
    QByteArray m_accounts;
    QByteArray m_record;
    bool m_pending = false;
    long m_pendingDevice = -1;
    int m_pendingChannel = -1;
    int m_pendingType = -1;
    QPointer<QAbstractButton> m_ok;
};
