#include "CLogInfoDevice.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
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

constexpr int kColumns = 5;

const char* const kCategoryNames[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SystemManager"),   QT_TRANSLATE_NOOP("CLogInfoDevice", "ConfigOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageManager"),  QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmEvent"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecordOperation"), QT_TRANSLATE_NOOP("CLogInfoDevice", "UserManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "FileAccess"),
};

// How a category's event forms its remark.
enum class Remark { Bracketed, EventOnly, Empty };

struct EventRow {
    const char* text;
    Remark remark;
};

const EventRow kSystemEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), Remark::EventOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), Remark::Empty},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Update"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat Server"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State"), Remark::Bracketed},
};

const EventRow kStorageEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Driver"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Over"), Remark::EventOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error"), Remark::Bracketed},
};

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

const EventRow kFileEvents[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search"), Remark::Bracketed},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access"), Remark::Bracketed},
};

const char* const kRecordEvents[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Timing Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknow"),
};

const char* const kAlarmActions[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch"),
};

struct AlarmKind {
    const char* text;
    bool withChannel;
};

const AlarmKind kAlarmKinds[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Net"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Manual"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"), true},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Net Abort"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Not Exist"), false},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"), false},
};

// The configuration words a "Save Config" entry names, with their display
// texts (in English mostly the word itself; every language has its words).
struct ConfigWord {
    const char* word;
    const char* display;
};

const ConfigWord kConfigWords[] = {
    {"NetCommon", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetCommon")},
    {"NetDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDNS")},
    {"MotionDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "MotionDetect")},
    {"Record", QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")},
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Play Back")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"NetDHCP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDHCP")},
    {"General", QT_TRANSLATE_NOOP("CLogInfoDevice", "General")},
    {"Location", QT_TRANSLATE_NOOP("CLogInfoDevice", "Location")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Out")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"EncodeStaticParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParam")},
    {"EncodeStaticParamV2", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParamV2")},
    {"Encode", QT_TRANSLATE_NOOP("CLogInfoDevice", "Encode")},
    {"NetDDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDDNS")},
    {"NetEmail", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetEmail")},
    {"NetNTP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetNTP")},
    {"NetPPPoE", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetPPPoE")},
    {"Wifi", QT_TRANSLATE_NOOP("CLogInfoDevice", "Wifi")},
    {"Nat", QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat")},
    {"RS485", QT_TRANSLATE_NOOP("CLogInfoDevice", "RS485")},
    {"Param", QT_TRANSLATE_NOOP("CLogInfoDevice", "Param")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Driver")},
    {"StorageNotExist", QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageNotExist")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetIP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space")},
    {"Snapshot", QT_TRANSLATE_NOOP("CLogInfoDevice", "Snapshot")},
    {"RemoteDeviceV3", QT_TRANSLATE_NOOP("CLogInfoDevice", "RemoteDeviceV3")},
    {"Analyze", QT_TRANSLATE_NOOP("CLogInfoDevice", "Analyze")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"Net3G", QT_TRANSLATE_NOOP("CLogInfoDevice", "Net3G")},
    {"AlarmServer", QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmServer")},
    {"DecodeParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "DecodeParam")},
    {"Correspondent", QT_TRANSLATE_NOOP("CLogInfoDevice", "Correspondent")},
    {"NetAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAlarm")},
    {"PTZAlarmProtocol", QT_TRANSLATE_NOOP("CLogInfoDevice", "PTZAlarmProtocol")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "AccountManual")},
    {"ExUserMap", QT_TRANSLATE_NOOP("CLogInfoDevice", "ExUserMap")},
    {"Guide", QT_TRANSLATE_NOOP("CLogInfoDevice", "Guide")},
    {"TimeZone", QT_TRANSLATE_NOOP("CLogInfoDevice", "TimeZone")},
    {"VideoOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "VideoOut")},
    {"CarPlate", QT_TRANSLATE_NOOP("CLogInfoDevice", "CarPlate")},
    {"ParameterEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParameterEx")},
    {"NetAbort", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAbort")},
    {"ParamEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParamEx")},
    {"FtpAutoUpload", QT_TRANSLATE_NOOP("CLogInfoDevice", "FtpAutoUpload")},
    {"TranCommData", QT_TRANSLATE_NOOP("CLogInfoDevice", "TranCommData")},
};
static_assert(sizeof kConfigWords / sizeof kConfigWords[0] == 52, "52 configuration words");

// The key words the device's entries leave in the detail and in the user
// column (the core library's names for results, searches and accesses):
// shown as they are in English, in words in every other language.
const char* const kKeyWords[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "TimeChanged"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecoverTime"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "ServerError"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "UpdateFailed"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Abnormal"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "DiskOver"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "DiskChanged"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageDeviceError"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "AccountManual"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Userislocked!"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Ipaddressintheblacklist!"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Userhaslanded!"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "LogOut"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "ReadFileFailed"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "IWriteFileFailed"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "DeleteFileFailed"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Backup"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "PlayBack"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Download"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SearchAll"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SearchAlarm"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SearchHand"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SearchDetect"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "&Reboot for update host ip"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "&Update host ip"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "&Register Status switch"),
};

template <class T, std::size_t N>
const T* rowAt(const T (&table)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[index] : nullptr;
}

} // namespace

QString CLogInfoDevice::shownWord(const QString& text)
{
    for (const char* word : kKeyWords) {
        if (text == QLatin1String(word))
            return tr(word);
    }
    return text;
}

CLogInfoDevice::CLogInfoDevice(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);

    const RangeRow range = addRangeRow(grid, this, tr("Begin Time:"), tr("End Time:"), 1);
    m_begin = range.begin;
    m_end = range.end;
    m_search = range.search;

    m_typeCombo = new QComboBox(this);
    m_typeCombo->setFixedWidth(200);
    m_typeCombo->addItem(tr("All"));
    for (const char* name : kCategoryNames)
        m_typeCombo->addItem(tr(name));
    m_deviceCombo = new QComboBox(this);
    m_deviceCombo->setFixedWidth(200);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_typeCombo, 1, 1);
    grid->addWidget(new QLabel(tr("Device Name:"), this), 1, 2);
    grid->addWidget(m_deviceCombo, 1, 3);

    m_model = new QStandardItemModel(0, kColumns, this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Remark")});
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    const int widths[kColumns] = {40, 150, 100, 150, 300};
    setUpTable(m_table, widths, kColumns);
    grid->addWidget(m_table, 2, 0, 1, 7);

    QHBoxLayout* paging = pagingRow(this, &m_previous, &m_next);
    grid->addLayout(paging, 3, 0, 1, 7);

    // Connected last: building the tab runs no slot.
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(m_search, &QToolButton::clicked, this, &CLogInfoDevice::onSearchDeviceLogInfo);
    connect(logic, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    connect(logic, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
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
    m_model->removeRows(0, m_model->rowCount());
}

void CLogInfoDevice::translateLogInfo(int subLogType, int status, const QString& info)
{
    m_typeText.clear();
    m_eventText.clear();
    m_remarkText.clear();
    // A device may send any category number, INT_MIN included.
    const char* const* category = subLogType >= 1 ? rowAt(kCategoryNames, subLogType - 1) : nullptr;
    if (!category)
        return;
    m_typeText = tr(*category);

    auto fromRow = [this](const EventRow* row, const QString& detail) {
        if (!row)
            return;
        m_eventText = tr(row->text);
        switch (row->remark) {
        case Remark::Bracketed:
            m_remarkText = tr("[%1]%2").arg(m_eventText, shownWord(detail));
            break;
        case Remark::EventOnly:
            m_remarkText = m_eventText;
            break;
        case Remark::Empty:
            break;
        }
    };

    switch (subLogType) {
    case 1: {
        QString detail = info;
        if (status == 1 && info == QLatin1String("TimeChanged"))
            detail = tr("Check Time");
        else if (status == 4 && info == QLatin1String("ServerError"))
            detail = tr("Server Error");
        fromRow(rowAt(kSystemEvents, status), detail);
        break;
    }
    case 2: {
        if (status != 0)
            break;
        m_eventText = tr("Save Config");
        QString shown = info;
        for (const ConfigWord& w : kConfigWords) {
            if (info == QLatin1String(w.word)) {
                shown = tr(w.display ? w.display : w.word);
                break;
            }
        }
        m_remarkText = tr("[%1]%2").arg(m_eventText, shown);
        break;
    }
    case 3:
        fromRow(rowAt(kStorageEvents, status), info);
        break;
    case 4: {
        // status = action * 12 + kind; C++ division truncates toward zero.
        const int action = status / 12;
        const int kind = status % 12;
        const AlarmKind* k = rowAt(kAlarmKinds, kind);
        if (!k)
            break;
        const char* const* a = rowAt(kAlarmActions, action);
        const QString actionText = a ? tr(*a) : QString();
        m_eventText = tr(k->text);
        // The detail of the kinds with a channel is the channel's number.
        m_remarkText = k->withChannel ? tr("[%1]%2%3 Channel").arg(actionText, m_eventText, info)
                                      : tr("[%1]%2%3").arg(actionText, m_eventText, info);
        break;
    }
    case 5: {
        const char* const* e = rowAt(kRecordEvents, status);
        if (!e)
            break;
        m_eventText = tr(*e);
        m_remarkText = tr("[Record]%1").arg(m_eventText);
        break;
    }
    case 6:
        fromRow(rowAt(kUserEvents, status), info);
        break;
    case 7:
        fromRow(rowAt(kFileEvents, status), info);
        break;
    default:
        break;
    }
}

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
    const QString name = m_deviceCombo->currentText();
    m_queriedDevice = deviceIdNamed(name);
    CGlobalLogic::instance()->queryDeviceLogInfo(name, 0, m_typeCombo->currentIndex(), m_begin->dateTime(),
                                                 m_end->dateTime(), mode);
}

void CLogInfoDevice::onSearchDeviceLogInfo()
{
    const QDateTime begin = m_begin->dateTime();
    const QDateTime end = m_end->dateTime();
    if (begin >= end) {
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
        return;
    }
    clearLogInfo();
    m_rememberedBegin = begin;
    m_rememberedEnd = end;
    m_rememberedType = m_typeCombo->currentIndex();
    m_rememberedDevice = m_deviceCombo->currentIndex();
    if (m_deviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
    sendQuery(0);
}

void CLogInfoDevice::onSearchPreviousLogInfo()
{
    clearLogInfo();
    onSetBtnState(0, 0, 0);
    if (m_deviceCombo->count() == 0) {
        FancyMessageBox::showMessage(tr("There is no device!"));
        return;
    }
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
    sendQuery(2);
}

void CLogInfoDevice::onDeviceLogInfoSearch(Tamber_LogInfo log, int count)
{
    if (m_queriedDevice <= 0 || log.DeviceID != m_queriedDevice)
        return;
    if (count == 0) {
        FancyMessageBox::showMessage(tr("No logs"));
        return;
    }
    const int r = m_model->rowCount();
    m_model->insertRow(r);
    const QDate date(log.Year, log.Month, log.Day);
    const QDateTime when(date, QTime(log.Hour, log.Minute, log.Second));
    translateLogInfo(log.SubLogType, log.Status, FixedText::read(log.Info));
    m_model->setItem(r, 0, centredItem(QString::number(r + 1)));
    m_model->setItem(r, 1, centredItem(date.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString()));
    m_model->setItem(r, 2, centredItem(shownWord(FixedText::read(log.DeviceName))));
    m_model->setItem(r, 3, centredItem(m_typeText));
    m_model->setItem(r, 4, centredItem(m_remarkText));
}

void CLogInfoDevice::setButtons(bool previous, bool next)
{
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

void CLogInfoDevice::onSetBtnState(long device, int previous, int next)
{
    // The reset at Previous Page and Next Page comes with device 0.
    if (device != 0 && device != m_queriedDevice)
        return;
    m_rememberedPrevious = previous != 0;
    m_rememberedNext = next != 0;
    setButtons(m_rememberedPrevious, m_rememberedNext);
}

void CLogInfoDevice::applyCriteriaRule(const QDateTime& begin, const QDateTime& end, int type, int device)
{
    if (begin == m_rememberedBegin && end == m_rememberedEnd && type == m_rememberedType &&
        device == m_rememberedDevice)
        setButtons(m_rememberedPrevious, m_rememberedNext);
    else
        setButtons(false, false);
}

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
