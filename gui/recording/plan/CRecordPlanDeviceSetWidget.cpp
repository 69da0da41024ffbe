/*
 * Edits the record plan's channel table, one row per plan channel, each either empty or bound to
 * one device channel, held in a QStandardItemModel whose column 0 carries a tick box and a
 * "<device>_<channel>" tag. On the first show the stored plan is read through m_calls and laid out
 * by fillPlanDevices. After that the model is the only state: the device tree's add signal, the
 * Remove button and the row menu change it, and Save writes it back row by row through m_calls.
 * m_currentRow, set by clicks and by the view's own row signal, picks the row that add and the
 * menu command act on. Device details come from CGlobalLogic lookups by device ID at each step, so
 * a device that no longer exists shows as missing on load and is saved as an empty row.
 */
#include "CRecordPlanDeviceSetWidget.h"

#include "CRecordPlanDeviceSetTableView.h"
#include "shell/CentredItem.h"
#include "app/CGlobalLogic.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QToolButton>

#include <cstring>
#include <vector>

namespace {

constexpr int kPlanDeviceTree = 8;

QString fromLocal(const char* text, size_t room)
{
    // Stops at the first NUL or after room bytes, whichever comes first, so a field filled to its
    // end with no terminator is still read within bounds.
    return QString::fromLocal8Bit(text, int(strnlen(text, room)));
}

// Copies text in the local 8-bit code page into a field of `room` bytes:
// at most room - 1 bytes and the NUL, cut before a character that would not
// fit whole.
template <size_t N> void copyBounded(char (&field)[N], const QString& text)
{
    // Zero-filling first leaves the terminator and any unused tail as NUL.
    std::memset(field, 0, N);
    QByteArray bytes;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is converted as one unit, so a character outside the BMP is either
        // copied whole or not at all.
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = text.mid(i, len).toLocal8Bit();
        // Stops at the first character that would pass N - 1 bytes; e.g. with N = 4 and a code
        // page where "é" is two bytes, "aéb" keeps "aé" (3 bytes) and drops "b".
        if (bytes.size() + piece.size() > int(N) - 1)
            break;
        bytes += piece;
        i += len;
    }
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

// Reads the source up to its first NUL or its M bytes, writes at most N - 1 bytes and zero-fills
// the rest, so the target always ends in NUL even when the source is longer.
template <size_t N, size_t M> void copyField(char (&to)[N], const char (&from)[M])
{
    std::memset(to, 0, N);
    const size_t len = strnlen(from, M);
    std::memcpy(to, from, len < N - 1 ? len : N - 1);
}

} // namespace

CRecordPlanDeviceSetWidget::CRecordPlanDeviceSetWidget(QWidget* parent)
    : CRecordPlanDeviceSetWidget(parent, RecordPlanCalls())
{
}

CRecordPlanDeviceSetWidget::CRecordPlanDeviceSetWidget(QWidget* parent, RecordPlanCalls calls)
    : QWidget(parent)
    , m_calls(std::move(calls))
{
    // The tree sits on the left across both grid rows; the table and the button row share the
    // right column.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);

    m_tree = new CDeviceTreeWidget(this, kPlanDeviceTree);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tree->setFixedWidth(220);
    grid->addWidget(m_tree, 0, 0, 2, 1);

    m_view = new CRecordPlanDeviceSetTableView(this);
    m_view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    grid->addWidget(m_view, 0, 1);
    // Six columns: tick and tag, plan channel, device name, channel, MAC and cloud ID; the column
    // indexes used in setConfiguredRow and onBtnSave follow this order.
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels({QString(), tr("Plan Channel No."), tr("Device Name"), tr("Channel"),
                                        tr("MAC"), tr("Cloud ID")});
    m_view->setModel(m_model);
    m_view->setColumnWidth(0, 30);
    for (int c = 1; c < 6; ++c)
        m_view->setColumnWidth(c, 120);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QHBoxLayout;
    // Expanding fillers on both sides keep the two fixed-size buttons centred.
    auto filler = [this] {
        auto* w = new QWidget(this);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        w->setFixedHeight(30);
        return w;
    };
    auto* remove = new QToolButton(this);
    remove->setText(tr("Remove"));
    remove->setObjectName(QStringLiteral("toolButtonRemove"));
    remove->setFixedSize(90, 30);
    auto* save = new QToolButton(this);
    save->setText(tr("Save"));
    save->setObjectName(QStringLiteral("toolButtonSave"));
    save->setFixedSize(90, 30);
    buttons->addWidget(filler());
    buttons->addWidget(remove);
    buttons->addWidget(save);
    buttons->addWidget(filler());
    grid->addLayout(buttons, 1, 1);

    // The tree's add request fills the current row; see onAddDeviceToRecordPlan.
    connect(m_tree, &CDeviceTreeWidget::addDeviceToRecordPlan, this,
            &CRecordPlanDeviceSetWidget::onAddDeviceToRecordPlan);
    connect(remove, &QToolButton::clicked, this, &CRecordPlanDeviceSetWidget::onBtnRemove);
    connect(save, &QToolButton::clicked, this, &CRecordPlanDeviceSetWidget::onBtnSave);
    // A click and the view's own row signal both update m_currentRow, which add and the row-menu
    // command read.
    connect(m_view, &QTableView::clicked, this, &CRecordPlanDeviceSetWidget::onClickedDeviceSetTable);
    connect(m_view, &CRecordPlanDeviceSetTableView::rightClickedTable, this,
            &CRecordPlanDeviceSetWidget::onRightClickedDeviceSetTable);
    connect(m_view, &CRecordPlanDeviceSetTableView::setCurrentTableRow, this,
            &CRecordPlanDeviceSetWidget::onSetCurrentTableRow);
}

CRecordPlanDeviceSetWidget::~CRecordPlanDeviceSetWidget() = default;

void CRecordPlanDeviceSetWidget::showEvent(QShowEvent* event)
{
    // Reading only once keeps unsaved edits when the widget is hidden and shown again.
    if (m_firstShow) {
        // A zeroed buffer of kChannels records for readAllDevices to fill; its return value is how
        // many leading records are valid, and fillPlanDevices reads no further.
        std::vector<RecordPlanDeviceInfo> records(RecordPlanCalls::kChannels);
        std::memset(records.data(), 0, records.size() * sizeof(RecordPlanDeviceInfo));
        const int count = m_calls.readAllDevices(records.data());
        fillPlanDevices(records.data(), count);
        m_firstShow = false;
    }
    QWidget::showEvent(event);
}

// Parses "<device>_<channel>": "12_3" gives 12, 3 and true; a tag with no '_' gives -1, -1 and
// false, as does the empty-row tag "-1_-1". Text that is not a number parses as 0, so "a_b" gives
// 0, 0 and true.
bool CRecordPlanDeviceSetWidget::splitTag(const QString& tag, long* deviceId, int* channel)
{
    const QStringList parts = tag.split(QLatin1Char('_'));
    *deviceId = parts.value(0).toLong();
    *channel = parts.value(1).toInt();
    if (parts.size() < 2) {
        *deviceId = -1;
        *channel = -1;
    }
    return *deviceId != -1 && *channel != -1;
}

void CRecordPlanDeviceSetWidget::setUnconfiguredRow(int row)
{
    // The tag "-1_-1" marks the row as empty for splitTag, checkPlanDevice and onBtnSave.
    auto* check = centredItem(QString());
    check->setCheckable(true);
    check->setData(QStringLiteral("-1_-1"), TagRole);
    // The tick of the item being replaced is carried over, so refilling or clearing a row keeps a
    // tick set for Remove.
    if (QStandardItem* old = m_model->item(row, 0))
        check->setCheckState(old->checkState());
    m_model->setItem(row, 0, check);
    m_model->setItem(row, 1, centredItem(tr("Plan Channel %1").arg(row + 1)));
    m_model->setItem(row, 2, centredItem(tr("Not Configured")));
    for (int c = 3; c < 6; ++c)
        m_model->setItem(row, c, centredItem(QString()));
}

void CRecordPlanDeviceSetWidget::setConfiguredRow(int row, long deviceId, int channel, const QString& deviceName,
                                                  const QString& channelText, const QString& channelName,
                                                  const QString& mac, const QString& cloudId)
{
    auto* check = centredItem(QString());
    check->setCheckable(true);
    // The tag is the row's only record of device and channel; Save and the duplicate check read
    // it, not the visible text.
    check->setData(QStringLiteral("%1_%2").arg(deviceId).arg(channel), TagRole);
    if (QStandardItem* old = m_model->item(row, 0))
        check->setCheckState(old->checkState());
    m_model->setItem(row, 0, check);
    m_model->setItem(row, 1, centredItem(tr("Plan Channel %1").arg(row + 1)));
    m_model->setItem(row, 2, centredItem(deviceName));
    auto* channelCell = centredItem(channelText);
    // The full channel name is kept beside the display text so Save can store it even when the
    // text shows only "Channel N".
    channelCell->setData(channelName, ChannelNameRole);
    m_model->setItem(row, 3, channelCell);
    m_model->setItem(row, 4, centredItem(mac));
    m_model->setItem(row, 5, centredItem(cloudId));
}

// Rebuilds all kChannels rows from records sorted by ascending ID, ID being the 1-based plan
// channel. One index k advances through the records as rows advance: with records of IDs 1 and 3,
// row 0 takes record 1, row 1 sees ID 3 and stays empty, row 2 takes record 3. Rows with no
// matching record become unconfigured.
void CRecordPlanDeviceSetWidget::fillPlanDevices(const RecordPlanDeviceInfo* records, int count)
{
    m_model->removeRows(0, m_model->rowCount());
    int k = 0;
    for (int row = 0; row < RecordPlanCalls::kChannels; ++row) {
        m_model->insertRow(row);
        if (k < count && records[k].ID == row + 1) {
            const RecordPlanDeviceInfo& r = records[k];
            Tamber_DeviceInfo device{};
            // Type 2 is the fallback when the lookup fails, so a missing device gets the plain
            // "Channel N" text.
            device.DeviceType = 2;
            const bool found = CGlobalLogic::instance()->getDeviceInfo(r.DeviceID, &device) == 1;
            if (!found)
                device.DeviceType = 2;
            QString name = fromLocal(r.Name, sizeof r.Name);
            if (!found)
                name = tr("%1 does not exist").arg(name);
            const QString channelName = fromLocal(r.ChannelName, sizeof r.ChannelName);
            // Any type other than 2 shows the channel name after the 1-based number, e.g. "Channel
            // 4: Gate" for RecordChannel 3; type 2 shows "Channel 4" only.
            const QString channelText = device.DeviceType != 2
                                            ? tr("Channel %1: %2").arg(r.RecordChannel + 1).arg(channelName)
                                            : tr("Channel %1").arg(r.RecordChannel + 1);
            setConfiguredRow(row, r.DeviceID, r.RecordChannel, name, channelText, channelName,
                             fromLocal(r.MAC, sizeof r.MAC), fromLocal(r.CloudID, sizeof r.CloudID));
            ++k;
        } else {
            setUnconfiguredRow(row);
        }
    }
}

// Returns -1 when any row's tag already names this device channel, else 1; every row is checked,
// including the one about to be overwritten.
int CRecordPlanDeviceSetWidget::checkPlanDevice(long deviceId, int channel) const
{
    const QString tag = QStringLiteral("%1_%2").arg(deviceId).arg(channel);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row, 0);
        if (item && item->data(TagRole).toString() == tag)
            return -1;
    }
    return 1;
}

// Fills m_currentRow after checks in this order: the device is known, its login handle is
// positive, a row in range is selected, the channel is not in the plan yet, and, if the row holds
// a device that still exists, the user confirms. Any failed step leaves the row unchanged.
void CRecordPlanDeviceSetWidget::onAddDeviceToRecordPlan(long deviceId, int channel, QString channelName)
{
    Tamber_DeviceInfo device{};
    if (CGlobalLogic::instance()->getDeviceInfo(deviceId, &device) != 1)
        return;
    if (device.LoginHandle <= 0) {
        FancyMessageBox::showMessage(tr("Not logged in to the device; it cannot be added."));
        return;
    }
    // The rowCount test also covers a table left with fewer rows by Remove.
    if (m_currentRow < 0 || m_currentRow > 35 || m_currentRow >= m_model->rowCount()) {
        FancyMessageBox::showMessage(tr("Select a record plan channel."));
        return;
    }
    if (checkPlanDevice(deviceId, channel) == -1) {
        FancyMessageBox::showMessage(tr("This device has been added already."));
        return;
    }
    long oldDevice = -1;
    int oldChannel = -1;
    const QStandardItem* tagItem = m_model->item(m_currentRow, 0);
    // An empty row, or one whose device is gone, is replaced without asking.
    if (tagItem && splitTag(tagItem->data(TagRole).toString(), &oldDevice, &oldChannel)) {
        Tamber_DeviceInfo old{};
        if (CGlobalLogic::instance()->getDeviceInfo(oldDevice, &old) == 1) {
            const QString rowText = m_model->item(m_currentRow, 1)->text();
            // Only a result of 0 goes on; any other answer keeps the old setting.
            if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                      tr("Overwrite the settings of %1?").arg(rowText),
                                      tr("Yes"), tr("No"))
                != 0)
                return;
        }
    }
    const QString channelText = device.DeviceType != 2 ? tr("Channel %1: %2").arg(channel + 1).arg(channelName)
                                                       : tr("Channel %1").arg(channel + 1);
    // Name, MAC and cloud ID come from the live device record, not from the tree's signal.
    setConfiguredRow(m_currentRow, deviceId, channel, fromLocal(device.Name, sizeof device.Name), channelText,
                     channelName, fromLocal(device.MAC, sizeof device.MAC),
                     fromLocal(device.CloudID, sizeof device.CloudID));
}

// Deletes ticked rows from the model outright, so the table then has fewer rows, and renumbers
// column 1 of the rest.
void CRecordPlanDeviceSetWidget::onBtnRemove()
{
    int ticked = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            ++ticked;
    }
    if (ticked == 0) {
        FancyMessageBox::showMessage(tr("Tick the rows to remove."));
        return;
    }
    // Walking from the bottom keeps the indexes of rows not yet visited valid as rows disappear.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const QStandardItem* item = m_model->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            m_model->removeRow(row);
    }
    // Column 1 then shows the bare position, 1 up to the new row count.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setItem(row, 1, centredItem(QString::number(row + 1)));
}

// Sends one record per row, with ID row + 1, through m_calls.addDevice; rows with no column-0 item
// are skipped, and a row with the empty tag or a device that no longer exists is sent with
// DeviceID and RecordChannel -1. A failure does not stop the loop; one message sums up the result.
void CRecordPlanDeviceSetWidget::onBtnSave()
{
    bool saved = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* tagItem = m_model->item(row, 0);
        if (!tagItem)
            continue;
        long deviceId = -1;
        int channel = -1;
        splitTag(tagItem->data(TagRole).toString(), &deviceId, &channel);
        Tamber_DeviceInfo device{};
        // deviceId -1 covers the "-1_-1" tag of empty rows without a lookup.
        const bool found = deviceId != -1 && CGlobalLogic::instance()->getDeviceInfo(deviceId, &device) == 1;

        RecordPlanDeviceInfo record;
        std::memset(&record, 0, sizeof record);
        record.ID = row + 1;
        if (!found) {
            record.DeviceID = -1;
            record.RecordChannel = -1;
        } else {
            record.DeviceID = device.ID;
            copyField(record.Name, device.Name);
            copyField(record.Address, device.Address);
            record.Port = device.Port;
            copyField(record.CloudID, device.CloudID);
            copyField(record.MAC, device.MAC);
            copyField(record.UserName, device.UserName);
            // The password is not copied: the plan needs the device and the
            // channel only, and keeps no second copy of device passwords.
            record.RecordChannel = channel;
            const QStandardItem* channelCell = m_model->item(row, 3);
            QString channelName = channelCell ? channelCell->data(ChannelNameRole).toString() : QString();
            // Type 2 devices, and rows with an empty channel name, store "Channel N" with the
            // 1-based number.
            if (device.DeviceType == 2 || channelName.isEmpty())
                channelName = tr("Channel %1").arg(channel + 1);
            // copyBounded, not copyField, because the name is a QString that must be converted to
            // the local code page and may not fit.
            copyBounded(record.ChannelName, channelName);
            record.DeviceType = device.DeviceType;
            record.LoginType = device.LoginType;
            record.VendorType = device.Vendor;
            // Both lengths are written for every configured row; nothing in this widget edits
            // them.
            record.RecordLen = 10;
            record.AlarmRecordLen = 60;
        }
        // A result of 0 or less counts as a failure.
        if (m_calls.addDevice(record) <= 0)
            saved = false;
    }
    FancyMessageBox::showMessage(saved ? tr("Saved.") : tr("Save config failed!"));
}

void CRecordPlanDeviceSetWidget::onClickedDeviceSetTable(const QModelIndex& index)
{
    m_currentRow = index.row();
}

void CRecordPlanDeviceSetWidget::onSetCurrentTableRow(int row)
{
    m_currentRow = row;
}

// The menu appears only on rows whose tag names a device; an empty row gets none. It runs modally
// at the cursor.
void CRecordPlanDeviceSetWidget::onRightClickedDeviceSetTable(int row)
{
    const QStandardItem* item = m_model->item(row, 0);
    long deviceId = -1;
    int channel = -1;
    if (!item || !splitTag(item->data(TagRole).toString(), &deviceId, &channel))
        return;
    QMenu menu(this);
    menu.addAction(tr("Remove this Config"));
    // The chosen action clears m_currentRow, not the row passed here.
    connect(&menu, &QMenu::triggered, this, &CRecordPlanDeviceSetWidget::onRightClickedCommand);
    menu.exec(QCursor::pos());
}

void CRecordPlanDeviceSetWidget::onRightClickedCommand(QAction*)
{
    // Only the model row is cleared; the plan keeps the old binding until Save.
    if (m_currentRow >= 0 && m_currentRow <= 35 && m_currentRow < m_model->rowCount())
        setUnconfiguredRow(m_currentRow);
}
