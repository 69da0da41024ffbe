/*
 * Builds the batch-upgrade page: a file chooser, selection boxes, and a table over the shared
 * ModelBatchUpgrade model whose progress is drawn by CItemProcessbarDelegate. onBtnUpgrade sends
 * the chosen file and the ids of the checked rows to CGlobalLogic, then disables Upgrade. Progress
 * events from the core update each device's row, and an event for device -1 ends the batch and
 * enables Upgrade again. The select boxes share m_selectGuard, which the handlers clear while they
 * change boxes themselves, so those changes trigger no further handling.
 */
#include "devices/CBatchUpgradeWidget.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "devices/CItemProcessbarDelegate.h"
#include "devices/ColumnWidth.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Values of the state field in progress events; stateText gives each its text, and StateFailed and
// StateSuccess are the two final states.
enum UpgradeState { StateFailed = 0, StateSuccess, StateStart, StateDownloading, StateSendData, StateUpgrading };

} // namespace

CBatchUpgradeWidget::CBatchUpgradeWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CBatchUpgradeWidget"));
    resize(893, 577);
    setWindowTitle(tr("Batch Upgrade"));

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setContentsMargins(30, 30, 30, 30);
    outer->setSpacing(10);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    outer->addLayout(grid, 0, 0);

    m_note = new QLabel(
        tr("Note: during the upgrade, do not change, remove or restart the device!"), this);
    m_note->setObjectName(QStringLiteral("label"));
    m_note->setMinimumHeight(25);
    grid->addWidget(m_note, 0, 0, 1, 9);

    m_fileLabel = new QLabel(tr("Upgrade File"), this);
    m_fileLabel->setObjectName(QStringLiteral("labelUpgradeFile"));
    m_fileLabel->setFixedSize(120, 30);
    grid->addWidget(m_fileLabel, 1, 0, 1, 2);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("lineEditUpgradeFilePath"));
    m_path->setMinimumSize(400, 30);
    m_path->setMaximumHeight(30);
    m_path->setEnabled(false);
    grid->addWidget(m_path, 1, 2, 1, 5);
    m_browse = new QToolButton(this);
    m_browse->setObjectName(QStringLiteral("toolButtonBroswe"));
    m_browse->setText(tr("Browse"));
    m_browse->setMinimumSize(100, 30);
    grid->addWidget(m_browse, 1, 7, 1, 1);
    // The grid has columns 0 to 8: this spacer spans rows 1 and 2, and rows 0 and 3 span all nine
    // columns.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 8, 2, 1);

    auto box = [&](const char* name, const QString& text, int col, int span) {
        auto* b = new QCheckBox(text, this);
        b->setObjectName(QLatin1String(name));
        grid->addWidget(b, 2, col, 1, span);
        return b;
    };
    m_selectAll = box("checkBoxSelectAll", tr("Select All"), 0, 1);
    m_selectIpc = box("checkBoxSelectAllIPC", tr("All IP Cameras"), 1, 2);
    m_selectDvr = box("checkBoxSelectAllDVR", tr("All DVRs"), 3, 1);
    m_selectNvr = box("checkBoxSelectAllNVR", tr("All NVRs"), 4, 1);
    m_kindNote = new QLabel(tr("(The default selection, online devices)"), this);
    m_kindNote->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(m_kindNote, 2, 5, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 6, 1, 1);
    m_upgrade = new QToolButton(this);
    m_upgrade->setObjectName(QStringLiteral("toolButtonUpgrade"));
    m_upgrade->setText(tr("Upgrade"));
    m_upgrade->setMinimumSize(100, 30);
    grid->addWidget(m_upgrade, 2, 7, 1, 1);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDeviceUpgrade"));
    grid->addWidget(m_table, 3, 0, 1, 9);

    // These replace the names set above, so both buttons end up named CommonToolButton, the name
    // CAddGroupDlg also gives its buttons.
    m_browse->setObjectName(QStringLiteral("CommonToolButton"));
    m_upgrade->setObjectName(QStringLiteral("CommonToolButton"));

    m_table->setModel(CModelManager::instance()->getModel(ModelBatchUpgrade));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths of columns 0 to 6 in order. The group column is then fitted again with
    // CModelManager::groupText(0, false) as a sample text, and the status column is widened for
    // its texts.
    const int widths[] = {30, 200, 150, 100, 100, 250, 150};
    for (int c = 0; c < int(sizeof widths / sizeof widths[0]); ++c)
        ColumnWidth::fit(m_table, c, widths[c]);
    ColumnWidth::fit(m_table, UpgradeColGroup, widths[UpgradeColGroup], {CModelManager::groupText(0, false)});
    ColumnWidth::widenForTexts(m_table, UpgradeColStatus);
    m_table->setItemDelegateForColumn(UpgradeColProgress, new CItemProcessbarDelegate(this));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row is chosen only through its check box in UpgradeColCheck, which onBtnUpgrade reads.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);

    connect(m_browse, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgradeFileBroswe);
    connect(m_upgrade, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgrade);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllChanged);
    connect(m_selectDvr, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllDVRChanged);
    connect(m_selectIpc, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllIPCChanged);
    connect(m_selectNvr, &QCheckBox::stateChanged, this, &CBatchUpgradeWidget::onSelectAllNVRChanged);
    // Queued: the core reports from its own threads.
    connect(CGlobalLogic::instance(), &CGlobalLogic::updateDeviceBatchUpgradeProgress, this,
            &CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress);

    // Only "Select All" is offered.
    m_selectIpc->hide();
    m_selectDvr->hide();
    m_selectNvr->hide();
    m_kindNote->hide();
}

CBatchUpgradeWidget::~CBatchUpgradeWidget() = default;

void CBatchUpgradeWidget::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

QString CBatchUpgradeWidget::stateText(int state)
{
    switch (state) {
    case StateFailed: return tr("Upgrade Failed");
    case StateSuccess: return tr("Upgraded");
    case StateStart: return tr("Start Upgrade");
    case StateDownloading: return tr("Downloading");
    case StateSendData: return tr("Sending data");
    case StateUpgrading: return tr("Upgrading");
    default: return QString();
    }
}

bool CBatchUpgradeWidget::setUpgradeFile(const QString& path)
{
    // The core takes the path as UTF-8 bytes: the limit counts those.
    if (path.toUtf8().size() > kMaxPathBytes) {
        // The field keeps its previous path, so an earlier choice stays in force.
        FancyMessageBox::showMessage(tr("The upgrade file path is too long!"));
        return false;
    }
    m_path->setText(path);
    return true;
}

// A cancelled chooser returns an empty path and changes nothing. The field cannot be typed in, so
// its path is set through setUpgradeFile.
void CBatchUpgradeWidget::onBtnUpgradeFileBroswe()
{
    const QString path = CFileChooser::openFile(this, tr("Upgrade File"), m_path->text(), tr("Bin (*.bin)"));
    if (path.isEmpty())
        return;
    setUpgradeFile(path);
}

void CBatchUpgradeWidget::onBtnUpgrade()
{
    const QString path = m_path->text();
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select one upgrade file"));
        return;
    }
    // Rebuilt from the check column on every click, so ids from an earlier run are not carried
    // over.
    m_selectedDevices.clear();
    QStandardItemModel* model = CModelManager::instance()->getModel(ModelBatchUpgrade);
    for (int r = 0; r < model->rowCount(); ++r) {
        const QStandardItem* check = model->item(r, UpgradeColCheck);
        if (check && check->checkState() == Qt::Checked)
            m_selectedDevices.append(check->data(RoleId).toInt());
    }
    if (m_selectedDevices.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select one device"));
        return;
    }
    // At most kMaxDevices ids are sent. Checked rows past that count are left out of this run,
    // though m_selectedDevices keeps them all.
    const QList<int> ids = m_selectedDevices.mid(0, kMaxDevices);
    // The path goes with its UTF-8 byte length, the same count setUpgradeFile limited.
    const int result =
        CGlobalLogic::instance()->startDeviceBatchUpgrade(path, path.toUtf8().size(), ids);
    if (result < 1) {
        // Nothing started: no end event will come.
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        m_upgrade->setEnabled(true);
        return;
    }
    // Stays disabled until the event for device -1 arrives, so the button cannot start a second
    // batch while one runs.
    m_upgrade->setEnabled(false);
}

void CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress(long device, long handle, int kind, int percent,
                                                             int state, int result)
{
    // Device -1 marks the end of the whole batch, and only this event enables Upgrade again.
    if (device == -1) {
        qDebug() << "CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress " << device << handle << kind
                 << percent << state << result;
        m_upgrade->setEnabled(true);
        return;
    }
    const QString text = stateText(state);
    // A state outside stateText's list has no text and leaves the row unchanged.
    if (text.isEmpty())
        return;
    CModelManager* models = CModelManager::instance();
    const QStandardItem* check = models->findDeviceItem(ModelBatchUpgrade, int(device));
    // An event for a device that has no row in the model is dropped.
    if (!check)
        return;
    QStandardItemModel* model = models->getModel(ModelBatchUpgrade);
    const int row = check->row();
    const QModelIndex progressCell = model->index(row, UpgradeColProgress);
    model->setData(progressCell, text, Qt::EditRole);
    // The progress role gets the percent times ten, so 45 becomes 450, or the delegate's kFailed
    // value when the state is StateFailed.
    model->setData(progressCell, state == StateFailed ? CItemProcessbarDelegate::kFailed : percent * 10,
                   RoleProgress);
    // Only the two final states go on to the message box and the result column.
    if (state != StateFailed && state != StateSuccess)
        return;

    // Set to defaults before getDeviceInfo fills it; its Address names the device in the tip.
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    CGlobalLogic::instance()->getDeviceInfo(device, &d);
    FancyMessageBox::showMessage(tr("Device %1: %2").arg(FixedText::read(d.Address), text));
    // A failure writes the text for its result code, and a success clears any result left from an
    // earlier run.
    model->setData(model->index(row, UpgradeColResult),
                   state == StateFailed ? CGlobalLogic::upgradeResultText(result) : QString(), Qt::EditRole);
}

// Runs only while the guard is set, then clears it so that unchecking the kind boxes does not call
// their handlers. Any nonzero state unchecks those boxes. Every row then takes the same check
// state, so unchecking Select All unchecks every row.
void CBatchUpgradeWidget::onSelectAllChanged(int state)
{
    if (!m_selectGuard)
        return;
    m_selectGuard = false;
    if (state > 0) {
        for (QCheckBox* b : {m_selectIpc, m_selectDvr, m_selectNvr})
            b->setChecked(false);
    }
    CModelManager::instance()->setAllRowsChecked(ModelBatchUpgrade, Qt::CheckState(state));
    m_selectGuard = true;
}

// With the guard cleared, unchecking Select All here does not reach onSelectAllChanged, so the
// rows keep their check states.
void CBatchUpgradeWidget::uncheckOthers(QCheckBox* keep)
{
    m_selectGuard = false;
    for (QCheckBox* b : {m_selectAll, m_selectIpc, m_selectDvr, m_selectNvr}) {
        if (b != keep)
            b->setChecked(false);
    }
    m_selectGuard = true;
}

// Checking a kind box unchecks every other box; unchecking it does nothing.
void CBatchUpgradeWidget::onSelectAllIPCChanged(int state)
{
    if (m_selectGuard && state > 0)
        uncheckOthers(m_selectIpc);
}

void CBatchUpgradeWidget::onSelectAllDVRChanged(int state)
{
    if (m_selectGuard && state > 0)
        uncheckOthers(m_selectDvr);
}

void CBatchUpgradeWidget::onSelectAllNVRChanged(int state)
{
    if (m_selectGuard && state > 0)
        uncheckOthers(m_selectNvr);
}
