#pragma once
// A table view that shows the busy overlay over itself, headers included,
// while it is disabled. GUI thread only.

#include <QTableView>

class CBusyOverlay;

class CLoadingTableView : public QTableView {
    Q_OBJECT

public:
    explicit CLoadingTableView(QWidget* parent = nullptr);

    CBusyOverlay* overlay() const { return m_overlay; }

signals:
    void showLoading();
    void hideLoading();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CBusyOverlay* m_overlay = nullptr;
};
