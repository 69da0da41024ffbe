/*
 * Builds one video cell around a QSubWidget surface. The constructor lays out the surface's title
 * bar and nests the surface in an inner layout. It then wires the surface's mouse signals to slots
 * that re-emit them with the cell's window handle. When a parent is given, the cell's signals are
 * also connected by name to the parent's slots and signals, so a parent lacking one of those names
 * leaves that connection unmade at run time. Container state arrives through three signals
 * connected to the cell's own virtual slots, and most other methods forward to the surface.
 */
#include "CVideoWidget.h"

#include "CVideoFrame.h"
#include "QSubWidget.h"
#include "app/SkinLoader.h"
#include "shell/CElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

static void initLiveviewQrc()
{
    Q_INIT_RESOURCE(liveview);
}

void initLiveviewResources()
{
    // Every cell and every grid calls this, and the flag limits the work to the first call in the
    // process.
    static bool done = false;
    if (!done) {
        done = true;
        initLiveviewQrc();
        // Queued connections can carry these enum arguments only once their names are registered
        // with the meta-type system.
        qRegisterMetaType<Btn_Type_EX>("Btn_Type_EX");
        qRegisterMetaType<WndMessage_type>("WndMessage_type");
    }
}

// index is kept for getIndex(); styleLevel matters only for the title bar's opacity below.
CVideoWidget::CVideoWidget(QWidget* parent, int index, int styleLevel)
    : QFrame(parent)
    , m_index(index)
{
    initLiveviewResources();
    setObjectName(QStringLiteral("CVideoWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The surface owns the title bar; the cell only fills it with its label and layout.
    m_surface = new QSubWidget(this, index);
    m_titleBar = m_surface->titleBar();
    m_titleBar->installEventFilter(this);
    // A small cell (25, 36 or 64 of them) ends its title in an ellipsis.
    m_titleLabel = new CElidedLabel(m_titleBar);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{color:white;background:rgba(0,0,0,0)}"));
    m_titleLayout = new QHBoxLayout(m_titleBar);
    // Close spacing: the bar of a small cell holds its buttons and marks
    // whole, and what room is left goes to the title.
    m_titleLayout->setSpacing(3);
    m_titleLayout->setContentsMargins(4, 0, 4, 0);
    m_titleLayout->addWidget(m_titleLabel, 1);

    // The inner layout's 1 px margin keeps the surface clear of the 1 px focus frame that
    // paintEvent draws along the cell's edge.
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setSpacing(1);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_innerLayout = new QVBoxLayout;
    m_innerLayout->setMargin(1);
    m_innerLayout->addWidget(m_surface);
    m_outerLayout->addLayout(m_innerLayout);

    // The title bar is a child of the surface and always paints its own
    // dark background: a translucent child would skip that (no system
    // background), and the pixels of an earlier bar, name or layout would
    // stay on the screen under the new ones. Its opacity applies only
    // should it float as a window of its own.
    if (styleLevel > 5)
        m_titleBar->setWindowOpacity(0.5);

    // Each surface signal reaches a slot that adds wndHandle(), so the container can tell which
    // cell the event came from.
    connect(m_surface, &QSubWidget::action, this, &CVideoWidget::slot_onMousePress);
    connect(m_surface, &QSubWidget::sig_sendPtzCommand, this, &CVideoWidget::slot_sendPtzCommand);
    connect(m_surface, &QSubWidget::sig_rightBtnClick, this, &CVideoWidget::slot_OnMouseRightClick);
    connect(m_surface, &QSubWidget::floatingChanged, this, &CVideoWidget::slot_OnFloatingChanged);
    // Passed on unchanged, so the container can move the cell to its new handle key.
    connect(m_surface->videoFrame(), &CVideoFrame::handleChanged, this, &CVideoWidget::handleChanged);

    // Routing these signals to the cell's own virtual slots means an emit from emitResetWnd,
    // emitBtnCheck or emitWndMessage runs whatever override the concrete cell provides.
    connect(this, &CVideoWidget::sig_setBtnCheck, this, &CVideoWidget::slot_setBtnCheck);
    connect(this, &CVideoWidget::sig_resetWnd, this, &CVideoWidget::slot_resetWnd);
    connect(this, &CVideoWidget::sig_wndMesInfo, this, &CVideoWidget::slot_wndMesInfo);

    // These connects name the parent's slots and signals by string, so any parent that declares
    // the same signatures receives them.
    if (parent) {
        connect(m_surface, SIGNAL(sig_RectanglePoint(void*, QPoint, QPoint)), parent,
                SIGNAL(sig_RectanglePoint(void*, QPoint, QPoint)));
        connect(m_surface, SIGNAL(sig_selectRegion(void*, QPoint, QPoint, int, int)), parent,
                SIGNAL(sig_SelectRegion(void*, QPoint, QPoint, int, int)));
        connect(this, SIGNAL(sig_activWnd(void*)), parent, SLOT(slot_setActiveWnd(void*)));
        connect(this, SIGNAL(sig_OnBtnClick(void*, Btn_Type_EX)), parent,
                SLOT(slot_OnWndBtnClicked(void*, Btn_Type_EX)));
        connect(this, SIGNAL(sig_dbWndclick(void*)), parent, SLOT(slot_dbWndClick(void*)));
        connect(this, SIGNAL(sig_sendPtzCommand(void*, int, int)), parent,
                SIGNAL(sig_SendPtzCommand(void*, int, int)));
        connect(this, SIGNAL(sig_OnMouseRightBtnClick(void*)), parent, SLOT(slot_OnRightMouseClick(void*)));
        connect(this, SIGNAL(sig_RectanglePoint(void*, QPoint, QPoint)), parent,
                SIGNAL(sig_RectanglePoint(void*, QPoint, QPoint)));
        connect(this, SIGNAL(sig_colorBtnClicked()), parent, SLOT(slot_ColorBtnClicked()));
        connect(this, SIGNAL(sig_ptzBtnClicked()), parent, SLOT(slot_PtzBtnClicked()));
    }
}

CVideoWidget::~CVideoWidget() = default;

void* CVideoWidget::wndHandle() const
{
    return m_surface->wndHandle();
}

// Returns early when the state is unchanged. Otherwise it repaints only the 2 px ring along the
// edge where the focus frame lies, not the video area. For a 100x80 cell, that is (0,0,100,80)
// minus (2,2,96,76).
void CVideoWidget::OnActive(bool bActive, bool bShow)
{
    if (bActive == m_active)
        return;
    m_active = bActive;
    m_surface->setActive(bActive, bShow);
    update(QRegion(rect()).subtracted(QRegion(rect().adjusted(2, 2, -2, -2))));
}

void CVideoWidget::setVideoAcceptDrops(bool accept)
{
    // Both the frame and the surface accept drops, so a drop lands on the cell whether or not its
    // frame is shown.
    m_surface->videoFrame()->setAcceptDrops(accept);
    // An idle cell hides its frame: its surface takes the drop then.
    m_surface->setAcceptDrops(accept);
}

void CVideoWidget::installVideoEventFilter(QObject* filter)
{
    // The filter sees the events of both widgets, for the same reason as the drop setting.
    m_surface->videoFrame()->installEventFilter(filter);
    m_surface->installEventFilter(filter);
}

void CVideoWidget::setFishEyeEnable(bool, int)
{
}

void CVideoWidget::setTitleText(const QString& text)
{
    // The label is elided, so the full text is kept as a tool tip.
    m_titleLabel->setText(text);
    // A small cell shortens its title: the whole of it shows as the tool
    // tip of the title and of its bar.
    m_titleLabel->setToolTip(text);
    m_titleBar->setToolTip(text);
}

void CVideoWidget::setSurfaceStatus(int status)
{
    m_surface->SetWndStatus(status);
}

void CVideoWidget::updateSurface()
{
    m_surface->update();
}

bool CVideoWidget::isPlaying() const
{
    return m_surface->isPlaying();
}

bool CVideoWidget::isRegionMode() const
{
    return m_surface->isRegionMode();
}

void CVideoWidget::setMouseMode(int mode)
{
    m_surface->setMouseMode(mode);
}

void CVideoWidget::setKeepRatio(bool on)
{
    m_surface->setKeepRatio(on);
}

void CVideoWidget::setRatio(double ratio)
{
    m_surface->setRatio(ratio);
}

void CVideoWidget::setRealRatio(double ratio)
{
    m_surface->setRealRatio(ratio);
}

void CVideoWidget::setRealRatioMode(bool on)
{
    m_surface->setRealRatioMode(on);
}

bool CVideoWidget::isSurfaceFloating() const
{
    return m_surface->isFloating();
}

QRect CVideoWidget::surfaceRegion() const
{
    return m_surface->region();
}

void CVideoWidget::setSurfaceRegion(const QRect& region)
{
    // The rectangle is passed as corner coordinates, where QRect::right() is left + width - 1.
    m_surface->setRegion(region.left(), region.top(), region.right(), region.bottom());
}

void CVideoWidget::surfaceRegionClear()
{
    // The corners (0,0) and (-1,-1) describe an empty rectangle, which clears the zoom region.
    m_surface->setRegion(0, 0, -1, -1);
}

// The position is given in global coordinates, as a top-level window's position is. The bar goes 2
// px right and 1 px down from the surface's corner, and only the active cell's bar moves.
void CVideoWidget::moveTitleBar()
{
    if (m_active)
        m_titleBar->move(m_surface->mapToGlobal(QPoint(2, 1)));
}

void CVideoWidget::slot_setBtnCheck(Btn_Type_EX, bool)
{
}

void CVideoWidget::slot_resetWnd()
{
    // A reset returns the surface to its default mouse mode and clears the title, which also
    // clears both tool tips.
    m_surface->resetMouseMode();
    setTitleText(QString());
}

// The base cell handles only title and text messages; it ignores position and speed messages.
void CVideoWidget::slot_wndMesInfo(WndMessage_type type, int, QString strParam2)
{
    if (type == WND_MSG_TITLE)
        setTitleText(strParam2);
    else if (type == WND_MSG_TEXT)
        m_surface->setText(strParam2);
}

void CVideoWidget::setSubFloating(bool floating)
{
    m_surface->setFloating(floating);
}

// Any press on the surface asks the container to make this cell active.
void CVideoWidget::slot_onMousePress(QSubWidget*)
{
    emit sig_activWnd(wndHandle());
}

void CVideoWidget::slot_OnMouseRightClick()
{
    // Activation is emitted first, so the container treats this cell as active before it handles
    // the right click.
    emit sig_activWnd(wndHandle());
    emit sig_OnMouseRightBtnClick(wndHandle());
}

void CVideoWidget::slot_dbVideoWidget()
{
    emit sig_dbWndclick(wndHandle());
}

void CVideoWidget::slot_sendPtzCommand(int a, int b)
{
    emit sig_sendPtzCommand(wndHandle(), a, b);
}

void CVideoWidget::slot_RectanglePoint(QPoint a, QPoint b)
{
    emit sig_RectanglePoint(wndHandle(), a, b);
}

void CVideoWidget::slot_OnFloatingChanged(bool b)
{
    emit floatingChanged(wndHandle(), b);
}

void CVideoWidget::slot_OnChangeProtortion(int mode)
{
    // The cell is activated before the ratio change, and then takes keyboard focus back from
    // whatever menu raised the change.
    emit sig_activWnd(wndHandle());
    emit sig_ChangeProtortion(wndHandle(), mode);
    setFocus();
}

void CVideoWidget::slot_OnChangeFishMode(int mode)
{
    emit sig_activWnd(wndHandle());
    emit sig_ChangeFishMode(wndHandle(), mode);
    setFocus();
}

bool CVideoWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QFrame::eventFilter(watched, event);
}

void CVideoWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The selected and unselected colors come from the skin, so the frame follows m_active, which
    // OnActive keeps current.
    painter.setPen(getSkinColor(m_active ? SkinVideoWidgetSelected : SkinVideoWidgetUnSelected));
    // Shrinking the rectangle by 1 keeps the 1 px outline inside the widget; a 100 px wide cell
    // gets lines at x 0 and x 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CVideoWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The bar spans the cell minus 2 px on each side, matching the x offset in moveTitleBar, and
    // its width never goes below zero.
    m_titleBar->setFixedSize(qMax(0, width() - 4), m_titleBar->height());
}

void CVideoWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // A surface that left the layout, for example while floating, is put back when the cell shows
    // again and is no longer floating.
    if (!m_surface->isFloating() && m_innerLayout->indexOf(m_surface) < 0)
        m_innerLayout->addWidget(m_surface);
}

void CVideoWidget::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // The title bar is hidden explicitly, since a bar floating as its own window would not hide
    // with the cell.
    m_titleBar->hide();
}
