/*
 * Builds the countdown dialog in code: the message across two columns, the count beside it and
 * Cancel below, sized to fit both and centred on the primary screen. start() runs a one-second
 * timer from the constructor's seconds; each tick lowers m_remaining and shows it. Below one, the
 * tick stops the timer, hides the dialog and emits sig_timeout(); stop() and onCancel() end it
 * without the signal.
 */
#include "CWaitingWidget.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimerEvent>
#include <QToolButton>

CWaitingWidget::CWaitingWidget(int seconds, const QString& content, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_total(seconds), m_remaining(seconds)
{
    setObjectName("CWaitingWidget");
    resize(402, 70);
    setAutoFillBackground(false);
    setWindowTitle(QString());

    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    labelContent = new QLabel(this);
    labelContent->setObjectName("labelContent");
    labelContent->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labelContent->setWordWrap(true);
    grid->addWidget(labelContent, 0, 0, 1, 2);
    labelTimer = new QLabel(this);
    labelTimer->setObjectName("labelTimer");
    // At most 60 pixels, or what the longest count needs in this font and
    // language, so that the count is never cut.
    labelTimer->setMaximumWidth(
        qMax(60, labelTimer->fontMetrics().horizontalAdvance(
                     tr("%1 s").arg(-qMax(seconds, 10))) + 4));
    grid->addWidget(labelTimer, 0, 2);
    auto* row = new QHBoxLayout;
    row->setObjectName("horizontalLayout_2");
    row->setSpacing(6);
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setObjectName("toolButtonCancel");
    toolButtonCancel->setText(tr("Cancel"));
    toolButtonCancel->setMinimumSize(80, 25);
    row->addWidget(toolButtonCancel);
    grid->addLayout(row, 1, 0, 1, 3);

    labelContent->setText(content);
    // The full count is shown before the layout is measured, so the size below allows for it.
    showRemaining(m_total);
    // 402 x 70 or what the message and the count need, so that neither is cut.
    const int boxWidth = qMax(402, layout()->totalMinimumSize().width());
    resize(boxWidth, qMax(70, layout()->totalHeightForWidth(boxWidth)));
    // Centred on the whole screen's geometry, not only its work area.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
    }
    connect(toolButtonCancel, &QToolButton::clicked, this, &CWaitingWidget::onCancel);
}

void CWaitingWidget::showRemaining(int seconds)
{
    labelTimer->setText(tr("%1 s").arg(seconds));
}

bool CWaitingWidget::start()
{
    m_remaining = m_total;
    // A second start() restarts the count instead of adding a second timer.
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = startTimer(kTickMs);
    return true;
}

bool CWaitingWidget::stop()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    // The label keeps showing its last number.
    m_remaining = 0;
    return true;
}

void CWaitingWidget::onCancel()
{
    stop();
    hide();
}

void CWaitingWidget::setContent(const QString& content)
{
    labelContent->setText(content);
}

void CWaitingWidget::timerEvent(QTimerEvent*)
{
    // For example, 3 seconds shows 2, 1 and 0, and at 0 the dialog hides and signals. With 0
    // seconds, the first tick shows -1 and ends. Hiding comes before the signal.
    --m_remaining;
    showRemaining(m_remaining);
    if (m_remaining < 1) {
        if (m_timerId)
            killTimer(m_timerId);
        m_timerId = 0;
        hide();
        emit sig_timeout();
    }
}
