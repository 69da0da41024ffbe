/*
 * Shows a grid of video cells (a CVideoWnd) for a run of consecutive play windows, where cell i is
 * window m_firstWindow + i, and connects each cell's native window to the player through
 * CGlobalLogic. Cells are bound lazily: the constructor binds up to count of them, setWindowMode
 * binds more as the shown count grows, and m_created counts how many are bound. Operator actions
 * in a cell become CGlobalLogic calls or signals; these include buttons, the context menu, region
 * drags, the colour panel, sound and stream switches. Open and close notices come back through
 * onOpenVideo and onCloseVideo. A close is applied after a delay, and only if no open came in
 * between, which a per-cell counter in m_opens checks.
 */
#include "CDisplayWidget.h"

#include "CMonitorWidget.h"
#include "CVideoWnd.h"
#include "QSubWidget.h"
#include "XDraw.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "app/FunctionId.h"
#include "devices/CModelManager.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <SoundFile.h>

#include <cstring>

CDisplayWidget::CDisplayWidget(QWidget* parent, int kind, int firstWindow, int count)
    : QWidget(parent)
    , m_firstWindow(firstWindow)
    , m_kind(kind)
{
    auto* layout = new QHBoxLayout(this);
    layout->setMargin(0);
    layout->setSpacing(0);
    m_wnd = new CVideoWnd(this);
    layout->addWidget(m_wnd);

    m_wnd->init(kind, 64, 6);
    // The filter lets Esc leave full screen; see eventFilter.
    m_wnd->installEventFilter(this);
    m_wnd->SetShowWndNum(count);
    m_wnd->SetActiveWnd(0);
    m_wnd->setKeepRatio(true);
    // Neutral colour, the same 64 the colour panel uses as its default.
    m_wnd->setColorValue(64, 64, 64, 64);

    m_created = 0;
    // Binds cells from the first one on, never more than kWindows. With count 4, windows
    // m_firstWindow to m_firstWindow + 3 are bound and m_created ends at 4. A cell without a
    // native handle is still counted.
    for (int w = firstWindow; w < firstWindow + count && m_created < kWindows; ++w) {
        bindWindow(w);
        if (m_wnd->getWndHandle(w - firstWindow))
            setRecordCheck(w - firstWindow, CGlobalLogic::instance()->isRecording(w));
        ++m_created;
    }

    // changeWindowMode is a signal of this widget that it handles itself, so other objects can
    // change the cell count by emitting it.
    connect(this, &CDisplayWidget::changeWindowMode, this, &CDisplayWidget::setWindowMode);
    connect(CModelManager::instance(), &CModelManager::channelNamesChanged, this,
            &CDisplayWidget::onChannelNamesChanged);
    // The active cell is both reported outward and handled here (colour panel and record button).
    connect(m_wnd, &CVideoWnd::activeWnd, this, &CDisplayWidget::activeWnd);
    connect(m_wnd, &CVideoWnd::activeWnd, this, &CDisplayWidget::onActiveWnd);
    connect(m_wnd, &CVideoWnd::wndBtnClicked, this, &CDisplayWidget::onVideoOpration);
    connect(m_wnd, &CVideoWnd::ptzContral, this, &CDisplayWidget::ptzControl);
    connect(m_wnd, &CVideoWnd::cruiseControl, this, &CDisplayWidget::cruiseControl);
    connect(this, &CDisplayWidget::changeRealResolution, m_wnd, &CVideoWnd::onRealResolutionChanged);
    connect(m_wnd, &CVideoWnd::colorChanged, this, &CDisplayWidget::onColorChanged);
    connect(m_wnd, &CVideoWnd::soundWndChanged, this, &CDisplayWidget::onSoundWndChanged);
    connect(m_wnd, &CVideoWnd::sig_OnRightMouseClick, this, &CDisplayWidget::onMouseRightClicked);
    connect(m_wnd, &CVideoWnd::sig_RectanglePoint, this, &CDisplayWidget::slot_RectanglePoint);
    connect(m_wnd, &CVideoWnd::sig_SelectRegion, this, &CDisplayWidget::slot_SelectRegion);
    connect(m_wnd, &CVideoWnd::sig_onPtzClicked, this, &CDisplayWidget::slot_PtzClicked);
    connect(m_wnd, &CVideoWnd::sig_onSetRender, this, &CDisplayWidget::onSetRender);
    connect(m_wnd, &CVideoWnd::sig_ChangeFishMode, this, &CDisplayWidget::OnChangeFishMode);
    connect(this, &CDisplayWidget::showPtzWidget, m_wnd, &CVideoWnd::showPtzWidget);
    connect(m_wnd, &CVideoWnd::sig_DoubleClickChangedStreamType, this,
            &CDisplayWidget::onDoubleClickChangedStreamType);
    connect(m_wnd, &CVideoWnd::wndHandleChanged, this, &CDisplayWidget::onWndHandleChanged);
}

CDisplayWidget::~CDisplayWidget() = default;

// Gives the player the cell's native window for this play window. When the core already has a
// channel on the window, the cell is opened for it at once. The video id packs the device into the
// low 24 bits and the channel above them: device 5, channel 2 gives 5 | 2 << 24 = 33554437.
void CDisplayWidget::bindWindow(int window)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    const int index = window - m_firstWindow;
    logic->createPlayWindow(window, reinterpret_cast<quintptr>(m_wnd->getWndHandle(index)), playType());
    int device = 0;
    int channel = 0;
    if (logic->getWndChannelInfo(window, &device, &channel) > 0)
        onOpenVideo(window, device | (channel << 24));
}

// Maps a native cell handle to its play window, or to -1 for a handle that is not one of this
// widget's cells.
int CDisplayWidget::windowOf(void* hWnd) const
{
    const int index = m_wnd->indexOfWnd(hWnd);
    return index < 0 ? -1 : m_firstWindow + index;
}

// The check is against kWindows, not m_created: with m_firstWindow 256, window 260 is cell 4 even
// when that cell is not bound yet.
int CDisplayWidget::indexOfWindow(int window) const
{
    const int index = window - m_firstWindow;
    return index >= 0 && index < kWindows ? index : -1;
}

bool CDisplayWidget::isActiveWndPlaying() const
{
    return m_wnd->isActiveWndPlaying();
}

bool CDisplayWidget::isChannelPlaying(long device, int channel) const
{
    return m_wnd->isChannelPlaying(device, channel);
}

void CDisplayWidget::activeNext(bool)
{
    m_wnd->ActiveNext();
}

int CDisplayWidget::videoIdOf(int index) const
{
    return m_wnd->wndVideoId(m_wnd->getWndHandle(index));
}

// The record button state is given as 1 or 0.
void CDisplayWidget::setRecordCheck(int index, bool on)
{
    m_wnd->setWndBtnCheck(m_wnd->getWndHandle(index), BTN_RECORD, on ? 1 : 0);
}

void CDisplayWidget::onShowFullScreen(bool bMaximumed)
{
    m_fullScreen = bMaximumed;
    if (bMaximumed) {
        // The screen that shows the page; without a window manager the
        // full-screen state alone keeps the old size, so the window is
        // given the screen's geometry itself.
        QScreen* screen = window()->windowHandle() ? window()->windowHandle()->screen() : QGuiApplication::primaryScreen();
        // Qt::Window takes the cell grid out of this widget and makes it a window of its own.
        m_wnd->setWindowFlags(Qt::Window);
        if (screen)
            m_wnd->setGeometry(screen->geometry());
        m_wnd->showFullScreen();
        m_wnd->raise();
        m_wnd->activateWindow();
        // Over the full-screen window, which is not the active one yet.
        FancyMessageBox::showMessageOver(m_wnd, tr("Press Esc to exit full screen"));
    } else {
        // This turns the grid back into a child widget. setWindowFlags hides a widget, so the grid
        // is put back into the layout and shown again.
        m_wnd->setWindowFlags(Qt::Widget);
        layout()->addWidget(m_wnd);
        m_wnd->showNormal();
        m_wnd->show();
    }
}

void CDisplayWidget::OnChangeFishMode(void* hWnd, int mode)
{
    const int window = windowOf(hWnd);
    if (window >= 0)
        emit changeFishMode(window, mode);
}

void CDisplayWidget::onSetRender(int window, bool on)
{
    CGlobalLogic::instance()->setPlayRenderStatus(window, -1, on);
}

// Shows the first n cells, and ignores n outside 0 to kWindows. Rendering is switched on for
// windows m_firstWindow to m_firstWindow + n and off from there to m_firstWindow + kWindows; then
// any cells not yet bound are bound. With m_created 4 and n 9, windows m_firstWindow + 4 to + 8
// are bound and m_created becomes 9. A smaller n leaves bound cells bound.
void CDisplayWidget::setWindowMode(int n)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (n < 0 || n > kWindows)
        return;
    logic->setPlayRenderStatus(m_firstWindow, m_firstWindow + n, true);
    logic->setPlayRenderStatus(m_firstWindow + n, m_firstWindow + kWindows, false);
    m_wnd->SetShowWndNum(n);
    if (n > m_created) {
        for (int w = m_firstWindow + m_created; w <= m_firstWindow + n - 1; ++w) {
            bindWindow(w);
            ++m_created;
        }
    }
}

int CDisplayWidget::getWindowMode() const
{
    return m_wnd->shownCellCount(0);
}

// A window outside this grid, or a cell without a handle, is ignored; cellNote then gives an empty
// string.
void CDisplayWidget::setCellNote(int window, const QString& text)
{
    const int cell = indexOfWindow(window);
    if (void* hWnd = cell < 0 ? nullptr : m_wnd->getWndHandle(cell))
        m_wnd->setWndText(hWnd, text);
}

QString CDisplayWidget::cellNote(int window) const
{
    const int cell = indexOfWindow(window);
    CVideoWidget* widget = cell < 0 ? nullptr : m_wnd->cellOfWnd(m_wnd->getWndHandle(cell));
    return widget ? widget->surface()->text() : QString();
}

// Only cells that are a CMonitorWidget keep a record note. For other cells the note is dropped and
// recordNote gives an empty string.
void CDisplayWidget::setRecordNote(int window, const QString& note, const QString& brief)
{
    const int cell = indexOfWindow(window);
    if (auto* widget = qobject_cast<CMonitorWidget*>(cell < 0 ? nullptr : m_wnd->cellOfWnd(m_wnd->getWndHandle(cell))))
        widget->setRecordNote(note, brief);
}

QString CDisplayWidget::recordNote(int window) const
{
    const int cell = indexOfWindow(window);
    auto* widget = qobject_cast<CMonitorWidget*>(cell < 0 ? nullptr : m_wnd->cellOfWnd(m_wnd->getWndHandle(cell)));
    return widget ? widget->recordNote() : QString();
}

// index is a play window number, not a cell, and param is the video id packed as in bindWindow. A
// window outside the grid, or a cell without a handle, is ignored.
void CDisplayWidget::onOpenVideo(int index, long param)
{
    const int cell = indexOfWindow(index);
    void* hWnd = cell < 0 ? nullptr : m_wnd->getWndHandle(cell);
    if (!hWnd)
        return;
    // Counting this open makes any close still pending from onCloseVideo, which holds the older
    // count, do nothing.
    ++m_opens[cell];
    // A note of an earlier failure is not shown once the cell is idle again.
    m_wnd->setWndText(hWnd, QString());
    // A window that opens draws only while its cell is shown: the player may
    // keep an earlier render switch of the window.
    CGlobalLogic::instance()->setPlayRenderStatus(index, -1, cell < getWindowMode() && isVisible());
    // Marks the cell as showing video, clears it, and stores the video id that cellTitle,
    // onChannelNamesChanged and videoIdOf read.
    m_wnd->setWndStatus(hWnd, 1);
    m_wnd->resetWnd(hWnd);
    m_wnd->setWndVideoId(hWnd, static_cast<int>(param));
    // A window that reopens (a resumed view, a device back online) may be
    // recording already: its button says so.
    setRecordCheck(cell, CGlobalLogic::instance()->isRecording(index));
    // The cell's title names what it shows.
    const QString title = cellTitle(param);
    if (!title.isEmpty())
        m_wnd->setWndTitle(hWnd, title);
}

// Unpacks a video id: the low 24 bits are the device and the next 8 the channel, so 33554437 gives
// device 5, channel 2.
QString CDisplayWidget::cellTitle(long videoId)
{
    const int device = static_cast<int>(videoId & 0xFFFFFF);
    const int channel = static_cast<int>((static_cast<unsigned long>(videoId) >> 24) & 0xFF);
    return CModelManager::instance()->channelTitle(device, channel);
}

// Renames only bound cells whose video id belongs to the given device; an empty title leaves the
// old one in place.
void CDisplayWidget::onChannelNamesChanged(long deviceId)
{
    for (int cell = 0; cell < m_created; ++cell) {
        void* hWnd = m_wnd->getWndHandle(cell);
        const int videoId = hWnd ? m_wnd->wndVideoId(hWnd) : 0;
        if (videoId != 0 && (videoId & 0xFFFFFF) == deviceId) {
            const QString title = cellTitle(videoId);
            if (!title.isEmpty())
                m_wnd->setWndTitle(hWnd, title);
        }
    }
}

// Does not clear the cell now: it notes the cell's open count and lets closeCell run after
// kCloseDelayMs. The timer is tied to this widget, so it does not fire once the widget is gone.
void CDisplayWidget::onCloseVideo(int index)
{
    const int cell = indexOfWindow(index);
    if (cell < 0)
        return;
    const unsigned opens = m_opens[cell];
    QTimer::singleShot(kCloseDelayMs, this, [this, index, opens] { closeCell(index, opens); });
}

// Clears the cell: status 0, no title, video id 0, sound flag off. For example, if onCloseVideo
// saw count 3 and an open within the delay made it 4, this call leaves the cell as it is.
void CDisplayWidget::closeCell(int window, unsigned opens)
{
    const int cell = window - m_firstWindow;
    void* hWnd = m_wnd->getWndHandle(cell);
    // The window was opened again after this close was reported.
    if (!hWnd || m_opens[cell] != opens)
        return;
    m_wnd->setWndStatus(hWnd, 0);
    m_wnd->updateWnd(hWnd);
    m_wnd->setWndTitle(hWnd, QString());
    m_wnd->resetWnd(hWnd);
    m_wnd->setWndVideoId(hWnd, 0);
    // The colour panel shows the active window's values: only its close
    // resets them.
    if (hWnd == m_wnd->getActiveWnd())
        m_wnd->setColorValue(64, 64, 64, 64);
    m_wnd->setWndAudio(hWnd, false);
}

void CDisplayWidget::tellWhenNoSoundOutput(void* hWnd)
{
    // The player plays a window's sound only through a sound device; without
    // one the switch is on and nothing is heard: the person is told why,
    // over the cell whose sound was switched on.
    std::string device;
    if (playercore::soundOutputAvailable(&device))
        return;
    const QString text =
        tr("No sound device (%1): the sound of this window cannot be heard").arg(QString::fromStdString(device));
    // When the handle is not a cell of this grid, the message shows over this widget instead.
    if (CVideoWidget* cell = m_wnd->cellOfWnd(hWnd))
        FancyMessageBox::showMessageOverWidget(cell, text);
    else
        FancyMessageBox::showMessageOver(this, text);
}

// Handles a cell's button, ignoring handles that are not one of these cells. Stop only asks the
// owner through stopVideo, and capture goes to the core with an empty path. The sound button
// switches the window's sound and warns when nothing can be heard.
void CDisplayWidget::onVideoOpration(void* hWnd, Btn_Type_EX operation)
{
    const int window = windowOf(hWnd);
    if (window < 0)
        return;
    CGlobalLogic* logic = CGlobalLogic::instance();
    switch (operation) {
    case BTN_STOP:
        emit stopVideo(window);
        break;
    case BTN_RECORD: {
        const int cell = window - m_firstWindow;
        // Without the record right, the button is set back to the window's real recording state,
        // since the click may have changed it.
        if (logic->getUserPower(RightRecord) <= 0) {
            FancyMessageBox::showMessage(tr("Permission denied."));
            setRecordCheck(cell, logic->isRecording(window));
            break;
        }
        // A window that records stops; one that shows nothing records nothing.
        // Ending a recording of the window's plan switches the plan off: the
        // person is asked first. (A recording that ended while the question
        // was open is left so: the button then starts none.)
        const int recording = logic->recordingKinds(window);
        // The kinds are bit flags: the plan bit is tested on its own, and any other bit counts as
        // recording below.
        if (recording & CGlobalLogic::kRecordingByPlan) {
            if (confirmPlanSwitchedOff(window) && logic->isRecording(window))
                logic->switchRecord(window);
            setRecordCheck(cell, logic->isRecording(window));
            break;
        }
        // Both of these cases end with the button unchecked.
        if (recording != 0 || !logic->isWindowPlaying(window)) {
            logic->switchRecord(window);
            setRecordCheck(cell, false);
            break;
        }
        Tamber_RecordSettings settings;
        logic->getRecordSettings(&settings);
        if (settings.Disks.empty()) {
            // Without a record disk nothing records: the operator is only
            // asked whether to set one.
            const int answer = CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                                     tr("No disk has been set up yet. Set one up now?"), tr("Yes"), tr("No"),
                                                     QString(), 0, 1);
            // Answer 0 is the first button, Yes.
            if (answer == 0)
                emit gotoFunctionWidget(FuncRecordSettings);
            setRecordCheck(cell, false);
            break;
        }
        // Recording starts at once; when no disk has room the core says why
        // (a tip) and the button shows that nothing records.
        setRecordCheck(cell, logic->switchRecord(window) > 0);
        break;
    }
    case BTN_CAPTURE:
        logic->captureByWnd(window, 0, QString());
        break;
    case BTN_AUDIO:
        logic->switchSound(window);
        if (logic->isSounding(window))
            tellWhenNoSoundOutput(hWnd);
        break;
    default:
        break;
    }
}

// Numbers the window from 1. Window 3 with a channel titled Gate shows as 4 (Gate) in the first
// sentence and as 4 in the others. Without a video id or title, the number alone is used.
QString CDisplayWidget::planSwitchOffQuestion(int window) const
{
    // Windows are numbered from 1 in Record Settings, as on the first page.
    const int number = window + 1;
    QString shown = QString::number(number);
    const int id = videoIdOf(window - m_firstWindow);
    if (id > 0) {
        const QString title = CModelManager::instance()->channelTitle(id & 0xFFFFFF, static_cast<unsigned>(id) >> 24);
        if (!title.isEmpty())
            shown = QStringLiteral("%1 (%2)").arg(QString::number(number), title);
    }
    return tr("Window %1 records by its record plan.\nStopping the recording switches the plan of window %2 off: "
              "it records by plan again only when \"Enable Record\" is ticked for window %2 in Record Settings.\n"
              "Stop the recording?")
        .arg(shown, QString::number(number));
}

// True only when the first button, Yes, is chosen.
bool CDisplayWidget::confirmPlanSwitchedOff(int window)
{
    return CMessageBox::question(QApplication::activeWindow(), tr("Stop Recording"), planSwitchOffQuestion(window),
                                 tr("Yes"), tr("No"), QString(), 0, 1)
           == 0;
}

// The panel's values go to the active cell's window in the order brightness, contrast, saturation,
// hue. Nothing happens when the active handle is not one of these cells.
void CDisplayWidget::onColorChanged(int nBrightness, int nContrast, int nSaturation, int nHue)
{
    const int window = windowOf(m_wnd->getActiveWnd());
    if (window < 0)
        return;
    const int values[4] = {nBrightness, nContrast, nSaturation, nHue};
    CGlobalLogic::instance()->setColorInfo(window, values);
}

// Loads the newly active window's stored colour into the panel; any value getColorInfo leaves
// unchanged stays at 64. Before the cell becomes active, its button is set to show that window's
// recording state.
void CDisplayWidget::onActiveWnd(int index)
{
    const int window = m_firstWindow + index;
    int values[4] = {64, 64, 64, 64};
    CGlobalLogic::instance()->getColorInfo(window, values);
    m_wnd->setColorValue(values[0], values[1], values[2], values[3]);
    setRecordCheck(index, CGlobalLogic::instance()->isRecording(window));
    m_wnd->SetActiveWnd(index);
}

// The sound follows the audio flags: the old cell's sound is closed only if its flag is set, and
// the new cell's sound is opened only if its flag is set.
void CDisplayWidget::onSoundWndChanged(void* oldWnd, void* newWnd)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (m_wnd->isWndAudio(oldWnd))
        logic->closeSound(windowOf(oldWnd));
    if (m_wnd->isWndAudio(newWnd))
        logic->openSound(windowOf(newWnd));
}

// Item data codes: 1 closes every cell and appears only for kind 0. 2 toggles digital zoom and 3
// toggles sound, both only for a playing cell, and sound only when m_firstWindow is 256.
// onMenuTriggered reads these codes.
QMenu* CDisplayWidget::buildContextMenu(void* hWnd)
{
    auto* menu = new QMenu(this);
    CVideoWidget* cell = m_wnd->cellOfWnd(hWnd);
    if (m_kind == 0)
        menu->addAction(tr("Close All Video"))->setData(1);
    if (cell && cell->isPlaying()) {
        QAction* zoom = menu->addAction(tr("Digital Zoom"));
        zoom->setData(2);
        zoom->setCheckable(true);
        zoom->setChecked(cell->isRegionMode());
        if (m_firstWindow == 256) {
            QAction* audio = menu->addAction(tr("Audio"));
            audio->setData(3);
            audio->setCheckable(true);
            audio->setChecked(cell->isAudioOn());
        }
    }
    connect(menu, &QMenu::triggered, this, &CDisplayWidget::onMenuTriggered);
    return menu;
}

// An empty menu is not shown; either way the menu, which is parented to this widget, is deleted
// later.
void CDisplayWidget::onMouseRightClicked(void* hWnd)
{
    QMenu* menu = buildContextMenu(hWnd);
    if (!menu->isEmpty())
        menu->exec(QCursor::pos());
    menu->deleteLater();
}

// Zoom and sound act on the active cell, not on the cell passed to buildContextMenu.
void CDisplayWidget::onMenuTriggered(QAction* pAction)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    void* active = m_wnd->getActiveWnd();
    CVideoWidget* cell = m_wnd->cellOfWnd(active);
    switch (pAction->data().toInt()) {
    case 1:
        for (CVideoWidget* c : m_wnd->allCells())
            logic->stopPreviewByWnd(m_firstWindow + c->getIndex());
        break;
    case 2:
        if (!cell)
            break;
        if (pAction->isChecked()) {
            cell->setMouseMode(2);
        } else {
            // Switching zoom off sends an all-zero region to the core and clears the stored
            // region, so the next drag starts from the full picture.
            cell->setMouseMode(0);
            logic->displayRegion(windowOf(active), 0, 0, 0, 0, 0, 0, false);
            cell->surfaceRegionClear();
        }
        break;
    case 3:
        if (!cell)
            break;
        cell->setAudioOn(pAction->isChecked());
        if (pAction->isChecked()) {
            logic->openSound(windowOf(active));
            tellWhenNoSoundOutput(active);
        } else {
            logic->closeSound(windowOf(active));
        }
        break;
    default:
        break;
    }
}

// For windows below 256 the points move up 20 pixels, the same shift slot_SelectRegion applies, so
// the drawn rectangle matches the chosen region.
void CDisplayWidget::slot_RectanglePoint(void* hWnd, QPoint start, QPoint cur)
{
    if (!m_wnd->cellOfWnd(hWnd))
        return;
    if (m_firstWindow < 256) {
        start.ry() -= 20;
        cur.ry() -= 20;
    }
    XDraw::drawRectangle(reinterpret_cast<unsigned long>(hWnd), start, cur);
}

// Turns a drag from start to end inside the cell rect r into a region in a 0 to 8192 picture
// space. With no kept region, the corners are scaled by 8192 over the cell size: in a 400 by 300
// cell, a drag from (100, 75) to (299, 224) gives (2048, 2048) to (6123, 6116). With a kept region
// the drag is mapped inside it, so zooms nest. An empty cell gives a null rect, and a region of
// zero size gives the whole space.
QRect CDisplayWidget::zoomRegion(const QRect& r, QPoint start, QPoint end, const QRect& kept)
{
    int left = start.x();
    int top = start.y();
    int right = end.x();
    int bottom = end.y();
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // The drag's size including both edge pixels, used by the nested mapping.
    const int sw = right - left + 1;
    const int sh = bottom - top + 1;
    if (r.width() <= 0 || r.height() <= 0)
        return QRect();
    if (kept.width() == 0 || kept.height() == 0) {
        left = left * 8192 / r.width();
        right = right * 8192 / r.width();
        top = top * 8192 / r.height();
        bottom = bottom * 8192 / r.height();
    } else {
        left = kept.left() + left * kept.width() / r.width();
        right = left + kept.width() * sw / r.width();
        top = kept.top() + top * kept.height() / r.height();
        bottom = top + kept.height() * sh / r.height();
    }
    if (left >= right || top >= bottom)
        return QRect(QPoint(0, 0), QPoint(8192, 8192));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Below window 256, the top 20 pixels of the cell are left out of r and the points move up by the
// same amount. A region the core accepts (result 0 or more) is stored on the cell, so the next
// drag zooms within it.
void CDisplayWidget::slot_SelectRegion(void* hWnd, QPoint start, QPoint end, int nWidth, int nHeight)
{
    CVideoWidget* cell = m_wnd->cellOfWnd(hWnd);
    const int window = windowOf(hWnd);
    if (!cell || window < 0)
        return;
    QRect r = cell->rect();
    if (m_firstWindow < 256) {
        start.ry() -= 20;
        end.ry() -= 20;
        r.setTop(r.top() + 20);
    }
    const QRect s = zoomRegion(r, start, end, cell->surfaceRegion());
    if (s.isNull())
        return;
    const int result = CGlobalLogic::instance()->displayRegion(window, s.left(), s.top(), s.right(), s.bottom(),
                                                               nWidth, nHeight, true);
    if (result >= 0)
        cell->setSurfaceRegion(s);
}

void CDisplayWidget::slot_PtzClicked()
{
    if (CGlobalLogic::instance()->getUserPower(RightPTZ) > 0)
        emit showPtzWidget(true);
    else
        FancyMessageBox::showMessage(tr("Permission denied."));
}

// nMode 2 asks for stream 0, and any other mode asks for stream 1.
void CDisplayWidget::onDoubleClickChangedStreamType(void* hWnd, int nMode)
{
    const int window = windowOf(hWnd);
    if (window < 0)
        return;
    int device = 0;
    int channel = 0;
    // Only a cell that plays switches its stream: an idle cell asks nothing.
    if (CGlobalLogic::instance()->getWndChannelInfo(window, &device, &channel) <= 0)
        return;
    emit changeStream(device, channel, nMode == 2 ? 0 : 1, 1);
}

// Esc in full screen leaves it and emits setWndModeNum; the event is still passed on rather than
// consumed.
bool CDisplayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_wnd && event->type() == QEvent::KeyPress && m_fullScreen
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        onShowFullScreen(false);
        emit setWndModeNum();
    }
    return QWidget::eventFilter(watched, event);
}

// Only bound cells are rebound; a cell that setWindowMode binds later takes its handle at that
// point.
void CDisplayWidget::onWndHandleChanged(int index, void* newHandle)
{
    // The cell's native window is a new one (full screen, a torn-off page):
    // its play window draws there from now on; nothing is reopened.
    if (index < 0 || index >= m_created)
        return;
    CGlobalLogic::instance()->createPlayWindow(m_firstWindow + index, reinterpret_cast<quintptr>(newHandle),
                                               playType());
}
