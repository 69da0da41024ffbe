#pragma once
// The hour ruler over the week bars: labels 0 to 24 with full ticks on the
// hours and short ticks on the half hours, on the bars' horizontal scale.

#include <QWidget>

class CRecordPlanPeriodTextWidget : public QWidget {
    Q_OBJECT

public:
    explicit CRecordPlanPeriodTextWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_labelWidth = 12;
    int m_labelHeight = 12;
    int m_margin = 6;
    int m_tickHeight = 8;
};
