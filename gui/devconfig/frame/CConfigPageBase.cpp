/*
 * Implements the page's read and save cycle. A non-spontaneous show disables the page, wires it to
 * its window with direct connections and emits getConfig. onUpdateConfig ends the pending read
 * with the block filled, and onNotifyUpdateResult ends it with the state Failed; each one
 * re-enables the page. onSaveConfig sends only while holdsCurrentTarget() is true and
 * gatherConfig() agrees, and it counts the saves it sent so that onNotifySavedResult shows a tip
 * only for those. The save buttons follow holdsCurrentTarget() through updateSaveButtons().
 */
#include "CConfigPageBase.h"

#include "CDeviceConfigWidget.h"
#include "ConfigContext.h"
#include "ConfigTypes.h"
#include "app/CGlobalLogic.h"
#include "shell/FancyMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShowEvent>

#include <cstring>

namespace {

// "<page> <what> <result>" as one sentence, or "<what> <result>" for a
// configuration without a tip name.
QString tip(const char* page, const char* withPage, const char* withoutPage, int result)
{
    const QString outcome = CGlobalLogic::errorText(result);
    if (!page)
        return QCoreApplication::translate("CConfigPageBase", withoutPage).arg(outcome);
    return QCoreApplication::translate("CConfigPageBase", withPage)
        .arg(QCoreApplication::translate("CConfigPageBase", page), outcome);
}

} // namespace

CConfigPageBase::CConfigPageBase(QWidget* parent)
    : CLoadingWidget(parent)
{
}

void CConfigPageBase::initConfig(int type, int size)
{
    m_type = type;
    // A negative size, the default, takes the size from the type table.
    const int bytes = size >= 0 ? size : DeviceConfig::configTypeInfo(type).size;
    m_block = QByteArray(bytes, '\0');
    m_state = State::Empty;
}

bool CConfigPageBase::holdsCurrentTarget() const
{
    // Ready alone is not enough: once the context's device or channel changes, a block read for
    // the old target no longer counts.
    return m_state == State::Ready && m_heldDevice == g_lCurrentDeviceID && m_heldChannel == g_nCurrentChannel;
}

QString CConfigPageBase::readTip(int type, int result, long device)
{
    if (result == TAMBER_ERR_NOT_SUPPORTED && device > 0) {
        // Another maker's device has none of the maker's configuration:
        // nothing failed.
        Tamber_DeviceInfo record;
        // Zeroed first, so that a lookup that fills nothing leaves Vendor at 0 and the generic tip
        // is used.
        std::memset(&record, 0, sizeof record);
        if (CGlobalLogic::instance()->getDeviceInfo(device, &record) > 0 && record.Vendor != 0)
            return QCoreApplication::translate("CConfigPageBase", "This device has no such settings.");
    }
    return tip(DeviceConfig::configTypeInfo(type).readName, QT_TRANSLATE_NOOP("CConfigPageBase", "Could not read the %1 settings: %2"),
               QT_TRANSLATE_NOOP("CConfigPageBase", "Could not read the settings: %1"), result);
}

QString CConfigPageBase::saveTip(int type, int result)
{
    // This one type and result pair has a fixed message instead of the generic save tip.
    if (type == 33 && result == -40)
        return QCoreApplication::translate("CConfigPageBase", "The time must be greater than 0 seconds.");
    return tip(DeviceConfig::configTypeInfo(type).saveName, QT_TRANSLATE_NOOP("CConfigPageBase", "Saving the %1 settings: %2"),
               QT_TRANSLATE_NOOP("CConfigPageBase", "Saving the settings: %1"), result);
}

void CConfigPageBase::showEvent(QShowEvent* event)
{
    CLoadingWidget::showEvent(event);
    // A spontaneous show, sent by the window system (for example when the window is restored),
    // leaves the page as it is; only a show from the application rereads.
    if (event->spontaneous())
        return;
    setEnabled(false);
    if (m_type == 0)
        emit hideLoading();
    connectToWindow();
    requestConfig();
}

void CConfigPageBase::connectToWindow()
{
    CDeviceConfigWidget* window = CDeviceConfigWidget::windowFor(this);
    if (!window)
        return;
    // Removed first, so that a page shown many times is connected once.
    disconnect(this, &CConfigPageBase::getConfig, window, &CDeviceConfigWidget::onGetDeviceConfig);
    disconnect(this, &CConfigPageBase::saveConfig, window, &CDeviceConfigWidget::onSaveDeviceConfig);
    disconnect(window, &CDeviceConfigWidget::updateConfig, this, &CConfigPageBase::onUpdateConfig);
    disconnect(window, &CDeviceConfigWidget::notifySaveConfigResult, this, &CConfigPageBase::onNotifySavedResult);
    disconnect(window, &CDeviceConfigWidget::notifyUpdateConfigResult, this, &CConfigPageBase::onNotifyUpdateResult);
    // Direct connections run the window's slot before emit returns.
    connect(this, &CConfigPageBase::getConfig, window, &CDeviceConfigWidget::onGetDeviceConfig, Qt::DirectConnection);
    connect(this, &CConfigPageBase::saveConfig, window, &CDeviceConfigWidget::onSaveDeviceConfig,
            Qt::DirectConnection);
    connect(window, &CDeviceConfigWidget::updateConfig, this, &CConfigPageBase::onUpdateConfig, Qt::DirectConnection);
    connect(window, &CDeviceConfigWidget::notifySaveConfigResult, this, &CConfigPageBase::onNotifySavedResult,
            Qt::DirectConnection);
    connect(window, &CDeviceConfigWidget::notifyUpdateConfigResult, this, &CConfigPageBase::onNotifyUpdateResult,
            Qt::DirectConnection);
}

void CConfigPageBase::requestConfig()
{
    // A page without a type (-1 until initConfig) never asks.
    if (m_type < 0)
        return;
    m_readPending = true;
    // A Ready page that still holds the current target stays Ready, so its save buttons stay
    // enabled while it rereads; any other page becomes Reading.
    if (m_state != State::Ready || !holdsCurrentTarget())
        m_state = State::Reading;
    updateSaveButtons();
    emit getConfig(m_type, m_block);
}

void CConfigPageBase::addSaveButton(QAbstractButton* button)
{
    if (!button)
        return;
    m_saveButtons.append(button);
    // A button added later starts in the same state as the existing ones.
    button->setEnabled(holdsCurrentTarget());
}

void CConfigPageBase::updateSaveButtons()
{
    const bool enabled = holdsCurrentTarget();
    for (const QPointer<QAbstractButton>& button : qAsConst(m_saveButtons)) {
        // QPointer turns a button deleted elsewhere into null, and null buttons are skipped.
        if (button)
            button->setEnabled(enabled);
    }
    emit holdingChanged();
}

void CConfigPageBase::clearHeld()
{
    m_block.fill('\0');
    m_state = State::Empty;
    m_heldDevice = 0;
    m_heldChannel = 0;
    updateSaveButtons();
}

void CConfigPageBase::onUpdateConfig(int nType, long lDeviceID, int nChannel, QByteArray config)
{
    // The window hands every answer to every page, so answers for another type, or with no read
    // pending, are ignored.
    if (nType != m_type || !m_readPending)
        return;
    // An answer for a target the context has since left is dropped, and the read stays pending.
    if (lDeviceID != g_lCurrentDeviceID || nChannel != g_nCurrentChannel)
        return;
    // An answer longer than the block asked for is never taken.
    if (config.isEmpty() || config.size() > m_block.size())
        return;
    // Cleared only after the answer passes every check, so a rejected answer leaves the page
    // waiting and disabled.
    m_readPending = false;
    if (config.size() == m_block.size()) {
        // The answer's block becomes the page's own, shared with the
        // bridge's copy rather than copied again; a write detaches it.
        m_block = config;
    } else {
        // A shorter answer, say 2000 bytes into a 2720-byte block, fills bytes 0 to 1999; the rest
        // are zero, not left over from an earlier answer.
        m_block.fill('\0');
        m_block.replace(0, config.size(), config);
    }
    m_heldDevice = lDeviceID;
    m_heldChannel = nChannel;
    m_state = State::Ready;
    updateSaveButtons();
    // Runs after the state is Ready and the buttons are updated, so the fill hook sees
    // holdsCurrentTarget() as true.
    fillConfig();
    setEnabled(true);
}

void CConfigPageBase::onSaveConfig()
{
    if (!holdsCurrentTarget()) {
        // After a failed read the page repeats why it holds nothing.
        if (m_state == State::Failed)
            FancyMessageBox::showMessage(readTip(m_type, m_lastReadResult, g_lCurrentDeviceID));
        return;
    }
    if (!gatherConfig())
        return;
    // Each sent save adds one, and each matching result takes one away, so two quick saves show
    // two tips and a stray result shows none.
    ++m_savesPending;
    // The QByteArray is implicitly shared, so a later write to m_block detaches it and leaves what
    // was sent unchanged.
    emit saveConfig(m_type, m_block);
}

void CConfigPageBase::onNotifyUpdateResult(int nType, int nResult)
{
    if (nType != m_type || !m_readPending)
        return;
    // Only a pending read of this type can fail here; the state becomes Failed and the result is
    // kept so that a later save can repeat the tip.
    m_readPending = false;
    m_state = State::Failed;
    m_lastReadResult = nResult;
    updateSaveButtons();
    readFailed(nResult);
    setEnabled(true);
    FancyMessageBox::showMessage(readTip(m_type, nResult, g_lCurrentDeviceID));
}

void CConfigPageBase::onNotifySavedResult(int nType, int nResult)
{
    // Only the page that sent a save of this type hears its result.
    if (nType != m_type || m_savesPending <= 0)
        return;
    --m_savesPending;
    FancyMessageBox::showMessage(savedTip(nResult));
}
