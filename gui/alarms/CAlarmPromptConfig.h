#pragma once
// The alarm prompt settings of the logged-in user: the stream a linked video
// opens with, whether the prompt sound loops, and a sound file for each of
// six alarm kinds, under "AlarmSoundPath" in the user's "config.ini". Loaded
// once when the page is built; "Apply" stores everything.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CAlarmPromptConfig : public QWidget {
    Q_OBJECT
public:
    // The alarm kinds in the order of the rows.
    enum Kind { CameraMasking = 0, MotionDetect, VideoLoss, DiskFull, DiskError, External, KindCount };

    explicit CAlarmPromptConfig(QWidget* parent = nullptr);
    ~CAlarmPromptConfig() override;

    QComboBox* videoTypeCombo() const { return m_videoType; }
    QCheckBox* openVideoBox() const { return m_openVideo; }
    QCheckBox* loopPlayBox() const { return m_loopPlay; }
    QLineEdit* soundField(Kind kind) const { return m_files[kind]; }

public slots:
    void onOpenCameraMaskingFilePath();
    void onOpenMotionDetectFilePath();
    void onOpenVideoLossFilePath();
    void onOpenDiskFullFilePath();
    void onOpenDiskErrorFilePath();
    void onOpenExternalFilePath();
    void onListenSoundCameraMasking();
    void onListenSoundMotionDetect();
    void onListenSoundVideoLoss();
    void onListenSoundDiskFull();
    void onListenSoundDiskError();
    void onListenSoundExternal();
    void onApply();
    void onsettingDefault();

private:
    void browse(Kind kind);
    void listen(Kind kind);

    QComboBox* m_videoType = nullptr;
    QCheckBox* m_openVideo = nullptr;
    QCheckBox* m_loopPlay = nullptr;
    QLineEdit* m_files[KindCount] = {};
};
