#pragma once
// The start panel of the configuration window: three titled groups of large
// function buttons ("General Config", "Alarm Config", "Storage Config"). It
// is the page of type 0: it reads the target's ability block and shows only
// the buttons that fit the target and the device's abilities. Its binding
// step alone writes the configuration context. GUI thread only.

#include "CConfigPageBase.h"

#include <QIcon>

class CButtonPanel;

class CDeviceConfigPanel : public CConfigPageBase {
    Q_OBJECT

public:
    enum GroupCode { GeneralGroup = 3, AlarmGroup = 4, StorageGroup = 5 };

    explicit CDeviceConfigPanel(QWidget* parent = nullptr);
    ~CDeviceConfigPanel() override;

    void addFunctionButton(int group, const QString& text, const QString& hint, const QIcon& icon, int id);
    void setFunctionButtonHidden(int group, int id, bool hidden);

    CButtonPanel* group(int code) const;
    // Whether the button of a function id is offered (not hidden).
    bool isFunctionShown(int id) const;
    long boundDevice() const { return m_boundDevice; }

signals:
    void functionSelected(int id);

public slots:
    void onBindDeviceChannel(long lDeviceID, int nChannel);
    void onUpdateDeviceUpgradeProgress(long deviceId, long handle, int kind, int progress, int state, int error);

protected:
    void fillConfig() override;
    void readFailed(int result) override;

private:
    void setGroupsEnabled(bool enabled);
    void decide(bool atBinding);
    void showButton(int id, bool shown);

    CButtonPanel* m_general = nullptr;
    CButtonPanel* m_alarm = nullptr;
    CButtonPanel* m_storage = nullptr;
    long m_boundDevice = 0;
};
