/*
 * This page lists devices found on the network on the left and devices already added on the right.
 * Both tables show models owned by CModelManager, so sorting and ticking here act on those models
 * directly. The search thread fills the found model. Add, Remove, Add Manually and each row's edit
 * button go through the core and the edit dialog, and the added model's rowsInserted gives each
 * new row its operation cell. Delegates edit names, groups and addresses in place. A second view
 * laid over each table's first column, sharing its model and scroll position, keeps the check
 * column in view, and it has to be rebuilt whenever rows or widths change.
 */
#include "devices/CDeviceManagerWidget.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "devices/CAddGroupDlg.h"
#include "devices/ColumnWidth.h"
#include "devices/CDeviceEditDlg.h"
#include "devices/CItemCBGroupDelegate.h"
#include "devices/CItemDeviceNameDelegate.h"
#include "devices/CItemModifyIPDelegate.h"
#include "devices/CModelManager.h"
#include "devices/CSearchDeviceThread.h"
#include "devices/ItemRole.h"
#include "shell/CItemOperationWidget.h"
#include "shell/CLoadingTableView.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// This is the key of the automatic IP change in the user's config.ini; it is read at construction
// and written on each toggle.
const char kAutoModifyIpKey[] = "System/automodifyip";

// The models belong to the manager singleton, not to this page, so this page never deletes them.
QStandardItemModel* sharedModel(int type) { return CModelManager::instance()->getModel(type); }

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// This can give an empty path, and onEnableAutoModDeviceIP then skips writing.
QString userConfigFile() { return DataRoot::currentUserFile(QStringLiteral("config.ini"), true); }

// This is the widest address text a column has to fit: the largest IPv4 address and port.
const QString kWidestAddress = QStringLiteral("255.255.255.255:65535");

} // namespace

// buildForm must run first, because every widget used below is created there. Each table gets its
// model before its column widths are set.
CDeviceManagerWidget::CDeviceManagerWidget(QWidget* parent) : CDropWidget(parent)
{
    buildForm();
    setAcceptDrops(true);

    m_editButtons = new QButtonGroup(this);
    m_editButtons->setExclusive(false);
    m_editDlg = new CDeviceEditDlg(this);
    m_refreshBtn->hide();
    // The 5000 ms time-out holds until the first Search Again, which sets kSearchTimeoutMs
    // instead.
    m_searchThread = new CSearchDeviceThread(this);
    m_searchThread->setTimeout(5000);
    m_searchThread->setShowAddedDevices(false);
    CGlobalLogic* logic = CGlobalLogic::instance();
    // When a search ends, new rows may have arrived, so the frozen column of the found table is
    // rebuilt to copy their row heights.
    connect(logic, &CGlobalLogic::searchDeviceEnded, this, &CDeviceManagerWidget::onSearchDeviceEnded);

    CModelManager* models = CModelManager::instance();
    // The searched table.
    setUpTable(m_searched);
    m_searched->setModel(sharedModel(ModelSearchedDevices));
    m_searched->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    {
        const bool vendor = models->searchedHasVendorColumn();
        // The cloud column gives up a little of the added table's width, so
        // that the group column stays whole beside a longer vendor title
        // ("Производитель").
        const int widths[] = {23, 95, 110, 124};
        // Column 0 is the 23-pixel check column. The name, address and vendor columns are then
        // adjusted by ColumnWidth::fit from the given minimums and sample texts.
        for (int c = 0; c < 4; ++c)
            m_searched->setColumnWidth(c, widths[c]);
        ColumnWidth::fit(m_searched, SearchedColName, 95, {QStringLiteral("255.255.255.255")});
        ColumnWidth::fit(m_searched, SearchedColAddress, 124, {kWidestAddress});
        if (vendor)
            ColumnWidth::fit(m_searched, SearchedColVendor, 80);
    }
    m_searched->setObjectName(QStringLiteral("SearchedDeviceTable"));
    // The found rows' name, address and group are set before adding: a
    // double click, F2 or Return on the cell opens its editor (the address
    // cell's editor changes the device's address on the network).
    m_searched->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The filter on the table turns Return into opening an editor; the filter on the viewport
    // keeps the hint sized to it.
    m_searched->installEventFilter(this);
    // The frozen view is a child of the table, so placeFrozen can lay it over the table's own
    // first column.
    m_searchedFrozen = new QTableView(m_searched);
    m_searchHint = new QLabel(m_searched->viewport());
    m_searchHint->setObjectName(QStringLiteral("SearchHint"));
    m_searchHint->setTextFormat(Qt::PlainText);
    m_searchHint->setWordWrap(true);
    m_searchHint->setAlignment(Qt::AlignCenter);
    m_searchHint->hide();
    m_searched->viewport()->installEventFilter(this);
    // Left margin 3 for the found table and 4 for the added one. Only the found table's box is
    // then moved to (2, 2), its top-left corner.
    m_selectAllSearched = addSelectAllBox(m_searched, 3);
    m_selectAllSearched->parentWidget()->move(2, 2);

    // The added table.
    setUpTable(m_existing);
    m_existing->setModel(sharedModel(ModelAddedDevices));
    m_existing->setMouseTracking(true);
    m_existing->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    {
        // These are seven starting widths, in the added model's column order.
        const int widths[] = {23, 95, 122, 124, 65, 75, 45};
        for (int c = 0; c < AddedColCount; ++c)
            m_existing->setColumnWidth(c, widths[c]);
        ColumnWidth::fit(m_existing, AddedColAddress, 124, {kWidestAddress});
        ColumnWidth::fit(m_existing, AddedColGroup, 65, {CModelManager::groupText(0, false)});
        ColumnWidth::fit(m_existing, AddedColStatus, 75, {CModelManager::tr("Connected"), CModelManager::tr("Not Connected")});
        ColumnWidth::widenForTexts(m_existing, AddedColStatus);
        // The last column stretches, but never below its title.
        ColumnWidth::fit(m_existing, AddedColOperation, 45);
    }
    m_existing->setObjectName(QStringLiteral("AddedDeviceTable"));
    m_existing->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_existingFrozen = new QTableView(m_existing);
    // Both copies get the same treatment: no focus, no editing, a header of the same height so the
    // rows line up, and vertical scrolling tied both ways so the copied column moves with the
    // rows.
    for (auto pair : {std::make_pair(static_cast<QTableView*>(m_searched), m_searchedFrozen),
                      std::make_pair(m_existing, m_existingFrozen)}) {
        QTableView* table = pair.first;
        QTableView* frozen = pair.second;
        frozen->setObjectName(QStringLiteral("TableFrozen"));
        frozen->setFocusPolicy(Qt::NoFocus);
        frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozen->horizontalHeader()->setFixedHeight(table->horizontalHeader()->height());
        connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, frozen->verticalScrollBar(),
                &QScrollBar::setValue);
    }
    connect(m_existing->horizontalHeader(), &QHeaderView::sectionResized, this,
            &CDeviceManagerWidget::updateSectionWidth);
    m_selectAllAdded = addSelectAllBox(m_existing, 4);

    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // A cloud account gets no Add Group button, and each added row also gets a checked cloud
    // button in its operation cell.
    m_cloudAccount = logic->getLoginedUser(&user) == 1 && user.AccountType == 1;
    if (m_cloudAccount)
        m_addGroupBtn->hide();

    QStandardItemModel* added = sharedModel(ModelAddedDevices);
    // Rows already in the model at construction get 20-pixel buttons; rows inserted later get
    // 22-pixel buttons through onDeviceRowAdded.
    for (int r = 0; r < added->rowCount(); ++r)
        addOperationCell(r, 20);
    m_showAdded->hide();

    initSearchDevFrozenTableView();
    initFrozenTableView();

    // This replaces the names given in buildForm with the shared style name, so those names can no
    // longer be used to find the buttons.
    for (QPushButton* b : {m_reSearchBtn, m_refreshBtn, m_addBtn, m_removeBtn, m_addManualBtn, m_addGroupBtn})
        b->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_reSearchBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onSearchDevice);
    connect(m_addBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddSearchedDevice);
    connect(m_addManualBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddManual);
    connect(m_removeBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onRemoveDevice);
    connect(m_addGroupBtn, &QPushButton::clicked, this, &CDeviceManagerWidget::onAddGroup);
    connect(added, &QAbstractItemModel::rowsInserted, this, &CDeviceManagerWidget::onDeviceRowAdded);
    // The id clicked is the device id the edit button was registered under in addOperationCell.
    connect(m_editButtons, &QButtonGroup::idClicked, this, &CDeviceManagerWidget::onDeviceInfo);
    connect(m_selectAllSearched, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onSelectAllSearchDevices);
    connect(m_selectAllAdded, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onSelectAllExistDevices);

    m_groupDelegate = new CItemCBGroupDelegate(this);
    m_ipDelegate = new CItemModifyIPDelegate(this);
    m_nameDelegate = new CItemDeviceNameDelegate(this);
    // The group delegate goes on whichever column the manager reports, since that column moves
    // when the vendor column is present.
    m_searched->setItemDelegateForColumn(models->searchedGroupColumn(), m_groupDelegate);
    m_searched->setItemDelegateForColumn(SearchedColAddress, m_ipDelegate);
    m_searched->setItemDelegateForColumn(SearchedColName, m_nameDelegate);
    m_existing->setItemDelegateForColumn(AddedColName, m_nameDelegate);

    // The stored state is shown without switching the core: the start-up
    // switched it already.
    {
        QSettings settings(userConfigFile(), QSettings::IniFormat);
        m_autoModIp->setChecked(settings.value(QLatin1String(kAutoModifyIpKey), false).toBool());
    }

    connect(m_ipDelegate, &CItemModifyIPDelegate::ipSaved, this, &CDeviceManagerWidget::onIPSaved);
    // Only a committed edit renames; Escape reverts without committing.
    connect(m_nameDelegate, &QAbstractItemDelegate::commitData, this, &CDeviceManagerWidget::onCommitDeviceName);
    connect(m_autoModIp, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onEnableAutoModDeviceIP);
    connect(m_showAdded, &QCheckBox::stateChanged, this, &CDeviceManagerWidget::onEnableSearchShowAddedDevices);
    // The state flag disables both Search Again and the found table, and clearing it enables them
    // again.
    connect(m_searchThread, &CSearchDeviceThread::searchStateChanged, m_reSearchBtn, &QWidget::setDisabled);
    connect(m_searchThread, &CSearchDeviceThread::searchStateChanged, m_searched, &QWidget::setDisabled);
    connect(m_existing, &QTableView::clicked, this, &CDeviceManagerWidget::onClickedExistingDevicesTable);
    connect(m_searched, &QTableView::clicked, this, &CDeviceManagerWidget::onClickedsearchedDevicesTable);
    connect(m_searched->horizontalHeader(), &QHeaderView::sectionResized, this,
            &CDeviceManagerWidget::updateSearchDevSectionWidth);
    // This is hidden only until the page is shown, because initFrozen in showEvent calls show on
    // it again.
    m_searchedFrozen->hide();

    QStandardItemModel* foundModel = sharedModel(ModelSearchedDevices);
    // The hint is checked again whenever the search state, the found rows or the manager's search
    // count change.
    connect(models, &CModelManager::searchesEnded, this, &CDeviceManagerWidget::updateSearchHint);
    connect(foundModel, &QAbstractItemModel::rowsInserted, this, &CDeviceManagerWidget::updateSearchHint);
    connect(foundModel, &QAbstractItemModel::rowsRemoved, this, &CDeviceManagerWidget::updateSearchHint);
    connect(foundModel, &QAbstractItemModel::modelReset, this, &CDeviceManagerWidget::updateSearchHint);
    connect(m_searchThread, &CSearchDeviceThread::searchStateChanged, this, &CDeviceManagerWidget::updateSearchHint);
    updateSearchHint();
}

// The hint shows only if answers is 0 or more, the found table is empty and no search is underway.
// With 0 answers it says nothing answered. With answers but no rows, for example 3 answers and 0
// rows, it says every device is added already. It covers the viewport less 20 pixels on each side.
void CDeviceManagerWidget::updateSearchHint()
{
    CModelManager* models = CModelManager::instance();
    const int answers = models->searchAnswers();
    const bool empty = sharedModel(ModelSearchedDevices)->rowCount() == 0;
    if (answers < 0 || !empty || models->searchesUnderway() > 0) {
        m_searchHint->hide();
        return;
    }
    m_searchHint->setText(answers == 0
                              ? tr("No new device answered the search on the local network (devices added "
                                   "already are not listed). Check that the devices are on and connected, press "
                                   "\"Search Again\", or add a device by its address with \"Add Manually\".")
                              : tr("Every device that answered the search on the local network is added already."));
    const QRect area = m_searched->viewport()->rect().adjusted(20, 0, -20, 0);
    m_searchHint->setGeometry(area);
    m_searchHint->show();
}

// The thread is waited on before the QObject children are destroyed, because a QThread destroyed
// while still running aborts the program. The wait can block for up to the search time-out.
CDeviceManagerWidget::~CDeviceManagerWidget()
{
    // Never terminated: the search ends after its time-out.
    if (m_searchThread)
        m_searchThread->wait();
}

// The page has three columns: the found group box, a middle column with Add and Remove between
// spacers, and the added group box.
void CDeviceManagerWidget::buildForm()
{
    setObjectName(QStringLiteral("DeviceManagerWidget"));
    resize(1115, 578);
    setWindowTitle(tr("Device Manage"));
    // Group boxes lose their border, and header sections get a grey background with only right and
    // bottom lines.
    setStyleSheet(QStringLiteral("QGroupBox{border:none;}\nQHeaderView::section \n{\n  background-color:rgb(240,240,"
                                 "240);\n  padding-left: 4px;\n  padding-top: 4px;\n  padding-bottom: 4px;\n  border: "
                                 "1px solid gray;\n  border-left:0px;\n  border-top:0px;\n}:"));
    auto* page = new QGridLayout(this);
    page->setObjectName(QStringLiteral("gridLayout_3"));

    m_groupBox = new QGroupBox(tr("The following devices have been found:"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* left = new QGridLayout(m_groupBox);
    left->setContentsMargins(0, 20, 0, left->contentsMargins().bottom());
    m_searched = new CLoadingTableView(m_groupBox);
    m_searched->setObjectName(QStringLiteral("searchedDevices"));
    left->addWidget(m_searched, 1, 0, 1, 4);
    m_showAdded = new QCheckBox(tr("Show devices already added"), m_groupBox);
    m_showAdded->setObjectName(QStringLiteral("checkBoxShowAddedDevices"));
    left->addWidget(m_showAdded, 2, 0, 1, 4);
    left->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);
    m_reSearchBtn = pushButton(m_groupBox, "ReSearchBtn", tr("Search Again"));
    m_reSearchBtn->setMinimumSize(80, 30);
    left->addWidget(m_reSearchBtn, 3, 1);
    m_refreshBtn = pushButton(m_groupBox, "RefreshBtn", tr("Refresh Signal"));
    m_refreshBtn->setMinimumSize(80, 30);
    left->addWidget(m_refreshBtn, 3, 2);
    left->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 3);
    page->addWidget(m_groupBox, 0, 0, 6, 1);

    page->addItem(new QSpacerItem(20, 131, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1, 2, 1);
    m_addBtn = pushButton(this, "AddBtn", tr("Add"));
    m_addBtn->setToolTip(QString());
    m_addBtn->setMinimumSize(70, 50);
    m_addBtn->setMaximumSize(100, 40);
    page->addWidget(m_addBtn, 2, 1);
    page->addItem(new QSpacerItem(20, 132, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    m_removeBtn = pushButton(this, "RemoveBtn", tr("Remove"));
    m_removeBtn->setToolTip(QString());
    m_removeBtn->setMinimumSize(70, 50);
    m_removeBtn->setMaximumWidth(100);
    page->addWidget(m_removeBtn, 4, 1);
    page->addItem(new QSpacerItem(20, 131, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);

    m_groupBox2 = new QGroupBox(tr("The following devices have been added:"), this);
    m_groupBox2->setObjectName(QStringLiteral("groupBox_2"));
    auto* right = new QGridLayout(m_groupBox2);
    right->setContentsMargins(0, 20, 0, right->contentsMargins().bottom());
    m_existing = new QTableView(m_groupBox2);
    m_existing->setObjectName(QStringLiteral("ExistingDevices"));
    right->addWidget(m_existing, 1, 1, 1, 7);
    m_autoModIp = new QCheckBox(tr("Change the IP address automatically to log in to the device"), m_groupBox2);
    m_autoModIp->setObjectName(QStringLiteral("checkBoxAutoModIP"));
    right->addWidget(m_autoModIp, 2, 1, 1, 7);
    right->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    m_addManualBtn = pushButton(m_groupBox2, "AddManualBtn", tr("Add Manually"));
    m_addManualBtn->setMinimumSize(80, 30);
    right->addWidget(m_addManualBtn, 3, 3);
    m_addGroupBtn = pushButton(m_groupBox2, "AddGroupBtn", tr("Add Group"));
    // At least 80 wide, wider where the text (or its translation) needs it.
    m_addGroupBtn->setMinimumSize(80, 30);
    m_addGroupBtn->setFixedHeight(30);
    right->addWidget(m_addGroupBtn, 3, 4);
    right->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 5);
    page->addWidget(m_groupBox2, 0, 2, 6, 1);
}

void CDeviceManagerWidget::setUpTable(QTableView* table)
{
    // Each table starts read-only, with single row selection, centred sortable headers and rows 22
    // pixels high; the constructor loosens the edit triggers afterwards.
    table->setContextMenuPolicy(Qt::NoContextMenu);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* h = table->horizontalHeader();
    h->setDefaultSectionSize(10);
    h->setHighlightSections(false);
    h->setStretchLastSection(true);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setSortIndicatorShown(true);
    // Sorting starts on column 0, ascending, but only header clicks sort the model; sorting is
    // never switched on for the view.
    h->setSortIndicator(0, Qt::AscendingOrder);
    h->setSectionsClickable(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A click sorts the shared model by the column, in the header's order.
    connect(h, &QHeaderView::sectionClicked, table,
            [table](int column) { table->sortByColumn(column, table->horizontalHeader()->sortIndicatorOrder()); });
}

// The box is not part of any model. It sits in a 23 by 30 cell that is a child of the table, and
// it is returned so the caller can connect it.
QCheckBox* CDeviceManagerWidget::addSelectAllBox(QTableView* table, int leftMargin)
{
    auto* cell = new CItemOperationWidget(table);
    cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cell->setFixedSize(23, 30);
    cell->setContentsMargins(leftMargin, 5, 5, 5);
    auto* box = new QCheckBox(cell);
    box->setToolTip(tr("Select All"));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setFixedSize(20, 20);
    cell->addWidget(box, 0);
    cell->show();
    return box;
}

// Each row gets an edit button keyed by the device id held in the row's check item. A row without
// a check item gets no cell.
void CDeviceManagerWidget::addOperationCell(int row, int buttonSize)
{
    QStandardItemModel* added = sharedModel(ModelAddedDevices);
    const QStandardItem* check = added->item(row, AddedColCheck);
    if (!check)
        return;
    auto* cell = new CItemOperationWidget(this);
    auto* edit = new QToolButton(cell);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setObjectName(QStringLiteral("EditDeviceButton"));
    edit->setIcon(QIcon(skinPath() + QStringLiteral("/icons/edit.png")));
    edit->setToolTip(tr("Edit"));
    edit->setFixedSize(buttonSize, buttonSize);
    edit->setIconSize(QSize(buttonSize, buttonSize));
    cell->addWidget(edit, 0);
    if (m_cloudAccount) {
        auto* cloud = new QToolButton(cell);
        cloud->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        cloud->setCheckable(true);
        cloud->setFixedSize(22, 22);
        cloud->setObjectName(QStringLiteral("CloudButton"));
        cloud->setToolTip(tr("The device has been added to My Cloud."));
        QIcon icon;
        const QString file = skinPath() + QStringLiteral("/icons/cloud.png");
        // The same image is set for on and off, so toggling the checkable button never changes how
        // it looks.
        icon.addFile(file, QSize(), QIcon::Normal, QIcon::On);
        icon.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
        cloud->setIcon(icon);
        cloud->setIconSize(QSize(22, 22));
        cloud->setChecked(true);
        cell->addWidget(cloud, 1);
    }
    const int id = check->data(RoleId).toInt();
    // Any button already registered for this id is taken out first, so button(id) finds this row's
    // button and not a stale one.
    if (QAbstractButton* old = m_editButtons->button(id))
        m_editButtons->removeButton(old);
    m_editButtons->addButton(edit, id);
    // setIndexWidget hands the cell to the table, which deletes whatever widget the cell held
    // before.
    m_existing->setIndexWidget(added->index(row, AddedColOperation), cell);
}

void CDeviceManagerWidget::onDeviceRowAdded(const QModelIndex& parent, int first, int last)
{
    // Only top-level rows get a cell; inserts under a parent item are ignored.
    if (parent.isValid())
        return;
    for (int r = first; r <= last; ++r)
        addOperationCell(r, 22);
}

// ---------------------------------------------------------------------------
// Frozen first columns

void CDeviceManagerWidget::initFrozen(QTableView* table, QTableView* frozen)
{
    // The copy shares the table's model and hides every column but 0. Row heights and the column-0
    // width are copied one by one, which is why this must run again after rows arrive. With no
    // model, both loops are skipped.
    frozen->setModel(table->model());
    frozen->verticalHeader()->hide();
    frozen->setStyleSheet(QStringLiteral("QTableView { border: none;}"));
    frozen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    const int columns = table->model() ? table->model()->columnCount() : 0;
    for (int c = 1; c < columns; ++c)
        frozen->setColumnHidden(c, true);
    const int rows = table->model() ? table->model()->rowCount() : 0;
    for (int r = 0; r < rows; ++r)
        frozen->setRowHeight(r, table->rowHeight(r));
    frozen->setColumnWidth(0, table->columnWidth(0));
    // The copy has no scroll bars of its own; its scrolling comes from the connections made in the
    // constructor.
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->show();
    placeFrozen(table, frozen);
}

void CDeviceManagerWidget::placeFrozen(QTableView* table, QTableView* frozen)
{
    // The height covers the header as well as the viewport, so the copy's header lies over the
    // real header of column 0.
    frozen->setGeometry(table->verticalHeader()->width() + table->frameWidth(), table->frameWidth(),
                        table->columnWidth(0), table->viewport()->height() + table->horizontalHeader()->height());
}

void CDeviceManagerWidget::initFrozenTableView() { initFrozen(m_existing, m_existingFrozen); }
void CDeviceManagerWidget::initSearchDevFrozenTableView() { initFrozen(m_searched, m_searchedFrozen); }
void CDeviceManagerWidget::updateFrozenTableGeometry() { placeFrozen(m_existing, m_existingFrozen); }
void CDeviceManagerWidget::updateSearchDevFrozenTableGeometry() { placeFrozen(m_searched, m_searchedFrozen); }

void CDeviceManagerWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    // Any section resize repaints the page, but only a change to column 0 resizes and places the
    // copy.
    update();
    if (logicalIndex == 0) {
        m_existingFrozen->setColumnWidth(0, newSize);
        updateFrozenTableGeometry();
    }
}

void CDeviceManagerWidget::updateSearchDevSectionWidth(int logicalIndex, int, int newSize)
{
    update();
    if (logicalIndex == 0) {
        m_searchedFrozen->setColumnWidth(0, newSize);
        updateSearchDevFrozenTableGeometry();
    }
}

void CDeviceManagerWidget::resizeEvent(QResizeEvent*)
{
    // Only the frozen copies are placed again here, so they follow the tables' viewport heights.
    updateFrozenTableGeometry();
    updateSearchDevFrozenTableGeometry();
}

void CDeviceManagerWidget::showEvent(QShowEvent*)
{
    // Each show rebuilds both copies, which picks up rows added while the page was hidden.
    initFrozenTableView();
    initSearchDevFrozenTableView();
}

void CDeviceManagerWidget::onSearchDeviceEnded() { initSearchDevFrozenTableView(); }

bool CDeviceManagerWidget::eventFilter(QObject* watched, QEvent* event)
{
    // While the hint shows, it keeps the same 20-pixel inset as the viewport changes size.
    if (watched == m_searched->viewport() && event->type() == QEvent::Resize && m_searchHint->isVisible())
        m_searchHint->setGeometry(m_searched->viewport()->rect().adjusted(20, 0, -20, 0));
    // Return reaches the table itself only while no editor is open.
    if (watched == m_searched && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_searched->currentIndex();
        // This applies only to a cell that is current and editable; any other Return goes on to
        // the base filter.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()
            && (current.flags() & Qt::ItemIsEditable)) {
            m_searched->edit(current);
            return true;
        }
    }
    return CDropWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Search, add, remove

void CDeviceManagerWidget::onSearchDevice()
{
    // A click while a search runs is ignored and does not start a second one.
    if (m_searchThread->isRunning())
        return;
    m_searchThread->setTimeout(kSearchTimeoutMs);
    m_searchThread->start(QThread::InheritPriority);
    updateSearchHint();
}

void CDeviceManagerWidget::onAddSearchedDevice()
{
    QStandardItemModel* found = sharedModel(ModelSearchedDevices);
    const int groupColumn = CModelManager::instance()->searchedGroupColumn();
    CGlobalLogic* logic = CGlobalLogic::instance();
    int ticked = 0;
    // Each ticked row is added with login type -1 and its row key as the serial. A success removes
    // the row and steps r back, so the row that moved up is read next. For example, with rows 0, 1
    // and 2 ticked and row 1 failing, row 0 goes, the old row 1 shows its tip and stays, then the
    // old row 2 goes. ticked ends at 3.
    for (int r = 0; r < found->rowCount(); ++r) {
        const QStandardItem* check = found->item(r, SearchedColCheck);
        if (!check || check->checkState() != Qt::Checked)
            continue;
        ++ticked;
        const QString name = found->item(r, SearchedColName) ? found->item(r, SearchedColName)->text() : QString();
        const QStandardItem* groupCell = found->item(r, groupColumn);
        // A missing group cell adds the device with group 0.
        const int group = groupCell ? groupCell->data(RoleGroupId).toInt() : 0;
        const int result = logic->addDevice(group, -1, check->data(RoleAddress).toString(),
                                            check->data(RolePort).toInt(), check->data(RoleRowKey).toString(),
                                            check->data(RoleUserName).toString(),
                                            check->data(RolePassword).toString(), name,
                                            check->data(RoleVendor).toInt());
        if (result > 0) {
            found->removeRow(r);
            --r;
        } else {
            // Each refused row shows its own tip and stays ticked in the table.
            FancyMessageBox::showMessage(addFailureText(result));
        }
    }
    if (ticked == 0)
        FancyMessageBox::showMessage(tr("Select an item on the left."));
    // Only the added table's copy is rebuilt, for the rows the core just added.
    initFrozenTableView();
}

QString CDeviceManagerWidget::addFailureText(int result)
{
    // -100 is the device limit here, not a setting that waits for a reboot.
    if (result == CDeviceEditDlg::kDeviceLimitResult)
        return CDeviceEditDlg::deviceLimitText();
    return CGlobalLogic::errorText(result);
}

bool CDeviceManagerWidget::confirmRemoval()
{
    // The names of the ticked rows are gathered in model order, and a row without a name cell adds
    // an empty name.
    QStandardItemModel* added = sharedModel(ModelAddedDevices);
    QStringList names;
    for (int r = 0; r < added->rowCount(); ++r) {
        const QStandardItem* check = added->item(r, AddedColCheck);
        if (check && check->checkState() == Qt::Checked)
            names << (added->item(r, AddedColName) ? added->item(r, AddedColName)->text() : QString());
    }
    // Nothing ticked: the walk says so.
    if (names.isEmpty())
        return true;
    // A removed device takes its settings, plans and places with it: asked
    // first, as the device's own account page asks before a user goes.
    return CMessageBox::question(this, tr("Confirm"),
                                 tr("Remove these devices: %1?").arg(names.join(QStringLiteral(", "))),
                                 tr("Yes"), tr("No"), QString(), 0, 1)
        == 0;
}

void CDeviceManagerWidget::onRemoveDevice()
{
    // Both No and an empty tick list fall through confirmRemoval in their own way; only a Yes on a
    // non-empty list reaches the removal.
    if (!confirmRemoval())
        return;
    QStandardItemModel* added = sharedModel(ModelAddedDevices);
    CGlobalLogic* logic = CGlobalLogic::instance();
    int ticked = 0;
    for (int r = 0; r < added->rowCount(); ++r) {
        const QStandardItem* check = added->item(r, AddedColCheck);
        if (!check || check->checkState() != Qt::Checked)
            continue;
        ++ticked;
        const int id = check->data(RoleId).toInt();
        // A refused removal shows its tip and keeps its row, and the walk moves on.
        if (logic->removeDevice(id) < 0) {
            FancyMessageBox::showMessage(tr("Could not remove the device. Try again."));
            continue;
        }
        // Stepping back re-reads the same index on the next pass, so this walk expects the removed
        // device's row to have left the model by now.
        --r;
        // The removed id's edit button is dropped so the id no longer points at a departed row.
        if (QAbstractButton* b = m_editButtons->button(id))
            m_editButtons->removeButton(b);
    }
    if (ticked == 0)
        FancyMessageBox::showMessage(tr("Select an item on the right."));
}

void CDeviceManagerWidget::onAddManual()
{
    // The dialog is put in add mode before exec, so the showEvent reload opens an empty form.
    m_editDlg->setDeviceID(-1);
    m_editDlg->exec();
    // This runs after the modal dialog closes, giving the copy row heights for any devices added
    // meanwhile.
    initFrozenTableView();
}

void CDeviceManagerWidget::onDeviceInfo(int deviceId)
{
    if (CModelManager::instance()->findDeviceItem(ModelAddedDevices, deviceId))
        m_existing->clearFocus();
    // exec blocks until the dialog closes; its showEvent loads this device's record.
    m_editDlg->setDeviceID(deviceId);
    m_editDlg->exec();
}

void CDeviceManagerWidget::onAddGroup()
{
    // The dialog is modal and local. The edit dialog reads the group list on every load, so a new
    // group shows there the next time it opens.
    CAddGroupDlg dialog;
    dialog.exec();
}

// ---------------------------------------------------------------------------
// Edits in the tables

void CDeviceManagerWidget::onCommitDeviceName(QWidget* editor)
{
    // The editor carries the persistent index of the cell it edits. A rename goes through only for
    // a row of the added model that still exists and whose stored record can be read.
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    const QPersistentModelIndex cell =
        edit->property(CItemDeviceNameDelegate::kEditedIndexProperty).value<QPersistentModelIndex>();
    QStandardItemModel* added = sharedModel(ModelAddedDevices);
    // Only the added table renames, and only a cell that still exists.
    if (!cell.isValid() || cell.model() != added)
        return;
    const QStandardItem* check = added->item(cell.row(), AddedColCheck);
    if (!check)
        return;
    const int id = check->data(RoleId).toInt();
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    if (logic->getDeviceInfo(id, &d) <= 0)
        return;
    const QString stored = FixedText::read(d.Name);
    const QString name = edit->text();
    // An unchanged name makes no call to the core.
    if (name == stored)
        return;
    const QModelIndex nameCell = added->index(cell.row(), AddedColName);
    const QString problem = CDeviceEditDlg::nameProblem(name);
    if (!problem.isEmpty()) {
        // A refused name puts the stored name back in the cell; for example, an empty name shows
        // "Enter a device name." and reverts.
        added->setData(nameCell, stored, Qt::EditRole);
        FancyMessageBox::showMessage(problem);
        return;
    }
    // Only the name is changed; every other field comes from the record just read.
    FixedText::write(d.Name, name);
    const int result = logic->editDevice(id, d);
    if (result <= 0) {
        added->setData(nameCell, stored, Qt::EditRole);
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
    }
}

void CDeviceManagerWidget::onIPSaved(int row, const QString& ip, int port, const QString& mask,
                                     const QString& gateway)
{
    QStandardItemModel* found = sharedModel(ModelSearchedDevices);
    if (row < 0 || !found)
        return;
    QStandardItem* check = found->item(row, SearchedColCheck);
    if (!check)
        return;
    const QString oldAddress = check->data(RoleAddress).toString();
    QStandardItem* nameCell = found->item(row, SearchedColName);
    // The name follows the address only if the name was the old address. For example, a row named
    // after its old address, given the new address A and port 8000, is renamed to A, and its
    // address cell reads "A:8000".
    if (oldAddress != ip && nameCell && nameCell->text() == oldAddress)
        nameCell->setText(ip);
    if (QStandardItem* addressCell = found->item(row, SearchedColAddress)) {
        // The address, port, mask and gateway are kept on the address cell for its editor.
        addressCell->setData(ip, RoleAddress);
        addressCell->setData(port, RolePort);
        addressCell->setData(mask, RoleSubnetMask);
        addressCell->setData(gateway, RoleGateway);
        addressCell->setText(QStringLiteral("%1:%2").arg(ip).arg(port));
    }
    // The check item also gets the new address and port, because onAddSearchedDevice reads them
    // from there when adding.
    check->setData(ip, RoleAddress);
    check->setData(port, RolePort);
}

void CDeviceManagerWidget::onEnableAutoModDeviceIP(int state)
{
    // The core is switched first; the setting is saved only if a config path exists, so the
    // checked state shown here comes back at the next start.
    CGlobalLogic::instance()->enableAutoModDeviceIP(state != 0);
    const QString file = userConfigFile();
    if (file.isEmpty())
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(kAutoModifyIpKey), state != 0);
    settings.sync();
}

void CDeviceManagerWidget::onEnableSearchShowAddedDevices(int state)
{
    // This only sets the search thread's flag; the box that calls this is hidden in the
    // constructor.
    m_searchThread->setShowAddedDevices(state != 0);
}

void CDeviceManagerWidget::onSelectAllSearchDevices(int state)
{
    // The box's state is passed as a check state for every row of the found model.
    CModelManager::instance()->setAllRowsChecked(ModelSearchedDevices, Qt::CheckState(state));
}

void CDeviceManagerWidget::onSelectAllExistDevices(int state)
{
    CModelManager::instance()->setAllRowsChecked(ModelAddedDevices, Qt::CheckState(state));
}

void CDeviceManagerWidget::onClickedExistingDevicesTable(const QModelIndex& index)
{
    // A click outside any cell gives an invalid index and leaves the current cell as it was.
    if (index.isValid())
        m_existing->setCurrentIndex(index);
}

void CDeviceManagerWidget::onClickedsearchedDevicesTable(const QModelIndex& index)
{
    if (index.isValid())
        m_searched->setCurrentIndex(index);
}
