#pragma once
// What FFmpeg's ffprobe reads in a media file, as the judge of the files the
// system writes: the container's duration and, per stream, its kind, codec,
// the frame count its header gives, the frames ffprobe counts by reading them
// and its duration; a value ffprobe gives as N/A stays -1. ffprobe's own
// complaints about the file are kept too.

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
