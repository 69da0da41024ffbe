#pragma once
// Which groups of settings the device resets to its defaults (type 36, 13
// bytes): bytes 0 to 2 say whether the device offers "Common Config",
// "Camera Parameter" and "Encode Config" (the boxes are hidden otherwise)
// and go back as read; bytes 3 to 12 get one flag per box. "All Default"
// checks or clears the boxes the device offers; a group it does not offer
// is never sent. Apply asks first, naming the groups, and sends nothing
// when none is chosen. Every answer and every failed read clears the
// choice. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QList>
#include <QStringList>

class QCheckBox;

class CResumeDefaultConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CResumeDefaultConfig(QWidget* parent = nullptr);

    QCheckBox* allDefault() const { return m_all; }
    // The box whose flag is byte offset (3 to 12).
    QCheckBox* box(int offset) const;
    // The groups chosen (offered and checked), by their box texts.
    QStringList chosenGroups() const;
    // The question Apply asks before the groups go out.
    static QString question(const QStringList& groups, bool cutsOff);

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
    void readFailed(int result) override;
    QString savedTip(int result) const override;

private:
    struct Entry {
        int offset;
        QCheckBox* box;
        int offeredAt;       // byte that says whether the device offers it, -1 always offered
        bool cutsOff;        // restoring it can cut the device off from this program
        bool offered = true;
    };
    void categoryChanged(int state);
    bool chosen(const Entry& e) const;

    QWidget* m_area = nullptr;
    QCheckBox* m_all = nullptr;
    QList<Entry> m_entries;
};
