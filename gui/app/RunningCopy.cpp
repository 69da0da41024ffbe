#include "RunningCopy.h"

#include "DataRestore.h"
#include "shell/COstrelMainWidget.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace RunningCopy {

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

void bringWindowForward(QWidget* window)
{
    // A minimised window comes back as it was before (maximised stays
    // maximised).
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString serverName(const QString& root)
{
    const QString canonical = QFileInfo(root).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? root : canonical).toUtf8();
    // In the temporary folder, where a socket's path is short enough whatever
    // the data root's length; the account's id keeps accounts apart.
    return QStringLiteral("Ostrel-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20)));
}

bool listen(const QString& root, QObject* parent)
{
    auto* server = new QLocalServer(parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(root);
    // The caller holds the data root's lock: a socket of that name is left
    // over from a copy that crashed.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            delete server;
            return false;
        }
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray request = socket->readLine();
                if (request == kShowRequest) {
                    bringForward();
                    socket->write(kShownAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool askToShow(const QString& root, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverName(root));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    return answer == kShownAnswer;
}

void bringForward()
{
    QList<QPointer<QWidget>> windows;
    if (COstrelMainWidget* main = COstrelMainWidget::primary())
        windows << main;
    // The login dialog before the main window, a box over it after: the
    // dialog that waits for an answer stays on top.
    if (QWidget* modal = QApplication::activeModalWidget())
        windows << modal;
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            bringWindowForward(window);
    }
}

bool isRunningOn(const QString& root)
{
    const QByteArray path =
        QFile::encodeName(root + QLatin1Char('/') + QLatin1String(DataRestore::kProgramLock));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The program that holds the lock (QLockFile) keeps an exclusive flock
    // on the file while it lives; a lock left by a program that is gone
    // holds none. Asking for a shared one changes nothing.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace RunningCopy
