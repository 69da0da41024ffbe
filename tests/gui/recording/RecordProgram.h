#pragma once
// The whole program under a private X server with openbox, driven with XTest
// (xdotool), recording onto a record disk of a fresh data root: simulated
// devices stored for the administrator, the live page with channels played
// into its cells, the cells' Record buttons, the files of each window's
// record folder and the index of recordings. Shared by the program tests of
// recording.

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "MediaProbe.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>

#include <memory>

#include <gtest/gtest.h>

using Program = ProgramUnderXvfb;

// Places relative to the main window (1080 x 720), the live page in its
// four-cell split.
const QRect kCells[] = {QRect(3, 73, 432, 282), QRect(435, 73, 429, 282)};
const QPoint kChannels[] = {QPoint(963, 152), QPoint(963, 170)}; // "CAM1", "CAM2" in the device tree
// The main window's own close button (its tab bar's, top right).
const QPoint kCloseButton(1065, 35);
// The Record button on a cell's title bar, from the cell's top right corner.
const QPoint kRecordFromTopRight(-122, 10);

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool isGrey(const QColor& c)
{
    return qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12;
}

// The share (0-100) of the area's pixels that show a colour (a picture), not
// the grey of an empty cell.
inline int pictureShare(const QImage& shot, const QRect& area)
{
    const int coloured = Program::countPixels(shot, area, [](const QColor& c) { return !isGrey(c); });
    return int(100LL * coloured / qMax(1, area.width() * area.height()));
}

enum class Exit { Sigterm, CloseButton, Kill };

// Places of local playback's search (the "Local" tab, shown first), relative
// to the main window: the box of the first channel, the search button, and
// the first row of the record list.
const QPoint kLocalFirstChannel(921, 161);
const QPoint kLocalSearch(966, 680);
const QRect kFirstListRow(20, 601, 820, 16);
// The box of the first channel of the first removed device, in the list
// below the tree.
const QPoint kRemovedFirstChannel(903, 529);

inline bool lightIn(const QImage& shot, const QRect& area, int lightness, int atLeast)
{
    return Program::countPixels(shot, area, [lightness](const QColor& c) { return c.lightness() > lightness; })
           >= atLeast;
}

class RecordProgram : public ::testing::Test {
protected:
    // A simulated device that the administrator has stored.
    struct Simulated {
        QString name;
        QString address;
        QString password;
        QString settings; // further lines of its devsim section
        int vendor = 0;   // its maker: 0 ours, 1 ONVIF, 2 vendor2, 3 vendor3
    };
    // The devices of the test, stored in this order.
    virtual QList<Simulated> simulated() const
    {
        return {{QStringLiteral("Gate"), QStringLiteral("127.0.0.236"), QStringLiteral("gate1"),
                 QStringLiteral("analog = 4\n")}};
    }

    void SetUp() override
    {
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        const QList<Simulated> devices = simulated();
        QString ini;
        for (const Simulated& d : devices)
            ini += QStringLiteral("[device.%1]\nvendor = %5\naddress = %2\npassword = %3\n%4\n")
                       .arg(d.name, d.address, d.password, d.settings)
                       .arg(d.vendor);
        std::string error;
        ASSERT_TRUE(sim.start(ini.toStdString(), &error)) << error;
        QList<Program::Device> stored;
        for (const Simulated& d : devices) {
            const auto s = sim.device(d.name.toStdString());
            stored.append({d.name, QString::fromStdString(s.ip), s.port, d.password, d.vendor});
        }
        ASSERT_TRUE(Program::storeAdminDevices(stored, &ids));
        device = ids.value(0);
        disk = home.file("disk");
        ASSERT_TRUE(QDir().mkpath(disk));
    }

    // The record settings that the record settings page keeps for the user.
    void useDisk(int leaveSpaceMb) const
    {
        QSettings s(home.file("data/users/admin/config.ini"), QSettings::IniFormat);
        s.setValue("Record/Disks", QStringList{disk});
        s.setValue("Record/LeaveSpace", leaveSpaceMb);
        s.setValue("Record/PackageTime", 30);
        s.setValue("Record/IsCover", false);
    }

    // Starts the program under the display's openbox; the main window's top
    // left corner.
    ::testing::AssertionResult start(Program& program)
    {
        if (!program.hasDisplay())
            return ::testing::AssertionFailure() << "no Xvfb or no openbox";
        const auto main = program.startLoggedIn();
        origin = main.rect.topLeft();
        if (main.window != 0)
            return ::testing::AssertionSuccess();
        program.screenshot(QStringLiteral("record_start_failed_program.png"));
        auto failure = ::testing::AssertionFailure() << "no main window; the program "
                                                     << (program.process().state() == QProcess::Running ? "runs" : "ended");
        for (const auto& g : program.windows())
            failure << "; a window " << g.rect.width() << "x" << g.rect.height();
        return failure;
    }

    // "Live View", then a channel double-clicked into each of the first two
    // cells (the second made active first).
    ::testing::AssertionResult playTwoWindows(Program& program, const QString& tag) const
    {
        auto at = [this](const QRect& r) { return r.translated(origin); };
        const auto doubleClick = [&](const QPoint& p) {
            const QPoint s = origin + p;
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(s.x()), QString::number(s.y()),
                                          "click", "--repeat", "2", "--delay", "80", "1"});
        };
        if (!program.clickUntil(origin + Program::homeButton(0, 0), name(tag, "page"), [&](const QImage& shot) {
                return Program::countPixels(shot, at(QRect(930, 145, 80, 15)),
                                            [](const QColor& c) { return c.lightness() > 150; })
                       > 30;
            }))
            return ::testing::AssertionFailure() << "no device tree with the channels";
        for (int i = 0; i < 2; ++i) {
            const QRect cell = kCells[i].adjusted(0, 22, 0, 0);
            if (i > 0)
                program.click(origin + cell.center());
            if (!program.actUntil([&] { doubleClick(kChannels[i]); }, name(tag, "play"),
                                  [&](const QImage& shot) { return pictureShare(shot, at(cell)) > 70; }))
                return ::testing::AssertionFailure() << "channel " << i + 1 << " does not play in cell " << i + 1;
        }
        return ::testing::AssertionSuccess();
    }

    QPoint recordButton(int cell) const { return origin + kCells[cell].topRight() + kRecordFromTopRight; }
    // The cell's Record button shows the red dot of a window that does not
    // record (else the ring of one that does).
    bool showsIdle(const QImage& shot, int cell) const
    {
        const QRect button(recordButton(cell) - QPoint(5, 5), QSize(11, 11));
        return Program::countPixels(shot, button, [](const QColor& c) {
                   return c.red() > 170 && c.green() < 90 && c.blue() < 90;
               })
               > 20;
    }
    // Presses the cell's Record button (again only while a lost click leaves
    // it showing idle); true once it shows that the window records.
    bool pressRecord(const Program& program, int cell, const QString& shot) const
    {
        return program.actUntil([&] { program.click(recordButton(cell)); }, shot,
                                [&](const QImage& image) { return !showsIdle(image, cell); });
    }

    // The window's record folder holds a file that grows past what a
    // recording writes in its first moments.
    QStringList files(int window) const
    {
        const QDir folder(disk + "/Records/" + QString::number(window + 1));
        QStringList out;
        for (const QString& f : folder.entryList({"*.avi"}, QDir::Files, QDir::Name))
            out << folder.filePath(f);
        return out;
    }
    // The window's stream files (".h264": the stream as the device sends it,
    // as the other makers' devices are recorded by hand).
    QStringList streamFiles(int window) const
    {
        const QDir folder(disk + "/Records/" + QString::number(window + 1));
        QStringList out;
        for (const QString& f : folder.entryList({"*.h264"}, QDir::Files, QDir::Name))
            out << folder.filePath(f);
        return out;
    }
    bool recordsInto(int window) const
    {
        const QStringList f = files(window);
        return !f.isEmpty() && QFileInfo(f.last()).size() > 20000;
    }

    QString storageDb() const { return home.file("data/users/admin/storage.db"); }
    // The window's record plan records all day (written before the start).
    ::testing::AssertionResult planAllDay(int window) const
    {
        const QString answer =
            sqliteAnswer(storageDb(), QString("INSERT OR REPLACE INTO Plan (Wnd,Enable,DaysOfWeek,Begin,End,"
                                              "bDaysWeek,bMon,bTue,bWedn,bThur,bFri,bSat,bSun) VALUES "
                                              "(%1,1,1,0,0,1,0,0,0,0,0,0,0); SELECT count(*) FROM Plan WHERE Wnd=%1")
                                          .arg(window));
        if (answer == QLatin1String("1"))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the plan of window " << window + 1 << " was not stored: "
                                             << answer.toStdString();
    }
    // Ends the program by SIGTERM and its window manager after it.
    static ::testing::AssertionResult end(std::unique_ptr<Program>& program)
    {
        program->process().terminate();
        const bool ended = program->process().waitForFinished(generousDeadline(60000));
        program.reset();
        return ended ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the program did not end";
    }
    static QString name(const QString& tag, const char* what)
    {
        return QStringLiteral("record_%1_%2_program.png").arg(tag, what);
    }

    TempHome home;
    DevSimProcess sim;
    QList<long> ids;  // the stored devices' ids, in the order of simulated()
    long device = 0;  // the first one's
    QString disk;
    QPoint origin;
};
