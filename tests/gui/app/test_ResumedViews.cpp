// Live views saved at exit come back as they were: each page at its stored
// split, every saved channel drawn in its cell, and the page that was on
// show shown again. The whole program under Xvfb with simulated devices.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Where the display area of a live page lies in the main window.
const QRect kDisplayArea(6, 76, 806, 565);

// The cells of a square split of the display area (a little inside each,
// away from its border and title).
QList<QRect> cells(const QRect& area, int count)
{
    const int side = int(std::lround(std::sqrt(double(count))));
    QList<QRect> out;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const QRect cell(area.left() + area.width() * column / side, area.top() + area.height() * row / side,
                             area.width() / side, area.height() / side);
            out << cell.adjusted(cell.width() / 5, cell.height() / 4, -cell.width() / 5, -cell.height() / 5);
        }
    }
    return out;
}

// A cell shows a picture when most of its middle is one lit colour other
// than the empty cell's background (each simulated channel is a solid colour
// of its own): a cell of another split would take in parts of several.
bool drawn(const QImage& shot, const QRect& cell)
{
    QVector<int> reds, greens, blues;
    const QRect inside = cell.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 3) {
        for (int x = inside.left(); x <= inside.right(); x += 3) {
            const QColor c = shot.pixelColor(x, y);
            reds << c.red();
            greens << c.green();
            blues << c.blue();
        }
    }
    if (reds.isEmpty())
        return false;
    auto median = [](QVector<int> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v.at(v.size() / 2);
    };
    const QColor main(median(reds), median(greens), median(blues));
    const QColor empty(26, 34, 42);
    auto near = [](const QColor& a, const QColor& b, int by) {
        return qAbs(a.red() - b.red()) <= by && qAbs(a.green() - b.green()) <= by && qAbs(a.blue() - b.blue()) <= by;
    };
    if (qMax(main.red(), qMax(main.green(), main.blue())) <= 45 || near(main, empty, 20))
        return false;
    int same = 0;
    for (int i = 0; i < reds.size(); ++i)
        same += near(QColor(reds.at(i), greens.at(i), blues.at(i)), main, 30) ? 1 : 0;
    return same * 10 > reds.size() * 7;
}

// How many cells of the split show a picture.
int drawnCells(const QImage& shot, const QPoint& window, int count)
{
    int n = 0;
    for (const QRect& cell : cells(kDisplayArea.translated(window), count))
        n += drawn(shot, cell) ? 1 : 0;
    return n;
}

void writePreview(const QString& file, long nine, long sixteen)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<preview>\n"
                     "<page PageNo=\"0\" WndCount=\"9\" Detach=\"0\" Actived=\"0\">\n";
    for (int w = 0; w < 9; ++w)
        xml += QStringLiteral("<Monitor WndNo=\"%1\" DeviceID=\"%2\" Channel=\"%1\" Stream=\"1\" Record=\"0\" "
                              "Audio=\"0\"/>\n")
                   .arg(w)
                   .arg(nine)
                   .toUtf8();
    xml += "</page>\n<page PageNo=\"1\" WndCount=\"16\" Detach=\"0\" Actived=\"1\">\n";
    for (int w = 0; w < 16; ++w)
        xml += QStringLiteral("<Monitor WndNo=\"%1\" DeviceID=\"%2\" Channel=\"%3\" Stream=\"1\" Record=\"0\" "
                              "Audio=\"0\"/>\n")
                   .arg(64 + w)
                   .arg(sixteen)
                   .arg(w)
                   .toUtf8();
    xml += "</page>\n</preview>\n";
    ASSERT_EQ(out.write(xml), xml.size());
}

} // namespace

TEST(ResumedViews, PagesComeBackAtTheirSplitWithEveryChannelDrawnAndTheActivePageShown)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Nine]\naddress = 127.0.0.171\npassword = nine1\nanalog = 9\n"
                          "[device.Sixteen]\naddress = 127.0.0.172\npassword = sixteen1\nanalog = 16\n",
                          &error))
        << error;
    const auto nine = sim.device("Nine");
    const auto sixteen = sim.device("Sixteen");
    QList<long> ids;
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
        {{"Nine", QString::fromStdString(nine.ip), nine.port, QStringLiteral("nine1")},
         {"Sixteen", QString::fromStdString(sixteen.ip), sixteen.port, QStringLiteral("sixteen1")}},
        &ids));
    ASSERT_EQ(ids.size(), 2);
    {
        QSettings user(home.file("data/users/admin/config.ini"), QSettings::IniFormat);
        user.setValue("Monitor/ResumePreview", true);
    }
    writePreview(home.file("data/users/admin/preview.xml"), ids.at(0), ids.at(1));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint corner = main.rect.topLeft();

    // The page that was on show (the second, at 16) shows all 16 channels.
    bool sixteenDrawn = program.actUntil([] {}, "resumed_views_16.png", [&](const QImage& shot) {
        return drawnCells(shot, corner, 16) == 16;
    }, 90000);
    EXPECT_TRUE(sixteenDrawn) << drawnCells(ProgramUnderXvfb::screenshotImage("resumed_views_16.png"), corner, 16)
                              << " of 16 cells drawn";

    // The first page's tab (the second in the bar): 9 cells, every one drawn.
    const QPoint firstTab = corner + QPoint(400, 35);
    bool nineDrawn = program.clickUntil(firstTab, "resumed_views_9.png", [&](const QImage& shot) {
        return drawnCells(shot, corner, 9) == 9;
    }, 60000);
    EXPECT_TRUE(nineDrawn) << drawnCells(ProgramUnderXvfb::screenshotImage("resumed_views_9.png"), corner, 9)
                           << " of 9 cells drawn";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
