#pragma once
// Title bar of dialogs and small configuration windows: close hides the
// window and emits closed(); maximise toggles between the screen's work area
// and the geometry from before.

#include "CTitleBar.h"

class CDialogTitle : public CTitleBar {
    Q_OBJECT

public:
    explicit CDialogTitle(QWidget* parent = nullptr);

    void setSkinPath(const QString& folder);
    void hideMaxButton();

signals:
    void closed();

public slots:
    void onClose() override;
    void onMaxNormal(bool checked) override;
    void onMaxNormal() { onMaxNormal(false); }
    void onMinimal() override;

private:
    QString m_skinPath;
};
