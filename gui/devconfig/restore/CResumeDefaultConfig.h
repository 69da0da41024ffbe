#pragma once
// Which groups of settings the device resets to its defaults (type 36, 13
// bytes): bytes 0 to 2 say whether the device offers "Common Config",
// "Camera Parameter" and "Encode Config" (the boxes are hidden otherwise)
// and go back as read; bytes 3 to 12 get one flag per box. "All Default"
// checks or clears all ten boxes, hidden ones included. Every answer clears
// the choice. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QList>

class QCheckBox;

class CResumeDefaultConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CResumeDefaultConfig(QWidget* parent = nullptr);

    QCheckBox* allDefault() const { return m_all; }
    // The box whose flag is byte offset (3 to 12).
    QCheckBox* box(int offset) const;

public slots:
    void onStateChangedAllDefault(bool checked);
    void onStateChangedGeneralConfig(int state);
    void onStateChangedRecordConfig(int state);
    void onStateChangedNetCommonConfig(int state);
    void onStateChangedDisplayConfig(int state);
    void onStateChangedCommConfig(int state);
    void onStateChangedEncodeConfig(int state);
    void onStateChangedAlarmConfig(int state);
    void onStateChangedNetService(int state);
    void onStateChangedUserManager(int state);
    void onStateChangedCameraPara(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    struct Entry {
        int offset;
        QCheckBox* box;
    };
    void categoryChanged(int state);

    QCheckBox* m_all = nullptr;
    QList<Entry> m_entries;
};
