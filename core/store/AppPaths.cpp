#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppPaths {

bool accountCanWrite(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return !path.isEmpty() && ::access(path.constData(), W_OK | X_OK) == 0;
}

namespace {

// What the program makes directly in a data root: folders whose whole
// content is the program's (the users' folders with users.db, the error
// log, the updater's downloads), and its files there (the settings and
// their kept copy, the connection log, the crash dump, the single-instance
// lock, the restore program's outcome).
const char* const kOwnFolders[] = {"data", "ErrorLog", "updates"};
const char* const kOwnFiles[] = {"config.ini",        "config.ini.bak", "ZarnConnectDeviceLog.txt",
                                 "CrashDumpFile.dmp", "Ostrel.lock",    "RestoreData.result"};

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// Takes the group and other bits from one entry (name in the folder `at`)
// that the account owns; with below, walks a folder that was open to
// others. Folders are opened relative to their parent without following a
// link and changed through that handle, so a link put in a folder's place
// leads nowhere. Counts what it changed.
void tighten(int at, const char* name, bool below, int* changed)
{
    struct stat st;
    if (::fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid())
        return;
    if (S_ISREG(st.st_mode)) {
        if ((st.st_mode & kOthers) != 0 && ::fchmodat(at, name, st.st_mode & 07777 & ~kOthers, 0) == 0)
            ++*changed;
        return;
    }
    if (!S_ISDIR(st.st_mode))
        return; // links, and whatever else is no file or folder
    const int fd = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & kOthers) == 0) {
        ::close(fd);
        return;
    }
    if (::fchmod(fd, st.st_mode & 07777 & ~kOthers) == 0)
        ++*changed;
    DIR* dir = below ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            tighten(::dirfd(dir), entry->d_name, true, changed);
    }
    ::closedir(dir);
}

} // namespace

QString programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataRootFor(const QString& ostrelHome, const QString& programFolder, bool programFolderWritable,
                    const QString& xdgDataHome, const QString& homeFolder)
{
    if (!ostrelHome.isEmpty())
        return QDir::cleanPath(ostrelHome);
    if (programFolderWritable || (homeFolder.isEmpty() && !QDir::isAbsolutePath(xdgDataHome)))
        return programFolder;
    // A relative XDG_DATA_HOME names no fixed folder: it is not used, and the
    // data go into ~/.local/share instead.
    const QString dataHome = QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome
                                                               : homeFolder + QLatin1String("/.local/share");
    return QDir::cleanPath(dataHome + QLatin1String("/Ostrel"));
}

QString appRoot()
{
    const QString home = qEnvironmentVariable("OSTREL_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    const QString program = programDir();
    return dataRootFor(QString(), program, accountCanWrite(program), qEnvironmentVariable("XDG_DATA_HOME"),
                       QDir::homePath());
}

bool makeWritableFolder(const QString& folder, QString* reason)
{
    const QString path = QDir::cleanPath(folder);
    if (path.isEmpty()) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    QDir().mkpath(path);
    // The first folder that stands, from the folder itself upwards: a file
    // standing in its way, or a folder the account cannot write into, says
    // why.
    QString existing = path;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/"))
        existing = QFileInfo(existing).absolutePath();
    int error = 0;
    if (!QFileInfo(existing).isDir())
        error = ENOTDIR;
    else if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        error = errno;
    else if (existing != path)
        error = EACCES; // the folder could not be made though its parent takes files
    if (error == 0)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

bool isSafeComponent(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString usersDir() { return appRoot() + QLatin1String("/data/users"); }

QString userDataDir(const QString& name, int accountType)
{
    if (!isSafeComponent(name))
        return QString();
    if (accountType == 0)
        return appRoot() + QLatin1String("/data/users/") + name;
    if (accountType == 1)
        return appRoot() + QLatin1String("/data/cloudusers/") + name;
    return QString();
}

QString errorLogDir() { return appRoot() + QLatin1String("/ErrorLog"); }

QString accountDataFolder()
{
    return dataRootFor(QString(), QString(), false, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

bool makePrivateFolder(const QString& folder, bool parents)
{
    const QString path = QDir::cleanPath(folder);
    if (path.isEmpty())
        return false;
    // The missing folders from the top down; one that another process makes
    // meanwhile stands all the same.
    QStringList missing;
    for (QString at = path; !QFileInfo::exists(at); at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (!parents || at == QLatin1String("/"))
            break;
    }
    for (const QString& at : missing) {
        if (::mkdir(QFile::encodeName(at).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }
    return QFileInfo(path).isDir();
}

bool makePrivateFile(const QString& path, bool* created)
{
    if (created)
        *created = false;
    if (path.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        if (created)
            *created = true;
        return true;
    }
    return errno == EEXIST && QFileInfo(path).isFile();
}

PrivateTarget::PrivateTarget(const QString& path) : m_path(path)
{
    if (!path.isEmpty() && makePrivateFolder(QFileInfo(path).absolutePath()))
        makePrivateFile(path, &m_created);
}

void PrivateTarget::discard() const
{
    if (m_created)
        QFile::remove(m_path);
}

FILE* openPrivateFile(const char* path, const char* mode)
{
    if (!path || !mode)
        return nullptr;
    int flags = 0;
    QByteArray streamMode;
    for (const char* c = mode; *c; ++c) {
        switch (*c) {
        case 'w': flags |= O_CREAT | O_TRUNC; break;
        case 'a': flags |= O_CREAT | O_APPEND; break;
        case 'x': flags |= O_EXCL; continue; // fdopen knows no "x"
        case '+': flags |= O_RDWR; break;
        default: break;
        }
        streamMode += *c;
    }
    if (!(flags & O_CREAT))
        return std::fopen(path, mode);
    if (!(flags & O_RDWR))
        flags |= O_WRONLY;
    const int fd = ::open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return nullptr;
    FILE* f = ::fdopen(fd, streamMode.constData());
    if (!f)
        ::close(fd);
    return f;
}

void keepNewFilesPrivate()
{
    // Set in two steps so that the mask is never looser than before, not
    // even for a moment: first 077, then 077 with whatever the mask held.
    const mode_t before = ::umask(kOthers);
    ::umask(before | kOthers);
}

int tightenDataRoot(const QString& root, bool rootToo)
{
    int changed = 0;
    const QString cleaned = QDir::cleanPath(root);
    if (cleaned.isEmpty())
        return 0;
    const QByteArray base = QFile::encodeName(cleaned);
    if (rootToo)
        tighten(AT_FDCWD, base.constData(), false, &changed);
    const int fd = ::open(base.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return changed;
    for (const char* folder : kOwnFolders)
        tighten(fd, folder, true, &changed);
    for (const char* file : kOwnFiles)
        tighten(fd, file, false, &changed);
    ::close(fd);
    return changed;
}

int tightenOwnDataRoot()
{
    const QString root = QDir::cleanPath(appRoot());
    return tightenDataRoot(root, root == QDir::cleanPath(accountDataFolder()));
}

} // namespace AppPaths
