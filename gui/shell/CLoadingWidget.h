#pragma once
// Base of the device configuration pages: while the page is disabled a
// transparent overlay with the animated busy image covers it; during a
// firmware upgrade of the page's device the overlay shows an "Upgrade" label
// and a progress bar instead. GUI thread only.

#include <QWidget>

class CBusyOverlay;
class QLabel;
class QProgressBar;

class CLoadingWidget : public QWidget {
    Q_OBJECT

public:
    explicit CLoadingWidget(QWidget* parent = nullptr);

    // Upgrade notice of the page's device (state: 0 failed, 1 success,
    // 3 downloading, 4 sending data, 5 upgrading); the other arguments are
    // those of the bridge's updateDeviceUpgradeProgress and are not used.
    void onUpdateDeviceUpgradeProgress(long deviceId, long, int, int progress, int state, int);

    CBusyOverlay* overlay() const { return m_overlay; }
    QLabel* upgradeLabel() const { return m_upgradeLabel; }
    QProgressBar* progressBar() const { return m_progress; }

signals:
    void showLoading();
    void hideLoading();
    void showUpgrading();
    void hideUpgrading();

public slots:
    void onShowUpgrading();
    void onHideUpgrading();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CBusyOverlay* m_overlay = nullptr;
    QLabel* m_upgradeLabel = nullptr;
    QProgressBar* m_progress = nullptr;
};
