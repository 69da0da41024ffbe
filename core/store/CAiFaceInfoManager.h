#pragma once
// A log of detected faces in "aiface.db" of the user data folder: records are
// queued by any thread and written by the manager's own thread, one row each,
// into the table of the day ("aifce_<year>_<month>_<day>"), which is created
// when the first record of a day is written.

#include "UserDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QDate>
#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <QVariantList>
#include <QWaitCondition>

#include <deque>
#include <memory>

class CAiFaceInfoManager : public QThread {
public:
    enum SqlKind { DayColumns = 0, InsertFace = 1, CreateFeatureTable = 10, InsertFeature = 11 };
    static constexpr int kFeatureValues = 1000;

    static CAiFaceInfoManager* getInstance() { return Singleton<CAiFaceInfoManager>::getInstance(); }
    static CAiFaceInfoManager* instanceIfAny() { return Singleton<CAiFaceInfoManager>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CAiFaceInfoManager>::destroyInstance(); }
    ~CAiFaceInfoManager() override;

    // Queues a copy of the record; 1.
    int addAiFaceInfo(const Tamber_AIFaceInfo_CV_Face& face);
    // Writes one record into the table of the day (made first on a new day);
    // 1, also when the insert failed (that goes to the debug output).
    int insertAiFaceInfo(const Tamber_AIFaceInfo_CV_Face& face);
    void createDayTable();
    static QString dayTableName(const QDateTime& when);
    // Statement texts with placeholders for the values: kind 0 the day
    // table's columns, 1 a face insert (table of today), 10 the feature
    // table, 11 a feature insert; an empty text for kinds 1 and 11 without a
    // record and for other kinds.
    static QString buildSql(const void* record, int kind);
    // The values of a face insert, in column order.
    static QVariantList faceValues(const Tamber_AIFaceInfo_CV_Face& face);
    // Stops the thread after the record it is writing; what is queued stays.
    void stopThread();
    int queued() const;

protected:
    void run() override;

private:
    friend class Singleton<CAiFaceInfoManager>;
    CAiFaceInfoManager();

    CUserDatabase m_db;
    mutable QMutex m_mutex; // the queue and the stop flag
    QWaitCondition m_wake;
    bool m_stop = false;
    std::deque<std::unique_ptr<Tamber_AIFaceInfo_CV_Face>> m_queue;
    QDate m_tableDay; // the day whose table exists (writer thread only)
};
