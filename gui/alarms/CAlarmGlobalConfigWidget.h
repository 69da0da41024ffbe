#pragma once
// The global alarm settings: for motion detection, camera masking, video loss
// and alarm input, whether alarms are let in and whether they are sounded.
// The page shows the stored values on every show and stores them all on
// "Apply"; the sound files are the fixed ones of the sound folder.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;

class CAlarmGlobalConfigWidget : public QWidget {
    Q_OBJECT
public:
    explicit CAlarmGlobalConfigWidget(QWidget* parent = nullptr);

    // The controls, for tests.
    QCheckBox* checkBoxEnableMotionDetect = nullptr;
    QCheckBox* checkBoxEnableMDSound = nullptr;
    QLineEdit* lineEditSoundFileMD = nullptr;
    QToolButton* toolButtonPlayMDSound = nullptr;
    QCheckBox* checkBoxBlindDetect = nullptr;
    QCheckBox* checkBoxBDSound = nullptr;
    QLineEdit* lineEditSoundFileBD = nullptr;
    QToolButton* toolButtonPlayBDSound = nullptr;
    QCheckBox* checkBoxEnableVideoLoss = nullptr;
    QCheckBox* checkBoxEnableVLSound = nullptr;
    QLineEdit* lineEditSoundFileVL = nullptr;
    QToolButton* toolButtonPlayVLSound = nullptr;
    QCheckBox* checkBoxEnableIOAlarm = nullptr;
    QCheckBox* checkBoxEnableIOASound = nullptr;
    QLineEdit* lineEditSoundFileIOA = nullptr;
    QToolButton* toolButtonPlayIOASound = nullptr;
    QCheckBox* checkBoxAlarmRecord = nullptr;
    QLineEdit* lineEditPreRecord = nullptr;
    QToolButton* toolButtonApply = nullptr;

public slots:
    void onApply();
    void onPlaySoundMD();
    void onPlaySoundVL();
    void onPlaySoundBD();
    void onPlaySoundIOAlarm();
    void onBrowseSoundMD();
    void onBrowseSoundVL();
    void onBrowseSoundBD();
    void onBrowseSoundIOAlarm();
    void onAlarmRecordStateChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void browseInto(QLineEdit* field);
    // Plays a sample of the sound a field names; without a sound device, or
    // with a file that cannot be played, says why on screen instead.
    void playSample(const QLineEdit* field);
};
