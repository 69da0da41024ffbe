/*
 * Keeps each account dialog's target and its own copy of the account block, and runs at most one
 * device command at a time. prepare starts an opening. send stores the record, marks it pending
 * and disables OK. takeResult ends the command only for a result matching the stored target and
 * type. showResult closes the dialog on success, and done then clears the shown secrets and wipes
 * the block copy.
 */
#include "CAccountDialog.h"

#include "UserAccountRecords.h"
#include "UserAccountTexts.h"
#include "app/CGlobalLogic.h"
#include "shell/FancyMessageBox.h"

#include <QAbstractButton>

CAccountDialog::CAccountDialog(QWidget* parent)
    : CFramelessDialog(parent)
{
    setTitleBand(greyBand(kAccountBandEnd));
}

CAccountDialog::~CAccountDialog()
{
    // Wiping both here also covers a dialog that is destroyed without done having run.
    UserAccount::wipe(m_accounts);
    UserAccount::wipe(m_record);
}

bool CAccountDialog::prepare(long device, int channel, int type, const QByteArray& block)
{
    if (block.size() != UserAccount::kBlockSize)
        return false;
    // The previous opening's copy is zeroed before it is replaced; a pending command keeps its own
    // target in the m_pending fields.
    UserAccount::wipe(m_accounts);
    m_device = device;
    m_channel = channel;
    m_type = type;
    // A copy of its own, not shared with the page's block.
    m_accounts = QByteArray(block.constData(), block.size());
    return true;
}

bool CAccountDialog::send(const QByteArray& record)
{
    // Refused while a command waits, or while the device is below 1, as it is (-1) before any
    // prepare.
    if (m_pending || m_device < 1)
        return false;
    UserAccount::wipe(m_record);
    m_record = record;
    m_pending = true;
    // The target is captured here, so a later prepare for another target does not change which
    // result answers this command.
    m_pendingDevice = m_device;
    m_pendingChannel = m_channel;
    m_pendingType = m_type;
    if (m_ok)
        m_ok->setEnabled(false);
    CGlobalLogic::instance()->setDeviceConfig(m_device, m_channel, m_type, m_record.constData(), m_record.size());
    return true;
}

bool CAccountDialog::takeResult(long device, int channel, int type)
{
    // Example: a record sent for device 5, channel 2, type 51 is not answered by a result for
    // channel 3, which returns false and leaves OK disabled.
    if (!m_pending || device != m_pendingDevice || channel != m_pendingChannel || type != m_pendingType)
        return false;
    m_pending = false;
    UserAccount::wipe(m_record);
    if (m_ok)
        m_ok->setEnabled(true);
    return true;
}

void CAccountDialog::setOkButton(QAbstractButton* button)
{
    m_ok = button;
}

void CAccountDialog::showResult(int type, int result)
{
    FancyMessageBox::showMessage(UserAccount::resultText(type, result));
    // accept ends in done, which wipes the block copy; a result of 0 or below leaves the dialog
    // open.
    if (result > 0)
        accept();
}

void CAccountDialog::finishForm(int width, int height)
{
    resize(width, height);
    centreOnDesktop();
}

void CAccountDialog::done(int result)
{
    // The base done runs first, then the shown secrets and the block copy are cleared.
    CFramelessDialog::done(result);
    release();
}

void CAccountDialog::release()
{
    clearSecrets();
    UserAccount::wipe(m_accounts);
}
