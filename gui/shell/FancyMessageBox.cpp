#include "FancyMessageBox.h"

#include "Compositing.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QAtomicPointer>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QThread>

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

void FancyMessageBox::showOver(QWidget* owner, const QString& text, QWidget* area)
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
    place(over, area && area->isVisible() ? area : nullptr);
    startFade();
}

void FancyMessageBox::place(const QWidget* over, const QWidget* widget)
{
    // Centred near the bottom of the widget or window it speaks for, else of
    // the screen.
    QRect area;
    if (widget)
        area = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    else if (over && over != this)
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    move(area.x() + (area.width() - width()) / 2, area.y() + area.height() * 3 / 4 - height() / 2);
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
    painter.drawText(rect(), Qt::AlignCenter, text());
}
