/*
 * Edits decoder wall schemes: a drawer with decoder and camera trees on the left, a scheme combo
 * above a graphics view of the wall, and New, Modify, Delete and Save buttons below. Schemes live
 * in a CXmlDecoderPreProgramManager loaded from the user's "DecoderXml.xml"; the combo keeps each
 * scheme's id as item data, and onComboScheme loads the chosen one into the QTVWallScene and marks
 * it used. Edit state is shared by m_editing, m_unsaved, m_newPending and m_unsavedNewId:
 * onModify(true) snapshots the scheme's windows so that discardEdits can put them back. The
 * scene's items point into scheme records, so the scene is cleared before a record is replaced or
 * removed.
 */
#include "CDecCofingPanel.h"

#include "CDecoderDisplayBox.h"
#include "CDigiChannelCfgPanel.h"
#include "CInputDialog.h"
#include "QTVWallScene.h"

#include "app/CGlobalLogic.h"
#include "app/DataRoot.h"
#include "devices/CModelManager.h"
#include "devices/DeviceKind.h"
#include "devices/ItemRole.h"
#include "shell/CDrawerBox.h"
#include "shell/CMessageBox.h"
#include "shell/CMyFilterTreeView.h"
#include "shell/WindowPlacement.h"

#include <QAction>
#include <QStandardItemModel>
#include <QComboBox>
#include <QCursor>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

namespace {

// The device type a decoder tree row must carry under RoleTreeDeviceType before a right-click on
// it opens the decoder menu.
constexpr int kDecoderType = DeviceKind::kDecoder;
// How many numbered default names defaultSchemeName tries, from 1 up.
constexpr int kDefaultNames = 256;

// Stored as each menu action's data and switched on in onMenuTriggered.
enum MenuCommand { CmdPreview = 0, CmdConfig = 1, CmdDelete = 2 };

// Every bottom button has the fixed size 100 by 24.
QToolButton* makeButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(100, 24);
    b->setMaximumSize(100, 24);
    return b;
}

} // namespace

CDecCofingPanel::CDecCofingPanel(QWidget* parent)
    : QFrame(parent)
{
    // buildForm makes m_drawer and the view, and initTrees makes the trees, before they are used
    // below.
    buildForm();
    initTrees();
    m_drawer->setFixedWidth(175);
    m_drawer->addItem(tr("Decoder"), m_decoderTree);
    m_drawer->addItem(tr("Cameras"), m_cameraTree);

    // A fixed 2000 by 1000 wall; fitWall scales it to the viewport.
    m_scene = new QTVWallScene(this);
    m_scene->setSceneRect(0, 0, 2000, 1000);
    m_view->setScene(m_scene);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    // Resize and show events of the viewport reach eventFilter, which refits the wall.
    m_view->viewport()->installEventFilter(this);

    // The user's own file, from the one helper of the user data folders.
    m_manager = std::make_unique<CXmlDecoderPreProgramManager>();
    const QString file = DataRoot::currentUserFile(QStringLiteral("DecoderXml.xml"), true);
    if (!file.isEmpty())
        m_manager->loadFile(file);
    // While the combo is filled, choosing the used scheme does not write the used marks back to
    // the file.
    m_starting = true;
    initSchemeCombo();
    m_starting = false;

    m_lbScheme->setText(tr("Scheme"));
    m_btnSave->setText(tr("Save"));
    m_btnNew->setText(tr("New"));
    m_btnModify->setText(tr("Modify"));
    m_btnDelete->setText(tr("Delete"));

    connect(m_btnSave, &QToolButton::clicked, this, qOverload<>(&CDecCofingPanel::onSavePreProgram));
    connect(m_btnModify, &QToolButton::clicked, this, qOverload<>(&CDecCofingPanel::onModify));
    connect(m_btnNew, &QToolButton::clicked, this, &CDecCofingPanel::onNewScheme);
    connect(m_btnDelete, &QToolButton::clicked, this, &CDecCofingPanel::onRemoveScheme);
    connect(m_scene, &QTVWallScene::doubleClicked, this, &CDecCofingPanel::onShowDecoderDisplay);
    connect(m_scene, &QTVWallScene::rightClicked, this, qOverload<long>(&CDecCofingPanel::onShowDecRightMenu));
    connect(m_scene, &QTVWallScene::schemeEdited, this, &CDecCofingPanel::onSchemeEdited);
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(logic, &CGlobalLogic::deviceDisconected, m_scene, &QTVWallScene::onDeviceDisconnect);
    connect(logic, &CGlobalLogic::deviceConnected, m_scene, &QTVWallScene::onDeviceConnect);
    // Connected only after initSchemeCombo filled the combo, so the items it adds do not reach
    // onComboScheme through the signal; it calls it itself for the used scheme.
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDecCofingPanel::onComboScheme);
}

CDecCofingPanel::~CDecCofingPanel()
{
    // The wall's items point into the schemes: they go first.
    m_scene->clear();
}

void CDecCofingPanel::buildForm()
{
    setObjectName(QStringLiteral("CDecCofingPanel"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_drawer = new CDrawerBox(this);
    m_drawer->setObjectName(QStringLiteral("m_drawer"));
    m_drawer->setFrameShape(QFrame::StyledPanel);
    m_drawer->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(m_drawer);

    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    // Left, top and right margins follow the style; the bottom bar sits flush.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    gridLayout->setContentsMargins(margin, margin, margin, 0);
    horizontalLayout->addLayout(gridLayout);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TVWallTop"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    topLayout->setContentsMargins(15, 3, 15, 3);
    m_lbScheme = new QLabel(top);
    m_lbScheme->setObjectName(QStringLiteral("m_lbScheme"));
    m_comboBox = new QComboBox(top);
    m_comboBox->setObjectName(QStringLiteral("m_comboBox"));
    m_comboBox->setMinimumWidth(200);
    topLayout->addWidget(m_lbScheme);
    topLayout->addWidget(m_comboBox);
    topLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(top, 0, 0, 1, 2);

    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridLayout->addWidget(m_view, 1, 0, 1, 2);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Bottom"));
    bottom->setMinimumHeight(36);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomLayout->setSpacing(6);
    bottomLayout->setContentsMargins(9, 0, 9, 0);
    bottomLayout->addItem(new QSpacerItem(422, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnNew = makeButton(bottom, "m_btnNew");
    m_btnModify = makeButton(bottom, "m_btnModify");
    m_btnDelete = makeButton(bottom, "m_btnDelete");
    m_btnSave = makeButton(bottom, "m_btnSave");
    for (QToolButton* b : {m_btnNew, m_btnModify, m_btnDelete, m_btnSave})
        bottomLayout->addWidget(b);
    gridLayout->addWidget(bottom, 2, 0, 1, 2);
}

void CDecCofingPanel::initTrees()
{
    CModelManager* models = CModelManager::instance();
    // Each tree shows the model of its type, fully expanded, and only lets rows be dragged out
    // onto the wall.
    auto makeTree = [&](int type) {
        auto* tree = new CMyFilterTreeView(this);
        tree->setModel(models->getModel(type));
        tree->expandAll();
        tree->setDragEnabled(true);
        tree->setDragDropMode(QAbstractItemView::DragOnly);
        tree->setHeaderHidden(true);
        return tree;
    };
    m_decoderTree = makeTree(ModelDecoderRecorders);
    m_cameraTree = makeTree(ModelDecoderCameras);
    // Only the decoder tree is watched, for its right-click menu.
    m_decoderTree->viewport()->installEventFilter(this);
}

// Worked numbers: a 1000 by 400 viewport on the 2000 by 1000 wall gives min(0.5, 0.4) = 0.4; a
// viewport larger than the wall gives 1.0, so the wall is never magnified. An empty viewport
// (before the first layout) changes nothing.
void CDecCofingPanel::fitWall()
{
    const QRectF wall = m_scene->sceneRect();
    const QSize area = m_view->viewport()->size();
    if (area.isEmpty() || wall.isEmpty())
        return;
    // The whole wall shows in any size of the window: a decoder placed in
    // a large window stays within reach in a small one.
    const qreal scale = qMin<qreal>(1.0, qMin(area.width() / wall.width(), area.height() / wall.height()));
    m_view->setTransform(QTransform::fromScale(scale, scale));
    // The scene is told the scale as well as the view.
    m_scene->setViewScale(scale);
    m_view->centerOn(wall.center());
}

// Maps a combo index to its scheme through the id in the item data; null for -1, an index out of
// range or an id the manager no longer has.
sPreProgram* CDecCofingPanel::schemeAt(int index) const
{
    if (index < 0 || index >= m_comboBox->count())
        return nullptr;
    return m_manager->findSchemeById(m_comboBox->itemData(index).toUInt());
}

// With no scheme only New shows. Otherwise schemes are added in the manager's order, and each one
// marked used is selected and loaded; onComboScheme clears the previous scheme's mark, so when
// several are marked the last one wins.
void CDecCofingPanel::initSchemeCombo()
{
    if (m_manager->getSchemes().empty()) {
        m_btnNew->show();
        m_btnModify->hide();
        m_btnSave->hide();
        m_btnDelete->hide();
        return;
    }
    for (const auto& entry : m_manager->getSchemes()) {
        sPreProgram* scheme = entry.second.get();
        m_comboBox->addItem(scheme->name, scheme->id);
        if (scheme->used) {
            m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
            onComboScheme(m_comboBox->count() - 1);
        }
    }
    onModify(false);
}

// Save writes the whole file through onSavePreProgram; Don't Save puts the scheme back through
// discardEdits; any other answer returns Stay and changes nothing.
CDecCofingPanel::EditsAnswer CDecCofingPanel::askAboutEdits()
{
    // Over the page when it shows, else over its window (the program ends
    // from another page).
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : window();
    const int answer =
        CMessageBox::warning(over, tr("Confirm"), tr("The current scheme has not been saved. Save it?"),
                             tr("Save"), tr("Don't Save"), tr("Cancel"), 0, 2);
    if (answer == 0) {
        onSavePreProgram();
        return EditsAnswer::Saved;
    }
    if (answer == 1) {
        discardEdits();
        return EditsAnswer::Dropped;
    }
    return EditsAnswer::Stay;
}

// Ends all editing state, whichever scheme it belonged to.
void CDecCofingPanel::discardEdits()
{
    // Put back as it was before editing: a change that was not to be saved
    // is not written later with another scheme's save either.
    dropEdits();
    if (m_unsavedNewId != 0) {
        // A scheme made and never saved is not kept.
        const quint32 id = m_unsavedNewId;
        m_unsavedNewId = 0;
        // The scene is cleared before the record it shows is dropped.
        if (m_current && m_current->id == id) {
            m_scene->clear();
            m_current = nullptr;
        }
        // Without the blocker, removing the item would move the combo and call onComboScheme while
        // m_unsaved is still set, asking again.
        const QSignalBlocker quiet(m_comboBox);
        m_comboBox->removeItem(m_comboBox->findData(id));
        m_manager->dropScheme(id);
    }
    m_unsaved = false;
    m_newPending = false;
}

// The combo's selection changes without loading anything; id 0, or an id not in the combo, gives
// no selection.
void CDecCofingPanel::showInCombo(quint32 schemeId)
{
    const QSignalBlocker quiet(m_comboBox);
    m_comboBox->setCurrentIndex(schemeId ? m_comboBox->findData(schemeId) : -1);
}

// True when the page may be left: nothing unsaved, or the person chose Save or Don't Save.
bool CDecCofingPanel::confirmLeave()
{
    if (!m_unsaved)
        return true;
    const EditsAnswer answer = askAboutEdits();
    if (answer == EditsAnswer::Stay)
        return false;
    if (answer == EditsAnswer::Dropped) {
        // The wall shows what was kept, out of edit mode (a neighbour when
        // the scheme shown was made and never saved).
        if (m_current)
            showInCombo(m_current->id);
        // dropEdits cleared the scene, so the scheme is loaded again from its restored records.
        onComboScheme(m_comboBox->currentIndex());
        onModify(false);
    }
    return true;
}

// Loads the scheme at nIndex, first asking about unsaved edits; Stay puts the combo back and keeps
// everything.
void CDecCofingPanel::onComboScheme(int nIndex)
{
    if (m_unsaved) {
        // The scheme asked for, by id: a scheme made and not saved may leave
        // the combo before it is shown.
        const sPreProgram* wanted = schemeAt(nIndex);
        const quint32 wantedId = wanted ? wanted->id : 0;
        // After Don't Save a new unsaved scheme may have left the combo and shifted the indexes:
        // with it at index 1 and index 3 wanted, the wanted scheme is now at 2, which the id
        // lookup finds.
        if (askAboutEdits() == EditsAnswer::Stay) {
            // The combo goes back to the scheme that is still being edited.
            showInCombo(m_current ? m_current->id : 0);
            return;
        }
        // Cleared here too, since Save goes through onSavePreProgram but the choice of a scheme
        // must not ask again.
        m_unsaved = false;
        m_newPending = false;
        showInCombo(wantedId);
        nIndex = m_comboBox->currentIndex();
    }
    sPreProgram* scheme = schemeAt(nIndex);
    if (scheme) {
        scheme->used = true;
        m_scene->loadScheme(scheme);
        if (m_current && m_current != scheme)
            m_current->used = false;
        m_current = scheme;
        // The scheme chosen is the one shown at the next start.
        if (!m_starting)
            m_manager->writeUsedMarks();
        // A scheme just made by onNewScheme opens in edit mode; any other opens read-only.
        onModify(m_newPending);
    } else {
        m_scene->clear();
        m_current = nullptr;
        m_newPending = false;
        onModify(false);
    }
}

// Copies each window record by value and keeps the scheme's id, so dropEdits finds the scheme even
// after m_current has moved on.
void CDecCofingPanel::keepBeforeEditing()
{
    m_beforeEditing.clear();
    m_editedId = m_current ? m_current->id : 0;
    if (!m_current)
        return;
    for (const auto& wnd : m_current->wnds)
        m_beforeEditing.push_back(*wnd);
}

// Rebuilds the edited scheme's windows from the snapshot; with no snapshot (id 0) only the
// snapshot is forgotten.
void CDecCofingPanel::dropEdits()
{
    sPreProgram* edited = m_editedId ? m_manager->findSchemeById(m_editedId) : nullptr;
    if (edited) {
        // The wall's items point into the records that are replaced.
        m_scene->clear();
        edited->wnds.clear();
        for (const sPreProgramWnd& wnd : m_beforeEditing)
            edited->wnds.push_back(std::make_unique<sPreProgramWnd>(wnd));
    }
    forgetBeforeEditing();
}

void CDecCofingPanel::forgetBeforeEditing()
{
    m_beforeEditing.clear();
    m_editedId = 0;
}

// Changes on the wall count as unsaved only in edit mode.
void CDecCofingPanel::onSchemeEdited()
{
    if (m_editing)
        m_unsaved = true;
}

// A snapshot is taken only on entering edit mode for a scheme not already snapshotted, so calling
// it again for the same scheme keeps the state from before the first edit. In edit mode only Save
// shows.
void CDecCofingPanel::onModify(bool bModify)
{
    if (!bModify)
        forgetBeforeEditing();
    else if (!m_current || m_editedId != m_current->id)
        keepBeforeEditing();
    m_btnNew->setHidden(bModify);
    m_btnDelete->setHidden(bModify);
    m_btnModify->setHidden(bModify);
    m_btnSave->setVisible(bModify);
    m_scene->setEditable(bModify);
    m_editing = bModify;
}

// Leaves edit mode, keeps the current windows as saved and writes every scheme of the manager to
// its file.
void CDecCofingPanel::onSavePreProgram(bool)
{
    m_btnNew->show();
    m_btnModify->show();
    m_btnDelete->show();
    m_btnSave->hide();
    m_newPending = false;
    m_editing = false;
    m_unsaved = false;
    m_unsavedNewId = 0;
    forgetBeforeEditing();
    m_scene->setEditable(false);
    m_manager->saveFile();
}

bool CDecCofingPanel::isSchemeNameExist(const QString& name) const
{
    for (const auto& entry : m_manager->getSchemes()) {
        if (entry.second->name == name)
            return true;
    }
    return false;
}

// Tries "New Scheme 1", "New Scheme 2" and so on up to kDefaultNames and returns the first name no
// scheme has; when all are taken it returns the last one tried.
QString CDecCofingPanel::defaultSchemeName() const
{
    QString name;
    for (int n = 1; n <= kDefaultNames; ++n) {
        name = tr("New Scheme %1").arg(n);
        if (!isSchemeNameExist(name))
            break;
    }
    return name;
}

// An empty name or Cancel makes nothing, as does a null from addScheme.
void CDecCofingPanel::onNewScheme()
{
    bool ok = false;
    const QString text = CInputDialog::getText(this, tr("New Scheme"), tr("Scheme Name:"), QLineEdit::Normal,
                                               defaultSchemeName(), &ok);
    if (!ok || text.isEmpty())
        return;
    sPreProgram* scheme = m_manager->addScheme(text);
    if (!scheme)
        return;
    m_newPending = true;
    m_comboBox->addItem(scheme->name, scheme->id);
    // Fires onComboScheme with m_newPending set, so the new scheme opens in edit mode; m_unsaved
    // is set only afterwards, so this switch asks only about edits made before it.
    m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
    m_unsaved = true;
    // Lets discardEdits drop the scheme if it is never saved.
    m_unsavedNewId = scheme->id;
}

void CDecCofingPanel::onRemoveScheme()
{
    if (!m_current)
        return;
    // A whole scheme goes: only when the person says so.
    if (CMessageBox::question(this, tr("Confirm"), tr("Delete the scheme \"%1\"?").arg(m_current->name), tr("Yes"),
                              tr("No"), QString(), 0, 1)
        != 0)
        return;
    const quint32 id = m_current->id;
    if (m_unsavedNewId == id)
        m_unsavedNewId = 0;
    // The wall's items point into the scheme that goes; a new scheme that
    // goes unsaved needs no question when the combo moves on.
    m_scene->clear();
    m_current = nullptr;
    m_unsaved = false;
    m_newPending = false;
    forgetBeforeEditing();
    m_manager->removeScheme(id);
    // The combo moves to a neighbour and loads it without a question, since m_unsaved is already
    // false.
    m_comboBox->removeItem(m_comboBox->currentIndex());
    // Writes the file without the removed scheme and leaves edit mode.
    onSavePreProgram();
    if (m_comboBox->count() == 0) {
        m_btnModify->hide();
        m_btnDelete->hide();
    }
}

// m_menuDecoder keeps the decoder id for the command chosen; Delete is offered only for a wall
// decoder (nAuto not 0) in edit mode, so the tree's menu offers only Preview.
QMenu* CDecCofingPanel::buildDecoderMenu(long decId, int nAuto)
{
    m_menuDecoder = decId;
    auto* menu = new QMenu(this);
    menu->addAction(tr("Preview"))->setData(int(CmdPreview));
    if (nAuto != 0 && m_editing)
        menu->addAction(tr("Delete"))->setData(int(CmdDelete));
    connect(menu, &QMenu::triggered, this, &CDecCofingPanel::onMenuTriggered);
    return menu;
}

// exec blocks until the menu closes and its command has run; then the menu is deleted and the
// decoder id reset to -1.
void CDecCofingPanel::onShowDecRightMenu(long decId, int nAuto)
{
    QMenu* menu = buildDecoderMenu(decId, nAuto);
    menu->exec(QCursor::pos());
    delete menu;
    m_menuDecoder = -1;
}

void CDecCofingPanel::onMenuTriggered(QAction* action)
{
    switch (action->data().toInt()) {
    case CmdPreview:
        onTreeDecoderShow();
        break;
    case CmdConfig:
        onTreeDecoderConfig();
        break;
    case CmdDelete:
        onRemoveWnd();
        break;
    default:
        break;
    }
}

void CDecCofingPanel::onTreeDecoderShow()
{
    onShowDecoderDisplay(m_menuDecoder);
}

void CDecCofingPanel::onTreeDecoderConfig()
{
    onShowDigiChlCfg(m_menuDecoder);
}

void CDecCofingPanel::onRemoveWnd()
{
    m_scene->removeDecoder(m_menuDecoder);
}

void CDecCofingPanel::onTreeItemPressed(QTreeWidgetItem*)
{
}

void CDecCofingPanel::onSaveLayout()
{
}

// One box, made on first use and placed at the view's top-left corner on screen; a decoder it
// cannot show hides it.
void CDecCofingPanel::onShowDecoderDisplay(long decId)
{
    if (!m_box) {
        m_box = new CDecoderDisplayBox(this);
        m_box->resize(800, 600);
        m_box->move(m_view->mapToGlobal(QPoint(0, 0)));
    }
    // Shown again, it comes back to the front of the page's main window,
    // also from behind it.
    if (m_box->setDecoder(decId))
        showOwned(m_box, this);
    else
        m_box->hide();
}

// One dialog, made on first use and reused for each decoder.
void CDecCofingPanel::onShowDigiChlCfg(long decId)
{
    if (!m_digiDlg)
        m_digiDlg = new CDigiChannelCfgPanel(this);
    m_digiDlg->setDecoderId(decId);
    showOwned(m_digiDlg, this);
}

bool CDecCofingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Events are always passed on to the base filter, so the filter only watches.
    if (watched == m_view->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitWall();
    if (watched == m_decoderTree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_decoderTree->indexAt(mouse->pos());
        if (mouse->button() == Qt::RightButton && index.isValid()
            && index.data(RoleTreeDeviceType).toInt() == kDecoderType) {
            // The row the menu is for is the one marked while it is open.
            m_decoderTree->setCurrentIndex(index);
            onShowDecRightMenu(index.data(RoleId).toLongLong(), 0);
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Hiding the page hides both windows and remembers whether the dialog was open; showing it again
// reopens only that dialog, not the display box.
void CDecCofingPanel::setVisible(bool visible)
{
    if (!visible) {
        if (m_box)
            m_box->hide();
        if (m_digiDlg) {
            m_dlgWasVisible = m_digiDlg->isVisible();
            m_digiDlg->hide();
        }
    } else if (m_digiDlg && m_dlgWasVisible) {
        // The page may have moved to another main window meanwhile.
        ownByWindow(m_digiDlg, this);
        m_digiDlg->show();
    }
    QFrame::setVisible(visible);
}

// The wall is refitted through the viewport's resize event in eventFilter, not here.
void CDecCofingPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
