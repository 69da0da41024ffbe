/*
 * Builds the alarm prompt page from the logged-in user's settings file, which the constructor
 * reads once, and writes the page back only when Apply is pressed. One table of kinds gives each
 * of the six sound rows its label, key and file filter. Two tables of member slots connect each
 * row's Browse and Listen buttons to browse() or listen() with that row's Kind. Without a login
 * nothing is read or written, and the controls keep their defaults.
 */
#include "CAlarmPromptConfig.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "shell/CFileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include <memory>

namespace {

// One sound row: its label, its settings key and the name shown in the file dialog's filter. Label
// and filter are marked for translation under this class's context and translated by tr() when
// used.
struct KindRow {
    const char* label;
    const char* key;
    const char* filter;
};

// Indexed by Kind, so the entries must follow the enum's order; a new kind needs an entry here and
// in both slot tables of the constructor.
const KindRow kRows[CAlarmPromptConfig::KindCount] = {
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking:"), "AlarmSoundPath/CameraMaskingPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Camera Masking File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect:"), "AlarmSoundPath/MotionDetectPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Motion Detect File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss:"), "AlarmSoundPath/VideoLossPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Video Loss File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full:"), "AlarmSoundPath/DiskFullPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Full File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error:"), "AlarmSoundPath/DiskErrorPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "Disk Error File")},
    {QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External:"), "AlarmSoundPath/ExternalPath",
     QT_TRANSLATE_NOOP("CAlarmPromptConfig", "External File")},
};

// Holds the combo index: 0 for the main stream and 1 for the sub stream, in the order the items
// are added.
const char kVideoTypeKey[] = "AlarmSoundPath/AlarmLinkVideoType";
const char kLoopKey[] = "AlarmSoundPath/isLoop";

// The logged-in user's settings file; empty without a login.
QString settingsFile()
{
    return DataRoot::currentUserFile(QStringLiteral("config.ini"));
}

// An empty widget whose size policy takes up spare room in the grid or row, so the real controls
// keep their fixed sizes.
QWidget* filler(QWidget* parent, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    auto* w = new QWidget(parent);
    w->setSizePolicy(h, v);
    return w;
}

} // namespace

CAlarmPromptConfig::CAlarmPromptConfig(QWidget* parent) : QWidget(parent)
{
    const QString file = settingsFile();
    // Made only when there is a file name, so without a login no settings object exists and
    // value() below answers an empty QVariant.
    std::unique_ptr<QSettings> stored;
    if (!file.isEmpty())
        stored = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // An empty QVariant gives 0 or an empty string, so a missing file or key leaves the main
    // stream chosen, loop play off and the sound fields empty.
    auto value = [&](const char* key) { return stored ? stored->value(QLatin1String(key)) : QVariant(); };

    auto* grid = new QGridLayout(this);
    auto* typeLabel = new QLabel(tr("Link video type:"), this);
    typeLabel->setFixedSize(150, 25);
    grid->addWidget(typeLabel, 0, 0);
    m_videoType = new QComboBox(this);
    m_videoType->setFixedSize(100, 35);
    m_videoType->addItem(tr("Main Stream"));
    m_videoType->addItem(tr("Sub Stream"));
    m_videoType->setCurrentIndex(value(kVideoTypeKey).toInt());
    grid->addWidget(m_videoType, 0, 1);
    // Spans columns 2 to 4 of row 0, so the combo stays at the left.
    grid->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Preferred), 0, 2, 1, 3);

    auto* indent = new QWidget(this);
    indent->setFixedSize(150, 25);
    grid->addWidget(indent, 1, 0);
    m_openVideo = new QCheckBox(tr("Open Video"), this);
    grid->addWidget(m_openVideo, 1, 1);
    m_loopPlay = new QCheckBox(tr("Loop Play"), this);
    m_loopPlay->setChecked(value(kLoopKey).toInt() != 0);
    grid->addWidget(m_loopPlay, 1, 2);
    grid->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Expanding), 1, 3, 1, 3);

    using Slot = void (CAlarmPromptConfig::*)();
    // Member slots in Kind order, matching kRows, so the loop can connect row k's buttons without
    // a separate connect for each kind.
    const Slot browseSlots[KindCount] = {
        &CAlarmPromptConfig::onOpenCameraMaskingFilePath, &CAlarmPromptConfig::onOpenMotionDetectFilePath,
        &CAlarmPromptConfig::onOpenVideoLossFilePath,     &CAlarmPromptConfig::onOpenDiskFullFilePath,
        &CAlarmPromptConfig::onOpenDiskErrorFilePath,     &CAlarmPromptConfig::onOpenExternalFilePath};
    const Slot listenSlots[KindCount] = {
        &CAlarmPromptConfig::onListenSoundCameraMasking, &CAlarmPromptConfig::onListenSoundMotionDetect,
        &CAlarmPromptConfig::onListenSoundVideoLoss,     &CAlarmPromptConfig::onListenSoundDiskFull,
        &CAlarmPromptConfig::onListenSoundDiskError,     &CAlarmPromptConfig::onListenSoundExternal};
    for (int k = 0; k < KindCount; ++k) {
        // Rows 0 and 1 hold the video controls, so the kinds take rows 2 to 7; External, k = 5,
        // lands on row 7.
        const int row = 2 + k;
        auto* label = new QLabel(tr(kRows[k].label), this);
        label->setFixedSize(150, 25);
        grid->addWidget(label, row, 0);
        m_files[k] = new QLineEdit(this);
        CFileChooser::showPath(m_files[k], value(kRows[k].key).toString());
        grid->addWidget(m_files[k], row, 1, 1, 2);
        auto* browseButton = new QPushButton(tr("Browse"), this);
        browseButton->setFixedSize(80, 35);
        grid->addWidget(browseButton, row, 3);
        auto* listenButton = new QToolButton(this);
        listenButton->setText(tr("Listen"));
        listenButton->setFixedSize(80, 35);
        grid->addWidget(listenButton, row, 4);
        connect(browseButton, &QPushButton::clicked, this, browseSlots[k]);
        connect(listenButton, &QToolButton::clicked, this, listenSlots[k]);
    }
    // Rows 8 and 9 only take vertical room between the sound rows and the buttons.
    grid->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Expanding), 8, 0, 1, 3);
    grid->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Expanding), 9, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Preferred));
    auto* apply = new QToolButton(this);
    apply->setText(tr("Apply"));
    auto* defaults = new QToolButton(this);
    defaults->setText(tr("Default"));
    for (QToolButton* b : {apply, defaults}) {
        b->setFixedSize(80, 35);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    buttons->addWidget(filler(this, QSizePolicy::Expanding, QSizePolicy::Preferred));
    grid->addLayout(buttons, 10, 0, 1, 4);
    connect(apply, &QToolButton::clicked, this, &CAlarmPromptConfig::onApply);
    connect(defaults, &QToolButton::clicked, this, &CAlarmPromptConfig::onsettingDefault);
}

CAlarmPromptConfig::~CAlarmPromptConfig() = default;

// The dialog opens at the field's current text and shows only .wav files, with a filter such as
// "Video Loss File(*.wav)". A cancelled dialog returns an empty path, and the field keeps its
// text.
void CAlarmPromptConfig::browse(Kind kind)
{
    const QString path = CFileChooser::openFile(this, tr("Open File"), m_files[kind]->text(),
                                                tr(kRows[kind].filter) + QStringLiteral("(*.wav)"));
    if (!path.isEmpty())
        CFileChooser::showPath(m_files[kind], path);
}

// Plays the field's text rather than the stored value, so a file chosen by Browse can be heard
// before Apply; an empty field plays nothing.
void CAlarmPromptConfig::listen(Kind kind)
{
    const QString path = m_files[kind]->text();
    if (path.isEmpty())
        return;
    CGlobalLogic::instance()->playSound(path);
}

void CAlarmPromptConfig::onOpenCameraMaskingFilePath() { browse(CameraMasking); }
void CAlarmPromptConfig::onOpenMotionDetectFilePath() { browse(MotionDetect); }
void CAlarmPromptConfig::onOpenVideoLossFilePath() { browse(VideoLoss); }
void CAlarmPromptConfig::onOpenDiskFullFilePath() { browse(DiskFull); }
void CAlarmPromptConfig::onOpenDiskErrorFilePath() { browse(DiskError); }
void CAlarmPromptConfig::onOpenExternalFilePath() { browse(External); }
void CAlarmPromptConfig::onListenSoundCameraMasking() { listen(CameraMasking); }
void CAlarmPromptConfig::onListenSoundMotionDetect() { listen(MotionDetect); }
void CAlarmPromptConfig::onListenSoundVideoLoss() { listen(VideoLoss); }
void CAlarmPromptConfig::onListenSoundDiskFull() { listen(DiskFull); }
void CAlarmPromptConfig::onListenSoundDiskError() { listen(DiskError); }
void CAlarmPromptConfig::onListenSoundExternal() { listen(External); }

// The settings file is looked up again here, so the values go to whoever is logged in at Apply
// time; with no login the page's values are dropped without a word. Every key is written, changed
// or not, and QSettings puts them in the file by the time s goes out of scope.
void CAlarmPromptConfig::onApply()
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QLatin1String(kVideoTypeKey), m_videoType->currentIndex());
    s.setValue(QLatin1String(kLoopKey), m_loopPlay->isChecked() ? 1 : 0);
    for (int k = 0; k < KindCount; ++k)
        s.setValue(QLatin1String(kRows[k].key), m_files[k]->text());
}

void CAlarmPromptConfig::onsettingDefault()
{
}
