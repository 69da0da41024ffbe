/*
 * Lets the user switch alarms of four kinds (motion detection, camera masking, video loss, IO
 * alarm) on or off and choose whether each is sounded, keeping every value in CLocalSettings. The
 * constructor builds one grid row per kind, a hidden pre-record block and an Apply button.
 * showEvent reloads every control and the fixed sound-file paths each time the page appears, so
 * edits never applied are dropped. onApply writes every control back. Each Play button tests for a
 * sound device and a readable WAV file before handing the path to CGlobalLogic.
 */
#include "CAlarmGlobalConfigWidget.h"

#include "app/AlarmSound.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>

#include <SoundFile.h>

CAlarmGlobalConfigWidget::CAlarmGlobalConfigWidget(QWidget* parent) : QWidget(parent)
{
    resize(832, 486);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    // Builds one alarm-kind row and returns its controls through the reference parameters. The
    // enable box spans columns 0 to 2, the sound box sits in column 3, the file field spans
    // columns 4 and 5, and the Play button is in column 6.
    auto addRow = [&](int row, const QString& alarmText, QCheckBox*& alarm, QCheckBox*& sound, QLineEdit*& file,
                      QToolButton*& play) {
        alarm = new QCheckBox(alarmText, this);
        alarm->setMinimumWidth(150);
        grid->addWidget(alarm, row, 0, 1, 3);
        sound = new QCheckBox(tr("Sound"), this);
        grid->addWidget(sound, row, 3);
        file = new QLineEdit(this);
        // The field only displays the path; the user cannot type a file name into it.
        file->setEnabled(false);
        grid->addWidget(file, row, 4, 1, 2);
        play = new QToolButton(this);
        play->setText(tr("Play"));
        play->setObjectName(QStringLiteral("SoundToolButton"));
        grid->addWidget(play, row, 6);
    };
    addRow(0, tr("Motion Detect"), checkBoxEnableMotionDetect, checkBoxEnableMDSound, lineEditSoundFileMD,
           toolButtonPlayMDSound);
    addRow(1, tr("Camera Masking"), checkBoxBlindDetect, checkBoxBDSound, lineEditSoundFileBD,
           toolButtonPlayBDSound);
    addRow(2, tr("Video Loss"), checkBoxEnableVideoLoss, checkBoxEnableVLSound, lineEditSoundFileVL,
           toolButtonPlayVLSound);
    addRow(3, tr("IO Alarm"), checkBoxEnableIOAlarm, checkBoxEnableIOASound, lineEditSoundFileIOA,
           toolButtonPlayIOASound);
    // The spacer in column 7 takes the spare width, so the row controls stay at the left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 7);

    checkBoxAlarmRecord = new QCheckBox(tr("Start recording when an alarm occurs"), this);
    grid->addWidget(checkBoxAlarmRecord, 4, 0, 1, 6);
    auto* preLabel = new QLabel(tr("Pre-record:"), this);
    grid->addWidget(preLabel, 5, 0);
    lineEditPreRecord = new QLineEdit(this);
    lineEditPreRecord->setMaximumWidth(40);
    grid->addWidget(lineEditPreRecord, 5, 1);
    auto* secondsLabel = new QLabel(tr("seconds"), this);
    grid->addWidget(secondsLabel, 5, 2, 1, 2);
    // Row 6 stretches vertically and pushes the Apply row to the bottom.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 5);

    auto* applyRow = new QHBoxLayout;
    applyRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonApply = new QToolButton(this);
    toolButtonApply->setText(tr("Apply"));
    toolButtonApply->setMinimumSize(80, 35);
    toolButtonApply->setObjectName(QStringLiteral("CommonToolButton"));
    applyRow->addWidget(toolButtonApply);
    applyRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(applyRow, 7, 0, 1, 7);

    // Pre-record time accepts 0 to 10. The field starts disabled and only
    // onAlarmRecordStateChanged enables it, once the record box is checked.
    lineEditPreRecord->setValidator(new QIntValidator(0, 10, lineEditPreRecord));
    lineEditPreRecord->setEnabled(false);
    // The alarm-triggered recording is stored but not offered.
    checkBoxAlarmRecord->hide();
    preLabel->hide();
    lineEditPreRecord->hide();
    secondsLabel->hide();

    connect(toolButtonApply, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onApply);
    connect(toolButtonPlayMDSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundMD);
    connect(toolButtonPlayVLSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundVL);
    connect(toolButtonPlayBDSound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundBD);
    connect(toolButtonPlayIOASound, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onPlaySoundIOAlarm);
    connect(checkBoxAlarmRecord, &QCheckBox::stateChanged, this,
            &CAlarmGlobalConfigWidget::onAlarmRecordStateChanged);
}

void CAlarmGlobalConfigWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Values changed elsewhere since the last show appear here too, because they are read on each
    // show rather than once.
    checkBoxEnableMotionDetect->setChecked(CLocalSettings::getMotionDetect());
    checkBoxEnableVideoLoss->setChecked(CLocalSettings::getVideoLoss());
    checkBoxBlindDetect->setChecked(CLocalSettings::getBlindDetect());
    checkBoxEnableIOAlarm->setChecked(CLocalSettings::getIOAlarm());
    checkBoxEnableMDSound->setChecked(CLocalSettings::getSoundMD());
    checkBoxEnableVLSound->setChecked(CLocalSettings::getSoundVL());
    checkBoxBDSound->setChecked(CLocalSettings::getSoundBD());
    checkBoxEnableIOASound->setChecked(CLocalSettings::getSoundIOAlarm());
    checkBoxAlarmRecord->setChecked(CLocalSettings::getAlarmRecord());
    lineEditPreRecord->setText(QString::number(CLocalSettings::getPreRecordTime()));
    // The files an alarm of each kind sounds (the English one where the
    // language's folder lacks it): whole where the page has room, else from
    // the start of the path.
    CFileChooser::showPath(lineEditSoundFileMD, AlarmSound::file(QStringLiteral("motion.wav")));
    CFileChooser::showPath(lineEditSoundFileVL, AlarmSound::file(QStringLiteral("lost.wav")));
    CFileChooser::showPath(lineEditSoundFileBD, AlarmSound::file(QStringLiteral("cover.wav")));
    CFileChooser::showPath(lineEditSoundFileIOA, AlarmSound::file(QStringLiteral("outAlarm.wav")));
}

void CAlarmGlobalConfigWidget::onApply()
{
    // The flag is cleared first, so hadWriteError below reports only failures from this round of
    // setters.
    CLocalSettings::resetWriteError();
    CLocalSettings::setMotionDetect(checkBoxEnableMotionDetect->isChecked());
    CLocalSettings::setVideoLoss(checkBoxEnableVideoLoss->isChecked());
    CLocalSettings::setBlindDetect(checkBoxBlindDetect->isChecked());
    CLocalSettings::setIOAlarm(checkBoxEnableIOAlarm->isChecked());
    CLocalSettings::setSoundMD(checkBoxEnableMDSound->isChecked());
    CLocalSettings::setSoundVL(checkBoxEnableVLSound->isChecked());
    CLocalSettings::setSoundBD(checkBoxBDSound->isChecked());
    CLocalSettings::setSoundIOAlarm(checkBoxEnableIOASound->isChecked());
    CLocalSettings::setAlarmRecord(checkBoxAlarmRecord->isChecked());
    bool ok = false;
    const int preRecord = lineEditPreRecord->text().toInt(&ok, 10);
    // Empty or non-numeric text stores 0 instead of failing; "" gives ok false and so 0.
    CLocalSettings::setPreRecordTime(ok ? preRecord : 0);
    // The switches are in effect at once; the message says whether the file
    // holds them too.
    FancyMessageBox::showMessage(CLocalSettings::hadWriteError() ? tr("Apply Failed!") : tr("Saved."));
}

// Each Play slot plays the file shown in its own row's field, so the path on screen is the one
// tested and played.
void CAlarmGlobalConfigWidget::onPlaySoundMD()
{
    playSample(lineEditSoundFileMD);
}

void CAlarmGlobalConfigWidget::onPlaySoundVL()
{
    playSample(lineEditSoundFileVL);
}

void CAlarmGlobalConfigWidget::onPlaySoundBD()
{
    playSample(lineEditSoundFileBD);
}

void CAlarmGlobalConfigWidget::onPlaySoundIOAlarm()
{
    playSample(lineEditSoundFileIOA);
}

void CAlarmGlobalConfigWidget::playSample(const QLineEdit* field)
{
    const QString path = field->text();
    std::string device;
    // The check fills device with text that the message shows in brackets when no output is
    // available.
    if (!playercore::soundOutputAvailable(&device)) {
        FancyMessageBox::showMessage(
            tr("No sound device (%1): the alarm sound cannot be heard.").arg(QString::fromStdString(device)));
        return;
    }
    playercore::PcmSound sound;
    // Decoding the file first means a missing or unreadable WAV produces a message instead of
    // silence. encodeName turns the path into the local file-name encoding for the std::string
    // reader.
    if (!playercore::readWavFile(QFile::encodeName(path).toStdString(), &sound, nullptr)) {
        FancyMessageBox::showMessage(tr("The sound file %1 cannot be played.").arg(path));
        return;
    }
    // The decoded samples are not used here; playback is given only the path.
    CGlobalLogic::instance()->playSound(path);
}

void CAlarmGlobalConfigWidget::browseInto(QLineEdit* field)
{
    // The dialog starts at the path the field shows and lists only .wav files.
    const QString path =
        CFileChooser::openFile(this, tr("Select Sound File"), field->text(), tr("Sound File") + "(*.wav)");
    // A cancelled dialog returns an empty path and leaves the field unchanged.
    if (!path.isEmpty())
        CFileChooser::showPath(field, path);
}

void CAlarmGlobalConfigWidget::onBrowseSoundMD()
{
    browseInto(lineEditSoundFileMD);
}

void CAlarmGlobalConfigWidget::onBrowseSoundVL()
{
    browseInto(lineEditSoundFileVL);
}

void CAlarmGlobalConfigWidget::onBrowseSoundBD()
{
    browseInto(lineEditSoundFileBD);
}

void CAlarmGlobalConfigWidget::onBrowseSoundIOAlarm()
{
    browseInto(lineEditSoundFileIOA);
}

void CAlarmGlobalConfigWidget::onAlarmRecordStateChanged(int state)
{
    // Only a full check enables the field; Unchecked and PartiallyChecked both disable it.
    lineEditPreRecord->setEnabled(state == Qt::Checked);
}
