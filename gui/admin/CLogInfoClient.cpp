/*
 * Shows the client's operation log as a table. Search checks the time range, clears the table and
 * asks CSqlLogManager for the first page; the previous and next buttons ask for the neighbouring
 * pages. The manager then sends one queryLogInfoResult per row, each appended as a table line, and
 * one getQueryLogInfoNumResult that enables the paging buttons. Kind codes are turned into text
 * through kOperateKinds, and remarks stored in English are turned into the current language
 * through the remark tables.
 */
#include "CLogInfoClient.h"

#include "app/CGlobalLogic.h"
#include "app/CSqlLogManager.h"
#include "app/ClientLogRemarks.h"
#include "app/KeyTexts.h"
#include "app/FixedText.h"
#include "LogPageParts.h"
#include "shell/FancyMessageBox.h"
#include "shell/CentredItem.h"

#include <QComboBox>
#include <QCoreApplication>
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

// Must match the seven header labels and the seven column widths set in the constructor.
constexpr int kColumns = 7;
// Kinds 1 to 18 are offered in the subtype combo; 19 to 24 are only shown.
constexpr int kOfferedKinds = 18;

// The entry at index i is the text for kind code i + 1.
const char* const kOperateKinds[] = {
    QT_TRANSLATE_NOOP("CLogInfoClient", "Login"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Logout"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Preview"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Preview"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Playback"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Playback"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Download Record"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Open Sound"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Close Sound"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Start Talk"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Stop Talk"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "PTZ Control"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Change Video Color"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Save View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Remove View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Call View"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Save Tour Node"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Remove Tour Node"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Call Tour"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Set Device Time"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Record Disk Full"),
    QT_TRANSLATE_NOOP("CLogInfoClient", "Cannot Overwrite"),
};
constexpr int kKinds = static_cast<int>(sizeof kOperateKinds / sizeof kOperateKinds[0]);
// Ties the last three entries to CGlobalLogic's numbers for those kinds, so a kind added out of
// place, or one missing, stops the build.
static_assert(CGlobalLogic::kClockSetLog == 22 && CGlobalLogic::kRecordDiskFullLog == 23
                  && CGlobalLogic::kCannotOverwriteLog == 24 && kKinds == CGlobalLogic::kCannotOverwriteLog,
              "the kinds of row in the order of their numbers");

// The remarks the program writes into the log, in English (CGlobalLogic),
// with their display texts: the stored words are keys that logs written
// before stay matched by, shown in the language of the moment whatever the
// language of the run that wrote them.
const KeyText kRemarks[] = {
    {"Stream Type:Main Stream", QT_TRANSLATE_NOOP("CLogInfoClient", "Stream type: main stream")},
    {"Stream Type:Sub Stream", QT_TRANSLATE_NOOP("CLogInfoClient", "Stream type: sub stream")},
    {"Local Playback", QT_TRANSLATE_NOOP("CLogInfoClient", "Local Playback")},
    {"Device Playback", QT_TRANSLATE_NOOP("CLogInfoClient", "Device Playback")},
    {"Unknow", QT_TRANSLATE_NOOP("CLogInfoClient", "Unknown")},
    // The kind of a recording that started or ended.
    {"Manual", QT_TRANSLATE_NOOP("CLogInfoClient", "Manual")},
    {"Regular", QT_TRANSLATE_NOOP("CLogInfoClient", "Regular")},
    // A recording that ended because the record disks took no more.
    {"Manual, disk full", QT_TRANSLATE_NOOP("CLogInfoClient", "Manual, record disk full")},
    {"Regular, disk full", QT_TRANSLATE_NOOP("CLogInfoClient", "Regular, record disk full")},
    {"Manual, no record disk", QT_TRANSLATE_NOOP("CLogInfoClient", "Manual, no record disk")},
    {"Regular, no record disk", QT_TRANSLATE_NOOP("CLogInfoClient", "Regular, no record disk")},
    // A device's clock set by its login (one set by hand has no remark).
    {"At Login", QT_TRANSLATE_NOOP("CLogInfoClient", "Set at login")},
};
// Remarks with a value: the stored text is the key form with its value in
// place of %1, shown in its display form.
const KeyText kRemarkForms[] = {
    {"View Name : %1", QT_TRANSLATE_NOOP("CLogInfoClient", "View name: %1")},
    {ClientLogRemarks::kDownloadFolderFailed, ClientLogRemarks::kDownloadFolderFailed},
    {ClientLogRemarks::kDownloadNotSupported, ClientLogRemarks::kDownloadNotSupported},
    {ClientLogRemarks::kDownloadChannelBusy, ClientLogRemarks::kDownloadChannelBusy},
    {ClientLogRemarks::kDownloadStalled, ClientLogRemarks::kDownloadStalled},
    {ClientLogRemarks::kDownloadFailed, ClientLogRemarks::kDownloadFailed},
};

} // namespace

CLogInfoClient::CLogInfoClient(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);

    const RangeRow range = addRangeRow(grid, this, tr("Begin Time:"), tr("End Time:"), 2);
    m_begin = range.begin;
    m_end = range.end;
    m_search = range.search;

    m_typeCombo = new QComboBox(this);
    m_typeCombo->setFixedWidth(130);
    m_subTypeCombo = new QComboBox(this);
    m_subTypeCombo->setFixedWidth(165);
    grid->addWidget(new QLabel(tr("Type:"), this), 1, 0);
    grid->addWidget(m_typeCombo, 1, 1);
    grid->addWidget(m_subTypeCombo, 1, 2);

    m_model = new QStandardItemModel(0, kColumns, this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Time"), tr("User Name"), tr("Type"), tr("Device"), tr("Channel"), tr("Remark")});
    m_table = new QTableView(this);
    m_table->setModel(m_model);
    const int widths[kColumns] = {40, 150, 100, 150, 150, 150, 100};
    setUpTable(m_table, widths, kColumns);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // The table and the paging row span all seven grid columns.
    grid->addWidget(m_table, 3, 0, 1, 7);

    QHBoxLayout* paging = pagingRow(this, &m_previous, &m_next);
    grid->addLayout(paging, 4, 0, 1, 7);

    CSqlLogManager* log = CSqlLogManager::instance();
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLogInfoClient::onChangeTypeItem);
    connect(log, &CSqlLogManager::queryLogInfoResult, this, &CLogInfoClient::onQueryLogInfoResult);
    connect(m_search, &QToolButton::clicked, this, &CLogInfoClient::onSearchLogInfo);
    connect(m_previous, &QToolButton::clicked, this, &CLogInfoClient::onSearchPreviousLogInfo);
    connect(m_next, &QToolButton::clicked, this, &CLogInfoClient::onSearchNextLogInfo);
    connect(log, &CSqlLogManager::getQueryLogInfoNumResult, this, &CLogInfoClient::ongetQueryLogInfoNumResult);

    // The first item added to an empty combo makes it emit currentIndexChanged(0), which fills the
    // subtype combo through the connection made above. setCurrentIndex(0) then changes nothing.
    m_typeCombo->addItem(tr("Operation Log"));
    m_typeCombo->setCurrentIndex(0);
}

CLogInfoClient::~CLogInfoClient() = default;

// Codes outside 1..kKinds give an empty string; for example, 22 gives "Set Device Time" in the
// current language.
QString CLogInfoClient::operateText(int subType)
{
    if (subType < 1 || subType > kKinds)
        return QString();
    return QCoreApplication::translate("CLogInfoClient", kOperateKinds[subType - 1]);
}

// An exact match in kRemarks comes first. After that, each form is split around %1 into a prefix
// and a suffix. "View Name : Lobby" matches with prefix "View Name : " and an empty suffix, giving
// "View name: Lobby". The length check stops the prefix and suffix from overlapping in a stored
// text too short to hold both.
QString CLogInfoClient::remarkText(const QString& stored)
{
    if (const KeyText* remark = findKeyText(kRemarks, stored))
        return QCoreApplication::translate("CLogInfoClient", remark->display);
    for (const KeyText& form : kRemarkForms) {
        const QString key = QLatin1String(form.key);
        const int at = key.indexOf(QLatin1String("%1"));
        const QString before = key.left(at);
        const QString after = key.mid(at + 2);
        if (stored.size() >= before.size() + after.size() && stored.startsWith(before) && stored.endsWith(after))
            return QCoreApplication::translate("CLogInfoClient", form.display)
                .arg(stored.mid(before.size(), stored.size() - before.size() - after.size()));
    }
    return stored;
}

// Only the first type, the operation log, has subtypes. Item i carries code i, with "All" as 0,
// and kinds above kOfferedKinds are never offered.
void CLogInfoClient::onChangeTypeItem(int index)
{
    if (index != 0)
        return;
    m_subTypeCombo->clear();
    m_subTypeCombo->addItem(tr("All"), 0);
    for (int code = 1; code <= kOfferedKinds; ++code)
        m_subTypeCombo->addItem(operateText(code), code);
}

// The subtype's index is sent as its code, which holds because onChangeTypeItem adds code i at
// index i.
void CLogInfoClient::query(int direction)
{
    CSqlLogManager::instance()->queryLogInfo(kPageSize, m_begin->dateTime(), m_end->dateTime(),
                                             m_typeCombo->currentIndex(), m_subTypeCombo->currentIndex(),
                                             direction);
}

// Begin must be strictly earlier than end. The table is cleared first because each result row is
// appended.
void CLogInfoClient::onSearchLogInfo()
{
    if (m_begin->dateTime() >= m_end->dateTime()) {
        FancyMessageBox::showMessage(tr("The begin time is later than the end time."));
        return;
    }
    onClearLogInfo();
    query(CSqlLogManager::FirstPage);
}

void CLogInfoClient::onClearLogInfo()
{
    m_model->removeRows(0, m_model->rowCount());
}

void CLogInfoClient::onSearchPreviousLogInfo()
{
    onClearLogInfo();
    query(CSqlLogManager::PreviousPage);
}

void CLogInfoClient::onSearchNextLogInfo()
{
    onClearLogInfo();
    query(CSqlLogManager::NextPage);
}

// The No. column counts from 1 on each page. Every row shows the user logged in now, not a user
// read from the log row.
void CLogInfoClient::onQueryLogInfoResult(Tamber_LogInfo log)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const int r = m_model->rowCount();
    m_model->insertRow(r);
    m_model->setItem(r, 0, centredItem(QString::number(r + 1)));
    m_model->setItem(r, 1, centredItem(CSqlLogManager::logTime(log).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    logic->getLoginedUser(&user);
    const QString userName = FixedText::read(user.Name);
    std::memset(&user, 0, sizeof user); // holds the password in clear
    m_model->setItem(r, 2, centredItem(userName));
    m_model->setItem(r, 3, centredItem(operateText(log.SubLogType)));
    // Rows without a device (id 0 or less) leave the device column empty. A lookup result above 0
    // means the device is still listed.
    if (log.DeviceID > 0) {
        Tamber_DeviceInfo d;
        std::memset(&d, 0, sizeof d);
        const int result = logic->getDeviceInfo(log.DeviceID, &d);
        // A device no longer in the list (removed, perhaps added again under
        // a new id) is named as the row noted it.
        const QString noted = FixedText::read(log.DeviceName);
        m_model->setItem(r, 4, centredItem(result > 0         ? FixedText::read(d.Name)
                                           : !noted.isEmpty() ? noted
                                                              : CGlobalLogic::errorText(result)));
    }
    // Channels are stored from 0 and shown from 1. Widening to qint64 keeps the + 1 from
    // overflowing when the channel is INT_MAX.
    if (log.ChannelID >= 0)
        m_model->setItem(r, 5, centredItem(QString::number(qint64(log.ChannelID) + 1)));
    // Reads at most 64 characters of the stored remark.
    m_model->setItem(r, 6, centredItem(remarkText(FixedText::read(log.Info, 64))));
}

// With "All" subtypes, a page counts as full when its ids run without gaps: first id 100, last id
// 227 and 128 rows give a span of 127 = count - 1, so next is enabled. A later page whose span is
// larger than count - 1 enables neither button. For a single subtype, only a page of exactly
// kPageSize rows enables next. "No logs" is shown, but the buttons are still set.
void CLogInfoClient::ongetQueryLogInfoNumResult(int page, int count, int firstId, int lastId)
{
    if (count == 0)
        FancyMessageBox::showMessage(tr("No logs"));
    bool previous = false;
    bool next = false;
    if (m_subTypeCombo->currentIndex() == 0) {
        const int span = lastId - firstId;
        const bool full = span == count - 1;
        if (page == 0) {
            next = full;
        } else if (page > 0 && span <= count - 1) {
            previous = true;
            next = full;
        }
    } else {
        if (page == 0) {
            next = count == kPageSize;
        } else if (page > 0 && count <= kPageSize) {
            previous = true;
            next = count == kPageSize;
        }
    }
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}
