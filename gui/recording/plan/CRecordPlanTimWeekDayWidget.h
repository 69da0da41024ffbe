#pragma once
// One day of a week record plan as a bar of three lanes ("Normal", "Motion",
// "Alarm", 14 pixels each) over 24 hour cells, with a 6-pixel margin on each
// side. The bar repaints when it is given a plan, never by itself.

#include "TamberClient.h"

#include <QWidget>

class CRecordPlanTimWeekDayWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 6;
    static constexpr int kLane = 14;

    explicit CRecordPlanTimWeekDayWidget(int day, QWidget* parent = nullptr);

    bool setPlan(const RecordPlanTimeInfo* plan);
    const RecordPlanTimeInfo& plan() const { return m_plan; }
    int day() const { return m_day; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_day;
    RecordPlanTimeInfo m_plan{};
};
