/*
 * Builds the playback control strip and turns its widgets' events into signals for the playback
 * page. The mode box switches between the file view and the time view, and "Sync Play" is shown
 * only in the time view. The five buttons live in a non-exclusive button group keyed by ButtonId.
 * The split box maps its choices to cell counts or full screen. Speed codes arriving through
 * onSlowedSpeed and onFastedSpeed update the two tool tips and the speed label. The pause and stop
 * signals restyle the play and stop buttons. Apart from the last chosen split and the file picker,
 * the strip holds no state.
 */
#include "CPlaybackToolBtnPanel.h"

#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// Default of m_picker; setFilePicker replaces it, and an empty result means the choice was
// cancelled.
QString pickRecordFile(QWidget* parent)
{
    // Recordings of devices are downloaded into the download folder.
    return CFileChooser::openFile(parent, CPlaybackToolBtnPanel::tr("Open File"),
                                  CGlobalLogic::instance()->getDownloadPath(),
                                  CPlaybackToolBtnPanel::tr("Record File") + QStringLiteral(" (*.h264 *.avi)"));
}

// Expanding frames on both sides of the button group share the spare width, which keeps the group
// centred.
QFrame* spacer(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return frame;
}

// The speed factor a slow or fast button's tip names (empty at normal speed).
QString speedFactor(int speed, bool fast)
{
    // Only exact codes are named; for example, 4096 with fast gives "X4", while 4096 without fast,
    // or 1024 either way, gives an empty string.
    if (fast) {
        switch (speed) {
        case 2048: return QStringLiteral("X2");
        case 4096: return QStringLiteral("X4");
        case 8192: return QStringLiteral("X8");
        default: return QString();
        }
    }
    switch (speed) {
    case 128: return QStringLiteral("X1/8");
    case 256: return QStringLiteral("X1/4");
    case 512: return QStringLiteral("X1/2");
    default: return QString();
    }
}

} // namespace

CPlaybackToolBtnPanel::CPlaybackToolBtnPanel(QWidget* parent)
    : QWidget(parent)
    , m_picker(&pickRecordFile)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_mode = new QComboBox(this);
    m_mode->setMinimumWidth(80);
    m_sync = new QCheckBox(tr("Sync Play"), this);
    // The check box as wide as its text needs in the language (at least
    // 100 px); the spare label on the other side as wide, so that the
    // buttons stay in the middle.
    m_sync->ensurePolished();
    // ensurePolished applies the style first, so that sizeHint measures the text with the font
    // that will actually be used.
    const int syncWidth = qMax(100, m_sync->sizeHint().width());
    m_sync->setFixedWidth(syncWidth);
    m_spare = new QLabel(this);
    m_spare->setFixedWidth(syncWidth);
    // Connected before the items go in: the first item already sets the
    // file mode (check box and spare label hidden).
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::emitChangeRecordPanelType);
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::onPlayModeChanged);
    // Adding the first item to the empty box moves the current index from -1 to 0, so both
    // connected slots receive index 0 here.
    m_mode->addItem(tr("File"));
    m_mode->addItem(tr("Time"));
    layout->addWidget(m_mode, 0, Qt::AlignBottom);
    layout->addSpacing(10);
    layout->addWidget(m_sync, 0, Qt::AlignBottom);
    connect(m_sync, &QCheckBox::stateChanged, this, &CPlaybackToolBtnPanel::changeSynPlayState);
    layout->addWidget(spacer(this));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    group->setFixedSize(400, 52);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 2, 0, 2);
    m_buttons = new QButtonGroup(this);
    // Non-exclusive, so checking the play button leaves the others unaffected; the group serves
    // only to look buttons up by id.
    m_buttons->setExclusive(false);
    struct Face {
        const char* normal;
        const char* other; // disabled image, or the unchecked one of the play button
        const char* tip;
    };
    // The play button is checked while its cell plays; like its tool tip it
    // shows what a click does: pause (checked), play (unchecked).
    const Face faces[] = {{"/buttons/OpenFile.png", nullptr, QT_TR_NOOP("Open File")},
                          {"/buttons/SlowNormal.png", "/buttons/SlowDisabled.png", QT_TR_NOOP("Slow")},
                          {"/buttons/PauseNormal.png", "/buttons/PlayNormal.png", QT_TR_NOOP("Play")},
                          {"/buttons/FastNormal.png", "/buttons/FastDisabled.png", QT_TR_NOOP("Fast")},
                          {"/buttons/StopNormal.png", "/buttons/StopDisabled.png", QT_TR_NOOP("Stop")}};
    const QString skin = skinPath();
    // faces is indexed by the button id, so the rows must stay in the enum's order, from
    // OpenFileBtn (0) to StopBtn (4).
    for (int id = OpenFileBtn; id <= StopBtn; ++id) {
        const Face& f = faces[id];
        auto* b = new QToolButton(group);
        b->setObjectName(QStringLiteral("VToolBtn"));
        b->setFixedSize(48, 48);
        b->setIconSize(QSize(48, 48));
        b->setToolTip(tr(f.tip));
        QIcon icon;
        if (id == PlayBtn) {
            // The On image (pause) shows while the button is checked and the Off image (play)
            // while it is unchecked, so the picture names what the next click does.
            icon.addFile(skin + QLatin1String(f.normal), QSize(), QIcon::Normal, QIcon::On);
            icon.addFile(skin + QLatin1String(f.other), QSize(), QIcon::Normal, QIcon::Off);
            b->setCheckable(true);
            b->setChecked(false); // nothing plays yet
        } else {
            icon.addFile(skin + QLatin1String(f.normal), QSize(), QIcon::Normal);
            // Open File has no disabled image and keeps its normal one.
            if (f.other)
                icon.addFile(skin + QLatin1String(f.other), QSize(), QIcon::Disabled);
        }
        b->setIcon(icon);
        m_buttons->addButton(b, id);
        groupLayout->addWidget(b);
    }
    layout->addWidget(group);
    // The speed shows where the person looks, not only in the tool tips.
    m_speed = new QLabel(this);
    m_speed->setObjectName(QStringLiteral("PlaySpeedLabel"));
    m_speed->setFixedWidth(60);
    m_speed->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_speed);
    layout->addWidget(spacer(this));
    layout->addWidget(m_spare);

    m_split = new QComboBox(this);
    m_split->setMinimumWidth(80);
    m_split->addItems({tr("Split 1"), tr("Split 4"), tr("Split 9"), tr("Full Screen")});
    // Set before the connect below, so construction emits no changeWindowMode; m_splitIndex
    // already starts at 1 to match.
    m_split->setCurrentIndex(1);
    layout->addWidget(m_split, 0, Qt::AlignBottom);

    // The page is the parent: its own open-file handler runs.
    if (parent && parent->metaObject()->indexOfSlot("onOpenFile()") >= 0)
        connect(button(OpenFileBtn), SIGNAL(clicked()), parent, SLOT(onOpenFile()));
    connect(button(SlowBtn), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::slow);
    connect(button(PlayBtn), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::playOrPause);
    connect(button(FastBtn), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::fast);
    connect(button(StopBtn), &QToolButton::clicked, this, &CPlaybackToolBtnPanel::stop);
    // Whoever emits emitChangedPausedStyle, this panel or the page forwarding into it, restyles
    // the play button through onPlayOrPauseState.
    connect(this, &CPlaybackToolBtnPanel::emitChangedPausedStyle, this, &CPlaybackToolBtnPanel::onPlayOrPauseState);
    connect(this, &CPlaybackToolBtnPanel::emitChangedStopedStyle, button(StopBtn), &QToolButton::setEnabled);
    connect(m_split, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPlaybackToolBtnPanel::onWndModeChanged);
    // setCurWndMode moves the split box, which calls onWndModeChanged again and, if the index
    // changed, re-emits changeWindowMode.
    connect(this, &CPlaybackToolBtnPanel::setCurWndMode, m_split, &QComboBox::setCurrentIndex);
}

CPlaybackToolBtnPanel::~CPlaybackToolBtnPanel() = default;

QToolButton* CPlaybackToolBtnPanel::button(int id) const
{
    return qobject_cast<QToolButton*>(m_buttons->button(id));
}

void CPlaybackToolBtnPanel::onOpenFile()
{
    // Without a picker, the path is empty and nothing happens.
    const QString path = m_picker ? m_picker(this) : QString();
    if (path.isEmpty())
        return;
    // The length is counted in QString characters.
    if (path.size() > kMaxPathLength) {
        FancyMessageBox::showMessage(tr("Could not open the file: the recording's path is too long."));
        return;
    }
    emit emitPlayLocalFile(path);
}

void CPlaybackToolBtnPanel::onWndModeChanged(int index)
{
    // Index to cell count: 0 gives 1, 1 gives (1+1)² = 4, 2 gives (2+1)² = 9.
    if (index >= 0 && index <= 2) {
        m_splitIndex = index;
        emit changeWindowMode((index + 1) * (index + 1));
    } else if (index == 3) {
        // Full screen leaves m_splitIndex unchanged, so onSetWndModeNum later restores the last
        // split rather than full screen.
        emit emitMaximizeWindow(true);
    }
}

void CPlaybackToolBtnPanel::onPlayModeChanged(int index)
{
    // Index 1 is the time view; the spare label toggles together with the check box, which keeps
    // the button group centred.
    m_sync->setVisible(index == 1);
    m_spare->setVisible(index == 1);
}

void CPlaybackToolBtnPanel::onSlowedSpeed(int speed)
{
    // For example, 512 gives the tip "Slow X1/2", while 1024 or any unnamed code gives plain
    // "Slow".
    if (QToolButton* b = button(SlowBtn))
        b->setToolTip(speedFactor(speed, false).isEmpty() ? tr("Slow")
                                                          : tr("Slow %1").arg(speedFactor(speed, false)));
    showSpeed(speed);
}

void CPlaybackToolBtnPanel::onFastedSpeed(int speed)
{
    if (QToolButton* b = button(FastBtn))
        b->setToolTip(speedFactor(speed, true).isEmpty() ? tr("Fast")
                                                         : tr("Fast %1").arg(speedFactor(speed, true)));
    showSpeed(speed);
}

// For example, 8192 shows "X8", 256 shows "X1/4" and 1024 shows an empty label.
void CPlaybackToolBtnPanel::showSpeed(int speed)
{
    // The two ranges do not overlap: at most one of the factors is given.
    m_speed->setText(speedFactor(speed, true) + speedFactor(speed, false));
}

void CPlaybackToolBtnPanel::onSetWndModeNum()
{
    // Sends the last chosen split (0 to 2) back to the split box.
    emit setCurWndMode(m_splitIndex);
}

void CPlaybackToolBtnPanel::onPlayOrPauseState(bool paused)
{
    QToolButton* b = button(PlayBtn);
    if (!b)
        return;
    b->setToolTip(paused ? tr("Play") : tr("Pause"));
    // Unchecked shows the play image, so a paused or idle cell offers play.
    b->setChecked(!paused);
}
