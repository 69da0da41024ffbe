#pragma once
// The whole program (the built "Ostrel" beside the test) on a private X
// server: start it on a data root, find its visible windows, drive it with
// xdotool (keys, typing, clicks) and keep screenshots of the whole screen in
// the build's "screenshots" folder. The program is ended when the object
// goes.
//
// The server runs a window manager (openbox), as every person's desktop
// does, unless the test asks for a bare server (Desktop::BareServer) where
// that case matters; the manager is started before the program and ended
// after it.

#include "ChildProcess.h"
#include "Deadline.h"
#include "OnDisplay.h"
#include "UnprivilegedUser.h"
#include "Xvfb.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "shell/CLoginDlg.h"
#include "shell/FancyMessageBox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <cstdio>

#include <functional>

class ProgramUnderXvfb {
public:
    struct Geometry {
        WId window = 0;
        QRect rect;
    };

    enum class Desktop { WindowManager, BareServer };

    explicit ProgramUnderXvfb(const QString& dataRoot, const char* screen = "1600x1200x24",
                              Desktop desktop = Desktop::WindowManager)
        : m_x(screen), m_dataRoot(dataRoot), m_desktop(desktop), m_screenSize(sizeOf(screen))
    {
        if (desktop == Desktop::WindowManager && !m_x.display().empty())
            m_managed = screenprobe::startWindowManager(display(), m_windowManager);
    }
    ProgramUnderXvfb(const QString& dataRoot, Desktop desktop) : ProgramUnderXvfb(dataRoot, "1600x1200x24", desktop) {}
    ~ProgramUnderXvfb() { stop(); }
    ProgramUnderXvfb(const ProgramUnderXvfb&) = delete;
    ProgramUnderXvfb& operator=(const ProgramUnderXvfb&) = delete;

    static QString program() { return QCoreApplication::applicationDirPath() + QLatin1String("/Ostrel"); }
    static QString screenshotPath(const QString& name)
    {
        return screenprobe::screenshotFolder() + QLatin1Char('/') + name;
    }

    // The administrator logs in by himself at the start, and no wizard
    // offers itself.
    void rememberAdminLogin() const
    {
        QSettings s(m_dataRoot + QLatin1String("/config.ini"), QSettings::IniFormat);
        s.setValue("GUI/windowstatus", m_maximised ? 2 : 0);
        s.setValue("Login/username", "admin");
        s.setValue("Login/password", CLoginDlg::encipherRememberedPassword("tuvek"));
        s.setValue("Login/savepassword", true);
        s.setValue("Login/autologin", true);
        s.setValue("GUI/showwizard", false);
    }

    struct Device {
        QString name;
        QString address;
        int port = 0;
        QString password;
        int vendor = 0; // the maker's device
    };
    // Stores the devices for the administrator through the bridge in this
    // process (logged in for this only, then let go), so that the program
    // finds and logs them in at its start. False when the login or an add
    // failed.
    // ids (when given) gets the stored devices' ids in order; users (when
    // given) are added as local users with the password "pw345678" and
    // every right.
    static bool storeAdminDevices(const QList<Device>& devices, QList<long>* ids = nullptr,
                                  const QStringList& users = {})
    {
        CLocalSettings::load();
        CGlobalLogic* logic = CGlobalLogic::instance();
        bool ok = logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) == 1;
        for (const Device& d : devices) {
            if (!ok)
                break;
            const long id = logic->addDevice(0, 0, d.address, d.port, QString(), QStringLiteral("admin"), d.password,
                                             d.name, d.vendor);
            ok = id > 0;
            if (ids)
                ids->append(id);
        }
        for (const QString& user : users)
            ok = ok && logic->addUser(user, QStringLiteral("pw345678"), 0xffff) > 0;
        // The user's files (storage.db and the others that the load after a
        // login makes) exist once the load has ended; a test may write into
        // them before the program starts.
        const QDeadlineTimer loaded(generousDeadline(20000));
        while (ok && !logic->userDataLoaded() && !loaded.hasExpired())
            QThread::msleep(5);
        ok = ok && logic->userDataLoaded();
        CGlobalLogic::destroy();
        return ok;
    }

    // One query on a database file the program keeps, by the sqlite3
    // program: its output (rows on lines, columns joined by "|").
    static QString sqlite(const QString& file, const QString& query)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file, query});
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
            return QString();
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The pixels of a screenshot inside the rect that the predicate takes.
    static int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& take)
    {
        int n = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += take(image.pixelColor(x, y)) ? 1 : 0;
        }
        return n;
    }

    // A home page button of the main window (rows: general functions,
    // configuration, extensions), relative to the window.
    static QPoint homeButton(int row, int column) { return QPoint(97 + 120 * column, 172 + 208 * row); }
    // The "Home" tab, relative to the main window.
    static QPoint homeTab() { return QPoint(198, 35); }
    static QSize mainWindowSize() { return QSize(1080, 720); }

    // The next start opens the main window maximised (the setting
    // GUI/windowstatus 2, as the program keeps it from the last run);
    // startLoggedIn waits for a window of the whole screen then.
    void setMaximised(bool maximised) { m_maximised = maximised; }
    QSize screenSize() const { return m_screenSize; }

    // The display is up, with its window manager when one was asked for.
    bool hasDisplay() const
    {
        return !m_x.display().empty() && (m_desktop == Desktop::BareServer || m_managed);
    }
    bool hasWindowManager() const { return m_managed; }
    // The program's windows are looked for in the process with this id from
    // now on: the copy that replaced the one this object started (a restart
    // by another program). stop() still ends only the process it started.
    void follow(qint64 pid) { m_followed = pid; }
    qint64 pid() const { return m_followed ? m_followed : m_process.processId(); }
    QString display() const { return QString::fromStdString(m_x.display()); }
    QProcess& process() { return m_process; }
    const QProcess& process() const { return m_process; }

    // From now on the program starts as this ordinary account (which must
    // outlive this object: declare it first), with its environment; a data
    // root that is the account's own data folder is then not named by
    // OSTREL_HOME, so the program must find it by itself.
    void runAs(const UnprivilegedUser& user)
    {
        m_user = &user;
        user.apply(m_process);
    }
    const UnprivilegedUser* user() const { return m_user; }

    // The program's environment: this display and the data root, no
    // offscreen platform.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (m_user)
            env = m_user->environment(env);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), display());
        if (!m_user || QDir::cleanPath(m_dataRoot) != QDir::cleanPath(m_user->dataFolder()))
            env.insert(QStringLiteral("OSTREL_HOME"), m_dataRoot);
        return env;
    }
    bool start() { return start(environment()); }
    // Starts the built program, or another copy of it, or what starts it
    // (a script, with its arguments). Run as an account, what the test put
    // into a data root inside the account's home (the remembered login,
    // stored devices) is handed to the account first.
    bool start(const QProcessEnvironment& env, const QString& programPath = program(),
               const QStringList& arguments = QStringList())
    {
        if (m_user && QDir::cleanPath(m_dataRoot).startsWith(QDir::cleanPath(m_user->home()) + QLatin1Char('/'))
            && QFileInfo::exists(m_dataRoot))
            m_user->own(m_user->home());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(programPath, arguments);
        return m_process.waitForStarted();
    }
    // Starts the program with the administrator's remembered login and
    // waits for its main window; a null window when it did not come.
    Geometry startLoggedIn()
    {
        rememberAdminLogin();
        return start() ? waitForWindow(m_maximised ? m_screenSize : mainWindowSize()) : Geometry();
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(20000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Runs a command on the display; its standard output.
    QByteArray onDisplay(const QString& command, const QStringList& args) const
    {
        QByteArray out;
        screenprobe::runOnDisplay(display(), command, args, &out);
        return out;
    }
    // The visible windows of the program with their geometry. A search that
    // meets a window going away at that moment (a tip fading out) fails
    // with the X error and lists only part of the windows, or none: it is
    // made again, so that a window that stood all the while is never missed
    // (a window taken for new when it was not gets the keys meant for a
    // dialog).
    QList<Geometry> windows() const
    {
        QList<Geometry> out;
        QByteArray ids;
        for (int i = 0; i < 5; ++i) {
            if (screenprobe::runOnDisplay(display(), QStringLiteral("xdotool"),
                                          {"search", "--onlyvisible", "--pid", QString::number(pid())}, &ids))
                break;
            QThread::msleep(20);
        }
        for (const QByteArray& id : ids.split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const QByteArray shape = onDisplay("xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
            QMap<QByteArray, int> v;
            for (const QByteArray& line : shape.split('\n')) {
                const int eq = line.indexOf('=');
                if (eq > 0)
                    v[line.left(eq)] = line.mid(eq + 1).toInt();
            }
            out << Geometry{WId(id.trimmed().toULongLong()), QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"])};
        }
        return out;
    }
    // Waits for a visible window of this size; a null window when none came.
    Geometry waitForWindow(const QSize& size, int timeoutMs = 60000) const
    {
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(200)) {
            for (const Geometry& g : windows()) {
                if (g.rect.size() == size)
                    return g;
            }
        }
        return Geometry();
    }
    // Waits for a visible window of the program that is not among before
    // (a menu, a question box that an act opens); a null window when none
    // came.
    Geometry waitForNewWindow(const QList<Geometry>& before, int timeoutMs = 60000) const
    {
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(200)) {
            for (const Geometry& g : windows()) {
                bool known = false;
                for (const Geometry& b : before)
                    known = known || b.window == g.window;
                if (!known)
                    return g;
            }
        }
        return Geometry();
    }
    // The texts of the program's fading tip: it names its window (50 pixels
    // high) after the text it shows, and the name stays when it has faded,
    // so the last tip raised can be read whether or not a grab caught it.
    QStringList tipTexts() const
    {
        QStringList texts;
        const QByteArray ids = onDisplay("xdotool", {"search", "--pid", QString::number(pid())});
        for (const QByteArray& id : ids.split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const QByteArray shape = onDisplay("xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
            if (!shape.contains("\nHEIGHT=" + QByteArray::number(FancyMessageBox::kHeight) + "\n"))
                continue;
            const QString name =
                QString::fromUtf8(onDisplay("xdotool", {"getwindowname", QString::fromLatin1(id)})).trimmed();
            if (!name.isEmpty())
                texts << name;
        }
        return texts;
    }
    // Acts (a click) until the fading tip was raised with this text; the
    // act is repeated while the tip does not come (a click can be lost).
    bool actUntilTip(const std::function<void()>& act, const QString& text, int tries = 4) const
    {
        for (int i = 0; i < tries; ++i) {
            act();
            if (waitForTip(text, 15000))
                return true;
        }
        return false;
    }
    // Waits until the fading tip was raised with this text.
    bool waitForTip(const QString& text, int timeoutMs = 60000) const
    {
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(200)) {
            if (tipTexts().contains(text))
                return true;
        }
        return tipTexts().contains(text);
    }
    // Waits until the fading tip was raised with a text that holds this one
    // (a tip that names several things lost together).
    bool waitForTipWith(const QString& part, int timeoutMs = 60000) const
    {
        const auto raised = [&] {
            for (const QString& text : tipTexts())
                if (text.contains(part))
                    return true;
            return false;
        };
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(200)) {
            if (raised())
                return true;
        }
        return raised();
    }
    // Whether a window of the program is shown, asked of the window itself:
    // a search of the program's windows can miss a window that stands (under
    // load it left out an open file dialog while its completion list opened).
    bool isShown(WId window) const
    {
        QByteArray out;
        if (!screenprobe::runOnDisplay(display(), QStringLiteral("xwininfo"), {"-id", QString::number(window)}, &out))
            return false; // no such window any more
        return out.contains("Map State: IsViewable");
    }
    // Waits until the program's shown windows differ from before.
    bool windowsChange(const QList<Geometry>& before, int timeoutMs = 20000) const
    {
        const auto ids = [](const QList<Geometry>& list) {
            QList<WId> out;
            for (const Geometry& g : list)
                out << g.window;
            return out;
        };
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(100)) {
            if (ids(windows()) != ids(before))
                return true;
        }
        return false;
    }
    // Answers the file or folder dialog that a click at `opener` opens with
    // a path: typed into the dialog's name field, then Return sent to the
    // dialog until it is gone (the first may only close the field's
    // completion list). True when the dialog came and went.
    bool chooseInFileDialog(const QPoint& opener, const QString& path) const
    {
        const QList<Geometry> before = windows();
        Geometry dialog;
        // A click can be lost while the page is busy: clicked again.
        for (int i = 0; i < 4 && !dialog.window; ++i) {
            click(opener);
            dialog = waitForNewWindow(before, 15000);
        }
        if (!dialog.window)
            return false;
        key(dialog.window, QStringLiteral("ctrl+a"));
        type(path);
        for (int i = 0; i < 6 && isShown(dialog.window); ++i) {
            const QList<Geometry> shown = windows();
            key(dialog.window, QStringLiteral("Return"));
            windowsChange(shown);
        }
        if (!isShown(dialog.window))
            return true;
        // What stood on the screen, for the test's log.
        screenshot(QStringLiteral("file-dialog-left-open.png"));
        std::fprintf(stderr, "the file dialog %lx (%dx%d) stayed open after the path %s; windows:",
                     ulong(dialog.window), dialog.rect.width(), dialog.rect.height(), qPrintable(path));
        for (const Geometry& g : windows())
            std::fprintf(stderr, " %lx %dx%d+%d+%d", ulong(g.window), g.rect.width(), g.rect.height(), g.rect.x(),
                         g.rect.y());
        std::fprintf(stderr, "\n");
        return false;
    }
    // The fading notice: a window of the program 50 pixels high; a null
    // window when none shows.
    Geometry noticeWindow() const
    {
        for (const Geometry& g : windows()) {
            if (g.rect.height() == FancyMessageBox::kHeight && g.rect.width() > 40 && g.rect.width() < 800)
                return g;
        }
        return Geometry();
    }
    // Whether the picture shows the notice in rect: a grey box holding light
    // text, not what lies under the notice's window.
    static bool showsNotice(const QImage& shot, const QRect& rect)
    {
        const int text = countPixels(shot, rect, [](const QColor& c) { return c.lightness() > 210; });
        const int box = countPixels(shot, rect, [](const QColor& c) {
            return c.lightness() > 60 && c.lightness() < 200 && c.hslSaturation() < 40;
        });
        return text > 60 && box > rect.width() * rect.height() / 2;
    }
    // Acts (a click that ends in a notice), waits for the notice's window
    // and grabs the screen into name while it shows, until a picture holds
    // it; the act is repeated when the notice went before a grab held it (it
    // stays three seconds, which a busy machine can miss). True when a
    // picture held it; its place into where.
    bool actUntilNotice(const std::function<void()>& act, const QString& name, QRect* where = nullptr,
                        int timeoutMs = 60000) const
    {
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired();) {
            act();
            Geometry notice;
            for (QDeadlineTimer shown(generousDeadline(4000)); !shown.hasExpired() && !notice.window;
                 QThread::msleep(100))
                notice = noticeWindow();
            while (notice.window) {
                if (!screenshot(name))
                    return false;
                if (showsNotice(screenshotImage(name), notice.rect)) {
                    if (where)
                        *where = notice.rect;
                    return true;
                }
                notice = noticeWindow();
            }
        }
        return false;
    }

    void key(WId window, const QString& keys) const
    {
        onDisplay("xdotool", {"windowfocus", "--sync", QString::number(window), "key", keys});
    }
    // Presses the keys in the window until it is no longer shown (a box that
    // the keys answer); a press that a busy machine lost is made again, never
    // one after the window went. True when it went.
    bool keyUntilGone(WId window, const QString& keys, int tries = 4) const
    {
        for (int i = 0; i < tries && isShown(window); ++i) {
            key(window, keys);
            for (QDeadlineTimer deadline(generousDeadline(5000)); !deadline.hasExpired() && isShown(window);
                 QThread::msleep(100)) {
            }
        }
        return !isShown(window);
    }
    void type(const QString& text) const { onDisplay("xdotool", {"type", "--delay", "30", text}); }
    void click(const QPoint& p) const
    {
        onDisplay("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }
    void doubleClick(const QPoint& p) const
    {
        onDisplay("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click",
                              "--repeat", "2", "--delay", "80", "1"});
    }
    // The whole screen into the screenshots folder; true when written.
    bool screenshot(const QString& name) const
    {
        QFile::remove(screenshotPath(name));
        onDisplay("import", {"-window", "root", screenshotPath(name)});
        return QFileInfo::exists(screenshotPath(name));
    }

    static QImage screenshotImage(const QString& name) { return QImage(screenshotPath(name)); }
    // The share (0 to 1) of the pixels of two pictures of one size that
    // differ by more than a little in any colour; 1 when the sizes differ.
    static double differingShare(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        qint64 differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                differ += qAbs(p.red() - q.red()) > 24 || qAbs(p.green() - q.green()) > 24
                          || qAbs(p.blue() - q.blue()) > 24;
            }
        }
        return double(differ) / (double(a.width()) * a.height());
    }
    // Takes screenshots into name until the check holds for one and two in
    // a row are the same picture, so a window just opened or changed is kept
    // once it has painted, not half drawn. A screen that never stands still
    // (a countdown) is kept as it is once the check holds and stillMs have
    // passed. The check's last result (true without a check).
    bool stillScreenshot(const QString& name, const std::function<bool(const QImage&)>& check = {},
                         int timeoutMs = 40000, int stillMs = 10000) const
    {
        QImage last;
        bool ok = false;
        QDeadlineTimer still(stillMs);
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired();) {
            if (!screenshot(name))
                return false;
            const QImage shot = screenshotImage(name);
            ok = !check || check(shot);
            if (ok && (shot == last || still.hasExpired()))
                return true;
            last = shot;
        }
        return ok;
    }
    // Acts (a click, a key), then takes screenshots into name until the check
    // holds for one or the deadline passes. The act is repeated every few
    // rounds: a click can be lost while the page is still busy. The check's
    // last result.
    bool actUntil(const std::function<void()>& act, const QString& name,
                  const std::function<bool(const QImage&)>& check, int timeoutMs = 40000) const
    {
        bool ok = false;
        int round = 0;
        for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired() && !ok; ++round) {
            if (round % 8 == 0)
                act();
            QThread::msleep(500);
            if (!screenshot(name))
                return false;
            ok = check(screenshotImage(name));
        }
        return ok;
    }
    bool clickUntil(const QPoint& at, const QString& name, const std::function<bool(const QImage&)>& check,
                    int timeoutMs = 40000) const
    {
        return actUntil([&] { click(at); }, name, check, timeoutMs);
    }

    // Clicks at `at` (again every few rounds, as clickUntil) until the
    // screen inside area differs from what it showed with the pointer
    // resting there, then waits for it to stand still: a page that the click
    // opens is shown and painted.
    // True when the screen changed within timeoutMs.
    bool clickUntilChanged(const QPoint& at, const QRect& area, int timeoutMs = 40000) const
    {
        const QString name = QStringLiteral("change_%1.png").arg(m_process.processId());
        // The pointer rests beside the spot first (on the same button): its
        // hover look is part of the picture before. Not on the spot itself:
        // the click's synchronous move would wait for a motion that never
        // comes.
        onDisplay("xdotool", {"mousemove", "--sync", QString::number(at.x() + 1), QString::number(at.y() + 1)});
        if (!stillScreenshot(name))
            return false;
        const QImage before = screenshotImage(name).copy(area);
        const auto changed = [&](const QImage& shot) { return shot.copy(area) != before; };
        const bool ok = clickUntil(at, name, changed, timeoutMs) && stillScreenshot(name, changed, timeoutMs);
        QFile::remove(screenshotPath(name));
        return ok;
    }

private:
    static QSize sizeOf(const char* screen)
    {
        const QStringList parts = QString::fromLatin1(screen).split(QLatin1Char('x'));
        return parts.size() >= 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize();
    }

    // Ended in the reverse order: the program, the window manager, the
    // server.
    ostrel::test::Xvfb m_x;
    QString m_dataRoot;
    Desktop m_desktop;
    QSize m_screenSize;
    bool m_managed = false;
    bool m_maximised = false;
    ChildProcess m_windowManager;
    ChildProcess m_process;
    qint64 m_followed = 0;
    const UnprivilegedUser* m_user = nullptr;
};
