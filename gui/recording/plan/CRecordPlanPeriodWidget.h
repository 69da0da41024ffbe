#pragma once
// "Record Plan Time": the six record periods of one day of a week plan, and
// the other days to copy that day to. The dialog edits its own copy of the
// plan; the caller takes it back with getPlan after an accepted end.

#include "shell/CFramelessDialog.h"
#include "TamberClient.h"

#include <QList>

class QCheckBox;
class QTimeEdit;
class QToolButton;

class CRecordPlanPeriodWidget : public CFramelessDialog {
    Q_OBJECT

public:
    CRecordPlanPeriodWidget(const RecordPlanTimeInfo* plan, int day, QWidget* parent = nullptr);

    bool getPlan(RecordPlanTimeInfo* out) const;

public slots:
    void onBtnOK();
    void onBtnCancel();
    void onSelectAllWeek(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void loadPeriods();
    void savePeriods();

    int m_day;
    RecordPlanTimeInfo m_plan{};
    QList<QTimeEdit*> m_startEdits;
    QList<QTimeEdit*> m_endEdits;
    QList<QCheckBox*> m_normalBoxes;
    QList<QCheckBox*> m_motionBoxes;
    QList<QCheckBox*> m_alarmBoxes;
    QList<QCheckBox*> m_dayBoxes;
    QCheckBox* m_allWeek = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
