/*
 * Builds the device-log tab and turns the records the bridge delivers into table rows. Search,
 * Previous Page and Next Page each send a query through CGlobalLogic, with mode 0, 1 or 2, and
 * store the ID of the device named in the combo. onDeviceLogInfoSearch then appends one row per
 * record from that device. It uses translateLogInfo, which maps the category and status numbers
 * through the tables below to the type, user and remark texts. Paging states arrive by signal and
 * are remembered. They are shown again only while the combos and times equal the criteria of the
 * last search; any other change disables both buttons.
 */
#include "CLogInfoDevice.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "app/KeyTexts.h"
#include "LogPageParts.h"
#include "shell/FancyMessageBox.h"
#include "shell/CentredItem.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

using namespace LogPageParts;

namespace {

// The header labels and the widths array in the constructor each have exactly this many entries,
// in the order No., Time, User Name, Type, Remark.
constexpr int kColumns = 5;

// Category n (1 to 7) is entry n - 1. The type combo puts "All" at index 0 before these, so a
// combo index equals the category number sent in the query.
const char* const kCategoryNames[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "System"),   QT_TRANSLATE_NOOP("CLogInfoDevice", "Configuration"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage"),  QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Events"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Recording"), QT_TRANSLATE_NOOP("CLogInfoDevice", "Accounts"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Files"),
};

// How a category's event forms its remark.
enum class Remark { Bracketed, EventOnly };

// One event of a category, indexed by the record's status code: its text, and whether the remark
// adds the shown detail in brackets or is the event text alone.
struct EventRow {
    const char* text;
    Remark remark;
};

// System events for status 0 to 11. Case 1 of translateLogInfo may replace the detail before it
// reaches these rows.
const EventRow kSystemEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), Remark::EventOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Update"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "NAT Server"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State"), Remark::Bracketed},
};

// Storage events for status 0 to 4. Any other code leaves the event and remark empty.
const EventRow kStorageEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Setup"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Disk"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Full"), Remark::EventOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error"), Remark::Bracketed},
};

// Account events for status 0 to 9. Their detail is the info field, because the object names the
// user shown in the user column.
const EventRow kUserEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Login"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout"), Remark::EventOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Restore"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add User"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify User"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete User"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Password"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add Group"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete Group"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Group"), Remark::Bracketed},
};

// File events for status 0 to 2. Their detail is the object when it is non-empty, else the info.
const EventRow kFileEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access"), Remark::Bracketed},
};

// Recording events for status 0 to 3. The remark is "[Record] " followed by the event text, with
// no detail.
const char* const kRecordEvents[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Scheduled Recording"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknown"),
};

// Alarm actions indexed by status / 12: status 0 to 11 start, 12 to 23 stop, 24 to 35 latch.
const char* const kAlarmActions[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch"),
};

// One alarm kind. withChannel chooses the remark form with ", channel <info>", where the info
// holds the channel's number.
struct AlarmKind {
    const char* text;
    bool withChannel;
};

// Indexed by status % 12. There are exactly 12 kinds, so every non-negative remainder has a row,
// and only a negative status misses.
const AlarmKind kAlarmKinds[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Network Alarm"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Alarm"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Low Storage Space"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Network Down"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "No Storage Device"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"), false},
};

// The configuration words a "Save Config" entry names, with their display
// texts (in English mostly the word itself; every language has its words).
using ConfigWord = KeyText;

// Looked up by displayOf when a category 2 entry (a configuration save) names a configuration
// word. A word that is absent is passed to keyDisplayText unchanged.
const ConfigWord kConfigWords[] = {
    {"NetCommon", QT_TRANSLATE_NOOP("CLogInfoDevice", "Network")},
    {"NetDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "DNS")},
    {"MotionDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect")},
    {"Record", QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")},
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Playback")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"NetDHCP", QT_TRANSLATE_NOOP("CLogInfoDevice", "DHCP")},
    {"General", QT_TRANSLATE_NOOP("CLogInfoDevice", "General")},
    {"Location", QT_TRANSLATE_NOOP("CLogInfoDevice", "Location")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Output")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"EncodeStaticParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "Static Encoding Parameters")},
    {"EncodeStaticParamV2", QT_TRANSLATE_NOOP("CLogInfoDevice", "Static Encoding Parameters (v2)")},
    {"Encode", QT_TRANSLATE_NOOP("CLogInfoDevice", "Encoding")},
    {"NetDDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "DDNS")},
    {"NetEmail", QT_TRANSLATE_NOOP("CLogInfoDevice", "Email")},
    {"NetNTP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP")},
    {"NetPPPoE", QT_TRANSLATE_NOOP("CLogInfoDevice", "PPPoE")},
    {"Wifi", QT_TRANSLATE_NOOP("CLogInfoDevice", "Wi-Fi")},
    {"Nat", QT_TRANSLATE_NOOP("CLogInfoDevice", "NAT")},
    {"RS485", QT_TRANSLATE_NOOP("CLogInfoDevice", "RS485")},
    {"Param", QT_TRANSLATE_NOOP("CLogInfoDevice", "Parameters")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Disk")},
    {"StorageNotExist", QT_TRANSLATE_NOOP("CLogInfoDevice", "No Storage Device")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Low Storage Space")},
    {"Snapshot", QT_TRANSLATE_NOOP("CLogInfoDevice", "Snapshot")},
    {"RemoteDeviceV3", QT_TRANSLATE_NOOP("CLogInfoDevice", "Remote Devices")},
    {"Analyze", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Analysis")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"Net3G", QT_TRANSLATE_NOOP("CLogInfoDevice", "3G Network")},
    {"AlarmServer", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Server")},
    {"DecodeParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "Decoding Parameters")},
    {"Correspondent", QT_TRANSLATE_NOOP("CLogInfoDevice", "Data Exchange")},
    {"NetAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Network Alarm")},
    {"PTZAlarmProtocol", QT_TRANSLATE_NOOP("CLogInfoDevice", "PTZ Alarm Protocol")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "Accounts Restored Manually")},
    {"ExUserMap", QT_TRANSLATE_NOOP("CLogInfoDevice", "User Mapping")},
    {"Guide", QT_TRANSLATE_NOOP("CLogInfoDevice", "Setup Wizard")},
    {"TimeZone", QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Zone")},
    {"VideoOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Output")},
    {"CarPlate", QT_TRANSLATE_NOOP("CLogInfoDevice", "Plate Recognition")},
    {"ParameterEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "Extra Parameters")},
    {"NetAbort", QT_TRANSLATE_NOOP("CLogInfoDevice", "Network Down")},
    {"ParamEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "Extra Parameters")},
    {"FtpAutoUpload", QT_TRANSLATE_NOOP("CLogInfoDevice", "FTP Auto Upload")},
    {"TranCommData", QT_TRANSLATE_NOOP("CLogInfoDevice", "Serial Data Channel")},
};
// Pins the table's size: adding or removing a word needs this count changed too.
static_assert(sizeof kConfigWords / sizeof kConfigWords[0] == 52, "52 configuration words");

// The key words the device's entries leave in the detail and the object (the
// core library's names for results, searches, accesses and disk kinds, and
// the device's own words), with the words a person reads for them.
const ConfigWord kKeyWords[] = {
    {"TimeChanged", QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed")},
    {"RecoverTime", QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Restored")},
    {"ServerError", QT_TRANSLATE_NOOP("CLogInfoDevice", "Server Error")},
    {"UpdateFailed", QT_TRANSLATE_NOOP("CLogInfoDevice", "Update Failed")},
    {"Abnormal", QT_TRANSLATE_NOOP("CLogInfoDevice", "Abnormal")},
    {"Normal", QT_TRANSLATE_NOOP("CLogInfoDevice", "Normal")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Disk")},
    {"DiskOver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Full")},
    {"DiskChanged", QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed")},
    {"StorageDeviceError", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Device Error")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "Accounts Restored Manually")},
    {"Userislocked!", QT_TRANSLATE_NOOP("CLogInfoDevice", "The user is locked!")},
    {"Ipaddressintheblacklist!", QT_TRANSLATE_NOOP("CLogInfoDevice", "The IP address is blocked!")},
    {"Userhaslanded!", QT_TRANSLATE_NOOP("CLogInfoDevice", "The user is logged in already!")},
    {"LogOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout")},
    {"ReadFileFailed", QT_TRANSLATE_NOOP("CLogInfoDevice", "Reading a File Failed")},
    {"IWriteFileFailed", QT_TRANSLATE_NOOP("CLogInfoDevice", "Writing a File Failed")},
    {"DeleteFileFailed", QT_TRANSLATE_NOOP("CLogInfoDevice", "Deleting a File Failed")},
    {"Backup", QT_TRANSLATE_NOOP("CLogInfoDevice", "Backup")},
    {"PlayBack", QT_TRANSLATE_NOOP("CLogInfoDevice", "Playback")},
    {"Download", QT_TRANSLATE_NOOP("CLogInfoDevice", "Download")},
    {"SearchAll", QT_TRANSLATE_NOOP("CLogInfoDevice", "Search of All Records")},
    {"SearchAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Search of Alarm Records")},
    {"SearchHand", QT_TRANSLATE_NOOP("CLogInfoDevice", "Search of Manual Records")},
    {"SearchDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Search of Detection Records")},
    {"&Reboot for update host ip", QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot to Update the Host Address")},
    {"&Update host ip", QT_TRANSLATE_NOOP("CLogInfoDevice", "Host Address Updated")},
    {"&Register Status switch", QT_TRANSLATE_NOOP("CLogInfoDevice", "Registration State Changed")},
    // A disk's kind, what a log clearing took, a state saved.
    {"ReadWrite", QT_TRANSLATE_NOOP("CLogInfoDevice", "Read/Write")},
    {"ReadOnly", QT_TRANSLATE_NOOP("CLogInfoDevice", "Read Only")},
    {"Redundant", QT_TRANSLATE_NOOP("CLogInfoDevice", "Redundant")},
    {"All", QT_TRANSLATE_NOOP("CLogInfoDevice", "All")},
    {"Ok", QT_TRANSLATE_NOOP("CLogInfoDevice", "OK")},
};

// The stream a configuration save names after a colon ("Encode:Main").
const ConfigWord kStreams[] = {
    {"Main", QT_TRANSLATE_NOOP("CLogInfoDevice", "Main Stream")},
    {"Extra", QT_TRANSLATE_NOOP("CLogInfoDevice", "Extra Stream")},
    {"Sub", QT_TRANSLATE_NOOP("CLogInfoDevice", "Extra Stream")},
};

// Looks the word up under the translation context "CLogInfoDevice". This is the same context the
// QT_TRANSLATE_NOOP marks in these tables use, so the translations of the marked texts can be
// found.
QString displayOf(const ConfigWord* table, std::size_t n, const QString& word)
{
    return keyDisplayText("CLogInfoDevice", table, n, word);
}

// Bounds-checked lookup returning nullptr outside 0..N-1. The >= 0 test runs before the unsigned
// cast, so a negative index cannot wrap to a large one. Example: rowAt(kRecordEvents, 4) is
// nullptr because N is 4.
template <class T, std::size_t N>
const T* rowAt(const T (&table)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[index] : nullptr;
}

} // namespace

// Searches only kKeyWords. Configuration names and stream names have their own tables, used in
// case 2.
QString CLogInfoDevice::shownWord(const QString& text)
{
    return displayOf(kKeyWords, sizeof kKeyWords / sizeof kKeyWords[0], text);
}

// The widgets are created first and the connections are made last, so no slot runs while the tab
// is being built.
CLogInfoDevice::CLogInfoDevice(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);

    // The range row's begin and end edits and its search button are kept as members, because the
    // slots read them later.
    const RangeRow range = addRangeRow(grid, this, tr("Begin Time:"), tr("End Time:"), 1);
    m_begin = range.begin;
    m_end = range.end;
    m_search = range.search;

    m_typeCombo = new QComboBox(this);
    m_typeCombo->setFixedWidth(200);
    // "All" sits at index 0, so the combo index passed to queryDeviceLogInfo is 0 for every
    // category or the category's number.
    m_typeCombo->addItem(tr("All"));
    for (const char* name : kCategoryNames)
        m_typeCombo->addItem(tr(name));
    m_deviceCombo = new QComboBox(this);
    m_deviceCombo->setFixedWidth(200);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_typeCombo, 1, 1);
    grid->addWidget(new QLabel(tr("Device Name:"), this), 1, 2);
    grid->addWidget(m_deviceCombo, 1, 3);

    // The model starts empty. onDeviceLogInfoSearch appends rows, and clearLogInfo removes them.
    m_model = new QStandardItemModel(0, kColumns, this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Remark")});
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    const int widths[kColumns] = {40, 150, 100, 150, 300};
    setUpTable(m_table, widths, kColumns);
    // The table and the paging row each span 7 grid columns, under the two filter rows.
    grid->addWidget(m_table, 2, 0, 1, 7);

    // pagingRow creates the two buttons and stores them through the pointers. This must happen
    // before they are connected below.
    QHBoxLayout* paging = pagingRow(this, &m_previous, &m_next);
    grid->addLayout(paging, 3, 0, 1, 7);

    // Connected last: building the tab runs no slot.
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(m_search, &QToolButton::clicked, this, &CLogInfoDevice::onSearchDeviceLogInfo);
    // Records arrive here later, one per signal, after a query has returned.
    connect(logic, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    // Paging states arrive here from the bridge, and a local reset with device 0 arrives here from
    // the paging slots.
    connect(logic, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
    // Every change of criterion goes through applyCriteriaRule, which enables the paging buttons
    // only while the criteria equal those of the last search.
    connect(m_deviceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoDevice::onCurrenIndexDeviceName);
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoDevice::onCurrenIndexType);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedEnd);
    connect(m_begin, &QDateTimeEdit::dateTimeChanged, this, &CLogInfoDevice::onDateTimeChangedBegin);
    connect(m_previous, &QToolButton::clicked, this, &CLogInfoDevice::onSearchPreviousLogInfo);
    connect(m_next, &QToolButton::clicked, this, &CLogInfoDevice::onSearchNextLogInfo);
}

CLogInfoDevice::~CLogInfoDevice() = default;

void CLogInfoDevice::clearLogInfo()
{
    // When the model is already empty the count is 0 and nothing is removed. Row numbers restart
    // at 1 afterwards, because the No. column is the row index plus one.
    m_model->removeRows(0, m_model->rowCount());
}

// The four texts are member state read right after this call. They are reset first, so an unknown
// category or code leaves empty texts rather than those of the previous record.
void CLogInfoDevice::translateLogInfo(int subLogType, int status, const QString& info, const QString& object)
{
    m_typeText.clear();
    m_eventText.clear();
    m_remarkText.clear();
    // Only an account's entry names a user; the object of any other entry is
    // what it is about, and stands in its remark.
    m_userText = subLogType == 6 ? shownWord(object) : QString();
    // A device may send any category number, INT_MIN included.
    const char* const* category = subLogType >= 1 ? rowAt(kCategoryNames, subLogType - 1) : nullptr;
    // Category 0, a negative number or a number above 7 stops here with the type, event and remark
    // empty. The user text was already set above.
    if (!category)
        return;
    m_typeText = tr(*category);

    // A null row, meaning a status outside the category's table, leaves the event and remark empty
    // while the type is still shown.
    auto fromRow = [this](const EventRow* row, const QString& detail) {
        if (!row)
            return;
        m_eventText = tr(row->text);
        switch (row->remark) {
        case Remark::Bracketed:
            // Example: category 3, status 0, object "ReadOnly" gives "[Disk Setup] Read Only" in
            // English.
            m_remarkText = tr("[%1] %2").arg(m_eventText, shownWord(detail));
            break;
        case Remark::EventOnly:
            m_remarkText = m_eventText;
            break;
        }
    };

    // The detail of an entry that names its object: the object.
    const QString detail = subLogType != 6 && !object.isEmpty() ? object : info;
    // Only categories 1 to 7 get past the check above, so default receives no category number.
    switch (subLogType) {
    case 1: {
        // The two replacements test the info field, not the detail, so they apply even when an
        // object is present.
        QString shown = detail;
        if (status == 1 && info == QLatin1String("TimeChanged"))
            shown = tr("Check Time");
        else if (status == 4 && info == QLatin1String("ServerError"))
            shown = tr("Server Error");
        // Example: status 1 with info "TimeChanged" gives "[Time Changed] Check Time". Status 4
        // with info "ServerError" gives "[NTP] Server Error".
        fromRow(rowAt(kSystemEvents, status), shown);
        break;
    }
    case 2: {
        // Only status 0 is a save. Any other code leaves the type set and the event and remark
        // empty.
        if (status != 0)
            break;
        m_eventText = tr("Save Config");
        // "Encode:Main" comes as the object "Encode" and the detail ":Main".
        const bool stream = info.startsWith(QLatin1Char(':')) && !object.isEmpty();
        // Example: object "Encode" with info ":Main" gives "Encoding (Main Stream)". Info "NetNTP"
        // with no leading colon gives "NTP". The remark becomes "[Save Config] " followed by that
        // text.
        QString shown = displayOf(kConfigWords, sizeof kConfigWords / sizeof kConfigWords[0], stream ? object : info);
        if (stream)
            shown = tr("%1 (%2)", "a configuration and its stream")
                        .arg(shown, displayOf(kStreams, sizeof kStreams / sizeof kStreams[0], info.mid(1)));
        m_remarkText = tr("[%1] %2").arg(m_eventText, shown);
        break;
    }
    case 3:
        fromRow(rowAt(kStorageEvents, status), detail);
        break;
    case 4: {
        // status = action * 12 + kind; C++ division truncates toward zero.
        const int action = status / 12;
        // Example: status 15 gives action 1 and kind 3, so the remark is "[Event Stop] Motion
        // Detect, channel " followed by the info. Status -1 gives kind -1, which has no row, so
        // only the type is set.
        const int kind = status % 12;
        const AlarmKind* k = rowAt(kAlarmKinds, kind);
        if (!k)
            break;
        // An action past the table, such as status 40 giving action 3, still produces a remark,
        // with an empty bracket in front of the kind.
        const char* const* a = rowAt(kAlarmActions, action);
        const QString actionText = a ? tr(*a) : QString();
        // Kinds without a channel add the info only when it is non-empty. For example, status 9
        // with empty info gives "[Event Start] Network Down".
        m_eventText = tr(k->text);
        // The detail of the kinds with a channel is the channel's number.
        m_remarkText = k->withChannel ? tr("[%1] %2, channel %3").arg(actionText, m_eventText, info)
                                      : info.isEmpty() ? tr("[%1] %2").arg(actionText, m_eventText)
                                                      : tr("[%1] %2 %3").arg(actionText, m_eventText, info);
        break;
    }
    case 5: {
        // Only status 0 to 3 has a text. Any other code leaves the remark empty.
        const char* const* e = rowAt(kRecordEvents, status);
        if (!e)
            break;
        m_eventText = tr(*e);
        m_remarkText = tr("[Record] %1").arg(m_eventText);
        break;
    }
    case 6:
        // Example: status 0 with info "Userislocked!" gives "[Login] The user is locked!".
        fromRow(rowAt(kUserEvents, status), info);
        break;
    case 7:
        fromRow(rowAt(kFileEvents, status), detail);
        break;
    default:
        break;
    }
}

// Walks the core's device list from the first device while each fetch returns more than 0. It
// returns the ID of the first device whose name equals the given name, so with duplicate names the
// first device wins, and it returns -1 when none matches. The struct is zeroed before the first
// fetch and after each comparison, so every fetch starts from zeros.
int CLogInfoDevice::deviceIdNamed(const QString& name)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    for (int more = logic->getFirstDevice(&d, 1); more > 0; more = logic->getNextDevice(&d, 1)) {
        if (FixedText::read(d.Name) == name)
            return d.ID;
        std::memset(&d, 0, sizeof d);
    }
    return -1;
}

void CLogInfoDevice::sendQuery(int mode)
{
    // The current combo text is the device's name. Its ID, or -1 when no device has that name,
    // decides which answers onDeviceLogInfoSearch accepts.
    const QString name = m_deviceCombo->currentText();
    m_queriedDevice = deviceIdNamed(name);
    // The arguments are the name, 0, the category (0 for all), the range and the mode. The call
    // returns before any record arrives.
    CGlobalLogic::instance()->queryDeviceLogInfo(name, 0, m_typeCombo->currentIndex(), m_begin->dateTime(),
                                                 m_end->dateTime(), mode);
}

// Validates the range, then stores the criteria and sends the query for the first page.
void CLogInfoDevice::onSearchDeviceLogInfo()
{
    const QDateTime begin = m_begin->dateTime();
    const QDateTime end = m_end->dateTime();
    // Equal times are refused as well, because the range must be strictly ascending.
    if (begin >= end) {
        FancyMessageBox::showMessage(tr("The begin time is later than the end time."));
        return;
    }
    clearLogInfo();
    // These criteria are what applyCriteriaRule compares against, so that the paging state the
    // bridge sends for this search is shown only while they stay unchanged.
    m_rememberedBegin = begin;
    m_rememberedEnd = end;
    m_rememberedType = m_typeCombo->currentIndex();
    m_rememberedDevice = m_deviceCombo->currentIndex();
    if (m_deviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // Mode 0 asks for the first page. The paging state comes later through onSetBtnState.
    sendQuery(0);
}

void CLogInfoDevice::onSearchPreviousLogInfo()
{
    clearLogInfo();
    // Device 0 passes onSetBtnState's filter. Both buttons and their remembered states become
    // false until the bridge reports the paging state of the new page.
    onSetBtnState(0, 0, 0);
    if (m_deviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // Sends the current combo and range values with mode 1, the previous page.
    sendQuery(1);
}

void CLogInfoDevice::onSearchNextLogInfo()
{
    clearLogInfo();
    onSetBtnState(0, 0, 0);
    if (m_deviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    // Mode 2 asks for the next page with the current combo and range values.
    sendQuery(2);
}

// Appends one row per accepted record. A stored ID of 0 (nothing asked yet) or -1 (name not found)
// rejects every record, and so does a record from another device.
void CLogInfoDevice::onDeviceLogInfoSearch(Tamber_LogInfo log, int count)
{
    if (m_queriedDevice <= 0 || log.DeviceID != m_queriedDevice)
        return;
    // A count of 0 shows "No logs" and adds no row.
    if (count == 0) {
        FancyMessageBox::showMessage(tr("No logs"));
        return;
    }
    // The new row's index. The No. column shows r + 1, so numbering continues across records until
    // clearLogInfo empties the model.
    const int r = m_model->rowCount();
    m_model->insertRow(r);
    // An invalid date, such as month 0, leaves the time cell empty. Only the date is tested here,
    // not the time.
    const QDate date(log.Year, log.Month, log.Day);
    const QDateTime when(date, QTime(log.Hour, log.Minute, log.Second));
    // The record's DeviceName field is passed as the object. translateLogInfo fills the member
    // texts read by the setItem calls below.
    translateLogInfo(log.SubLogType, log.Status, FixedText::read(log.Info), FixedText::read(log.DeviceName));
    m_model->setItem(r, 0, centredItem(QString::number(r + 1)));
    m_model->setItem(r, 1, centredItem(date.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString()));
    m_model->setItem(r, 2, centredItem(m_userText));
    m_model->setItem(r, 3, centredItem(m_typeText));
    m_model->setItem(r, 4, centredItem(m_remarkText));
}

void CLogInfoDevice::setButtons(bool previous, bool next)
{
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

// Accepts a reset (device 0) or the state for the device last asked. Example: a state for device 5
// while device 3 was asked is ignored. The flags are remembered so that applyCriteriaRule can show
// them again.
void CLogInfoDevice::onSetBtnState(long device, int previous, int next)
{
    // The reset at Previous Page and Next Page comes with device 0.
    if (device != 0 && device != m_queriedDevice)
        return;
    m_rememberedPrevious = previous != 0;
    m_rememberedNext = next != 0;
    setButtons(m_rememberedPrevious, m_rememberedNext);
}

// All four values must equal the remembered ones. Example: moving the end time and then moving it
// back restores the remembered button states, while any other difference disables both buttons.
// The device is compared by combo index, not by ID.
void CLogInfoDevice::applyCriteriaRule(const QDateTime& begin, const QDateTime& end, int type, int device)
{
    if (begin == m_rememberedBegin && end == m_rememberedEnd && type == m_rememberedType &&
        device == m_rememberedDevice)
        setButtons(m_rememberedPrevious, m_rememberedNext);
    else
        setButtons(false, false);
}

// The new index comes from the signal, and the other three criteria are read from the widgets. The
// three slots below do the same for their own value.
void CLogInfoDevice::onCurrenIndexDeviceName(int index)
{
    applyCriteriaRule(m_begin->dateTime(), m_end->dateTime(), m_typeCombo->currentIndex(), index);
}

void CLogInfoDevice::onCurrenIndexType(int index)
{
    applyCriteriaRule(m_begin->dateTime(), m_end->dateTime(), index, m_deviceCombo->currentIndex());
}

void CLogInfoDevice::onDateTimeChangedEnd(const QDateTime& end)
{
    applyCriteriaRule(m_begin->dateTime(), end, m_typeCombo->currentIndex(), m_deviceCombo->currentIndex());
}

void CLogInfoDevice::onDateTimeChangedBegin(const QDateTime& begin)
{
    applyCriteriaRule(begin, m_end->dateTime(), m_typeCombo->currentIndex(), m_deviceCombo->currentIndex());
}
