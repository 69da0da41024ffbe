/*
 * Builds the "Local" search tab: a device tree, a hidden list of removed devices' channels, a
 * record type box, begin and end times and a search button. A click on search checks the time
 * range, emits preSearchRecord, and then emits one queryRecord for each ticked channel. Channels
 * in the tree reach queryRecord through getSelectedChannels, which the tree answers with
 * channelSelected once per channel. Ticked channels of removed devices are queried directly. The
 * removed list is rebuilt on every show, and ticks made earlier are carried over.
 */
#include "CPlaybackSearchLocal.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "devices/CDeviceTreeDelegate.h"
#include "devices/CDeviceTreeWidget.h"
#include "playback/CPlaybackSearchDevice.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QHeaderView>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

namespace {
constexpr int kRoleDevice = Qt::UserRole;
constexpr int kRoleChannel = Qt::UserRole + 1;
} // namespace

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackSearchLocal"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tree spans all three grid columns; the labelled controls below use column 0 for labels
    // and columns 1 and 2 for editors.
    m_tree = new CDeviceTreeWidget(this, 2);
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tree->setMinimumWidth(220);
    layout->addWidget(m_tree, 0, 0, 1, 3);
    m_removed = new QTreeWidget(this);
    m_removed->setObjectName(QStringLiteral("RemovedDevices"));
    // Rows as in the device tree above it.
    m_removed->setItemDelegate(new CDeviceTreeDelegate(m_removed, m_removed));
    m_removed->setIndentation(15);
    m_removed->setColumnCount(1);
    m_removed->setHeaderLabel(tr("Removed devices"));
    m_removed->header()->setSectionsClickable(false);
    m_removed->setMaximumHeight(120);
    // Stays hidden until refreshRemovedDevices finds at least one removed channel in the index.
    m_removed->hide();
    layout->addWidget(m_removed, 1, 0, 1, 3);
    using Parts = CPlaybackSearchDevice;
    m_type = new QComboBox(this);
    CPlaybackSearchDevice::fillTypeCombo(m_type);
    layout->addWidget(Parts::fixedLabel(tr("Type"), this), 2, 0);
    layout->addWidget(m_type, 2, 1);
    m_begin = Parts::dayEdit(QTime(0, 0, 0), this);
    m_end = Parts::dayEdit(QTime(23, 59, 59), this);
    layout->addWidget(Parts::fixedLabel(tr("Begin"), this), 3, 0);
    layout->addWidget(m_begin, 3, 1, 1, 2);
    layout->addWidget(Parts::fixedLabel(tr("End"), this), 4, 0);
    layout->addWidget(m_end, 4, 1, 1, 2);
    m_search = Parts::makeSearchButton(this);
    layout->addWidget(m_search, 5, 0, 1, 3);

    // getSelectedChannels asks the tree for its ticked channels; the tree answers through
    // channelSelected, which turns each channel into one queryRecord.
    connect(this, &CPlaybackSearchLocal::getSelectedChannels, m_tree, &CDeviceTreeWidget::onGetSelectedChannels);
    connect(m_tree, &CDeviceTreeWidget::channelSelected, this, &CPlaybackSearchLocal::onGetedSearchedChannel);
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this,
            &CPlaybackSearchLocal::noticeHasSelectedChannels);
    connect(m_search, &QToolButton::clicked, this, &CPlaybackSearchLocal::onSearch);
}

void CPlaybackSearchLocal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Re-read on each show so that devices removed since the last visit appear, while the ticks
    // already made are kept.
    refreshRemovedDevices();
}

void CPlaybackSearchLocal::refreshRemovedDevices()
{
    // Ticks are collected before clear() deletes the rows, keyed by device and channel in one
    // number; for example, device 5, channel 2 gives (5 << 32) | 2.
    QSet<quint64> ticked;
    for (const auto& c : checkedRemovedChannels())
        ticked.insert(quint64(quint32(c.first)) << 32 | quint32(c.second));
    m_removed->clear();
    QTreeWidgetItem* device = nullptr;
    for (const Tamber_LocalRecordChannel& c : CGlobalLogic::instance()->localRecordChannels()) {
        if (!c.Removed)
            continue;
        // A new device row starts only when the device differs from the previous removed
        // channel's, so one device's channels share a row only while they come one after another
        // in the index's list.
        if (!device || device->data(0, kRoleDevice).toInt() != c.DeviceID) {
            const QString name = FixedText::read(c.DeviceName);
            device = new QTreeWidgetItem(m_removed, {name.isEmpty() ? tr("Device %1").arg(c.DeviceID) : name});
            device->setData(0, kRoleDevice, c.DeviceID);
            // The channel role of -1 marks a device row; checkedRemovedChannels reads only the
            // child rows.
            device->setData(0, kRoleChannel, -1);
            // With auto tristate, ticking the device row ticks all its channels, and a partly
            // ticked set shows the row as partial.
            device->setFlags(device->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            device->setExpanded(true);
        }
        auto* channel = new QTreeWidgetItem(device, {tr("Channel %1").arg(c.Channel + 1)});
        channel->setData(0, kRoleDevice, c.DeviceID);
        channel->setData(0, kRoleChannel, c.Channel);
        channel->setFlags(channel->flags() | Qt::ItemIsUserCheckable);
        const bool on = ticked.contains(quint64(quint32(c.DeviceID)) << 32 | quint32(c.Channel));
        channel->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // Row 1 of the grid stays empty when no device has been removed.
    m_removed->setVisible(m_removed->topLevelItemCount() > 0);
}

QList<QPair<long, int>> CPlaybackSearchLocal::checkedRemovedChannels() const
{
    QList<QPair<long, int>> out;
    for (int d = 0; d < m_removed->topLevelItemCount(); ++d) {
        const QTreeWidgetItem* device = m_removed->topLevelItem(d);
        for (int c = 0; c < device->childCount(); ++c) {
            const QTreeWidgetItem* channel = device->child(c);
            if (channel->checkState(0) == Qt::Checked)
                out.append({channel->data(0, kRoleDevice).toInt(), channel->data(0, kRoleChannel).toInt()});
        }
    }
    return out;
}

void CPlaybackSearchLocal::onSearch()
{
    // When the range is refused, nothing is cleared and no query is sent.
    if (!CPlaybackSearchDevice::checkRange(m_begin, m_end, m_viewType))
        return;
    // The page clears the record list and the time view on this signal, before any answer arrives.
    emit preSearchRecord();
    const QList<QPair<long, int>> removed = checkedRemovedChannels();
    // Without a ticked channel of a removed device the tree alone answers
    // (and asks for channels when none is ticked there either).
    if (removed.isEmpty() || !m_tree->getCheckedChannels().isEmpty())
        emit getSelectedChannels();
    else
        emit noticeHasSelectedChannels(true);
    // Removed devices are absent from the tree, so their channels are queried here one by one with
    // the same begin, end and type.
    for (const auto& c : removed)
        onGetedSearchedChannel(c.first, c.second);
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long lDevID, int nChannel)
{
    emit queryRecord(lDevID, nChannel, m_begin->dateTime(), m_end->dateTime(), m_type->currentIndex());
}

void CPlaybackSearchLocal::onChangeRecordPannelType(int type)
{
    m_viewType = type;
    // In the time view (type 1), the end date follows the begin date, so the search covers a
    // single day.
    if (type == 1)
        m_end->setDate(m_begin->date());
}
