/*
 * Stores AI face records in a per-day database table from a worker thread. addAiFaceInfo copies a
 * record into a mutex-guarded queue and wakes the thread; run takes records one at a time, and
 * insertAiFaceInfo writes each, creating a new day's table first. The table and insert statements
 * both come from one column list, so column order, placeholders and bound values stay in step.
 * stopThread must run before the members go away, and records still queued at that moment are
 * never written.
 */
#include "CAiFaceInfoManager.h"

#include "bus/DebugLog.h"

namespace {

// The 18 scalar columns, of which only CV_Rect_score is typed FLOAT; the rest are INTEGER.
const char* const kScalarColumns[] = {
    "CV_Rect_left",      "CV_Rect_top",          "CV_Rect_right",        "CV_Rect_bottom",
    "CV_Rect_score",     "points_count",         "yaw",                  "pitch",
    "roll",              "eye_dist",             "FaceID",               "CV_Attribute_glasses",
    "CV_Attribute_male", "CV_Attribute_smiling", "CV_Attribute_hat",     "CV_Attribute_age",
    "CV_Attribute_glasses_count", "CV_Attribute_male_count"};

// Every column of a face row, in record order.
QStringList faceColumns(bool withTypes)
{
    QStringList out;
    for (const char* c : kScalarColumns) {
        const QString name = QString::fromLatin1(c);
        const bool isFloat = name == QLatin1String("CV_Rect_score");
        out << (withTypes ? name + (isFloat ? QStringLiteral(" FLOAT NOT NULL") : QStringLiteral(" INTEGER NOT NULL"))
                          : name);
    }
    const QString type = withTypes ? QStringLiteral(" FLOAT NOT NULL") : QString();
    // Six landmark points and then 68 whole-face points, X before Y for each, followed by score:
    // 18 + 12 + 136 + 1 = 167 columns.
    for (int n = 1; n <= 6; ++n) {
        out << QStringLiteral("CV_Pointf_points_array_X_%1").arg(n) + type;
        out << QStringLiteral("CV_Pointf_points_array_Y_%1").arg(n) + type;
    }
    for (int n = 1; n <= 68; ++n) {
        out << QStringLiteral("CV_Pointf_points_wholearray_X_%1").arg(n) + type;
        out << QStringLiteral("CV_Pointf_points_wholearray_Y_%1").arg(n) + type;
    }
    out << QStringLiteral("score") + type;
    return out;
}

// Gives n comma-separated question marks, one bound value each; 3 gives "?,?,?".
QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QLatin1Char(','));
}
} // namespace

// The day table is created only when the database opened, but the thread is started either way.
CAiFaceInfoManager::CAiFaceInfoManager() : m_db(QStringLiteral("aiface"), QStringLiteral("aiface.db"), {})
{
    if (m_db.openForCurrentUser())
        createDayTable();
    start();
}

CAiFaceInfoManager::~CAiFaceInfoManager()
{
    stopThread();
    m_db.close();
}

void CAiFaceInfoManager::stopThread()
{
    {
        QMutexLocker l(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    wait(); // at most one insert away; the members must outlive the thread
}

int CAiFaceInfoManager::queued() const
{
    QMutexLocker l(&m_mutex);
    return static_cast<int>(m_queue.size());
}

// The copy is made before locking, which keeps the lock short. The queue owns the copy until run
// takes it, and the call always reports 1.
int CAiFaceInfoManager::addAiFaceInfo(const Tamber_AIFaceInfo_CV_Face& face)
{
    auto copy = std::make_unique<Tamber_AIFaceInfo_CV_Face>(face);
    QMutexLocker l(&m_mutex);
    m_queue.push_back(std::move(copy));
    m_wake.wakeAll();
    return 1;
}

void CAiFaceInfoManager::run()
{
    for (;;) {
        std::unique_ptr<Tamber_AIFaceInfo_CV_Face> face;
        {
            QMutexLocker l(&m_mutex);
            // Sleeps until a stop or a queued record arrives. The stop flag is checked before the
            // queue, so records still pending at stop are dropped.
            while (!m_stop && m_queue.empty())
                m_wake.wait(&m_mutex);
            if (m_stop)
                break;
            face = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (face)
            insertAiFaceInfo(*face);
    }
    m_db.close();
}

// Month and day are not zero-padded, so month 9, day 3 ends the name in _9_3.
QString CAiFaceInfoManager::dayTableName(const QDateTime& when)
{
    const QDate d = when.date();
    return QStringLiteral("aifce_%1_%2_%3").arg(d.year()).arg(d.month()).arg(d.day());
}

void CAiFaceInfoManager::createDayTable()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_db.exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT,%2)")
                  .arg(dayTableName(now), buildSql(nullptr, DayColumns))); // fails when it exists
    // m_tableDay is set even when CREATE fails, so each change of day tries the CREATE only once.
    m_tableDay = now.date();
}

QString CAiFaceInfoManager::buildSql(const void* record, int kind)
{
    switch (kind) {
    case DayColumns:
        return faceColumns(true).join(QLatin1Char(','));
    case InsertFace: {
        // record is checked only for null; the statement itself depends on nothing but the current
        // day and the column list.
        if (!record)
            return QString();
        const QStringList cols = faceColumns(false);
        return QStringLiteral("INSERT INTO %1 (%2)VALUES(%3)")
            .arg(dayTableName(QDateTime::currentDateTime()), cols.join(QLatin1Char(',')), placeholders(cols.size()));
    }
    case CreateFeatureTable: {
        QStringList cols;
        for (int n = 1; n <= kFeatureValues; ++n)
            cols << QStringLiteral("FeatureID_%1 FLOAT NOT NULL").arg(n);
        return QStringLiteral("CREATE TABLE faceFeatureInfo (ID INTEGER PRIMARY KEY AUTOINCREMENT,%1)")
            .arg(cols.join(QLatin1Char(',')));
    }
    case InsertFeature: {
        if (!record)
            return QString();
        QStringList cols;
        for (int n = 1; n <= kFeatureValues; ++n)
            cols << QStringLiteral("FeatureID_%1").arg(n);
        return QStringLiteral("INSERT INTO faceFeatureInfo (%1)VALUES(%2)")
            .arg(cols.join(QLatin1Char(',')), placeholders(kFeatureValues));
    }
    default:
        return QString();
    }
}

// Values follow faceColumns' order, so the list must reach the same 167 entries for each value to
// bind to its column.
QVariantList CAiFaceInfoManager::faceValues(const Tamber_AIFaceInfo_CV_Face& f)
{
    QVariantList v{f.CV_Rect_left, f.CV_Rect_top, f.CV_Rect_right, f.CV_Rect_bottom, double(f.CV_Rect_score),
                   f.points_count, f.yaw, f.pitch, f.roll, f.eye_dist, f.FaceID, f.CV_Attribute_glasses,
                   f.CV_Attribute_male, f.CV_Attribute_smiling, f.CV_Attribute_hat, f.CV_Attribute_age,
                   f.CV_Attribute_glasses_count, f.CV_Attribute_male_count};
    for (const Tamber_Pointf& p : f.points_array)
        v << double(p.x) << double(p.y);
    for (const Tamber_Pointf& p : f.points_wholearray)
        v << double(p.x) << double(p.y);
    v << double(f.score);
    return v;
}

int CAiFaceInfoManager::insertAiFaceInfo(const Tamber_AIFaceInfo_CV_Face& face)
{
    // Compares today's date with the day of the last CREATE attempt, so the first insert after
    // midnight makes the new table.
    if (QDate::currentDate() != m_tableDay)
        createDayTable(); // a new day: its table first
    // A failed insert is only logged, and the method still returns 1.
    if (!m_db.exec(buildSql(&face, InsertFace), faceValues(face)))
        debugLine(QStringLiteral("CAiFaceInfoManager::insertAiFaceInfo %1").arg(m_db.lastError()));
    return 1;
}
