#pragma once
// Hears what the program plays: an ALSA configuration of the test's own
// (ALSA_CONFIG_PATH, restored afterwards) defines the device "capture", an
// ALSA "file" device that writes every sample it is given into the file named
// by its argument and passes them on to a null device. Pointing the sound
// output (OSTREL_AUDIO_OUTPUT) at it makes every played sample findable.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

class AlarmSoundCapture {
public:
    AlarmSoundCapture()
    {
        m_previousConfig = qgetenv("ALSA_CONFIG_PATH");
        m_previousOutput = qgetenv("OSTREL_AUDIO_OUTPUT");
        QFile conf(configFile());
        if (!m_dir.isValid() || !conf.open(QIODevice::WriteOnly))
            return;
        conf.write("pcm.capture {\n"
                   "    @args [ FILE ]\n"
                   "    @args.FILE { type string }\n"
                   "    type file\n"
                   "    slave.pcm { type null }\n"
                   "    file $FILE\n"
                   "    format raw\n"
                   "}\n");
        m_valid = conf.flush();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(configFile()));
    }
    ~AlarmSoundCapture()
    {
        restore("ALSA_CONFIG_PATH", m_previousConfig);
        restore("OSTREL_AUDIO_OUTPUT", m_previousOutput);
    }
    AlarmSoundCapture(const AlarmSoundCapture&) = delete;
    AlarmSoundCapture& operator=(const AlarmSoundCapture&) = delete;

    bool valid() const { return m_valid; }
    QString configFile() const { return m_dir.filePath(QStringLiteral("asound.conf")); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The output device that writes into the file.
    static QString deviceFor(const QString& file) { return QStringLiteral("capture:FILE=\"%1\"").arg(file); }
    // Points this process's sound output at a new capture file; its path.
    QString outputTo(const QString& name)
    {
        const QString path = file(name);
        qputenv("OSTREL_AUDIO_OUTPUT", deviceFor(path).toLocal8Bit());
        return path;
    }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The sample bytes (the "data" chunk) of a 16-bit PCM WAV file; empty
    // for anything else.
    static QByteArray samplesOf(const QString& wav)
    {
        const QByteArray bytes = readAll(wav);
        const int data = bytes.indexOf("data", 12);
        if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" || data < 0 || bytes.size() < data + 8)
            return QByteArray();
        return bytes.mid(data + 8);
    }
    // The written bytes hold the middle half of the sound in one piece and
    // at least as many bytes as the whole sound.
    static bool holds(const QByteArray& written, const QString& wav)
    {
        const QByteArray pcm = samplesOf(wav);
        return !pcm.isEmpty() && written.size() >= pcm.size() && written.contains(pcm.mid(pcm.size() / 4, pcm.size() / 2));
    }
    // 2000 bytes of the sound (a tone, not a pause between tones: silence is
    // in every sound) from a third of the way in.
    static bool holdsAPieceOf(const QByteArray& written, const QString& wav)
    {
        const QByteArray pcm = samplesOf(wav);
        int at = pcm.size() / 3 & ~1;
        while (at + 2 <= pcm.size() && pcm[at] == 0 && pcm[at + 1] == 0)
            at += 2;
        return at + 2000 <= pcm.size() && written.contains(pcm.mid(at, 2000));
    }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QTemporaryDir m_dir;
    QByteArray m_previousConfig;
    QByteArray m_previousOutput;
    bool m_valid = false;
};
