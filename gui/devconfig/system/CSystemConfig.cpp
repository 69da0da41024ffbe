/*
 * Shows and edits one device configuration block as a settings page. The constructor lays out the
 * zone, clock, daylight-saving and format widgets in a grid and binds seven of them to fixed block
 * offsets through m_rows. fillConfig reads the block through view() into the widgets, and
 * gatherConfig writes them back into it. The zone combo holds values of hours * 100 + minutes,
 * which zoneValueOfBias and biasOfZoneValue convert from and to the block's bias in minutes. The
 * daylight-saving period is edited in a separate dialog that writes into the block itself, and
 * Apply and OK both go through onSaveConfig.
 */
#include "CSystemConfig.h"

#include <climits>

#include "app/KeyTexts.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "devconfig/image/CDSTSettingDlg.h"
#include "shell/LocaleTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>

#include <cstdlib>

namespace {

// Byte offsets into the block; the two zone flags are single bytes and the rest are read as 32-bit
// values. The offsets match the bounds used in fillConfig: 128 language slots of 64 bytes from 232
// end at 232 + 128 * 64 = 8424, where StandardCount starts, and 3 standard slots from 8428 end at
// 8620, where Year starts.
enum Offset {
    ZoneFlag = 0,
    ZoneHide = 1,
    Bias = 220,
    LanguageCount = 228,
    LanguageNames = 232,
    StandardCount = 8424,
    StandardNames = 8428,
    Year = 8620,
    Month = 8624,
    Day = 8628,
    Hour = 8636,
    Minute = 8640,
    Second = 8644,
    DiskFull = 8656,
    Standby = 8732,
    VideoStandard = 8736,
    Language = 8740,
    DateFormat = 8744,
    DateSeparator = 8748,
    TimeFormat = 8752,
    DstOn = 8756,
    DstBegin = 8764,
    DstEnd = 8788,
};
// Each language and video standard name takes a fixed slot of this many bytes, so name i starts at
// its list's base + 64 * i.
constexpr int kNameWidth = 64;

// The device's menu languages, by code: the name the device sends (its key)
// and the language's display text.
const KeyText kLanguages[] = {
    {"English", QT_TRANSLATE_NOOP("CSystemConfig", "English")},
    {"SimpChinese", QT_TRANSLATE_NOOP("CSystemConfig", "Chinese (Simplified)")},
    {"TradChinese", QT_TRANSLATE_NOOP("CSystemConfig", "Chinese (Traditional)")},
    {"Italian", QT_TRANSLATE_NOOP("CSystemConfig", "Italian")},
    {"Spanish", QT_TRANSLATE_NOOP("CSystemConfig", "Spanish")},
    {"Japanese", QT_TRANSLATE_NOOP("CSystemConfig", "Japanese")},
    {"Russian", QT_TRANSLATE_NOOP("CSystemConfig", "Russian")},
    {"French", QT_TRANSLATE_NOOP("CSystemConfig", "French")},
    {"German", QT_TRANSLATE_NOOP("CSystemConfig", "German")},
    {"Portugal", QT_TRANSLATE_NOOP("CSystemConfig", "Portuguese")},
    {"Turkey", QT_TRANSLATE_NOOP("CSystemConfig", "Turkish")},
    {"Poland", QT_TRANSLATE_NOOP("CSystemConfig", "Polish")},
    {"Romanian", QT_TRANSLATE_NOOP("CSystemConfig", "Romanian")},
    {"Hungarian", QT_TRANSLATE_NOOP("CSystemConfig", "Hungarian")},
    {"Finnish", QT_TRANSLATE_NOOP("CSystemConfig", "Finnish")},
    {"Estonian", QT_TRANSLATE_NOOP("CSystemConfig", "Estonian")},
    {"Korean", QT_TRANSLATE_NOOP("CSystemConfig", "Korean")},
    {"Farsi", QT_TRANSLATE_NOOP("CSystemConfig", "Farsi")},
    {"Dansk", QT_TRANSLATE_NOOP("CSystemConfig", "Danish")},
    {"Thai", QT_TRANSLATE_NOOP("CSystemConfig", "Thai")},
    {"Greek", QT_TRANSLATE_NOOP("CSystemConfig", "Greek")},
    {"Vietnamese", QT_TRANSLATE_NOOP("CSystemConfig", "Vietnamese")},
    {"Ukrainian", QT_TRANSLATE_NOOP("CSystemConfig", "Ukrainian")},
    {"Brazilian", QT_TRANSLATE_NOOP("CSystemConfig", "Portuguese (Brazil)")},
    {"Hebrew", QT_TRANSLATE_NOOP("CSystemConfig", "Hebrew")},
    {"Indonesian", QT_TRANSLATE_NOOP("CSystemConfig", "Indonesian")},
    {"Arabic", QT_TRANSLATE_NOOP("CSystemConfig", "Arabic")},
    {"Swedish", QT_TRANSLATE_NOOP("CSystemConfig", "Swedish")},
    {"Czech", QT_TRANSLATE_NOOP("CSystemConfig", "Czech")},
    {"Bulgarian", QT_TRANSLATE_NOOP("CSystemConfig", "Bulgarian")},
    {"Slovakia", QT_TRANSLATE_NOOP("CSystemConfig", "Slovak")},
    {"Dutch", QT_TRANSLATE_NOOP("CSystemConfig", "Dutch")},
};

// The zones of the list, as values (hours * 100 + minutes, with the sign).
const int kZones[] = {-1200, -1100, -1000, -900, -800, -700, -600, -500, -400, -330, -200,
                      -100,  0,     100,   200,  300,  330,  400,  430,  500,  530,  545,
                      600,   630,   700,   800,  900,  930,  1000, 1100, 1200, 1300};
// The 32 fixed zones; selectZone uses this count to tell the fixed items from one it appended.
constexpr int kZoneCount = int(sizeof kZones / sizeof kZones[0]);

} // namespace

// A device bias has the opposite sign of the UTC offset, so it is negated first. For example, bias
// 300 gives offset -300 and magnitude 300, which becomes 5 * 100 + 0 = 500 and is returned as -500
// ([UTC-05:00]).
int CSystemConfig::zoneValueOfBias(int biasMinutes)
{
    // In 64 bits: a bias from the device may be any 32-bit value; one beyond
    // every zone gives a value no zone has.
    const qint64 offset = -qint64(biasMinutes);
    // The magnitude is taken in 64 bits, so even the most negative 32-bit bias can be negated
    // without overflow.
    const qint64 magnitude = offset < 0 ? -offset : offset;
    // The clamp keeps a huge bias inside int; the value it produces matches no zone, so selectZone
    // appends an item for it.
    const qint64 value = qMin<qint64>(magnitude / 60 * 100 + magnitude % 60, INT_MAX);
    return int(offset < 0 ? -value : value);
}

// Integer division truncates toward zero, so hours and minutes keep the same sign. For value 545,
// p is -545, h is -5 and m is -45, giving -345. For value -330, p is 330, giving 3 * 60 + 30 =
// 210.
int CSystemConfig::biasOfZoneValue(int value)
{
    const int p = -value;
    const int h = p / 100;
    const int m = p % 100;
    return h * 60 + m;
}

// The sign comes from the value, and the hours and minutes come from its magnitude, each padded to
// two digits. For example, -330 gives "[UTC-03:30]", and 0 gives "[UTC+00:00]".
QString CSystemConfig::zoneText(int value)
{
    const int magnitude = std::abs(value);
    return QStringLiteral("[UTC%1%2:%3]")
        .arg(value < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 100, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

int CSystemConfig::languageCode(const QString& name)
{
    const KeyText* language = findKeyText(kLanguages, name);
    // The code is the entry's index in kLanguages, found by pointer difference from the table's
    // start. fillConfig stores this code as the language combo's item data.
    return language ? int(language - kLanguages) : -1;
}

CSystemConfig::CSystemConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CSystemConfig"));
    setWindowTitle(QStringLiteral("CSystemConfig"));
    initConfig(35);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setVerticalSpacing(15);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto combo = [this](const char* name, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->setMinimumWidth(160);
        return c;
    };

    m_zoneLabel = label("labelTimeZone", tr("Time Zone"));
    m_zone = combo("comboBoxTimeZone", {});
    // Each item carries its zone value as data, which selectZone finds with findData and
    // gatherConfig reads with currentData. The first kZoneCount items are always these, in table
    // order.
    for (int value : kZones)
        m_zone->addItem(zoneText(value), value);
    grid->addWidget(m_zoneLabel, 0, 0);
    grid->addWidget(m_zone, 0, 1);

    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("dateEditDate"));
    m_date->setDisplayFormat(LocaleTexts::dateFormat());
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("timeEditTime"));
    m_time->setDisplayFormat(LocaleTexts::timeFormat(true));
    m_dst = new QCheckBox(tr("DST"), this);
    m_dst->setObjectName(QStringLiteral("checkBoxDST"));
    m_dstSetting = new QToolButton(this);
    m_dstSetting->setObjectName(QStringLiteral("toolButtonDSTSetting"));
    m_dstSetting->setText(tr("Setting"));
    auto* clock = new QHBoxLayout;
    clock->addWidget(m_date);
    clock->addWidget(m_time);
    clock->addWidget(m_dst);
    clock->addWidget(m_dstSetting);
    clock->addStretch(1);
    grid->addWidget(label("label_2", tr("System Time")), 1, 0);
    grid->addLayout(clock, 1, 1);

    auto* dateFormat = combo("comboBoxDateFormat", {tr("YYMMDD"), tr("MMDDYY"), tr("DDMMYY")});
    auto* separator = combo("comboBoxDateSeparator", {QStringLiteral("."), QStringLiteral("-"), QStringLiteral("/")});
    auto* timeFormat = combo("comboBoxTimeFormat", {tr("24H"), tr("12H")});
    // The language and video standard combos start empty because fillConfig rebuilds them from the
    // block on every fill.
    m_language = combo("comboBoxLanguage", {});
    auto* diskFull = combo("comboBoxOprWhenDiskFull", {tr("Stop Recording"), tr("Overwrite")});
    m_videoStandard = combo("comboBoxVideoStandard", {});
    auto* standby = new QLineEdit(this);
    standby->setObjectName(QStringLiteral("lineEditStandbyTime"));
    // The validator keeps the standby entry between 0 and 60 minutes.
    standby->setValidator(new QIntValidator(0, 60, standby));
    auto* standbyRow = new QHBoxLayout;
    standbyRow->addWidget(standby);
    standbyRow->addWidget(label("label_10", tr("Minutes")));
    standbyRow->addStretch(1);
    grid->addWidget(label("label_3", tr("Date Format")), 2, 0);
    grid->addWidget(dateFormat, 2, 1);
    grid->addWidget(label("label_4", tr("Date Separator")), 3, 0);
    grid->addWidget(separator, 3, 1);
    grid->addWidget(label("label_5", tr("Time Format")), 4, 0);
    grid->addWidget(timeFormat, 4, 1);
    grid->addWidget(label("label_6", tr("Language")), 5, 0);
    grid->addWidget(m_language, 5, 1);
    grid->addWidget(label("label_7", tr("Operation When Disk Full")), 6, 0);
    grid->addWidget(diskFull, 6, 1);
    grid->addWidget(label("label_8", tr("Video Standard")), 7, 0);
    grid->addWidget(m_videoStandard, 7, 1);
    grid->addWidget(label("label_9", tr("Standby Time")), 8, 0);
    grid->addLayout(standbyRow, 8, 1);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(2, 1);
    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 10, 0, 1, 3);

    using B = CFieldBinding;
    // Each row ties a block offset, a kind and a 4-byte width to one widget. Language is bound by
    // item data rather than index, because fillConfig leaves out names the table lacks, so an
    // item's index need not equal its code. The zone, DST and clock are handled by hand in
    // fillConfig and gatherConfig.
    m_rows = {
        B::row(DateFormat, B::ComboIndex, 4, dateFormat),
        B::row(DateSeparator, B::ComboIndex, 4, separator),
        B::row(TimeFormat, B::ComboIndex, 4, timeFormat),
        B::row(DiskFull, B::ComboIndex, 4, diskFull),
        B::row(Language, B::ComboData, 4, m_language),
        B::row(VideoStandard, B::ComboIndex, 4, m_videoStandard),
        B::row(Standby, B::IntEdit, 4, standby),
    };

    connect(buttons.ok, &QToolButton::clicked, this, &CSystemConfig::onOK);
    // Cancel leaves without saving, so edits remain only in the widgets.
    connect(buttons.cancel, &QToolButton::clicked, this, &CSystemConfig::returnToMainPanel);
    connect(buttons.apply, &QToolButton::clicked, this, &CSystemConfig::onApply);
    connect(m_dstSetting, &QToolButton::clicked, this, &CSystemConfig::onBtnDstSetting);
    connect(m_dst, &QCheckBox::stateChanged, this, &CSystemConfig::onEnableDst);
}

// Every call first drops any item beyond the fixed ones. For example, bias -20 gives value 20,
// which is not in the list, so "[UTC+00:20]" is appended at index 32; the next call removes it
// before choosing again.
void CSystemConfig::selectZone(int bias)
{
    // A zone added for a bias the list lacks goes when another bias comes.
    while (m_zone->count() > kZoneCount)
        m_zone->removeItem(kZoneCount);
    const int value = zoneValueOfBias(bias);
    int index = m_zone->findData(value);
    if (index < 0) {
        m_zone->addItem(zoneText(value), value);
        index = m_zone->count() - 1;
    }
    m_zone->setCurrentIndex(index);
}

void CSystemConfig::fillConfig()
{
    qDebug() << "updateSystemConfig";
    const CBlockView b = view();
    // The zone row is shown only when the flag byte is nonzero and the hide byte is zero.
    // selectZone still runs when the row is hidden, so the combo always has a current item.
    const bool zoneShown = b.u8(ZoneFlag) != 0 && b.u8(ZoneHide) == 0;
    m_zone->setVisible(zoneShown);
    m_zoneLabel->setVisible(zoneShown);
    selectZone(b.i32(Bias));

    m_dst->setChecked(b.i32(DstOn) != 0);
    // The setting button follows the stored switch here, the same way onEnableDst makes it follow
    // the checkbox later.
    m_dstSetting->setEnabled(b.i32(DstOn) != 0);
    // A date or time the block cannot form, such as month 0, leaves the editor as it was. The
    // filled values are then taken from the editors, so gatherConfig compares against what was
    // shown rather than against the raw fields.
    const QDate date(b.i32(Year), b.i32(Month), b.i32(Day));
    if (date.isValid())
        m_date->setDate(date);
    const QTime time(b.i32(Hour), b.i32(Minute), b.i32(Second), 0);
    if (time.isValid())
        m_time->setTime(time);
    m_filledDate = m_date->date();
    m_filledTime = m_time->time();

    m_language->clear();
    // The count is clamped, so a negative count reads no names and an oversized one reads at most
    // kMaxLanguages.
    const int languages = qBound(0, int(b.i32(LanguageCount)), kMaxLanguages);
    for (int i = 0; i < languages; ++i) {
        const QString name = b.text(LanguageNames + kNameWidth * i, kNameWidth);
        const int code = languageCode(name);
        // Names missing from kLanguages get no item.
        if (code >= 0)
            m_language->addItem(tr(kLanguages[code].display), code);
    }
    m_videoStandard->clear();
    const int standards = qBound(0, int(b.i32(StandardCount)), kMaxVideoStandards);
    for (int i = 0; i < standards; ++i)
        m_videoStandard->addItem(b.text(StandardNames + kNameWidth * i, kNameWidth)); // PAL, NTSC: names
    // The bound rows are filled only after both lists are rebuilt, so the language and video
    // standard rows can find their items.
    CFieldBinding::fill(b, m_rows);
    // This records what the zone and DST widgets show, so gatherConfig can tell whether the
    // operator changed them.
    CFieldBinding::markFilled(m_zone);
    CFieldBinding::markFilled(m_dst);
}

bool CSystemConfig::gatherConfig()
{
    CBlockView b = view();
    // A zone or switch left as shown goes back as read (a bias the zones
    // cannot carry whole, a switch value other than 0 and 1).
    if (m_zone->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_zone))
        b.setI32(Bias, biasOfZoneValue(m_zone->currentData().toInt()));
    if (!CFieldBinding::showsFilled(m_dst))
        b.setI32(DstOn, m_dst->isChecked() ? 1 : 0);
    // The clock goes out only when the operator set it: the fill's time is
    // already in the past, and sending it would set the device back.
    if (m_date->date() != m_filledDate || m_time->time() != m_filledTime) {
        const QDate d = m_date->date();
        const QTime t = m_time->time();
        b.setI32(Year, d.year());
        b.setI32(Month, d.month());
        b.setI32(Day, d.day());
        b.setI32(Hour, t.hour());
        b.setI32(Minute, t.minute());
        b.setI32(Second, t.second());
    }
    CFieldBinding::gather(b, m_rows);
    // Nothing is rejected here; every widget value is accepted.
    return true;
}

// The block's Year goes into the first four bytes of both DST points before they are handed to the
// dialog, and these writes stay even if the dialog is cancelled. On acceptance, the dialog's
// points are written straight into the block, not through gatherConfig.
void CSystemConfig::onBtnDstSetting()
{
    CBlockView b = view();
    const qint32 year = b.i32(Year);
    b.setI32(DstEnd, year);
    b.setI32(DstBegin, year);
    CDSTSettingDlg dialog(this);
    dialog.setDSTInfo(b.bytes(DstBegin, CDSTSettingDlg::kPointSize), b.bytes(DstEnd, CDSTSettingDlg::kPointSize));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // getDSTInfo is asked only after the dialog's own onSaveConfig. When it returns false, the
    // block keeps the points as sent.
    dialog.onSaveConfig();
    QByteArray begin;
    QByteArray end;
    if (dialog.getDSTInfo(&begin, &end)) {
        b.setBytes(DstBegin, begin);
        b.setBytes(DstEnd, end);
    }
}

void CSystemConfig::onEnableDst(int state)
{
    // Only a fully checked state enables the setting button.
    m_dstSetting->setEnabled(state == Qt::Checked);
}

void CSystemConfig::onApply()
{
    onSaveConfig();
}

// OK saves first through onApply and then always asks to return to the main panel.
void CSystemConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}
