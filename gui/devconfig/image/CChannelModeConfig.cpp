/*
 * Shows the channel modes of block type 67 as a table with one row per mode and a column for each
 * resolution that any mode uses, and saves the mode whose check box is set. fillConfig builds up
 * to two column sections, virtual (the analog table, bytes shifted by kAnalog) and network, each
 * opened by a blank column. It records each section's first and last column in m_analogColumns and
 * m_netColumns, then fills the rows. placeSectionCaptions centres the two caption labels over
 * those column ranges whenever the header resizes, changes geometry or scrolls. A click moves the
 * single check to the clicked row and refreshes the playback labels through showPlayback, and
 * gatherConfig writes the checked row's index as the current mode.
 */
#include "CChannelModeConfig.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Entry m's byte k lies at kModes + kModeSize * m + k, for example entry 2, byte 3 at 136 + 128 +
// 3 = 267. The kMaxModes entries end at 136 + 32 * 64 = 2184, where the current mode index
// follows. kAnalog is added to an analog column's position to reach its byte in an entry.
constexpr int kModeCount = 132;
constexpr int kModes = 136;
constexpr int kModeSize = 64;
constexpr int kCurrentMode = 2184;
constexpr int kMaxModes = 32;
constexpr int kAnalog = 32;
constexpr int kCheckColumnWidth = 30;
constexpr int kGapColumnWidth = 12;

struct Column {
    int position;
    const char* caption;
};

// The columns in the order they are shown, by resolution position.
const Column kAnalogColumns[] = {{3, "AHDH"}, {12, "AHDNH"}, {2, "AHDM"}, {1, "AHDL"}, {0, "D1"},
                                 {5, "HD1"},  {4, "CIF"},    {13, "4M"},  {14, "720N"}, {9, "3M"},
                                 {10, "5M"},  {16, "4K"},    {17, "3M_N"}, {18, "4M_N"}, {19, "5M_N"},
                                 {20, "4K_N"}};
const Column kNetColumns[] = {{3, "1080P"}, {8, "960P"},  {2, "720P"},  {1, "960H"},  {0, "D1"},
                              {9, "3M"},    {10, "5M"},   {12, "1080N"}, {13, "4M"}, {14, "720N"},
                              {16, "4K"},   {17, "3M_N"}, {18, "4M_N"}, {19, "5M_N"}, {20, "4K_N"}};

} // namespace

CChannelModeConfig::CChannelModeConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CChannelModeConfig"));
    setWindowTitle(QStringLiteral("CChannelModeConfig"));
    initConfig(67);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(30, 40, 30, 30);
    // The section captions stand over the table's sections (placeSectionCaptions).
    m_heads = new QWidget(this);
    m_virtual = new QLabel(tr("Virtual Channels"), m_heads);
    m_virtual->setObjectName(QStringLiteral("labelVirtualChannel"));
    m_space = new QWidget(m_heads);
    m_space->setObjectName(QStringLiteral("widgetSpace"));
    m_space->hide();
    m_net = new QLabel(tr("Network Channels"), m_heads);
    m_net->setObjectName(QStringLiteral("labelNetChannel"));
    for (QLabel* l : {m_virtual, m_net})
        l->setAlignment(Qt::AlignCenter);
    // The strip is exactly as tall as the taller caption.
    m_heads->setFixedHeight(qMax(m_virtual->sizeHint().height(), m_net->sizeHint().height()));
    grid->addWidget(m_heads, 0, 0, 1, 6);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewChannelMode"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    grid->addWidget(m_table, 1, 0, 1, 6);
    m_playback = new QLabel(tr("Max. Playback Channels"), this);
    m_playback->setObjectName(QStringLiteral("labelPlayback"));
    m_playbackNum = new QLabel(QStringLiteral("4"), this);
    m_playbackNum->setObjectName(QStringLiteral("labelPlsybackNum"));
    m_default = new QLabel(tr("Default Playback Channels"), this);
    m_default->setObjectName(QStringLiteral("labelPlaybackDefault"));
    m_defaultNum = new QLabel(QStringLiteral("2"), this);
    m_defaultNum->setObjectName(QStringLiteral("labelPlaybackDefaultNum"));
    grid->addWidget(m_playback, 2, 0);
    grid->addWidget(m_playbackNum, 2, 1);
    grid->addWidget(m_default, 2, 3);
    grid->addWidget(m_defaultNum, 2, 4);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    m_model = new QStandardItemModel(this);
    m_table->setModel(m_model);
    connect(m_table, &QTableView::clicked, this, &CChannelModeConfig::onClickedDevicesTable);
    // The check box column and the gap column are narrower than a style's
    // smallest section.
    m_table->horizontalHeader()->setMinimumSectionSize(kGapColumnWidth);
    // The strip's own resize and show events also re-place the captions, since the label height
    // comes from the strip.
    m_heads->installEventFilter(this);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &CChannelModeConfig::placeSectionCaptions);
    connect(m_table->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &CChannelModeConfig::placeSectionCaptions);
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CChannelModeConfig::placeSectionCaptions);
}

CChannelModeConfig::~CChannelModeConfig()
{
    // The table and the caption strip outlive this part of the page: their
    // signals and events must no longer reach it.
    m_heads->removeEventFilter(this);
    disconnect(m_table->horizontalHeader(), nullptr, this, nullptr);
    disconnect(m_table->horizontalScrollBar(), nullptr, this, nullptr);
}

bool CChannelModeConfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_heads && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeSectionCaptions();
    return CConfigPageBase::eventFilter(watched, event);
}

void CChannelModeConfig::placeSectionCaptions()
{
    // Returns early while either widget is null.
    if (!m_table || !m_heads)
        return;
    const QHeaderView* header = m_table->horizontalHeader();
    // The caption strip is no ancestor of the header: both are placed in the page.
    const int x0 = header->viewport()->mapTo(this, QPoint(0, 0)).x() - m_heads->mapTo(this, QPoint(0, 0)).x();
    auto place = [&](QLabel* label, const QPair<int, int>& columns) {
        // The (-1, -1) pair of an absent section fails the first test, so its caption is not
        // moved.
        if (columns.first < 0 || columns.second >= header->count())
            return;
        const int left = x0 + header->sectionViewportPosition(columns.first);
        const int right = x0 + header->sectionViewportPosition(columns.second) + header->sectionSize(columns.second);
        // Centred over the section, never narrower than its text.
        const int width = qMax(right - left, label->sizeHint().width());
        // For example, left 40 and right 200 with a 100-wide label give width 160 at x 40; a
        // 200-wide label gives width 200 at x (240 - 200) / 2 = 20.
        label->setGeometry((left + right - width) / 2, 0, width, m_heads->height());
    };
    place(m_virtual, m_analogColumns);
    place(m_net, m_netColumns);
}

void CChannelModeConfig::fillConfig()
{
    const CBlockView b = view();
    m_virtual->show();
    m_net->show();
    // The count is clamped to 0 to 32, so no entry past the table is read.
    const int modes = qBound(0, int(b.i32(kModeCount)), kMaxModes);
    // A resolution gets a column when its byte is nonzero in at least one mode.
    auto used = [&](int byte) {
        for (int m = 0; m < modes; ++m)
            if (b.u8(kModes + kModeSize * m + byte) != 0)
                return true;
        return false;
    };
    QList<int> bytes; // the block byte of each column of a mode entry; -1 a blank column
    m_captions.clear();
    QList<int> analog, net;
    for (const Column& c : kAnalogColumns)
        if (used(kAnalog + c.position))
            analog << kAnalog + c.position;
    for (const Column& c : kNetColumns)
        if (used(c.position))
            net << c.position;
    auto captionOf = [](const Column* table, int n, int position) {
        for (int i = 0; i < n; ++i)
            if (table[i].position == position)
                return QString::fromLatin1(table[i].caption);
        // Positions come from the same tables, so the empty result is not reached from this
        // function's own calls.
        return QString();
    };
    m_analogColumns = m_netColumns = qMakePair(-1, -1);
    if (!analog.isEmpty()) {
        // Example: with three analog resolutions used, columns 0 to 3 are " " plus the three
        // captions, m_analogColumns is (0, 3) and the network section starts at column 4.
        m_analogColumns.first = m_captions.size();
        m_captions << QStringLiteral(" ");
        bytes << -1;
        for (int byte : analog) {
            m_captions << captionOf(kAnalogColumns, int(std::size(kAnalogColumns)), byte - kAnalog);
            bytes << byte;
        }
        m_analogColumns.second = m_captions.size() - 1;
    }
    if (!net.isEmpty()) {
        m_netColumns.first = m_captions.size();
        m_captions << QStringLiteral(" ");
        bytes << -1;
        for (int byte : net) {
            m_captions << captionOf(kNetColumns, int(std::size(kNetColumns)), byte);
            bytes << byte;
        }
        m_netColumns.second = m_captions.size() - 1;
    }
    m_model->clear();
    m_model->setHorizontalHeaderLabels(m_captions);
    // The blank column that opens a section holds the check boxes (first
    // section) or nothing (second section): narrow, so that it reads as the
    // section's edge; the counts share the rest of the table.
    int blankWidth = 0;
    for (int c = 0; c < bytes.size(); ++c) {
        if (bytes.at(c) < 0)
            blankWidth += c == 0 ? kCheckColumnWidth : kGapColumnWidth;
    }
    const int counted = bytes.size() - bytes.count(-1);
    // The counted columns share the width left after the blank ones, at least 50 each. For
    // example, a 800-wide viewport with both sections (30 + 12 blank) and 10 counted columns gives
    // (800 - 42) / 10 = 75.
    const int width = counted > 0 ? qMax(50, (m_table->viewport()->width() - blankWidth) / counted) : 50;
    for (int c = 0; c < bytes.size(); ++c)
        m_table->setColumnWidth(c, bytes.at(c) >= 0 ? width : c == 0 ? kCheckColumnWidth : kGapColumnWidth);
    // When the analog section is empty its caption hides; otherwise the network caption hides when
    // that section is empty.
    if (analog.isEmpty())
        m_virtual->hide();
    else if (net.isEmpty())
        m_net->hide();
    placeSectionCaptions();
    // A current mode outside 0 to modes - 1 leaves every row unchecked.
    const int current = b.i32(kCurrentMode);
    for (int m = 0; m < modes; ++m) {
        QList<QStandardItem*> row;
        for (int c = 0; c < bytes.size(); ++c) {
            auto* item = new QStandardItem;
            item->setEditable(false);
            if (bytes.at(c) < 0) {
                if (c == 0) {
                    item->setCheckable(true);
                    item->setCheckState(m == current ? Qt::Checked : Qt::Unchecked);
                }
            } else {
                const int count = b.u8(kModes + kModeSize * m + bytes.at(c));
                // A zero count is shown as ".".
                item->setText(count ? QString::number(count) : QStringLiteral("."));
                item->setTextAlignment(Qt::AlignCenter);
            }
            row << item;
        }
        m_model->appendRow(row);
    }
    showPlayback(current);
}

// Hides all four labels first. It shows the most from byte 6 of the mode's entry, and the default
// from byte 38 only when that differs. Nothing is shown for a mode outside 0 to 31, for a zero
// first block byte or for a zero most; for example mode 1 reads bytes 206 and 244.
void CChannelModeConfig::showPlayback(int mode)
{
    const CBlockView b = view();
    QLabel* all[] = {m_playback, m_playbackNum, m_default, m_defaultNum};
    for (QLabel* l : all)
        l->hide();
    if (mode < 0 || mode >= kMaxModes)
        return;
    const int most = b.u8(kModes + kModeSize * mode + 6);
    const int byDefault = b.u8(kModes + kModeSize * mode + 38);
    if (b.u8(0) == 0 || most == 0)
        return;
    m_playback->show();
    m_playbackNum->show();
    m_playbackNum->setText(QString::number(most));
    if (byDefault != most) {
        m_default->show();
        m_defaultNum->show();
        m_defaultNum->setText(QString::number(byDefault));
    }
}

void CChannelModeConfig::onClickedDevicesTable(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Unchecks column 0 of every row, then checks the clicked row, so at most one row stays
    // checked.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (QStandardItem* item = m_model->item(r, 0))
            item->setCheckState(Qt::Unchecked);
    }
    if (QStandardItem* item = m_model->item(index.row(), 0))
        item->setCheckState(Qt::Checked);
    m_table->setCurrentIndex(index);
    showPlayback(index.row());
}

bool CChannelModeConfig::gatherConfig()
{
    // The first checked row wins; with none checked, the current mode keeps the value that was
    // read.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem* item = m_model->item(r, 0);
        if (item && item->isCheckable() && item->checkState() == Qt::Checked) {
            view().setI32(kCurrentMode, r);
            break;
        }
    }
    return true;
}
