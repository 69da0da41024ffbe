#pragma once
// Outside programs as the judges of the files the system writes: what
// FFmpeg's ffprobe reads in a media file (the container's duration and, per
// stream, its kind, codec, the frame count its header gives, the frames
// ffprobe counts by reading them and its duration; a value ffprobe gives as
// N/A stays -1; its complaints about the file too), and what the sqlite3
// program answers to a statement on a database file.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

struct ProbedStream {
    QString type;  // "video", "audio"
    QString codec; // "h264", "pcm_s16le"
    int width = 0;
    int height = 0;
    int sampleRate = 0;
    qint64 frames = -1;     // from the header (nb_frames)
    qint64 readFrames = -1; // counted by reading the stream (nb_read_frames)
    double duration = -1;
};

struct ProbedMedia {
    bool read = false; // ffprobe ran and understood the file
    double duration = -1;
    QList<ProbedStream> streams;
    QString errors;    // what ffprobe said on stderr

    const ProbedStream* stream(const QString& type) const
    {
        for (const ProbedStream& s : streams)
            if (s.type == type)
                return &s;
        return nullptr;
    }
};

namespace mediaprobe_detail {
inline double number(const QJsonValue& v)
{
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : (v.isDouble() ? v.toDouble() : -1);
}
} // namespace mediaprobe_detail

// Runs ffprobe on the file (it reads every packet to count them).
inline ProbedMedia probeMedia(const QString& path)
{
    using mediaprobe_detail::number;
    ProbedMedia m;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
             QStringLiteral("-show_entries"),
             QStringLiteral("format=duration:stream=codec_type,codec_name,width,height,sample_rate,nb_frames,"
                            "nb_read_frames,duration"),
             QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        m.errors = QStringLiteral("ffprobe did not finish");
        return m;
    }
    m.errors = QString::fromLocal8Bit(p.readAllStandardError());
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    m.read = p.exitCode() == 0 && root.contains(QStringLiteral("format"));
    m.duration = number(root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")));
    for (const QJsonValue& v : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject o = v.toObject();
        ProbedStream s;
        s.type = o.value(QStringLiteral("codec_type")).toString();
        s.codec = o.value(QStringLiteral("codec_name")).toString();
        s.width = o.value(QStringLiteral("width")).toInt();
        s.height = o.value(QStringLiteral("height")).toInt();
        s.sampleRate = static_cast<int>(number(o.value(QStringLiteral("sample_rate"))));
        s.frames = static_cast<qint64>(number(o.value(QStringLiteral("nb_frames"))));
        s.readFrames = static_cast<qint64>(number(o.value(QStringLiteral("nb_read_frames"))));
        s.duration = number(o.value(QStringLiteral("duration")));
        m.streams << s;
    }
    return m;
}

// ffprobe reads the file as a whole AVI recording: H.264 pictures, as many in
// its header as in its stream, and a duration; nothing follows its RIFF chunk.
inline ::testing::AssertionResult isWholeAviRecording(const QString& path)
{
    QFile f(path);
    const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    quint32 riff = 0;
    for (int i = 0; b.size() > 8 && i < 4; ++i)
        riff |= quint32(quint8(b.at(4 + i))) << (8 * i);
    const ProbedMedia m = probeMedia(path);
    const ProbedStream* v = m.stream(QStringLiteral("video"));
    if (b.left(4) == "RIFF" && riff + 8u == quint32(b.size()) && m.read && m.duration > 0 && v
        && v->codec == QLatin1String("h264") && v->frames > 0 && v->frames == v->readFrames)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path.toStdString() << ": " << b.size() << " bytes, RIFF " << riff << ", ffprobe "
           << (m.read ? "read" : "did not read") << " duration " << m.duration << " frames "
           << (v ? v->frames : -1) << " read " << (v ? v->readFrames : -1) << " " << m.errors.toStdString();
}

// What the sqlite3 program prints for a statement on a database file. It
// waits while the library holds the file's lock (a write of its own) rather
// than fail at once.
inline QString sqliteAnswer(const QString& db, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), db, sql});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
