#pragma once
// "System Config" (function 29, type 35): time zone, device clock, daylight
// saving (period in the DST dialog), date and time formats, language,
// disk-full action, video standard and standby time. Combos without an item
// for the stored value show no choice and save the value as read; the clock
// is written only when the operator changed the date or time since the
// block was read. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

#include <QDate>
#include <QTime>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;
class QToolButton;

class CSystemConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CSystemConfig(QWidget* parent = nullptr);

    static constexpr int kMaxLanguages = 128;
    static constexpr int kMaxVideoStandards = 3;

    // The zone list's value of a bias in minutes (UTC+05:30, bias -330: 530)
    // and back.
    static int zoneValueOfBias(int biasMinutes);
    static int biasOfZoneValue(int value);
    // "[UTC+05:30]" for 530.
    static QString zoneText(int value);
    // The code of a language name, -1 for a name the table lacks.
    static int languageCode(const QString& name);

signals:
    void returnToMainPanel();

public slots:
    void onBtnDstSetting();
    void onEnableDst(int state);
    void onOK();
    void onApply();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    void selectZone(int bias);

    QList<CFieldBinding> m_rows;
    QLabel* m_zoneLabel = nullptr;
    QComboBox* m_zone = nullptr;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QCheckBox* m_dst = nullptr;
    QToolButton* m_dstSetting = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_videoStandard = nullptr;
    // The clock as filled, to tell whether the operator changed it.
    QDate m_filledDate;
    QTime m_filledTime;
};
