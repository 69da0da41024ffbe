/*
 * Edits one tour project held in m_project: the name and stay-time fields, the split shown by the
 * cell grid, and one binding per window, made from the device tree into the active cell and shown
 * as cell text. loadProject fills m_project and the widgets, either from the stored project of an
 * index or as a fresh default. bindChannel is the one path that fills a window and clearWindow the
 * one that empties it, and each keeps the cell text and m_project in step. store reads the fields
 * back, hands m_project to the bridge to append it or to overwrite m_editedIndex, and emits
 * projectEdited on success.
 */
#include "CTourProjectConfig.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "devices/GroupCommands.h"
#include "liveview/CVToolBtnPanel.h"
#include "liveview/CVideoWnd.h"
#include "liveview/QSubWidget.h"
#include "shell/FancyMessageBox.h"
#include "shell/FitToText.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstring>

namespace {

// Number of grid cells and of entries in the project's Windows array; every cell index is checked
// against it.
constexpr int kWindows = 64;
constexpr int kTourCellKind = 5;
// Largest saved view that onBindView accepts.
constexpr int kMaxViewWindows = 16;
// Bounds handed to the stay-time field, in seconds.
constexpr int kMinStayTime = 5;
constexpr int kMaxStayTime = 120;
// Longest name the name field accepts, in characters.
constexpr int kMaxNameChars = 32;
// The splits the tool bar offers.
const int kSplits[] = {1, 4, 6, 8, 9, 16};
constexpr Tree_Type kTourEditorTree = 6; // channels and saved views, opened on a double click

QFrame* spacerFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return frame;
}

QToolButton* commonButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    return button;
}

} // namespace

CTourProjectConfig::CTourProjectConfig(QWidget* parent)
    : QDialog(parent)
{
    // Zeroed so that every window starts unbound (isValid 0) before any load.
    std::memset(&m_project, 0, sizeof m_project);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Tour Project"));
    setMinimumSize(800, 480);
    // Equal minimum and maximum fix the dialog at 800 by 480.
    setMaximumSize(800, 480);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_nameEdit->setMaxLength(kMaxNameChars);
    layout->addWidget(m_nameEdit, 0, 1);

    layout->addWidget(new QLabel(tr("Stay Time:"), this), 0, 2);
    m_stayEdit = new CStayTimeEdit(kMinStayTime, kMaxStayTime, this);
    m_stayEdit->setText(QStringLiteral("5"));
    m_stayEdit->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_stayEdit, 0, 3);
    layout->addWidget(new QLabel(tr("s", "unit after the stay time"), this), 0, 4);

    // Tour cells never play: their texts show what each window is bound to.
    m_grid = new CVideoWnd(this);
    // The grid is built for all kWindows cells, matching the Windows array that this file indexes
    // by cell.
    m_grid->init(kTourCellKind, kWindows, 6);
    m_grid->SetShowWndNum(kWindows);
    m_grid->SetShowWndNum(4);
    m_grid->SetActiveWnd(0); // channels opened in the tree fill the cells from the first
    m_grid->setStyleSheet(QStringLiteral("#CVideoWnd{background-color:rgb(92,101,118);}"));
    layout->addWidget(m_grid, 1, 0, 1, 5);

    m_tree = new CDeviceTreeWidget(this, kTourEditorTree);
    m_tree->setMinimumSize(200, 200);
    m_tree->setMaximumWidth(200);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_tree, 0, 5, 2, 2);

    m_toolBar = new CVToolBtnPanel(kSplits, int(sizeof kSplits / sizeof kSplits[0]), this, 1);
    m_toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_toolBar->setMaximumHeight(50);
    m_toolBar->setObjectName(QStringLiteral("VToolBtnPanel"));
    layout->addWidget(m_toolBar, 3, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(spacerFrame(this));
    m_continueButton = commonButton(tr("Save and Continue"), this);
    m_continueButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_continueButton->setMinimumSize(120, 35);
    buttons->addWidget(m_continueButton);
    // 75 wide, or as wide as a longer translation needs.
    m_saveButton = commonButton(tr("Save"), this);
    m_saveButton->setFixedHeight(35);
    setMinimumSizeForText(m_saveButton, QSize(75, 0));
    buttons->addWidget(m_saveButton);
    m_cancelButton = commonButton(tr("Cancel"), this);
    m_cancelButton->setFixedHeight(35);
    setMinimumSizeForText(m_cancelButton, QSize(75, 0));
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(spacerFrame(this));
    layout->addLayout(buttons, 3, 4, 1, 3);

    // The split buttons set the grid's shown count, and sig_wndNumberChanged below reports it
    // back, so the bar's mark follows a change from either side.
    connect(m_toolBar, &CVToolBtnPanel::changeWindowMode, m_grid, &CVideoWnd::SetShowWndNum);
    // The bar shows the split in use, also one a loaded project brings.
    m_toolBar->showWindowMode(m_grid->shownCellCount(0));
    connect(m_grid, &CVideoWnd::sig_wndNumberChanged, m_toolBar, &CVToolBtnPanel::showWindowMode);
    connect(m_cancelButton, &QToolButton::clicked, this, &QDialog::close);
    connect(m_saveButton, &QToolButton::clicked, this, &CTourProjectConfig::onSave);
    connect(m_continueButton, &QToolButton::clicked, this, &CTourProjectConfig::onContinue);
    // A channel opened in the tree binds to the active cell; a saved view opened there replaces
    // every binding.
    connect(m_tree, &CDeviceTreeWidget::realPlay, this, &CTourProjectConfig::onBindChannel);
    connect(m_tree, &CDeviceTreeWidget::doubleClickedView, this, &CTourProjectConfig::onBindView);
    // The group entries of the tree's menu do here what they do on the live
    // page.
    connect(m_tree, &CDeviceTreeWidget::removeGroup, this,
            [this](long group) { GroupCommands::removeGroup(this, static_cast<int>(group)); });
    connect(m_tree, &CDeviceTreeWidget::syncDeviceTimeByGroup, this,
            [](long group) { GroupCommands::syncTime(static_cast<int>(group)); });
    // A cell's stop button unbinds that window; see onVideoOpration.
    connect(m_grid, &CVideoWnd::wndBtnClicked, this, &CTourProjectConfig::onVideoOpration);
}

CTourProjectConfig::~CTourProjectConfig() = default;

namespace {

// The channel as every page names it, and the stream the tour opens.
QString cellTextOf(long device, int channel, int stream)
{
    // Stream 0 is the main stream; any other value reads as the sub stream.
    const QString streamText =
        stream == 0 ? CTourProjectConfig::tr("Main Stream") : CTourProjectConfig::tr("Sub Stream");
    return QStringLiteral("%1 - %2").arg(CModelManager::instance()->channelTitle(device, channel), streamText);
}

} // namespace

void CTourProjectConfig::setCellText(int cell, const QString& text)
{
    // Cells are reached through their handle; the text is what the grid shows in place of video.
    m_grid->setWndText(m_grid->getWndHandle(cell), text);
}

QString CTourProjectConfig::cellText(int cell) const
{
    CVideoWidget* widget = m_grid->cellOfWnd(m_grid->getWndHandle(cell));
    // Empty when the cell has no widget or no surface.
    return widget && widget->surface() ? widget->surface()->text() : QString();
}

void CTourProjectConfig::clearWindow(int cell)
{
    // An index outside 0 to 63 is ignored.
    if (cell < 0 || cell >= kWindows)
        return;
    setCellText(cell, tr("No channel"));
    // Zeroing the entry also clears isValid, so store saves this window as unbound.
    std::memset(&m_project.Tour.Windows[cell], 0, sizeof m_project.Tour.Windows[cell]);
}

void CTourProjectConfig::loadProject(int tourIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Only used to number a new project: with 3 stored, the new one is named Project 4.
    const int count = logic->getTourProjectsCount();
    if (tourIndex >= 0) {
        std::memset(&m_project, 0, sizeof m_project);
        // An index the core does not hold makes a new project, so that a
        // following save never overwrites the project edited before.
        m_editedIndex = logic->getTourProject(tourIndex, &m_project) > 0 ? tourIndex : -1;
    } else {
        m_editedIndex = -1;
        FixedText::write(m_project.Tour.Name, tr("Project %1").arg(count + 1));
        // A new project defaults to a 10 s stay and a split of 4 windows, with none bound.
        m_project.Tour.StayTime = 10;
        m_project.Tour.WindowMode = 4;
        std::memset(m_project.Tour.Windows, 0, sizeof m_project.Tour.Windows);
    }

    // Every window is checked against the devices the bridge still knows.
    for (int i = 0; i < kWindows; ++i) {
        const Tamber_ProjectWindow& window = m_project.Tour.Windows[i];
        if (!window.isValid) {
            setCellText(i, tr("No channel"));
            continue;
        }
        Tamber_DeviceInfo device;
        std::memset(&device, 0, sizeof device);
        // A bound window whose device the bridge no longer returns is also emptied in m_project,
        // so the next save drops it.
        if (logic->getDeviceInfo(window.DeviceID, &device) > 0)
            setCellText(i, cellTextOf(window.DeviceID, window.Channel, window.Stream));
        else
            clearWindow(i); // the tour could not show a device that is gone
    }

    const int split = m_project.Tour.WindowMode;
    // A split outside 1 to 64 leaves the grid on the split it already shows.
    if (split >= 1 && split <= kWindows)
        m_grid->SetShowWndNum(split);
    m_nameEdit->setText(FixedText::read(m_project.Tour.Name));
    m_stayEdit->setText(QString::number(m_project.Tour.StayTime));
}

bool CTourProjectConfig::bindChannel(int cell, long device, int channel, int stream)
{
    if (cell < 0 || cell >= kWindows)
        return false;
    Tamber_DeviceInfo info;
    std::memset(&info, 0, sizeof info);
    // The device must be known to the client library, which is asked directly here.
    if (Tamber_Client_GetDeviceInfo(device, &info) <= 0)
        return false;
    // A device and channel may fill only one window. Rebinding the same cell is allowed, so the
    // stream of a bound channel can be changed in place; a clash shows the message and changes
    // nothing.
    for (int i = 0; i < kWindows; ++i) {
        const Tamber_ProjectWindow& window = m_project.Tour.Windows[i];
        if (i != cell && window.isValid && window.DeviceID == device && window.Channel == channel) {
            FancyMessageBox::showMessage(tr("The channel is in this project already"));
            return false;
        }
    }
    setCellText(cell, cellTextOf(device, channel, stream));
    Tamber_ProjectWindow& window = m_project.Tour.Windows[cell];
    window.isValid = 1;
    // The device id is narrowed to the 32-bit field of the window entry.
    window.DeviceID = static_cast<int32_t>(device);
    window.Channel = channel;
    window.Stream = stream;
    return true;
}

void CTourProjectConfig::onBindChannel(long device, int channel, int stream, int)
{
    // With no active cell, a channel opened in the tree does nothing.
    const int cell = m_grid->getActiveIndex();
    if (cell < 0)
        return;
    // After a bind the next cell becomes active, so channels opened one after another fill the
    // cells in order; a refused bind leaves the same cell active.
    if (bindChannel(cell, device, channel, stream))
        m_grid->ActiveNext(false);
}

void CTourProjectConfig::onUnBindWindow(int cell)
{
    clearWindow(cell);
}

void CTourProjectConfig::onBindView(int viewId)
{
    Tamber_ProjectInfo view;
    std::memset(&view, 0, sizeof view);
    // A view that cannot be read changes nothing.
    if (CGlobalLogic::instance()->getViewProject(viewId, &view) <= 0)
        return;
    const int split = view.View.WindowMode;
    // A view of more than 16 windows is refused before any binding is cleared.
    if (split > kMaxViewWindows) {
        FancyMessageBox::showMessage(tr("At most %1 windows.").arg(kMaxViewWindows));
        return;
    }
    // All 64 windows are emptied, not only those inside the split, so no binding of the old
    // project survives beyond the view's split.
    for (int i = 0; i < kWindows; ++i)
        clearWindow(i);
    // A split below 1 keeps the grid's split, and the loop below then binds no window.
    if (split >= 1)
        m_grid->SetShowWndNum(split);
    for (int i = 0; i < split; ++i) {
        const Tamber_ProjectWindow& window = view.View.Windows[i];
        // Each binding goes through bindChannel, so a window of a device that is gone stays empty
        // and a duplicate channel is refused with its message.
        if (window.isValid)
            bindChannel(i, window.DeviceID, window.Channel, window.Stream);
    }
}

void CTourProjectConfig::onVideoOpration(void* hWnd, Btn_Type_EX button)
{
    // The other cell buttons do nothing here.
    if (button != BTN_STOP)
        return;
    // A handle that is not in this grid gives a negative index and is ignored.
    const int cell = m_grid->indexOfWnd(hWnd);
    if (cell >= 0)
        clearWindow(cell);
}

bool CTourProjectConfig::store()
{
    int stay = 0;
    // When the field gives no valid stay time, the save stops before the bridge is called.
    if (!m_stayEdit->take(&stay))
        return false;
    // The saved split is whatever the grid shows at this moment.
    m_project.Tour.WindowMode = m_grid->shownCellCount(0);
    m_project.Tour.StayTime = stay;
    const QString name = m_nameEdit->text();
    // A name containing a single quote is refused.
    if (name.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("A name cannot contain single quotes (')."));
        return false;
    }
    // Cut on a character boundary so that the stored name always ends with a NUL.
    FixedText::write(m_project.Tour.Name, name);

    CGlobalLogic* logic = CGlobalLogic::instance();
    // -1 appends a new project; any other index overwrites the project that was loaded.
    const int result = m_editedIndex == -1 ? logic->appendTourProject(&m_project)
                                           : logic->editTourProject(m_editedIndex, &m_project);
    // A zero or negative result is shown as the bridge's error text and returns false, which keeps
    // the dialog open with its inputs.
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return false;
    }
    // The configuration page uses this to refresh the node of the same tour index.
    emit projectEdited(m_project);
    return true;
}

void CTourProjectConfig::onSave()
{
    // Closes only after a successful store, so a failed save keeps what was entered.
    if (store())
        close();
}

void CTourProjectConfig::onContinue()
{
    if (!store())
        return;
    // The dialog leaves the stored project and starts a new one, so the next save appends instead
    // of overwriting what was just saved.
    m_editedIndex = -1;
    loadProject(m_editedIndex);
}
