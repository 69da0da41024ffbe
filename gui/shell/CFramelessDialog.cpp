/*
 * Frameless dialog that paints a title band described by a TitleBand, cuts its shape to rounded
 * corners on each resize and can be dragged with the left button from any spot not covered by a
 * child widget. Three ready bands are given: the login one in skin colours, a grey one, and the
 * window one with a body colour under the band. The press hands the global position to m_drag,
 * moves are consumed while m_drag.move reports them, and a left release ends it. Showing can
 * centre it over its parent's window and then runs a hook.
 */
#include "CFramelessDialog.h"

#include "RoundedMask.h"
#include "WindowPlacement.h"
#include "app/SkinLoader.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

QFont boldFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

}  // namespace

// Only gradient, line colour and font are set; position, size and text colour stay at TitleBand's
// defaults.
CFramelessDialog::TitleBand CFramelessDialog::loginBand()
{
    TitleBand band;
    band.gradientEndY = 65;
    band.gradientBegin = getSkinColor(SkinLoginTitleBackBegin);
    band.gradientEnd = getSkinColor(SkinLoginTitleBackEnd);
    band.lineColor = getSkinColor(SkinLoginTitlePartBack);
    band.titleFont = boldFont(11);
    return band;
}

// endGrey is the gradient's end grey: 200 fades from 233 to 200 over the first 65 pixels. The band
// sits one pixel in from the edges (width minus 2, 35 high), with a 60% opaque grey line from y
// 35.
CFramelessDialog::TitleBand CFramelessDialog::greyBand(int endGrey)
{
    TitleBand band;
    band.bandLeft = 1;
    band.bandTop = 1;
    band.bandShrink = 2;
    band.bandHeight = 35;
    band.gradientEndY = 65;
    band.gradientBegin = QColor(233, 233, 233);
    band.gradientEnd = QColor(endGrey, endGrey, endGrey);
    band.lineLeft = 1;
    band.lineTop = 35;
    band.lineShrink = 2;
    band.lineColor = QColor(Qt::gray);
    band.lineOpacity = 0.6;
    band.titleFont = boldFont(11);
    return band;
}

CFramelessDialog::TitleBand CFramelessDialog::windowBand()
{
    TitleBand band;
    band.gradientEndY = 55;
    band.gradientBegin = getSkinColor(SkinTitleBackBegin);
    band.gradientEnd = getSkinColor(SkinTitleBackEnd);
    band.bodyColor = getSkinColor(SkinLoginBack);
    // The body fill starts at 56, just below the gradient's end at 55, and runs to the bottom.
    band.bodyTop = 56;
    band.lineLeft = 1;
    band.lineColor = getSkinColor(SkinBorder);
    band.lineOpacity = 0.6;
    band.titleFont = boldFont(15);
    band.titleColor = QColor(57, 57, 57);
    return band;
}

CFramelessDialog::CFramelessDialog(QWidget* parent, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | extraFlags), m_band(loginBand()), m_drag(this)
{
}

void CFramelessDialog::setTitleBand(const TitleBand& band)
{
    m_band = band;
    update();
}

void CFramelessDialog::paintTitleBand(QPainter& painter, const QSize& size) const
{
    const int w = size.width();
    const TitleBand& b = m_band;
    // An invalid colour means no body fill.
    if (b.bodyColor.isValid())
        painter.fillRect(QRect(0, b.bodyTop, w, size.height() - b.bodyTop), b.bodyColor);
    const QRect band(b.bandLeft, b.bandTop, w - b.bandShrink, b.bandHeight);
    // The gradient runs from y 0 to gradientEndY whatever the band's top, so a band ending before
    // that shows only part of the fade; past it the end colour is padded.
    QLinearGradient gradient(0, 0, 0, b.gradientEndY);
    gradient.setColorAt(0, b.gradientBegin);
    gradient.setColorAt(1, b.gradientEnd);
    painter.fillRect(band, gradient);
    // A line needs a valid colour and a positive height; opacity goes back to 1 so the title text
    // is drawn opaque.
    if (b.lineColor.isValid() && b.lineHeight > 0) {
        painter.setOpacity(b.lineOpacity);
        painter.fillRect(QRect(b.lineLeft, b.lineTop, w - b.lineShrink, b.lineHeight), b.lineColor);
        painter.setOpacity(1.0);
    }
    painter.setFont(b.titleFont);
    painter.setPen(b.titleColor);
    // The window title is centred in the band's rectangle, not in the whole dialog.
    painter.drawText(band, Qt::AlignCenter, windowTitle());
}

void CFramelessDialog::paintEvent(QPaintEvent* event)
{
    {
        // The painter ends with this scope, before QDialog paints, so two painters are never
        // active on the widget at once.
        QPainter painter(this);
        paintTitleBand(painter, size());
    }
    QDialog::paintEvent(event);
}

void CFramelessDialog::resizeEvent(QResizeEvent* event)
{
    // The mask follows every new size, keeping the corners rounded at kCornerRadius.
    setMask(roundedRectMask(size(), kCornerRadius));
    QDialog::resizeEvent(event);
}

void CFramelessDialog::showEvent(QShowEvent* event)
{
    // The base show runs first; centring, when enabled, comes before the hook, so the hook sees
    // the final position.
    QDialog::showEvent(event);
    if (m_centred)
        centreOverParentWindow(this);
    if (m_showHook)
        m_showHook();
}

void CFramelessDialog::centreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // virtualSize spans the whole virtual desktop: two screens side by side at 3840x1080 put a
    // 400x300 dialog at (1720, 390), across both.
    const QSize desktop = screen->virtualSize();
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
}

bool CFramelessDialog::isDragSpot(const QPoint& pos) const
{
    // Only the dialog's own background counts; a press on any child widget is left to that child.
    return m_draggable && rect().contains(pos) && !childAt(pos);
}

void CFramelessDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isDragSpot(event->pos())) {
        QDialog::mousePressEvent(event);
        return;
    }
    event->accept();
    // The press is accepted so it is not passed on, and m_drag gets the position in screen
    // coordinates.
    m_drag.press(event->globalPos());
}

void CFramelessDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Any move m_drag reports as handled is consumed; the rest reach QDialog.
    if (m_drag.move(event)) {
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void CFramelessDialog::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release that m_drag reports as ending a drag is consumed.
    if (event->button() == Qt::LeftButton && m_drag.release()) {
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
