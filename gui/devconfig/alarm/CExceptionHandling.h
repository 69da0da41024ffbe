#pragma once
// The exception events page (type 42, 12828 bytes): for each exception the
// device reports (storage device absent, storage space low, storage failure,
// IP conflict, network abort) whether it is watched and what the device then
// does. Switching events shows the block as last read; only a save writes
// the event shown. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CExceptionHandling : public CConfigPageBase {
    Q_OBJECT

public:
    // Event codes, in the order of the list.
    enum Event { NoStorage = 0, StorageLow = 1, StorageFailure = 2, IpConflict = 3, NetworkAbort = 4 };

    explicit CExceptionHandling(QWidget* parent = nullptr);

    QComboBox* eventList() const { return m_events; }
    QLineEdit* lowerLimit() const { return m_lowerLimit; }
    QComboBox* recordChannels() const { return m_recordChannels; }

signals:
    void returnToMainPanel();

public slots:
    void onEventSelected(int index);
    void onSelectRecordChannel(int index);
    void onEnableChannelRecord(int state);
    void onEnableFunction(int state);
    void onApply();
    void onOK();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    struct EventRecord {
        int enabled;
        int linkage;
    };
    static EventRecord recordOf(int event);
    QList<CFieldBinding> bindingsOf(int event) const;
    QString channelText(int index, bool enabled) const;

    QComboBox* m_events = nullptr;
    QCheckBox* m_enable = nullptr;
    QLabel* m_lowerLabel = nullptr;
    QLineEdit* m_lowerLimit = nullptr;
    QLabel* m_percent = nullptr;
    QCheckBox* m_screenTip = nullptr;
    QCheckBox* m_buzzer = nullptr;
    QCheckBox* m_writeLog = nullptr;
    QCheckBox* m_email = nullptr;
    QCheckBox* m_phone = nullptr;
    QLabel* m_recordLabel = nullptr;
    QComboBox* m_recordChannels = nullptr;
    QCheckBox* m_recordEnable = nullptr;
    QLabel* m_eventLabel = nullptr;
    QToolButton* m_apply = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
