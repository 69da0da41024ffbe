#pragma once
// An ordinary account for whole-program runs, as a person runs the program:
// not root, with a home folder of its own. Made by a test running as root
// (as CI runs), it is a fresh user and group id that no account and no other
// running test has, so nothing of root's rights or files helps the program;
// a test already running as an ordinary account uses that account itself
// (isFresh() false), with the same home of its own.
//
// The home lies in a temporary folder beside the build (on the build's
// volume, a real file system, as a home is), is the account's own (0700)
// and goes with the object. HOME and XDG_RUNTIME_DIR point into it; no
// XDG_DATA_HOME, so the program's data folder for this account is
// dataFolder(), "$HOME/.local/share/Ostrel".
//
// Starting a program as the account: give its ChildProcess to apply() and
// start it with environment(); the child leaves root's rights between fork
// and exec. ProgramUnderXvfb::runAs does both for the whole program. The
// account reaches the private X server of Xvfb.h (it takes local clients of
// any user), but it must be able to read the build tree (canRead()).
//
//     UnprivilegedUser user;
//     ASSERT_TRUE(user.isReady()) << user.why().toStdString();
//     ASSERT_TRUE(user.canRead(ProgramUnderXvfb::program())) << "the build tree is not readable by others";
//     ProgramUnderXvfb program(user.dataFolder());
//     program.runAs(user);
//     program.start();   // no OSTREL_HOME: the program finds its data root itself

#include "ChildProcess.h"
#include "Deadline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <pwd.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

class UnprivilegedUser {
public:
    UnprivilegedUser()
    {
        m_fresh = ::geteuid() == 0;
        if (m_fresh) {
            m_uid = freshId();
            m_gid = m_uid;
        } else {
            m_uid = ::geteuid();
            m_gid = ::getegid();
        }
        // Beside the build, not in TMPDIR: a tmpfs /tmp holds no volume a
        // person records to or keeps a home on.
        const QString base = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../test-homes"));
        QDir().mkpath(base);
        ::chmod(QFile::encodeName(base).constData(), 0755);
        m_dir = std::make_unique<QTemporaryDir>(base + QLatin1String("/user-XXXXXX"));
        if (!m_dir->isValid()) {
            m_why = QStringLiteral("cannot make a folder in ") + base;
            return;
        }
        // The account passes through the temporary folder into its home only.
        ::chmod(QFile::encodeName(m_dir->path()).constData(), 0711);
        m_home = m_dir->path() + QLatin1String("/home");
        m_runtime = m_dir->path() + QLatin1String("/runtime");
        if (!QDir().mkpath(m_home) || !QDir().mkpath(m_runtime)) {
            m_why = QStringLiteral("cannot make the home folder");
            return;
        }
        ::chmod(QFile::encodeName(m_home).constData(), 0700);
        ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
        if (!own(m_home) || !own(m_runtime)) {
            m_why = QStringLiteral("cannot hand the home folder to user id %1").arg(m_uid);
            return;
        }
        if (!canRead(m_home)) {
            m_why = QStringLiteral("user id %1 cannot reach its home %2 (a folder above it closed to others?)")
                        .arg(m_uid)
                        .arg(m_home);
            return;
        }
        m_ready = true;
    }
    ~UnprivilegedUser() = default;
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    // Whether the account and its home stand; why() says what failed.
    bool isReady() const { return m_ready; }
    QString why() const { return m_why; }
    // A fresh id made by a test running as root (true), or the ordinary
    // account the test itself runs as (false).
    bool isFresh() const { return m_fresh; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }

    // HOME of the account.
    QString home() const { return m_home; }
    // A file or folder below the home.
    QString homeFile(const QString& relative) const { return m_home + QLatin1Char('/') + relative; }
    // Where the program keeps this account's data when its own folder
    // cannot be written: $HOME/.local/share/Ostrel (no XDG_DATA_HOME is set).
    QString dataFolder() const { return homeFile(QStringLiteral(".local/share/Ostrel")); }
    // XDG_RUNTIME_DIR of the account (0700, its own).
    QString runtimeFolder() const { return m_runtime; }

    // The environment of a program run as the account: base with HOME,
    // XDG_RUNTIME_DIR, USER and LOGNAME of the account; XDG_DATA_HOME,
    // XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_STATE_HOME, OSTREL_HOME and the
    // X authority file of the test's account removed (the caller may insert
    // OSTREL_HOME again).
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "OSTREL_HOME", "XAUTHORITY"})
            base.remove(QLatin1String(name));
        base.insert(QStringLiteral("HOME"), m_home);
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        const QString name = userName();
        base.insert(QStringLiteral("USER"), name);
        base.insert(QStringLiteral("LOGNAME"), name);
        return base;
    }
    // The name the environment gives the account.
    QString userName() const
    {
        if (!m_fresh) {
            if (const passwd* pw = ::getpwuid(m_uid))
                return QString::fromLocal8Bit(pw->pw_name);
        }
        return QStringLiteral("u%1").arg(m_uid);
    }

    // Makes the process start as the account (no supplementary groups). A
    // child that cannot leave root's rights ends at once with exit code 126.
    void apply(ChildProcess& process) const
    {
        if (m_fresh)
            process.setCredentials(m_uid, m_gid);
    }

    // Hands a file or folder, with everything below it, to the account.
    // False when anything could not be handed over.
    bool own(const QString& path) const
    {
        if (!m_fresh)
            return true;
        bool ok = chownOne(path);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                ok = chownOne(it.next()) && ok;
        }
        return ok;
    }

    // Runs a program as the account to its end (killed after timeoutMs);
    // its exit code, or -1 when it did not start or end in time. Its
    // standard output and error go to output when given.
    int run(const QString& program, const QStringList& args, QByteArray* output = nullptr,
            int timeoutMs = 20000) const
    {
        ChildProcess p;
        apply(p);
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_home);
        p.start(program, args);
        if (!p.waitForStarted(generousDeadline(10000)))
            return -1;
        const bool ended = p.waitForFinished(generousDeadline(timeoutMs));
        if (output)
            *output = p.readAll();
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
            return -1;
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Whether the account can read the path (and enter it, for a folder),
    // through every folder above it.
    bool canRead(const QString& path) const
    {
        return run(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("test -r \"$1\" && { test ! -d \"$1\" || test -x \"$1\"; }"),
                    QStringLiteral("sh"), path})
               == 0;
    }
    // Whether the account can write into the folder (make a file in it).
    bool canWrite(const QString& folder) const
    {
        return run(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("test -w \"$1\" && test -x \"$1\""), QStringLiteral("sh"),
                    folder})
               == 0;
    }

    // What keeps the account from running the program at this path as a
    // person runs an installed program (not ready, the program not readable,
    // its folder writable by the account); empty when nothing does.
    QString whyNotAnInstalledRun(const QString& program) const
    {
        if (!m_ready)
            return m_why;
        if (!canRead(program))
            return QStringLiteral("user id %1 cannot read %2: the build tree is closed to other accounts")
                .arg(m_uid)
                .arg(program);
        const QString folder = QFileInfo(program).absolutePath();
        if (canWrite(folder))
            return QStringLiteral("user id %1 may write the program folder %2").arg(m_uid).arg(folder);
        return QString();
    }

    // Whether the system lets the account open ICMP echo sockets
    // (net.ipv4.ping_group_range holds its group); when not, a reachability
    // check by ping cannot be made by the account.
    bool mayPing() const
    {
        QFile f(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> range = f.readAll().simplified().split(' ');
        if (range.size() != 2)
            return false;
        const qint64 low = range.at(0).toLongLong();
        const qint64 high = range.at(1).toLongLong();
        return qint64(m_gid) >= low && qint64(m_gid) <= high;
    }

private:
    // An id no account of the machine has and no other test of this moment
    // takes: from the process id, which is unique among running processes.
    // Within the ids that this user namespace maps (a container may map
    // only 0-65535), else the first free one above 30000.
    static uid_t freshId()
    {
        static std::atomic<unsigned> made{0};
        const unsigned n = unsigned(::getpid()) * 16u + (made.fetch_add(1) % 16u);
        const uid_t wide = uid_t(1000000u + n);
        uid_t id = isMapped(wide) ? wide : uid_t(30000u + n % 30000u);
        for (int tries = 0; tries < 1000 && (::getpwuid(id) || ::getgrgid(gid_t(id)) || !isMapped(id)); ++tries)
            id = uid_t(30000u + (id - 30000u + 7u) % 30000u);
        return id;
    }
    static bool isMapped(unsigned id)
    {
        for (const char* file : {"/proc/self/uid_map", "/proc/self/gid_map"}) {
            QFile f{QString::fromLatin1(file)};
            if (!f.open(QIODevice::ReadOnly))
                return true; // no namespaces: every id is there
            bool inside = false;
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QList<QByteArray> v = line.simplified().split(' ');
                if (v.size() == 3 && id >= v.at(0).toULongLong() && id < v.at(0).toULongLong() + v.at(2).toULongLong())
                    inside = true;
            }
            if (!inside)
                return false;
        }
        return true;
    }

    bool chownOne(const QString& path) const
    {
        return ::lchown(QFile::encodeName(path).constData(), m_uid, m_gid) == 0;
    }

    bool m_ready = false;
    bool m_fresh = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QString m_why;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QString m_runtime;
};
