#pragma once
// The camera image parameter page (type 41, one channel's record): exposure
// mode and time range, day/night, scene, profile, shutter, noise levels,
// AGC, wide dynamic range, AE, DNC, IR-cut, clear fog, fisheye, backlight,
// mirror, flip, anti-flashing, iris and IR swap. Plain fields are a table;
// the exposure list and time range, the slow shutter level and the fisheye
// scenes are written out. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

class CCameraParamConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CCameraParamConfig(QWidget* parent = nullptr);

    // The exposure time list holds at most this many entries.
    static constexpr int kMaxExposureTimes = 43;

signals:
    void returnToMainPanel();

public slots:
    void onSliderValueChangedDNCT(int value);
    void onSliderValueChangedAE(int value);
    void onCurrentIndexChangedScene(int index);
    void onCurrentIndexAGC(int index);
    void onCurrentIndexWideDynamic(int index);
    void onCurrentIndexClearFogChanged(int index);
    void onApply();
    void onOK();
    void onLeExposureModeTimeChanged();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QComboBox* combo(const char* name, const QStringList& items);
    void fillFisheyeScenes(int mounting);

    QList<CFieldBinding> m_rows;
    QComboBox* m_exposure = nullptr;
    QList<quint32> m_sortedTimes; // the block's exposure times, longest first
    QLineEdit* m_timeLower = nullptr;
    QLineEdit* m_timeUpper = nullptr;
    QList<QWidget*> m_timeRow;
    QComboBox* m_slowShutter = nullptr;
    QComboBox* m_agc = nullptr;
    QLineEdit* m_agcUpper = nullptr;
    QComboBox* m_wide = nullptr;
    QLineEdit* m_wideUpper = nullptr;
    QComboBox* m_clearFog = nullptr;
    QLineEdit* m_clearFogLevel = nullptr;
    QComboBox* m_fisheyeApp = nullptr;
    QComboBox* m_fisheyeScene = nullptr;
    QSlider* m_dnc = nullptr;
    QSlider* m_ae = nullptr;
    QLabel* m_dncValue = nullptr;
    QLabel* m_aeValue = nullptr;
};
