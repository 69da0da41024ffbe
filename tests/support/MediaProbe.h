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
#include <QMap>
#include <QPair>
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

namespace mediaprobe_detail {
inline quint32 le32(const QByteArray& b, qint64 at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(b.at(int(at) + i))) << (8 * i);
    return v;
}

// Runs an outside program to its end; its standard output, and its standard
// error in *err.
inline QByteArray runJudge(const QString& program, const QStringList& args, QString* err)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        *err = program + QStringLiteral(" did not finish");
        return QByteArray();
    }
    *err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return p.readAllStandardOutput();
}
} // namespace mediaprobe_detail

// What FFmpeg says at its "error" level while it decodes the whole file:
// empty when every picture decodes without a complaint.
inline QString ffmpegDecodeComplaints(const QString& path)
{
    QString err;
    mediaprobe_detail::runJudge(QStringLiteral("ffmpeg"),
                                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                 QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                                &err);
    return err;
}

// A stream kept in a file as the device sent it (the private framing, a
// ".h264" file) begins with a key frame, and FFmpeg decodes it from its
// first picture to its last without a complaint.
inline ::testing::AssertionResult isStreamFileDecodableFromItsStart(const QString& path)
{
    QFile f(path);
    const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    if (head != QByteArray("\x00\x00\x01\xFC", 4))
        return ::testing::AssertionFailure() << path.toStdString() << " begins with " << head.toHex().constData()
                                             << ", not a key frame";
    const ProbedMedia m = probeMedia(path);
    const ProbedStream* v = m.stream(QStringLiteral("video"));
    if (!m.read || !v || v->codec != QLatin1String("h264") || v->readFrames < 1)
        return ::testing::AssertionFailure() << path.toStdString() << ": ffprobe read no H.264 pictures "
                                             << m.errors.toStdString();
    const QString complaints = ffmpegDecodeComplaints(path);
    if (!complaints.isEmpty())
        return ::testing::AssertionFailure() << path.toStdString() << ": ffmpeg: " << complaints.toStdString();
    return ::testing::AssertionSuccess() << path.toStdString() << ": " << v->readFrames << " pictures";
}

// A recording's AVI file is whole and holds one channel's pictures: its RIFF
// size is the file's; its main and video stream headers count exactly the
// video chunks of its "movi" list; its index lists exactly the chunks it holds,
// each where it lies with its size; ffprobe counts as many video packets as
// the header says and reads every picture at width x height; and FFmpeg
// decodes the whole file without a complaint.
inline ::testing::AssertionResult isWholeOneChannelRecording(const QString& path, int width, int height)
{
    using mediaprobe_detail::le32;
    QFile f(path);
    const QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    auto fail = [&path]() { return ::testing::AssertionFailure() << path.toStdString() << ": "; };
    if (b.size() < 2060 || b.left(4) != "RIFF" || le32(b, 4) + 8u != quint32(b.size()))
        return fail() << b.size() << " bytes, RIFF " << le32(b, 4);
    const quint32 mainFrames = le32(b, 48);
    const quint32 streamFrames = le32(b, 140);
    if (b.mid(2036, 4) != "LIST" || b.mid(2044, 4) != "movi")
        return fail() << "no movi list where the header block ends";
    // The chunks of the movi list, by their offset from the "movi" tag.
    const qint64 listEnd = 2044 + qint64(le32(b, 2040));
    QMap<quint32, QPair<QByteArray, quint32>> chunks;
    quint32 videoChunks = 0;
    for (qint64 pos = 2048; pos + 8 <= listEnd;) {
        const QByteArray id = b.mid(int(pos), 4);
        const quint32 size = le32(b, pos + 4);
        if (pos + 8 + size > listEnd)
            return fail() << "chunk " << id.constData() << " at " << pos << " runs past its list";
        chunks.insert(quint32(pos - 2044), qMakePair(id, size));
        if (id == "00dc")
            ++videoChunks;
        pos += 8 + size + (size & 1);
    }
    if (videoChunks == 0 || mainFrames != videoChunks || streamFrames != videoChunks)
        return fail() << videoChunks << " video chunks, the header counts " << mainFrames << " and " << streamFrames;
    const qint64 idx = listEnd + (listEnd & 1);
    if (b.mid(int(idx), 4) != "idx1")
        return fail() << "no index after the movi list";
    const quint32 entries = le32(b, idx + 4) / 16;
    if (entries != quint32(chunks.size()))
        return fail() << "the index lists " << entries << " of " << chunks.size() << " chunks";
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 e = idx + 8 + 16 * qint64(i);
        const auto it = chunks.constFind(le32(b, e + 8));
        if (it == chunks.constEnd() || it->first != b.mid(int(e), 4) || it->second != le32(b, e + 12))
            return fail() << "index entry " << i << " points to no chunk of its kind and size";
    }
    // FFmpeg: the packets and every picture's size.
    QString err;
    const QJsonObject probed = QJsonDocument::fromJson(mediaprobe_detail::runJudge(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_frames,nb_read_packets"),
         QStringLiteral("-of"), QStringLiteral("json"), path},
        &err)).object();
    const QJsonObject video = probed.value(QStringLiteral("streams")).toArray().at(0).toObject();
    const qint64 packets = video.value(QStringLiteral("nb_read_packets")).toString().toLongLong();
    const qint64 headerFrames = video.value(QStringLiteral("nb_frames")).toString().toLongLong();
    if (!err.isEmpty() || packets != videoChunks || headerFrames != packets)
        return fail() << "ffprobe: " << packets << " packets, header " << headerFrames << " " << err.toStdString();
    const QByteArray sizes = mediaprobe_detail::runJudge(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
         QStringLiteral("-show_entries"), QStringLiteral("frame=width,height"), QStringLiteral("-of"),
         QStringLiteral("csv=p=0"), path},
        &err);
    const QByteArray expected = QByteArray::number(width) + ',' + QByteArray::number(height);
    qint64 pictures = 0;
    for (const QByteArray& line : sizes.split('\n')) {
        // "width,height", and for some pictures empty fields of side data.
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() < 2)
            continue;
        ++pictures;
        const QByteArray size = fields.at(0) + ',' + fields.at(1);
        if (size != expected)
            return fail() << "picture " << pictures << " is " << size.constData() << ", not " << expected.constData();
    }
    if (pictures != packets)
        return fail() << pictures << " of " << packets << " pictures decoded " << err.toStdString();
    err = ffmpegDecodeComplaints(path);
    if (!err.isEmpty())
        return fail() << "ffmpeg: " << err.toStdString();
    return ::testing::AssertionSuccess() << path.toStdString() << ": " << packets << " pictures of "
                                         << expected.constData();
}

// What the sqlite3 program prints for a statement on a database file. It
// waits while the library holds the file's lock (a write of its own) rather
// than fail at once. When sqlite3 did not start or did not end well, the
// answer says why ("sqlite3 failed: ..."), so that a comparison that fails
// shows it.
inline QString sqliteAnswer(const QString& db, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), db, sql});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    const QString answer = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    if (p.error() == QProcess::UnknownError && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return answer;
    return QStringLiteral("sqlite3 failed: %1 (exit %2): %3 %4")
        .arg(p.errorString())
        .arg(p.exitCode())
        .arg(QString::fromUtf8(p.readAllStandardError()).trimmed(), answer);
}
