#pragma once
// The event-linkage controls that the alarm pages share (alarm input, camera
// masking, motion detection, video loss): period button, interval, alarm
// output, record, snapshot, tour and PTZ rows and the notification switches,
// with their object names and slots. fill() shows one EVENT_LINKAGE_INFO
// (2552 bytes) through a view of it; gather() writes the controls back and
// stops at the first delay out of range with its message.
//
// The lists hold at most 128 channels (and outputs) and the PTZ list at most
// 64, the room of the block. A delay is checked while its row shows. Only
// what the person edited is written back (CFieldBinding's edit rule): an
// untouched channel's mask byte, delay, interval, PTZ entry or switch goes
// back as read, and a linked byte (or the PTZ linked byte) is written only
// when its list was edited.
// GUI thread only.

#include "CBlockView.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

class CEventLinkageWidget : public QWidget {
    Q_OBJECT

public:
    // Offsets inside EVENT_LINKAGE_INFO.
    enum Offset {
        RecordMask = 0,
        RecordDelay = 128,
        TourMask = 132,
        SnapshotMask = 260,
        AlarmOutMask = 388,
        Interval = 644,
        AlarmOutDelay = 648,
        PtzTable = 652,
        Schedule = 1164,
        RecordLinked = 2340,
        TourLinked = 2341,
        SnapshotLinked = 2342,
        AlarmOutLinked = 2343,
        PtzLinked = 2344,
        ShowMessage = 2345,
        SendEmail = 2346,
        PhoneReport = 2347,
        Buzzer = 2348,
        Ftp = 2350,
        WriteLog = 2352,
        MobileMsg = 2547,
        MultiMedia = 2548,
    };
    static constexpr int kSize = 2552;
    static constexpr int kScheduleSize = 1176;
    static constexpr int kMaxChannels = 128;
    static constexpr int kMaxPtz = 64;

    struct Options {
        const char* periodButtonName = "toolButtonPeriodSetting";
        bool interval = false;            // an Interval field (alarm input, motion)
        bool mobileAndMultiMedia = false; // hidden switches read from 2547, 2548 (alarm input)
        int firstRow = 0;                 // grid rows above the linkage's, for the page's own rows
    };
    // What the page's record header allows.
    struct Rows {
        int channels = 0;  // N
        int outputs = 0;   // M
        bool record = true;
        bool snapshot = true;
        bool ptz = true;
        bool writeLog = true;
        bool phoneReport = true;
        bool ftp = true;
        bool applyShowMessageRule = true; // hide Show Message for devices of type 2
    };

    CEventLinkageWidget(const Options& options, QWidget* parent = nullptr);

    // Step 1 of the linkage: every row and switch from the linkage view.
    void fill(const CBlockView& linkage, const Rows& rows);
    // Step 8: the controls into the linkage view; false (with the message
    // shown) when a shown delay is out of range.
    bool gather(CBlockView linkage);
    // The check of the shown delays alone (the first failure's message, or
    // an empty text).
    QString delayProblem() const;

    // Adds a page's own widget into the rows above the linkage (same columns).
    void addPageWidget(QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // Enables or disables every control of the linkage.
    void setControlsEnabled(bool enabled);

    QToolButton* periodButton() const { return m_period; }
    QComboBox* recordList() const { return m_recordList; }
    QComboBox* alarmOutList() const { return m_alarmOutList; }
    QComboBox* snapshotList() const { return m_snapshotList; }
    QComboBox* tourList() const { return m_tourList; }
    QComboBox* ptzList() const { return m_ptzList; }
    QComboBox* ptzAction() const { return m_ptzAction; }
    QLineEdit* ptzParam() const { return m_ptzParam; }
    QLineEdit* recordDelay() const { return m_recordDelay; }
    QLineEdit* alarmOutDelay() const { return m_alarmOutDelay; }
    QLineEdit* interval() const { return m_interval; }
    QCheckBox* recordEnable() const { return m_recordEnable; }
    QCheckBox* alarmOutEnable() const { return m_alarmOutEnable; }
    QCheckBox* snapshotEnable() const { return m_snapshotEnable; }
    QCheckBox* tourEnable() const { return m_tourEnable; }
    QComboBox* switchCombo(Offset which) const;
    QLabel* switchLabel(Offset which) const;
    QGridLayout* grid() const { return m_grid; }

signals:
    void periodSettingClicked();

public slots:
    void onRecordChannelSelected(int index);
    void onAlarmOutChannelSelected(int index);
    void onSnapshotChannelSelected(int index);
    void onTourChannelSelected(int index);
    void onRecordEnableStatusChanged(int state);
    void onAlarmOutEnableStatusChanged(int state);
    void onSnapshotEnableStatusChanged(int state);
    void onTourEnableStatusChanged(int state);
    void onPTZActivitionChannelSelected(int index);
    void onPTZActiveOprSelected(int action);
    void onPTZActivitionParamEdit(const QString& text);

private:
    QString channelText(const QComboBox* list, int index, bool linked) const;
    QString ptzText(int index, int action, const QString& number) const;
    QString actionName(int action) const;
    // A PTZ item's data: action * 65536 + the number's lower 16 bits, in 64
    // bits so that any action the device sends fits.
    static qint64 ptzData(qint64 action, int number);
    void fillList(QComboBox* list, const CBlockView& mask, int count);
    void toggleItem(QComboBox* list, int state);
    QComboBox* addSwitch(const char* label, const char* labelName, const char* comboName, QBoxLayout* row);

    Options m_options;
    QGridLayout* m_grid = nullptr;
    QToolButton* m_period = nullptr;
    QLineEdit* m_interval = nullptr;
    QComboBox* m_alarmOutList = nullptr;
    QCheckBox* m_alarmOutEnable = nullptr;
    QLineEdit* m_alarmOutDelay = nullptr;
    QComboBox* m_recordList = nullptr;
    QCheckBox* m_recordEnable = nullptr;
    QLineEdit* m_recordDelay = nullptr;
    QComboBox* m_snapshotList = nullptr;
    QCheckBox* m_snapshotEnable = nullptr;
    QComboBox* m_tourList = nullptr;
    QCheckBox* m_tourEnable = nullptr;
    QComboBox* m_ptzList = nullptr;
    QComboBox* m_ptzAction = nullptr;
    QLineEdit* m_ptzParam = nullptr;
    QList<QPair<int, QComboBox*>> m_switches;
    QList<QLabel*> m_switchLabels;
    QList<QWidget*> m_alarmOutRow, m_recordRow, m_snapshotRow, m_tourRow, m_ptzRow;
    bool m_alarmOutShown = false;
    bool m_recordShown = false;
};
