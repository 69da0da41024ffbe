#include "FancyMessageBox.h"

#include "Compositing.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabBar>
#include <QAtomicPointer>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QThread>

#include <limits>

namespace {
// Written on the GUI thread only; read from any thread by postMessage.
QAtomicPointer<FancyMessageBox> g_tip;
}  // namespace

FancyMessageBox::FancyMessageBox(QWidget* parent) : QLabel(parent)
{
    setUp();
}

FancyMessageBox::FancyMessageBox(const QString& text, QWidget* parent) : QLabel(parent)
{
    setUp();
    setText(text);
}

FancyMessageBox::~FancyMessageBox()
{
    g_tip.testAndSetOrdered(this, nullptr);
}

void FancyMessageBox::setUp()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (hasCompositingManager())
        setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    setFixedHeight(kHeight);

    m_effect = new QGraphicsOpacityEffect(this);
    m_effect->setOpacity(0.0);
    setGraphicsEffect(m_effect);

    m_fade = new QPropertyAnimation(this, "opacity", this);
    m_fade->setDuration(kFadeMs);
    m_fade->setKeyValueAt(0.0, 0.0);
    m_fade->setKeyValueAt(double(kFadeInEndMs) / kFadeMs, 1.0);
    m_fade->setKeyValueAt(double(kFadeOutStartMs) / kFadeMs, 1.0);
    m_fade->setKeyValueAt(1.0, 0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::hide);

    connect(this, &FancyMessageBox::signal_message, this, &FancyMessageBox::slot_message,
            Qt::AutoConnection);
}

FancyMessageBox* FancyMessageBox::instance()
{
    FancyMessageBox* tip = g_tip.loadAcquire();
    if (!tip) {
        Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
        tip = new FancyMessageBox();
        g_tip.storeRelease(tip);
    }
    return tip;
}

void FancyMessageBox::destroyInstance()
{
    delete g_tip.fetchAndStoreOrdered(nullptr);
}

void FancyMessageBox::showMessage(const QString& text)
{
    // Only the GUI thread touches the tip; any other thread posts.
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        postMessage(text);
        return;
    }
    instance()->slot_message(text);
}

void FancyMessageBox::showMessageOver(QWidget* owner, const QString& text)
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    instance()->showOver(owner, text);
}

void FancyMessageBox::showMessageOverWidget(QWidget* widget, const QString& text)
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    instance()->showOver(widget, text, widget);
}

void FancyMessageBox::showMessageBeside(QWidget* anchor, const QString& text)
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    instance()->showOver(anchor, text, nullptr, anchor);
}

namespace {

// What a person reads or works with on a window: the tip must not stand
// over it.
bool isControl(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie();
    // A scroll area holding a page is the page's ground, not a control.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QProgressBar*>(w);
}

} // namespace

QRect FancyMessageBox::freePlace(const QWidget* window, const QSize& size, const QPoint& near)
{
    if (!window || size.isEmpty())
        return QRect();
    // A little room around each control, so that the tip does not touch it.
    constexpr int kGap = 6;
    QVector<QRect> taken;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (isControl(w)) {
            taken << at.adjusted(-kGap, -kGap, kGap, kGap);
        } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
            // A group's title is drawn by the group itself, along its top.
            if (!group->title().isEmpty())
                taken << QRect(at.topLeft(), QSize(at.width(), group->fontMetrics().height() + 2 * kGap));
        }
    }
    const QRect bounds = window->rect().adjusted(kGap, kGap, -kGap, -kGap);
    if (bounds.width() < size.width() || bounds.height() < size.height())
        return QRect();
    // Every place on a grid of a few pixels, the nearest free one first.
    constexpr int kStep = 4;
    QRect best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int y = bounds.top(); y + size.height() - 1 <= bounds.bottom(); y += kStep) {
        for (int x = bounds.left(); x + size.width() - 1 <= bounds.right(); x += kStep) {
            const QRect place(QPoint(x, y), size);
            const QPoint d = place.center() - near;
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (distance >= bestDistance)
                continue;
            bool free = true;
            for (const QRect& t : qAsConst(taken)) {
                if (t.intersects(place)) {
                    free = false;
                    break;
                }
            }
            if (free) {
                best = place;
                bestDistance = distance;
            }
        }
    }
    return best;
}

void FancyMessageBox::postMessage(const QString& text)
{
    if (FancyMessageBox* tip = g_tip.loadAcquire()) {
        tip->emitMessage(text);
        return;
    }
    // No tip yet: let the GUI thread create it and show the text there.
    if (qApp)
        QMetaObject::invokeMethod(qApp, [text] { FancyMessageBox::instance()->slot_message(text); },
                                  Qt::QueuedConnection);
}

void FancyMessageBox::emitMessage(const QString& text)
{
    emit signal_message(text);
}

double FancyMessageBox::opacity() const
{
    return m_effect->opacity();
}

void FancyMessageBox::setOpacity(double value)
{
    m_effect->setOpacity(value);
}

QFont FancyMessageBox::tipFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

QFont FancyMessageBox::paintedFont() const
{
    // A painter fills the attributes the tip's font leaves unset from the
    // widget's own font (which the skin's style sheet sets).
    return tipFont().resolve(font());
}

void FancyMessageBox::slot_message(QString text)
{
    showOver(nullptr, text);
}

void FancyMessageBox::showOver(QWidget* owner, const QString& text, QWidget* area, QWidget* anchor)
{
    setText(text);
    // The window's name is its text too: what a window list, a screen reader
    // or a test sees of the tip.
    setWindowTitle(text);
    // Measured with the font it is painted in; a fixed size, which a window
    // manager keeps as it is.
    ensurePolished();
    setFixedSize(QFontMetrics(paintedFont(), this).horizontalAdvance(text) + 20, kHeight);
    QWidget* over = owner ? owner->window() : frontWindow(this);
    ownByWindow(this, over);
    QRect free;
    if (anchor && anchor->isVisible() && over) {
        const QPoint near = anchor->mapTo(over, anchor->rect().center());
        // On one line or, narrower, on two (the tip's height holds two):
        // whichever stands nearest to the control, one line when as near.
        const QFontMetrics metrics(paintedFont(), this);
        const int oneLine = width();
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (int w = oneLine; w >= oneLine / 2; w -= 32) {
            const int high = metrics.boundingRect(QRect(0, 0, w - 20, 1000), Qt::TextWordWrap, text).height();
            if (high > kHeight - 8)
                break;
            const QRect place = freePlace(over, QSize(w, kHeight), near);
            if (place.isNull())
                continue;
            const QPoint d = place.center() - near;
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (distance < nearest) {
                nearest = distance;
                free = place;
            }
        }
    }
    if (!free.isNull()) {
        setFixedSize(free.size());
        move(over->mapToGlobal(free.topLeft()));
    } else {
        place(over, area && area->isVisible() ? area : nullptr);
    }
    startFade();
}

void FancyMessageBox::place(const QWidget* over, const QWidget* widget)
{
    // Centred near the bottom of the widget or window it speaks for (one
    // that shows: a hidden window keeps a geometry of its own in the
    // screen's corner), else of the screen; whole on that screen, also over
    // a window narrower than the notice or at the screen's edge.
    QRect area;
    if (widget)
        area = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    else if (over && over != this && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    moveOnScreen(this, QPoint(area.x() + (area.width() - width()) / 2, area.y() + area.height() * 3 / 4 - height() / 2),
                 area.center());
}

void FancyMessageBox::startFade()
{
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->stop();
    show();
    m_effect->setOpacity(0.0);
    m_fade->start();
}

void FancyMessageBox::paintEvent(QPaintEvent*)
{
    // White on a dark grey band: the tip is read at a glance, over any
    // window and in any skin.
    QPainter painter(this);
    painter.setPen(QColor(32, 32, 32));
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(84, 84, 84));
    gradient.setColorAt(1, QColor(52, 52, 52));
    painter.setBrush(gradient);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.setFont(paintedFont());
    // A tip placed beside a control may be narrower than its text: it
    // then reads on two lines.
    const QRect inside = rect().adjusted(10, 0, -10, 0);
    const bool oneLine = painter.fontMetrics().horizontalAdvance(text()) <= inside.width();
    painter.drawText(oneLine ? rect() : inside, Qt::AlignCenter | (oneLine ? 0 : Qt::TextWordWrap), text());
}
