#pragma once
// "Time Set": the week plan of one plan channel as seven day bars under an
// hour ruler; a day's periods are edited in the period editor, and the plan
// is saved to the core's record plan or replaced by the default plan. The
// channel list is read again on every show. "Save", "Default" and the period
// buttons work only while a plan channel is loaded.

#include "RecordPlanCalls.h"

#include <QList>
#include <QWidget>

#include <vector>

class CRecordPlanTimWeekDayWidget;
class QComboBox;
class QSignalMapper;
class QToolButton;

class CRecordPlanTimeSetWidget : public QWidget {
    Q_OBJECT

public:
    explicit CRecordPlanTimeSetWidget(QWidget* parent = nullptr);
    CRecordPlanTimeSetWidget(QWidget* parent, RecordPlanCalls calls);
    ~CRecordPlanTimeSetWidget() override;

    const RecordPlanTimeInfo& workingPlan() const { return m_working; }
    const RecordPlanTimeInfo& savedPlan() const { return m_saved; }
    QComboBox* channelBox() const { return m_channels; }
    QList<CRecordPlanTimWeekDayWidget*> bars() const { return m_bars; }
    QList<QToolButton*> periodButtons() const { return m_periodButtons; }

public slots:
    void onRecordChannelChanged(int index);
    void onPeriodSetSignalMapper(int day);
    void onBtnDefault();
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    bool loadChannels(const RecordPlanDeviceInfo* records, int count);
    bool isPlanChanged() const;
    void showPlan();
    void updateButtons();

    RecordPlanCalls m_calls;
    RecordPlanTimeInfo m_saved{};
    RecordPlanTimeInfo m_working{};
    std::vector<RecordPlanDeviceInfo> m_channelBuffer;
    int m_channelCount = 0;
    int m_currentIndex = -1;
    bool m_ready = false;
    QList<CRecordPlanTimWeekDayWidget*> m_bars;
    QList<QToolButton*> m_periodButtons;
    QSignalMapper* m_mapper = nullptr;
    QComboBox* m_channels = nullptr;
    QToolButton* m_default = nullptr;
    QToolButton* m_save = nullptr;
};
