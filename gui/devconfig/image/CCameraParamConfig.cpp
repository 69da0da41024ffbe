/*
 * Builds the image parameter page for block type 41 and moves its fields between the block and the
 * widgets. The constructor lays out the widgets and records in m_rows a binding table that ties
 * each plain field offset to a widget and a kind. fillConfig reads the block through view(). It
 * fills the exposure list, the time range, the fisheye scenes and the slow shutter by hand, lets
 * CFieldBinding::fill do the rest, and then runs the slots so that enabled and visible states
 * follow the loaded values. gatherConfig writes the bound rows back, then the hand-made fields,
 * skipping those that still show what the fill put there. m_sortedTimes carries the sorted
 * exposure list from the fill to the gather.
 */
#include "CCameraParamConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {

// Byte offsets of fields in the block, used with the width each access reads: u8 for the two
// support flags, i32 or u32 for the rest. ExposureTimes opens a list of 32-bit entries 4 bytes
// apart, whose length is stored at ExposureCount.
enum Offset {
    ClearFogSupported = 2,
    FisheyeSupported = 4,
    WideUpper = 8,
    WideSwitch = 12,
    VideoProfile = 16,
    SceneMode = 16904,
    DayNight = 16908,
    AEReference = 16912,
    AutoIris = 16916,
    Backlight = 16920,
    ExposureMode = 16924,
    TimeLower = 16928,
    TimeUpper = 16932,
    AGCUpper = 16936,
    AGCSwitch = 16940,
    Flip = 16944,
    Mirror = 16948,
    AntiFlashing = 16952,
    SlowShutter = 16956,
    IRCut = 16960,
    DNCThreshold = 16964,
    AESensitivity = 16968,
    DayNT = 16972,
    NightNT = 16976,
    IRSwap = 16980,
    ExposureCount = 22280,
    ExposureTimes = 22284,
    ClearFogSwitch = 22456,
    ClearFogLevel = 22460,
    FisheyeMounting = 23224,
    FisheyeScene = 23228,
};

const QStringList kOffOn = {QStringLiteral("OFF"), QStringLiteral("ON")};

// A nonzero support byte is the shownIf test of the two clear fog bindings; fisheyeSupported below
// plays the same part for the two fisheye bindings and also guards the scene handling in
// fillConfig.
bool clearFogSupported(const CBlockView& b)
{
    return b.u8(ClearFogSupported) != 0;
}

bool fisheyeSupported(const CBlockView& b)
{
    return b.u8(FisheyeSupported) != 0;
}

} // namespace

// Ties the page to type 41, then lays out a grid: exposure in row 0, label and widget pairs in
// rows 1 to 11, six switch pairs in rows 12 and 13, an empty stretch row 14 and the page buttons
// in row 15.
CCameraParamConfig::CCameraParamConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CCameraParamConfig"));
    setWindowTitle(QStringLiteral("CCameraParamConfig"));
    initConfig(41);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 20);
    grid->setVerticalSpacing(12);
    // tr is applied here, so callers pass QT_TR_NOOP-marked text; the object name is set only when
    // one is given.
    auto label = [this](const char* text, const char* name = nullptr) {
        auto* l = new QLabel(tr(text), this);
        if (name)
            l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(80);
        return e;
    };

    // Row 0: exposure mode and the time range of automatic exposure.
    m_exposure = combo("comboBoxExposureMode", {});
    m_exposure->setMinimumWidth(100);
    m_exposure->setMaximumWidth(150);
    grid->addWidget(label(QT_TR_NOOP("Exposure Mode")), 0, 0);
    grid->addWidget(m_exposure, 0, 1);
    m_timeLower = edit("lineEditExposureModeTimeLower");
    m_timeUpper = edit("lineEditExposureModeTimeUpper");
    auto* timeBox = new QHBoxLayout;
    // m_timeRow keeps the five widgets of the time range together so that
    // onCurrentIndexChangedScene can show or hide them as one.
    m_timeRow = {label(QT_TR_NOOP("Time"), "label_5"), m_timeLower, label("--", "label_3"), m_timeUpper,
                 label(QT_TR_NOOP("ms"), "label_4")};
    for (QWidget* w : m_timeRow)
        timeBox->addWidget(w);
    timeBox->addStretch(1);
    grid->addLayout(timeBox, 0, 2, 1, 2);
    // Accepts exactly 100, or up to two integer digits, a point and one to three decimals, for
    // example 0.5 or 33.333.
    const QRegularExpression timePattern(QStringLiteral("100|([0-9]{0,2}[.][0-9]{1,3})"));
    m_timeLower->setValidator(new QRegularExpressionValidator(timePattern, m_timeLower));
    m_timeUpper->setValidator(new QRegularExpressionValidator(timePattern, m_timeUpper));

    auto* dayNight = combo("comboBoxDayNightMode", {tr("Auto"), tr("Multicolor"), tr("Black and White")});
    auto* scene = combo("comboBoxSceneMode", {tr("Auto"), tr("Indoor"), tr("Outdoor")});
    auto* profile = combo("comboBoxVideoProfile", {tr("Style 1"), tr("Style 2"), tr("Style 3")});
    m_slowShutter = combo("comboBoxSlowShutter", {tr("None"), tr("Low"), tr("Middle"), tr("Strong")});
    const QStringList levels = {"0", "1", "2", "3", "4", "5"};
    auto* dayNT = combo("comboBoxDayNTLevel", levels);
    auto* nightNT = combo("comboBoxNightNTLevel", levels);
    m_agc = combo("comboBoxAGC", {tr("OFF"), tr("ON")});
    m_agcUpper = edit("lineEditAGCUpper");
    m_wide = combo("comboBoxWideDynamic", {tr("OFF"), tr("ON")});
    m_wideUpper = edit("lineEditWideDynamicUpper");
    auto* aeReference = edit("lineEditAEReference");
    // 100 or at most two digits, so 0 to 100; an empty edit also matches.
    const QRegularExpression percent(QStringLiteral("100|[0-9]{0,2}"));
    for (QLineEdit* e : {m_agcUpper, m_wideUpper, aeReference})
        e->setValidator(new QRegularExpressionValidator(percent, e));
    m_dnc = new QSlider(Qt::Horizontal, this);
    m_dnc->setObjectName(QStringLiteral("horizontalSliderDNCThreshold"));
    // The range 10 to 50 and the start value 20 agree with the text "20" of label_13 created
    // below; that label follows only later changes, through onSliderValueChangedDNCT.
    m_dnc->setRange(10, 50);
    m_dnc->setValue(20);
    m_ae = new QSlider(Qt::Horizontal, this);
    m_ae->setObjectName(QStringLiteral("horizontalSliderAESensitivity"));
    m_ae->setRange(1, 10);
    m_ae->setValue(5);
    for (QSlider* s : {m_dnc, m_ae})
        s->setMaximumWidth(150);
    m_dncValue = label("20", "label_13");
    m_aeValue = label("5", "label_14");
    auto* irCut = combo("comboBoxIRCUT", {tr("Sync Switch"), tr("Auto Switch")});
    m_clearFog = combo("comboBoxClearFog", {tr("OFF"), tr("ON")});
    // Starts with no choice. The signal is connected only at the end of the constructor, so this
    // does not reach the level edit.
    m_clearFog->setCurrentIndex(-1);
    m_clearFogLevel = edit("lineEditClearFogLevel");
    auto* clearFogLabel = label(QT_TR_NOOP("Clear Fog"), "labelClearFog");
    auto* clearFogLevelLabel = label(QT_TR_NOOP("Level"), "labelClearFogLevel");
    m_fisheyeScene = combo("comboBoxFisheyeSecene", {});
    m_fisheyeApp = combo("comboBoxFisheyeApp", {tr("Ceiling"), tr("Desk"), tr("Wall")});
    // The mounting is shown but cannot be changed here; the scene list depends on it and is
    // rebuilt only in fillConfig.
    m_fisheyeApp->setEnabled(false);
    // Until a block is filled, the scene list is the one for mounting 0, the value at combo index
    // 0 (Ceiling).
    fillFisheyeScenes(0);
    auto* fisheyeSceneLabel = label(QT_TR_NOOP("Fisheye Scene"), "labelFisheyeSecene");
    auto* fisheyeAppLabel = label(QT_TR_NOOP("Fisheye Mount"), "labelFisheyeApp");
    // The index of each switch is shared by switchNames, switchLabels and the m_rows entries
    // below: 0 Backlight, 1 Mirror, 2 Anti-flashing, 3 Auto Iris, 4 Flip, 5 IR Swap. Reordering
    // one list needs the others changed to match.
    QComboBox* switches[6];
    const char* switchNames[6] = {"comboBoxBlacklight", "comboBoxMirror", "comboBoxAntiFlashing",
                                  "comboBoxAutoIris",   "comboBoxFlip",   "comboBoxIRSwap"};
    for (int i = 0; i < 6; ++i) {
        switches[i] = combo(switchNames[i], {tr("OFF"), tr("ON")});
        switches[i]->setMaximumWidth(50);
    }

    // A label at (row, col) and, when widget is not null, its widget at col + 1. A null widget
    // leaves the label alone in its cell, as for the two slider value labels.
    struct Cell {
        int row, col;
        QWidget* label;
        QWidget* widget;
    };
    const Cell cells[] = {
        {1, 0, label(QT_TR_NOOP("Day/Night Mode")), dayNight}, {1, 2, label(QT_TR_NOOP("Scene Mode")), scene},
        {2, 0, label(QT_TR_NOOP("Video Profile")), profile},   {2, 2, label(QT_TR_NOOP("Slow shutter")), m_slowShutter},
        {3, 0, label(QT_TR_NOOP("Day NT Level")), dayNT},      {3, 2, label(QT_TR_NOOP("Night NT Level")), nightNT},
        {4, 0, label(QT_TR_NOOP("AGC")), m_agc},               {4, 2, label(QT_TR_NOOP("Upper")), m_agcUpper},
        {5, 0, label(QT_TR_NOOP("Wide Dynamic")), m_wide},     {5, 2, label(QT_TR_NOOP("Upper")), m_wideUpper},
        {6, 0, label(QT_TR_NOOP("AE Reference")), aeReference}, {6, 2, label(QT_TR_NOOP("(Default 50)")), nullptr},
        {7, 0, label(QT_TR_NOOP("DNC Threshold")), m_dnc},     {7, 2, m_dncValue, nullptr},
        {8, 0, label(QT_TR_NOOP("AE Sensitivity")), m_ae},     {8, 2, m_aeValue, nullptr},
        {9, 0, label(QT_TR_NOOP("IR-Cut Filter")), irCut},
        {10, 0, clearFogLabel, m_clearFog},        {10, 2, clearFogLevelLabel, m_clearFogLevel},
        {11, 0, fisheyeSceneLabel, m_fisheyeScene}, {11, 2, fisheyeAppLabel, m_fisheyeApp},
    };
    for (const Cell& c : cells) {
        grid->addWidget(c.label, c.row, c.col);
        if (c.widget)
            grid->addWidget(c.widget, c.row, c.col + 1);
    }
    const char* switchLabels[6] = {QT_TR_NOOP("Backlight"), QT_TR_NOOP("Mirror"), QT_TR_NOOP("Anti-flicker"),
                                   QT_TR_NOOP("Auto Iris"), QT_TR_NOOP("Flip"),   QT_TR_NOOP("IR Swap")};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QHBoxLayout;
        box->addWidget(label(switchLabels[i]));
        box->addWidget(switches[i]);
        // Three pairs per row, for example i = 4 goes to row 13, column 1.
        grid->addLayout(box, 12 + i / 3, i % 3);
    }
    // Column 4 takes the spare width and the empty row 14 takes the spare height, which keeps the
    // controls packed at the top left and the buttons at the bottom.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(14, 1);
    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 15, 0, 1, 5);

    using B = CFieldBinding;
    // Fills only offset, kind and widget; the other binding members keep their defaults.
    auto row = [](int offset, B::Kind kind, QWidget* w) {
        B b;
        b.offset = offset;
        b.kind = kind;
        b.widget = w;
        return b;
    };
    // Attaches a test on the block and the widget's label to the binding, for the rows that depend
    // on a support byte.
    auto onlyIf = [](B b, bool (*test)(const CBlockView&), QWidget* label) {
        b.shownIf = test;
        b.label = label;
        return b;
    };
    // Exposure mode and times, the time range and the slow shutter are absent here and are handled
    // by hand in fillConfig and gatherConfig. The fisheye scene uses a different kind from the
    // mounting because its items carry values (see fillFisheyeScenes) that differ from their
    // positions.
    m_rows = {
        row(SceneMode, B::ComboIndex, scene),        row(DayNight, B::ComboIndex, dayNight),
        row(Backlight, B::ComboIndex, switches[0]),  row(AutoIris, B::ComboIndex, switches[3]),
        row(AGCSwitch, B::ComboIndex, m_agc),        row(AGCUpper, B::IntEdit, m_agcUpper),
        row(AEReference, B::IntEdit, aeReference),   row(WideSwitch, B::ComboIndex, m_wide),
        row(WideUpper, B::IntEdit, m_wideUpper),     row(IRCut, B::ComboIndex, irCut),
        row(DayNT, B::ComboIndex, dayNT),            row(NightNT, B::ComboIndex, nightNT),
        row(DNCThreshold, B::Slider, m_dnc),         row(AESensitivity, B::Slider, m_ae),
        row(AntiFlashing, B::ComboIndex, switches[2]), row(Flip, B::ComboIndex, switches[4]),
        row(Mirror, B::ComboIndex, switches[1]),     row(IRSwap, B::ComboIndex, switches[5]),
        row(VideoProfile, B::ComboIndex, profile),
        onlyIf(row(ClearFogSwitch, B::OnOff, m_clearFog), clearFogSupported, clearFogLabel),
        onlyIf(row(ClearFogLevel, B::IntEdit, m_clearFogLevel), clearFogSupported, clearFogLevelLabel),
        onlyIf(row(FisheyeMounting, B::ComboIndex, m_fisheyeApp), fisheyeSupported, fisheyeAppLabel),
        onlyIf(row(FisheyeScene, B::ComboData, m_fisheyeScene), fisheyeSupported, fisheyeSceneLabel),
    };

    // Both time edits go to one slot that keeps the lower value from exceeding the upper one.
    connect(m_timeLower, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(m_timeUpper, &QLineEdit::textChanged, this, &CCameraParamConfig::onLeExposureModeTimeChanged);
    connect(buttons.ok, &QToolButton::clicked, this, &CCameraParamConfig::onOK);
    connect(buttons.cancel, &QToolButton::clicked, this, &CCameraParamConfig::returnToMainPanel);
    connect(buttons.apply, &QToolButton::clicked, this, &CCameraParamConfig::onApply);
    connect(m_dnc, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedDNCT);
    connect(m_ae, &QSlider::valueChanged, this, &CCameraParamConfig::onSliderValueChangedAE);
    // QOverload picks the int signal of the overloaded currentIndexChanged. The exposure mode
    // combo, not the scene combo, drives onCurrentIndexChangedScene.
    constexpr auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_exposure, changed, this, &CCameraParamConfig::onCurrentIndexChangedScene);
    connect(m_agc, changed, this, &CCameraParamConfig::onCurrentIndexAGC);
    connect(m_wide, changed, this, &CCameraParamConfig::onCurrentIndexWideDynamic);
    connect(m_clearFog, changed, this, &CCameraParamConfig::onCurrentIndexClearFogChanged);
}

QComboBox* CCameraParamConfig::combo(const char* name, const QStringList& items)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QLatin1String(name));
    // At least 80 wide, and as wide as its longest choice.
    c->setMinimumWidth(80);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->addItems(items);
    return c;
}

// Clears and rebuilds the scene choices for a mounting value, each item carrying its block value
// as data (for example P360_SEPE stores 6). Mounting 2 offers one item with value 3, and any other
// value but 0 leaves the list empty. Clearing also drops the selection, so callers select
// afterwards.
void CCameraParamConfig::fillFisheyeScenes(int mounting)
{
    m_fisheyeScene->clear();
    if (mounting == 0) {
        m_fisheyeScene->addItem(tr("Original"), 0);
        m_fisheyeScene->addItem(tr("R"), 1);
        m_fisheyeScene->addItem(tr("P360_SEPE"), 6);
        m_fisheyeScene->addItem(tr("RRRR_R"), 10);
    } else if (mounting == 2) {
        m_fisheyeScene->addItem(tr("Original"), 3);
    }
}

void CCameraParamConfig::fillConfig()
{
    CBlockView b = view();
    // The exposure times, longest first. The block keeps the device's order
    // until the person chooses an exposure mode: then the sorted list goes
    // with it, so that the combo index and the saved list agree.
    const int count = qBound(0, int(b.i32(ExposureCount)), kMaxExposureTimes);
    QList<quint32> times;
    for (int i = 0; i < count; ++i)
        times << b.u32(ExposureTimes + 4 * i);
    std::sort(times.begin(), times.end(), std::greater<quint32>());
    m_sortedTimes = times;
    m_exposure->clear();
    m_exposure->addItem(tr("Auto"));
    // Index 0 is Auto, so time i sits at combo index i + 1. Each nonzero t is shown as 1/ followed
    // by 1000000 / t truncated, for example t = 40000 gives Manual 1/25 and t = 3000 gives Manual
    // 1/333. A zero t is shown as Manual 0 and is never divided by.
    for (quint32 t : times) {
        const QString fraction = t == 0 ? QStringLiteral("0")
                                        : QStringLiteral("%1%2").arg(QStringLiteral("1/")).arg(qint32(1000000.0 / t));
        m_exposure->addItem(tr("Manual %1").arg(fraction));
    }
    const int mode = b.i32(ExposureMode);
    // A mode with no matching item leaves no choice; for example mode 5 with three times (four
    // items) gives -1.
    m_exposure->setCurrentIndex(mode >= 0 && mode < m_exposure->count() ? mode : -1);

    const qint32 lower = b.i32(TimeLower);
    const qint32 upper = b.i32(TimeUpper);
    // Stored values are thousandths shown with three decimals, for example 33333 becomes "33.333".
    if (lower == 0 && upper == 0) {
        m_timeLower->setText(QStringLiteral("0"));
        m_timeUpper->setText(QStringLiteral("80.0"));
    } else {
        m_timeLower->setText(QString::asprintf("%0.3f", lower / 1000.0));
        m_timeUpper->setText(QString::asprintf("%0.3f", upper / 1000.0));
    }

    // The scene list has to match the mounting before the bindings fill, so the stored scene value
    // can find its item.
    if (fisheyeSupported(b))
        fillFisheyeScenes(b.i32(FisheyeMounting));
    CFieldBinding::fill(b, m_rows);
    // When the binding left no scene selected, the first scene of the list is shown instead.
    if (fisheyeSupported(b) && m_fisheyeScene->currentIndex() < 0 && m_fisheyeScene->count() > 0)
        m_fisheyeScene->setCurrentIndex(0);
    // The block keeps twice the level: a stored 4 gives index 2 (Middle), the low bit is dropped
    // (3 gives 1), and anything from 8 up leaves no choice. gatherConfig writes index * 2 back.
    const int shutter = int(b.u32(SlowShutter) >> 1);
    m_slowShutter->setCurrentIndex(shutter < m_slowShutter->count() ? shutter : -1);
    // Called directly because the combos signal only when an index actually changes; a refill with
    // unchanged indices would otherwise leave the enabled and visible states as they were.
    onCurrentIndexAGC(m_agc->currentIndex());
    onCurrentIndexWideDynamic(m_wide->currentIndex());
    onCurrentIndexClearFogChanged(m_clearFog->currentIndex());
    onCurrentIndexChangedScene(m_exposure->currentIndex());
    // What the page shows for values it cannot show (a default fish-eye
    // scene, the exposure times 0 to 80.0 for a block of zeros) is written
    // only when the person edits it.
    for (QWidget* w : {static_cast<QWidget*>(m_exposure), static_cast<QWidget*>(m_timeLower),
                       static_cast<QWidget*>(m_timeUpper), static_cast<QWidget*>(m_slowShutter),
                       static_cast<QWidget*>(m_fisheyeScene)})
        CFieldBinding::markFilled(w);
}

bool CCameraParamConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    // The time range is written only in Auto (index 0), the only mode that shows it.
    if (m_exposure->currentIndex() == 0) {
        for (auto [edit, at] : {std::pair<QLineEdit*, int>{m_timeLower, TimeLower}, {m_timeUpper, TimeUpper}}) {
            // An edit still showing its filled text is skipped, so the block keeps its stored
            // value.
            if (CFieldBinding::showsFilled(edit))
                continue;
            bool ok = false;
            // Text that does not parse as a float leaves the stored value. Milliseconds become
            // integer thousandths, and the small bias absorbs float rounding: 1.005 gives 1005
            // rather than 1004.
            const float ms = edit->text().toFloat(&ok);
            if (ok)
                b.setI32(at, qint32((ms + 0.0001f) * 1000.0));
        }
    }
    // Writes the mode together with the whole list in sorted order; ExposureCount keeps the value
    // that was read. With no choice (-1), nothing is written.
    if (m_exposure->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_exposure)) {
        b.setI32(ExposureMode, m_exposure->currentIndex());
        for (int i = 0; i < m_sortedTimes.size(); ++i)
            b.setU32(ExposureTimes + 4 * i, m_sortedTimes.at(i));
    }
    // The inverse of the shift in fillConfig: index 3 is stored as 6.
    if (m_slowShutter->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_slowShutter))
        b.setU32(SlowShutter, quint32(m_slowShutter->currentIndex()) * 2);
    // Returns true in every case, so the page's save goes on.
    return true;
}

void CCameraParamConfig::onSliderValueChangedDNCT(int value)
{
    m_dncValue->setText(QString::number(value));
}

void CCameraParamConfig::onSliderValueChangedAE(int value)
{
    m_aeValue->setText(QString::number(value));
}

void CCameraParamConfig::onCurrentIndexChangedScene(int index)
{
    // The time range is shown only in Auto; any other mode, or no choice, hides it.
    for (QWidget* w : m_timeRow)
        w->setVisible(index == 0);
}

void CCameraParamConfig::onCurrentIndexAGC(int index)
{
    // Any index but 0 (OFF) enables the upper edit, including -1 with no choice; the two slots
    // below follow the same rule.
    m_agcUpper->setEnabled(index != 0);
}

void CCameraParamConfig::onCurrentIndexWideDynamic(int index)
{
    m_wideUpper->setEnabled(index != 0);
}

void CCameraParamConfig::onCurrentIndexClearFogChanged(int index)
{
    m_clearFogLevel->setEnabled(index != 0);
}

void CCameraParamConfig::onApply()
{
    onSaveConfig();
}

// Asks for the save, then returns to the main panel right away.
void CCameraParamConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CCameraParamConfig::onLeExposureModeTimeChanged()
{
    // Text that does not parse counts as 0. When lower exceeds upper, upper takes lower's text;
    // for example lower 50.0 and upper 40.0 make upper 50.0, and lowering upper below lower puts
    // it back. The setText runs this slot once more, and that pass finds the two values equal.
    const double lower = m_timeLower->text().toDouble();
    const double upper = m_timeUpper->text().toDouble();
    if (lower - upper > 0)
        m_timeUpper->setText(m_timeLower->text());
}
