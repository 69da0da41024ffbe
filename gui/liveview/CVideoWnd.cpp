/*
 * Hosts a grid of video cells: one CVideoWindow page in a stacked widget, a pool of cells created
 * on demand, and PTZ and color panels placed over the active cell. m_cells maps each cell's native
 * window handle to the cell, m_placed lists cells added to the page in order, and m_spare holds
 * created cells not yet placed. init must run first; until then there is no page, and
 * SetShowWndNum, ActiveNext and slot_dbWndClick do nothing. Most public calls look the handle up,
 * ignore unknown ones, and forward to the cell; onCellHandleChanged re-keys the map when a frame's
 * native window is recreated.
 */
#include "CVideoWnd.h"

#include "CColorControlWidget.h"
#include "CMonitorWidget.h"
#include "CPlayViewWidget.h"
#include "CPtzCtrlPanel.h"
#include "shell/WindowPlacement.h"
#include "CTourViewWidget.h"
#include "CVideoWindow.h"
#include "LiveSettings.h"
#include "app/SkinLoader.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

CVideoWnd::CVideoWnd(QWidget* parent)
    : QFrame(parent)
{
    initLiveviewResources();
    setObjectName(QStringLiteral("CVideoWnd"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout = new QVBoxLayout(this);
    m_layout->setMargin(0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    m_stack = new QStackedWidget(this);
    m_layout->addWidget(m_stack, 0);
    loadSkin();
}

CVideoWnd::~CVideoWnd() = default;

void CVideoWnd::setCellEventFilter(QObject* filter)
{
    m_cellFilter = filter;
}

void CVideoWnd::init(int kind, int maximumCells, int styleLevel)
{
    // Only kinds 0, 2, 4 and 5 are accepted, and a second call is ignored because the page already
    // exists.
    if (kind != 0 && kind != 2 && kind != 4 && kind != 5)
        return;
    if (!m_pages.isEmpty())
        return;
    m_kind = kind;
    // A maximum outside 4..256 becomes 256; for example, 2 gives 256 and 100 stays 100.
    m_maximum = (maximumCells < 4 || maximumCells > 256) ? 256 : maximumCells;
    m_styleLevel = styleLevel;
    auto* page = new CVideoWindow(this);
    m_pages.append(page);
    page->hide();
    m_stack->addWidget(page);
    // Creates and places the first cell, so the grid has a handle to activate.
    SetShowWndNum(1);

    m_ptzPanel = new CPtzCtrlPanel(this);
    m_colorPanel = new CColorControlWidget(this);
    connect(m_colorPanel, &CColorControlWidget::colorChanged, this, &CVideoWnd::colorChanged);
    connect(m_colorPanel, &CColorControlWidget::colorDefault, this, &CVideoWnd::colorDefault);
    connect(m_colorPanel, &CColorControlWidget::defaultColor, this, &CVideoWnd::defaultColor);
    connect(m_ptzPanel, &CPtzCtrlPanel::ptzContral, this, &CVideoWnd::ptzContral);
    connect(m_ptzPanel, &CPtzCtrlPanel::cruiseControl, this, &CVideoWnd::cruiseControl);
}

// The kind chooses the cell class: 0 and 4 give monitor cells, 2 a play view and 5 a tour view.
// m_cellCount, the creation order, becomes the cell's index.
CVideoWidget* CVideoWnd::createCell()
{
    CVideoWidget* cell = nullptr;
    switch (m_kind) {
    case 0:
    case 4:
        cell = new CMonitorWidget(this, m_cellCount, m_styleLevel);
        break;
    case 2:
        cell = new CPlayViewWidget(this, m_cellCount);
        break;
    case 5:
        cell = new CTourViewWidget(this, m_cellCount, 5);
        break;
    default:
        return nullptr;
    }
    connect(cell, &CVideoWidget::sig_ChangeProtortion, this, &CVideoWnd::slot_OnChangeProtortion);
    connect(cell, &CVideoWidget::sig_ChangeFishMode, this, &CVideoWnd::slot_OnChangeFishMode);
    connect(cell, &CVideoWidget::handleChanged, this, &CVideoWnd::onCellHandleChanged);
    // Only monitor cells carry the PTZ and render signals.
    if (auto* live = qobject_cast<CMonitorWidget*>(cell)) {
        connect(live, &CMonitorWidget::sig_onPtzClicked, this, &CVideoWnd::sig_onPtzClicked);
        connect(this, &CVideoWnd::showPtzWidget, live, &CMonitorWidget::onShowPtzWidget);
        connect(live, &CMonitorWidget::sig_onSetRender, this, &CVideoWnd::sig_onSetRender);
    }
    // A new cell takes the grid's current keep-ratio setting, so it matches the cells made
    // earlier.
    cell->setKeepRatio(m_keepRatio);
    // The filter reaches only cells created after setCellEventFilter.
    if (m_cellFilter) {
        cell->setVideoAcceptDrops(true);
        cell->installVideoEventFilter(m_cellFilter);
    }
    // The cell is keyed by the handle it has at creation; later changes go through
    // onCellHandleChanged.
    m_cells.insert(cell->wndHandle(), cell);
    m_spare.append(cell);
    ++m_cellCount;
    return cell;
}

// Accepts 0..64. Cells are only ever added; a smaller count just shows fewer of them. If the extra
// cells would pass m_maximum, the whole call is dropped with no signal. Example: with 4 placed and
// 4 created, nNum 9 gives need 5 and create 5, and all 5 are placed.
void CVideoWnd::SetShowWndNum(int nNum)
{
    if (nNum < 0 || nNum > 64 || m_pages.isEmpty())
        return;
    CVideoWindow* page = m_pages.first();
    const int need = nNum - page->cellCount();
    if (need > 0) {
        if (m_placed.size() + need > m_maximum)
            return;
        // Spare cells made earlier count against the number to create, so they are reused first.
        const int create = m_placed.size() + need - m_cellCount;
        for (int i = 0; i < create; ++i)
            createCell();
        for (int i = 0; i < need && !m_spare.isEmpty(); ++i) {
            CVideoWidget* cell = m_spare.takeFirst();
            m_placed.insert(m_placed.size(), cell);
            page->addCell(cell);
        }
    }
    m_shown = nNum;
    page->SetShowWndNum(nNum);
    page->updateLayout();
    emit sig_wndNumberChanged(nNum);
}

void* CVideoWnd::getWndHandle(int index) const
{
    if (index < 0 || index >= m_placed.size())
        return nullptr;
    // The index follows placement order, not creation order.
    return m_placed.at(index)->wndHandle();
}

int CVideoWnd::indexOfWnd(void* hWnd) const
{
    CVideoWidget* cell = m_cells.value(hWnd);
    return cell ? m_placed.indexOf(cell) : -1;
}

CVideoWidget* CVideoWnd::cellOfWnd(void* hWnd) const
{
    return m_cells.value(hWnd);
}

QList<CVideoWidget*> CVideoWnd::allCells() const
{
    return m_cells.values();
}

int CVideoWnd::shownCellCount(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return 0;
    return m_pages.at(page)->splitCount();
}

int CVideoWnd::getActiveIndex() const
{
    return indexOfWnd(m_active);
}

bool CVideoWnd::isActiveWndPlaying() const
{
    CVideoWidget* cell = m_cells.value(m_active);
    return cell && cell->isPlaying();
}

bool CVideoWnd::isChannelPlaying(long device, int channel) const
{
    const int n = qMin(shownCellCount(0), m_placed.size());
    for (int i = 0; i < n; ++i) {
        CVideoWidget* cell = m_placed.at(i);
        const unsigned id = static_cast<unsigned>(cell->videoId());
        // The id keeps the device in its low 24 bits and the channel in the top 8. For example,
        // 0x02000005 matches device 5, channel 2. Only the cells shown on the first page are
        // checked.
        if (cell->isPlaying() && static_cast<long>(id & 0xFFFFFF) == device && static_cast<int>(id >> 24) == channel)
            return true;
    }
    return false;
}

void CVideoWnd::updateWnd(void* hWnd)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->updateSurface();
}

void CVideoWnd::resetWnd(void* hWnd)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->emitResetWnd();
}

void CVideoWnd::setWndStatus(void* hWnd, int status)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setSurfaceStatus(status);
}

void CVideoWnd::setWndVideoId(void* hWnd, int id)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setVideoId(id);
}

int CVideoWnd::wndVideoId(void* hWnd) const
{
    CVideoWidget* cell = m_cells.value(hWnd);
    return cell ? cell->videoId() : 0;
}

void CVideoWnd::setWndTitle(void* hWnd, const QString& text)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setTitleText(text);
}

void CVideoWnd::setWndText(void* hWnd, const QString& text)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->emitWndMessage(WND_MSG_TEXT, 0, text);
}

void CVideoWnd::setWndBtnCheck(void* hWnd, int button, int state)
{
    CVideoWidget* cell = m_cells.value(hWnd);
    // Only the record and audio buttons can be set from outside.
    if (cell && (button == BTN_RECORD || button == BTN_AUDIO))
        cell->emitBtnCheck(static_cast<Btn_Type_EX>(button), state != 0);
}

void CVideoWnd::setWndAudio(void* hWnd, bool on)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setAudioOn(on);
}

bool CVideoWnd::isWndAudio(void* hWnd) const
{
    CVideoWidget* cell = m_cells.value(hWnd);
    return cell && cell->isAudioOn();
}

void CVideoWnd::setColorValue(int brightness, int contrast, int saturation, int hue)
{
    if (m_colorPanel)
        m_colorPanel->setColor(brightness, contrast, saturation, hue);
}

void CVideoWnd::setKeepRatio(bool on)
{
    if (on == m_keepRatio)
        return;
    // Applied to every created cell, placed or spare, so spare cells match once they are placed.
    for (CVideoWidget* cell : qAsConst(m_cells))
        cell->setKeepRatio(on);
    m_keepRatio = on;
}

void CVideoWnd::setWndMouseMode(void* hWnd, int mode)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setMouseMode(mode);
}

void CVideoWnd::moveAnyBar()
{
    if (CVideoWidget* cell = m_cells.value(m_active))
        cell->moveTitleBar();
}

void CVideoWnd::setWndFloating(void* hWnd, bool floating)
{
    if (CVideoWidget* cell = m_cells.value(hWnd))
        cell->setSubFloating(floating);
}

void CVideoWnd::slot_setActiveWnd(void* hWnd)
{
    CVideoWidget* cell = m_cells.value(hWnd);
    if (!cell || hWnd == m_active)
        return;
    void* old = m_active;
    // The new cell is activated with its title bar shown before the old one is deactivated.
    // Listeners get the handle, the cell's creation index, and the old/new pair for sound.
    cell->OnActive(true, true);
    if (CVideoWidget* oldCell = m_cells.value(old))
        oldCell->OnActive(false, false);
    m_active = hWnd;
    emit sig_activeWnd(hWnd);
    emit activeWnd(cell->getIndex());
    emit soundWndChanged(old, hWnd);
}

void CVideoWnd::SetActiveWnd(void* hWnd, bool bSend)
{
    CVideoWidget* cell = m_cells.value(hWnd);
    if (!cell || hWnd == m_active)
        return;
    void* old = m_active;
    // Unlike slot_setActiveWnd, this does not show the title bar, and it emits the activation
    // signals only when bSend is set. soundWndChanged is always emitted.
    cell->OnActive(true, false);
    m_active = hWnd;
    if (bSend) {
        emit sig_activeWnd(hWnd);
        emit activeWnd(cell->getIndex());
    }
    if (CVideoWidget* oldCell = m_cells.value(old))
        oldCell->OnActive(false, false);
    emit soundWndChanged(old, hWnd);
}

void CVideoWnd::SetActiveWnd(int index)
{
    if (index >= 0 && index < m_placed.size())
        SetActiveWnd(m_placed.at(index)->wndHandle(), false);
}

void CVideoWnd::ActiveNext(bool)
{
    CVideoWindow* page = m_pages.value(0);
    // Does nothing while one cell is enlarged or no cell is active.
    if (!page || page->showMode() == 2 || !m_active)
        return;
    int next = indexOfWnd(m_active) + 1;
    // Wraps at the shown count: with 4 shown and index 3 active, the next is 0. An unplaced active
    // handle yields -1 + 1, which is 0.
    if (next >= m_shown)
        next = 0;
    if (next < m_placed.size())
        SetActiveWnd(m_placed.at(next)->wndHandle(), true);
}

void CVideoWnd::onRealResolutionChanged(int index, int width, int height)
{
    // A zero height is skipped to avoid dividing by zero; 1920x1080 gives about 1.78.
    if (height == 0 || index < 0 || index >= m_placed.size())
        return;
    m_placed.at(index)->setRealRatio(static_cast<double>(width) / height);
}

void CVideoWnd::slot_OnRightMouseClick(void* hWnd)
{
    emit sig_OnRightMouseClick(hWnd);
}

void CVideoWnd::slot_OnWndBtnClicked(void* hWnd, Btn_Type_EX btnType)
{
    if (btnType == BTN_AUDIO) {
        // Audio is toggled before the signal, so listeners see the new state.
        if (CVideoWidget* cell = m_cells.value(hWnd))
            cell->setAudioOn(!cell->isAudioOn());
    }
    emit wndBtnClicked(hWnd, btnType);
}

void CVideoWnd::slot_OnWndBtnClicked(Btn_Type_EX btnType)
{
    emit wndBtnClicked(m_active, btnType);
}

void CVideoWnd::slot_dbWndClick(void* hWnd)
{
    CVideoWindow* page = m_pages.value(0);
    if (!page || !m_cells.contains(hWnd))
        return;
    // The setting is read before the mode changes. The signal carries the page's new mode: 2 when
    // one cell is enlarged, 0 for the grid.
    const bool autoStream = LiveSettings::autoStream();
    page->changeShowMode(hWnd);
    if (autoStream)
        emit sig_DoubleClickChangedStreamType(hWnd, page->showMode());
}

void CVideoWnd::slot_SliderMoved(int value)
{
    emit sig_SliderMoved(m_active, value);
}

void CVideoWnd::slot_OnChangeProtortion(void* hWnd, int mode)
{
    CVideoWidget* cell = m_cells.value(hWnd);
    if (!cell)
        return;
    // Mode 0 sets ratio 0.0, mode 1 follows the stream's real ratio, 2 is 4:3 and 3 is 16:9; other
    // modes change nothing.
    switch (mode) {
    case 0:
        cell->setRealRatioMode(false);
        cell->setRatio(0.0);
        break;
    case 1:
        cell->setRealRatioMode(true);
        break;
    case 2:
        cell->setRealRatioMode(false);
        cell->setRatio(4.0 / 3.0);
        break;
    case 3:
        cell->setRealRatioMode(false);
        cell->setRatio(16.0 / 9.0);
        break;
    default:
        break;
    }
}

void CVideoWnd::onRClickedTab(int)
{
}

void CVideoWnd::onCloseTab()
{
}

QRect CVideoWnd::activeCellArea() const
{
    // With no visible active cell, the panels fall back to the whole grid, in global coordinates.
    const CVideoWidget* cell = cellOfWnd(m_active);
    if (!cell || !cell->isVisible())
        return QRect(mapToGlobal(QPoint(0, 0)), size());
    // Below the cell's title bar, which keeps its buttons in sight.
    const int title = cell->titleBar() && cell->titleBar()->isVisible() ? cell->titleBar()->height() : 0;
    // For a 320x240 cell with a 20 px bar, the area is 320x220, starting 20 px down.
    return QRect(cell->mapToGlobal(QPoint(0, title)), cell->size() - QSize(0, title));
}

void CVideoWnd::showPanelOverActiveCell(QWidget* panel, Qt::Alignment vertical)
{
    if (!panel)
        return;
    // The panel takes its own size from its layout before it is placed.
    panel->adjustSize();
    placeOverArea(panel, activeCellArea(), vertical);
    showOwned(panel, this);
}

void CVideoWnd::placeShownPanelsLater()
{
    // Coalesces many move and resize events into one placement on the next event-loop turn, after
    // layouts settle. The flag is cleared before placing, so a later event schedules again.
    if (m_placingPanels)
        return;
    m_placingPanels = true;
    QTimer::singleShot(0, this, [this] {
        m_placingPanels = false;
        if (m_ptzPanel && m_ptzPanel->isVisible())
            placeOverArea(m_ptzPanel, activeCellArea(), Qt::AlignTop);
        if (m_colorPanel && m_colorPanel->isVisible())
            placeOverArea(m_colorPanel, activeCellArea(), Qt::AlignBottom);
    });
}

void CVideoWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeShownPanelsLater();
}

void CVideoWnd::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    // A grid that is a window of its own (full screen) moves on the screen.
    if (isWindow())
        placeShownPanelsLater();
}

bool CVideoWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Moves or resizes of the top-level window that holds the grid also reposition the shown
    // panels.
    if (watched == m_followedWindow && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeShownPanelsLater();
    return QFrame::eventFilter(watched, event);
}

void CVideoWnd::slot_ColorBtnClicked()
{
    showPanelOverActiveCell(m_colorPanel, Qt::AlignBottom);
}

void CVideoWnd::slot_PtzBtnClicked()
{
    showPanelOverActiveCell(m_ptzPanel, Qt::AlignTop);
}

void CVideoWnd::slot_OnChangeFishMode(void* hWnd, int mode)
{
    emit sig_ChangeFishMode(hWnd, mode);
}

void CVideoWnd::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Visible panels are hidden along with the grid and remembered, so showEvent can bring them
    // back.
    for (QWidget* panel : {static_cast<QWidget*>(m_ptzPanel), static_cast<QWidget*>(m_colorPanel)}) {
        if (panel && panel->isVisible()) {
            m_panelsToShow.append(panel);
            panel->hide();
        }
    }
}

void CVideoWnd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The window the grid is in now (it may have gone full screen, or its
    // page to another main window).
    if (m_followedWindow != window()) {
        if (m_followedWindow)
            m_followedWindow->removeEventFilter(this);
        // Follows the new top-level window; the grid does not filter itself, since its own moves
        // reach moveEvent.
        m_followedWindow = window();
        if (m_followedWindow != this)
            m_followedWindow->installEventFilter(this);
    }
    // The list is copied and cleared first, so it is empty again before any panel is shown. Its
    // QPointers turn null for deleted panels, which are then skipped.
    const QList<QPointer<QWidget>> panels = m_panelsToShow;
    m_panelsToShow.clear();
    // The grid may have moved to another main window meanwhile.
    for (QWidget* panel : panels) {
        if (panel)
            showOwned(panel, this);
    }
    placeShownPanelsLater();
}

void CVideoWnd::keyPressEvent(QKeyEvent*)
{
}

void CVideoWnd::keyReleaseEvent(QKeyEvent*)
{
}

void CVideoWnd::onCellHandleChanged(void* oldHandle, void* newHandle)
{
    // take() removes the old key, so a stale handle never maps to the cell; an unknown old handle
    // is ignored.
    CVideoWidget* cell = m_cells.take(oldHandle);
    if (!cell)
        return;
    m_cells.insert(newHandle, cell);
    if (m_active == oldHandle)
        m_active = newHandle;
    // The index is reported only for placed cells, in placement order, matching getWndHandle.
    const int index = m_placed.indexOf(cell);
    if (index >= 0)
        emit wndHandleChanged(index, newHandle);
}
