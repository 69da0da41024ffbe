#pragma once
// Base of every configuration page: the page holds one block of its type in
// a QByteArray. Each time it is shown it disables itself (busy overlay),
// connects to the configuration window once and asks for its block. The
// window hands every answer that passed its checks to every page (the
// bridge's one copy, shared); the page takes it only while its read is
// pending, for its own type, and for the target of the configuration
// context: an answer of the block's size becomes the block (shared until the
// page writes), a shorter one is copied in over zeros. Then the page runs
// its fill hook and enables itself. A save runs the gather hook
// (which may stop it) and sends a copy of the block; nothing is sent until
// the page holds a good answer for the current target.
//
// Pages override fillConfig() and gatherConfig(); the slots keep the names
// that the window connects to. GUI thread only.

#include "CBlockView.h"
#include "shell/CLoadingWidget.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class QAbstractButton;

class CConfigPageBase : public CLoadingWidget {
    Q_OBJECT

public:
    enum class State { Empty, Reading, Ready, Failed };

    explicit CConfigPageBase(QWidget* parent = nullptr);

    // Sets the page's type and gives it a zero-filled block of the type's
    // size (or of size when it is given). Called once by the constructor.
    void initConfig(int type, int size = -1);

    int configType() const { return m_type; }
    const QByteArray& configBlock() const { return m_block; }
    State state() const { return m_state; }
    // A read asked for and not answered yet (the page may still show an
    // earlier answer for the same target, disabled under its busy overlay).
    bool readPending() const { return m_readPending; }
    long heldDevice() const { return m_heldDevice; }
    int heldChannel() const { return m_heldChannel; }
    // True when the page holds a good answer for the context's target.
    bool holdsCurrentTarget() const;

    // The read tip and the save tip of a result, as the page shows them
    // (the read tip of a device, when given, says when that device, another
    // maker's, has no such settings).
    static QString readTip(int type, int result, long device = 0);
    static QString saveTip(int type, int result);

    // Asks the window for the block (the read becomes pending); showing the
    // page does it.
    void requestConfig();

    // Buttons that send something (Apply, OK, operations): enabled only
    // while the page holds a good answer for the current target.
    void addSaveButton(QAbstractButton* button);

signals:
    void getConfig(int type, QByteArray block);
    void saveConfig(int type, QByteArray block);
    // Whether the page holds a good answer for the current target may have
    // changed (a read started, was answered or failed): a container's own
    // Apply and OK follow it.
    void holdingChanged();

public slots:
    virtual void onUpdateConfig(int nType, long lDeviceID, int nChannel, QByteArray config);
    virtual void onSaveConfig();
    virtual void onNotifyUpdateResult(int nType, int nResult);
    virtual void onNotifySavedResult(int nType, int nResult);

protected:
    void showEvent(QShowEvent* event) override;

    // Widgets from the block; runs after the block took the answer.
    virtual void fillConfig() {}
    // Widgets into the block; false stops the save (the page showed why).
    virtual bool gatherConfig() { return true; }
    // A read of the page's type failed (after the state became Failed).
    virtual void readFailed(int /*result*/) {}
    // The tip of a save result of the page's own save.
    virtual QString savedTip(int result) const { return saveTip(m_type, result); }

    // The page's block, for the fill and gather hooks.
    CBlockView view() { return CBlockView(&m_block); }
    QByteArray& block() { return m_block; }
    // Forgets the held answer (the block goes back to zeros).
    void clearHeld();
    // Enables the save buttons by holdsCurrentTarget(); runs before every
    // fill, after a failed read and when a read starts.
    void updateSaveButtons();

private:
    void connectToWindow();

    int m_type = -1;
    QByteArray m_block;
    State m_state = State::Empty;
    bool m_readPending = false;
    long m_heldDevice = 0;
    int m_heldChannel = 0;
    int m_lastReadResult = 0;
    int m_savesPending = 0;
    QList<QPointer<QAbstractButton>> m_saveButtons;
};
