#pragma once
// Takes alarm records and keeps one CAlarmRecord per device channel (key
// "<device>:<channel>"): an external alarm input or a motion alarm starts a
// 15-second recording of its channel while "AlarmGlobal/AlarmRecord" is on.

#include "CAlarmRecord.h"
#include "TamberClient.h"

#include <QMap>
#include <QObject>
#include <QString>

class CAlarmRecordHandle : public QObject {
    Q_OBJECT

public:
    static constexpr int kDuration = 15;

    static CAlarmRecordHandle* instance();
    static void destroy();

    // A handle whose records use the given tick and calls.
    CAlarmRecordHandle();
    explicit CAlarmRecordHandle(CAlarmRecord::Calls calls);
    ~CAlarmRecordHandle() override;

    // Takes the record; under a key already present it is deleted.
    void addRecord(const QString& key, CAlarmRecord* record);
    CAlarmRecord* findRecord(const QString& key) const;
    int recordCount() const { return m_records.size(); }

public slots:
    void onAlarmInfo(Tamber_LogInfo info);

private:
    CAlarmRecord::Calls m_calls;
    QMap<QString, CAlarmRecord*> m_records;
};
