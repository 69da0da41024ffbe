/*
 * Puts a vertical busy overlay over the widget for two uses. The enabled state shows or hides it
 * through showLoading and hideLoading. Device upgrade progress reuses it with a label and a
 * progress bar, while showUpgrading and hideUpgrading hide and restore its image.
 */
#include "CLoadingWidget.h"

#include "CBusyOverlay.h"
#include "FancyMessageBox.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

CLoadingWidget::CLoadingWidget(QWidget* parent) : QWidget(parent)
{
    m_overlay = new CBusyOverlay(this, Qt::Vertical);
    m_upgradeLabel = new QLabel(tr("Upgrade"), m_overlay);
    m_overlay->boxLayout()->addWidget(m_upgradeLabel);
    m_progress = new QProgressBar(m_overlay);
    m_progress->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_progress->setFixedSize(300, 30);
    m_progress->setValue(100);
    m_overlay->boxLayout()->addWidget(m_progress);
    // The label and bar stay hidden until an upgrade reports progress.
    m_upgradeLabel->hide();
    m_progress->hide();

    connect(this, &CLoadingWidget::showLoading, m_overlay, &CBusyOverlay::showBusy);
    connect(this, &CLoadingWidget::hideLoading, m_overlay, &CBusyOverlay::hideBusy);
    QLabel* image = m_overlay->imageLabel();
    connect(this, &CLoadingWidget::showUpgrading, image, &QWidget::hide);
    connect(this, &CLoadingWidget::hideUpgrading, image, &QWidget::show);
}

void CLoadingWidget::onShowUpgrading()
{
    m_overlay->show();
    // The overlay is shown and raised directly, whatever the enabled state, before showUpgrading
    // hides its image.
    m_overlay->raise();
    m_upgradeLabel->show();
    m_progress->show();
    emit showUpgrading();
}

void CLoadingWidget::onHideUpgrading()
{
    emit hideUpgrading();
    m_overlay->hide();
    m_upgradeLabel->hide();
    m_progress->hide();
}

namespace {

// The stored address of a device; empty without a record (or before the
// bridge exists, which this page never creates).
QString deviceAddress(long deviceId)
{
    Tamber_DeviceInfo info{};
    if (CGlobalLogic::exists())
        CGlobalLogic::instance()->getDeviceInfo(deviceId, &info);
    return FixedText::read(info.Address);
}

}  // namespace

void CLoadingWidget::onUpdateDeviceUpgradeProgress(long deviceId, long, int, int progress,
                                                   int state, int)
{
    auto progressState = [&](const QString& label, int minimum, int maximum) {
        m_upgradeLabel->setText(label);
        m_progress->setRange(minimum, maximum);
        m_progress->setValue(progress);
        onShowUpgrading();
    };
    // State 1 reports completion and state 0 failure; both show a message and take the overlay
    // down. States 3, 4 and 5 relabel the bar and show it. Any other state is ignored.
    switch (state) {
    case 0:
    case 1:
        FancyMessageBox::showMessage(state == 1 ? tr("Device %1: upgrade complete").arg(deviceAddress(deviceId))
                                                : tr("Device %1: upgrade failed").arg(deviceAddress(deviceId)));
        emit hideUpgrading();
        onHideUpgrading();
        break;
    case 3:
        progressState(tr("Downloading"), 0, 100);
        break;
    case 4:
        progressState(tr("Sending data"), 0, 100);
        break;
    case 5:
        // The range here is 1 to 99. QProgressBar ignores values outside its range, so a progress
        // of 0 or 100 in this state does not set the bar.
        progressState(tr("Upgrading"), 1, 99);
        break;
    default:
        break;
    }
}

void CLoadingWidget::resizeEvent(QResizeEvent* event)
{
    m_overlay->cover();
    QWidget::resizeEvent(event);
}

void CLoadingWidget::showEvent(QShowEvent* event)
{
    // Unlike the table view, showing does not emit the loading signals; only an enabled change
    // does.
    m_overlay->raise();
    QWidget::showEvent(event);
}

void CLoadingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            emit hideLoading();
        else
            emit showLoading();
    }
    QWidget::changeEvent(event);
}
