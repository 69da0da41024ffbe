/*
 * Shows a small frameless, always-on-top tip with a face picture and an age. The window is shaped
 * by a skin pixmap's mask and can be dragged with the left button. In mode 0 a timer lowers the
 * window opacity after a hold time, and hovering keeps it at the start opacity. Other modes hide
 * the age and never start the timer. setFaceInfo supplies the picture and restarts the hold, and
 * changeSkin swaps the background when a QAction carrying a pixmap path triggers it.
 */
#include "CAIFaceTipWidget.h"

#include "CAiFaceLeftInfoWidget.h"
#include "app/SkinLoader.h"

#include <QAction>
#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

CAIFaceTipWidget::CAIFaceTipWidget(int mode, int, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_mode(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_mode == 0)
        m_opacity = kStartOpacity;
    // initForm sizes and masks the window from the pixmap that initData loads, so the two must run
    // in this order.
    initData();
    initForm();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 0, 10);
    grid->setSpacing(0);
    m_face = new QLabel(this);
    m_face->setFixedSize(50, 50);
    grid->addWidget(m_face, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 10, 0);
    titleRow->setSpacing(0);
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    filler->setFixedHeight(15);
    titleRow->addWidget(filler);
    auto* close = new QToolButton(this);
    close->setFixedSize(15, 15);
    close->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/sys_cls.png")));
    close->setObjectName(QStringLiteral("SysClose"));
    close->setToolTip(tr("Close"));
    titleRow->addWidget(close);
    column->addLayout(titleRow);
    auto spacer = [&] {
        auto* w = new QWidget(this);
        w->setFixedWidth(30);
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        column->addWidget(w);
    };
    spacer();
    m_ageTitle = new QLabel(tr("Age"), this);
    m_ageTitle->setFixedSize(30, 20);
    column->addWidget(m_ageTitle);
    m_age = new QLabel(tr("20"), this);
    m_age->setFixedSize(30, 20);
    column->addWidget(m_age);
    spacer();
    grid->addLayout(column, 0, 1);
    connect(close, &QToolButton::clicked, this, &CAIFaceTipWidget::onBtnClose);
    setWindowOpacity(m_opacity);

    m_fade = new QTimer(this);
    m_fade->setInterval(kTickMs);
    connect(m_fade, &QTimer::timeout, this, &CAIFaceTipWidget::fadeTick);
    if (m_mode == 0) {
        m_fade->start();
    } else {
        m_ageTitle->hide();
        m_age->hide();
    }
}

CAIFaceTipWidget::~CAIFaceTipWidget() = default;

void CAIFaceTipWidget::initData()
{
    m_dragOffset = QPoint();
    m_background = QPixmap(skinPath() + QStringLiteral("/image/Loading.png"));
}

void CAIFaceTipWidget::initForm()
{
    setObjectName(tr("FaceTip"));
    setWindowTitle(tr("Face Tip"));
    if (!m_background.isNull()) {
        resize(m_background.size());
        setMask(m_background.mask());
    }
}

bool CAIFaceTipWidget::fading() const
{
    return m_fade->isActive();
}

void CAIFaceTipWidget::showFace(const QImage& image, int age)
{
    // Pinning the label to its current size stops the scaled picture from resizing it. The picture
    // is stretched to that size without keeping its aspect ratio.
    m_face->setFixedSize(m_face->size());
    m_face->setPixmap(QPixmap::fromImage(image.scaled(m_face->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_face->setVisible(true);
    m_age->setText(QStringLiteral("%1").arg(age));
}

void CAIFaceTipWidget::setFaceInfo(int glasses, int male, int smiling, int hat, int age, int, int,
                                   const QImage* image)
{
    if (image) {
        // The given image is copied, so the caller may drop it. This path returns before the hold
        // count and opacity are reset.
        m_image = image->copy();
        showFace(m_image, age);
        return;
    }
    QImage picture(CAiFaceLeftInfoWidget::attributePicture(male, glasses, smiling, hat));
    // A null attribute picture leaves the previous face shown, but the hold still restarts below.
    if (!picture.isNull()) {
        m_image = picture;
        showFace(m_image, age);
    }
    m_ticks = 0;
    if (m_mode == 0)
        m_opacity = kStartOpacity;
}

void CAIFaceTipWidget::fadeTick()
{
    if (m_opacity < 0)
        return;
    // Each tick off hover is counted. The first kHoldTicks ticks are only counted; from the next
    // one on, each tick lowers opacity by kFadeStep until it stops at 0, while the timer keeps
    // running.
    if (!m_hovered && ++m_ticks > kHoldTicks) {
        m_opacity -= kFadeStep;
        if (m_opacity <= 0)
            m_opacity = 0;
    }
    setWindowOpacity(m_opacity);
}

void CAIFaceTipWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void CAIFaceTipWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPos() - m_dragOffset);
    event->accept();
}

void CAIFaceTipWidget::enterEvent(QEvent* event)
{
    // Entering restores the start opacity and stops the countdown until leaveEvent, which restarts
    // the hold count from zero.
    m_ticks = 0;
    m_opacity = kStartOpacity;
    m_hovered = true;
    QWidget::enterEvent(event);
}

void CAIFaceTipWidget::leaveEvent(QEvent* event)
{
    m_ticks = 0;
    m_hovered = false;
    QWidget::leaveEvent(event);
}

void CAIFaceTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pixmap brush fills a rectangle of the pixmap's own size from the top left corner. With a
    // translucent background, nothing else is painted.
    painter.fillRect(QRect(0, 0, m_background.width(), m_background.height()), QBrush(m_background));
}

void CAIFaceTipWidget::onBtnClose()
{
    // The tip is hidden, not closed, so WA_DeleteOnClose does not delete it here.
    m_fade->stop();
    hide();
}

void CAIFaceTipWidget::changeSkin()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    m_background = QPixmap(action->data().toString());
    resize(m_background.size());
    // The old mask is cleared first, so a pixmap that fails to load leaves the window unmasked
    // instead of shaped to the previous skin.
    clearMask();
    if (!m_background.isNull())
        setMask(m_background.mask());
    update();
}
