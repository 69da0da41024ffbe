// The record plan's Device Set tab against the core's record plan and a
// simulated device, and the tile.

#include "DevSimProcess.h"
#include "RecordingFixture.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "recording/plan/CDeviceSetListWidget.h"
#include "recording/plan/CRecordPlanDeviceSetTableView.h"
#include "recording/plan/CRecordPlanDeviceSetWidget.h"
#include "recording/plan/CRecordPlanTimeSetWidget.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QtTest/QtTest>

#include <QLabel>
#include <QStandardItemModel>
#include <QToolButton>

#include <cstdlib>
#include <vector>

namespace {

class DeviceSetTest : public RecordingTest {
protected:
    // Destroys the CModelManager instance before the base fixture tears down, so models built by
    // one test's widgets are not carried into the next.
    void TearDown() override
    {
        CModelManager::destroy();
        RecordingTest::TearDown();
    }
    // Returns an empty string when the cell has no item, so a check on a missing cell fails by
    // comparison and does not dereference null.
    static QString text(CRecordPlanDeviceSetWidget& tab, int row, int column)
    {
        QStandardItem* item = tab.model()->item(row, column);
        return item ? item->text() : QString();
    }
    // Finds the tool button by object name. It returns null if no child has that name, so callers
    // that click it directly rely on the name existing.
    static QToolButton* button(QWidget& tab, const char* name)
    {
        return tab.findChild<QToolButton*>(QLatin1String(name));
    }
    // Ticks column 0 through the model alone, with no mouse event, setting the same check state
    // that the Remove button reads.
    static void tick(CRecordPlanDeviceSetWidget& tab, int row)
    {
        tab.model()->item(row, 0)->setCheckState(Qt::Checked);
    }
    // Starts devsim with the recorder "Gate" and adds it; waits for its login.
    int addGate()
    {
        // The devsim config declares one device, Gate, whose password gate1 matches the one passed
        // to addDevice below.
        std::string error;
        EXPECT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.71\npassword = gate1\nanalog = 4\n", &error))
            << error;
        // The control endpoint is exported as "ip:port", overwriting any value already in the
        // environment.
        const std::string control = sim.control().ip + ":" + std::to_string(sim.control().port);
        ::setenv("OSTREL_DEVSIM_CONTROL", control.c_str(), 1);
        const auto a = sim.device("Gate");
        // Registers Gate at the address and port devsim reports for it. The returned id is
        // expected to be positive.
        const int id = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), "admin", "gate1",
                                        "Gate", 0);
        EXPECT_GT(id, 0);
        // Polls for up to 30000 ms until the device info reports a positive login handle. An add
        // attempted before login is refused, as OfflineDeviceIsRefused shows.
        EXPECT_TRUE(waitFor(
            [&] {
                Tamber_DeviceInfo d{};
                return logic->getDeviceInfo(id, &d) == 1 && d.LoginHandle > 0;
            },
            30000));
        return id;
    }
    // Lives for the whole test, so a device started in addGate stays reachable until teardown.
    DevSimProcess sim;
};

// A fresh tab lists 36 rows, each tagged "-1_-1". That is also the tag the right-click command
// restores when it clears a row.
TEST_F(DeviceSetTest, OpensWithThirtySixUnconfiguredPlanChannels)
{
    CRecordPlanDeviceSetWidget tab;
    tab.show();
    ASSERT_EQ(tab.model()->rowCount(), 36);
    for (int row = 0; row < 36; ++row) {
        EXPECT_EQ(text(tab, row, 1), QStringLiteral("Plan Channel %1").arg(row + 1));
        EXPECT_EQ(text(tab, row, 2), "Not Configured");
        EXPECT_EQ(tab.model()->item(row, 0)->data(CRecordPlanDeviceSetWidget::TagRole).toString(), "-1_-1");
    }
}

TEST_F(DeviceSetTest, AddRemoveSaveAndReload)
{
    const int gate = addGate();
    ASSERT_GT(gate, 0);
    std::vector<RecordPlanDeviceInfo> sent;
    int answer = 0; // 0: the export answers
    RecordPlanCalls calls;
    // Keeps a copy of every record the save sends. While answer is 0, it forwards the record to
    // the real export so a later login can read it back.
    calls.addDevice = [&](RecordPlanDeviceInfo r) {
        sent.push_back(r);
        return answer ? answer : Tamber_Client_AddRecordPlanDevice(r);
    };
    auto tab = std::make_unique<CRecordPlanDeviceSetWidget>(nullptr, calls);
    tab->show();

    // No row chosen yet.
    emit tab->deviceTree()->addDeviceToRecordPlan(gate, 0, "Front door");
    EXPECT_EQ(tip(), "Select a record plan channel.");

    // With row 0 current, the add writes the device name into column 2 and "Channel N: name" into
    // column 3, where N is the channel index plus one.
    tab->onSetCurrentTableRow(0);
    emit tab->deviceTree()->addDeviceToRecordPlan(gate, 0, "Front door");
    EXPECT_EQ(text(*tab, 0, 2), "Gate");
    EXPECT_EQ(text(*tab, 0, 3), "Channel 1: Front door");
    // The same device and channel is refused on another row, and that row stays unconfigured.
    tab->onSetCurrentTableRow(1);
    emit tab->deviceTree()->addDeviceToRecordPlan(gate, 0, "Front door");
    EXPECT_EQ(tip(), "This device has been added already.");
    EXPECT_EQ(text(*tab, 1, 2), "Not Configured");
    // A long name with a colon: kept whole in the row, stored cut to 63 bytes.
    const QString longName = QStringLiteral("Yard:") + QString(70, QChar(0x00e9));
    emit tab->deviceTree()->addDeviceToRecordPlan(gate, 1, longName);
    EXPECT_EQ(text(*tab, 1, 3), "Channel 2: " + longName);

    // Rows 2 and 5 are both unconfigured. Removing them leaves 34 of the 36 rows.
    tick(*tab, 2);
    tick(*tab, 5);
    button(*tab, "toolButtonRemove")->click();
    ASSERT_EQ(tab->model()->rowCount(), 34);
    // After a removal, column 1 holds plain renumbered indexes and no longer the "Plan Channel N"
    // labels the tab opens with.
    for (int row = 0; row < 34; ++row)
        EXPECT_EQ(text(*tab, row, 1), QString::number(row + 1));

    button(*tab, "toolButtonSave")->click();
    EXPECT_EQ(tip(), "Saved.");
    // The save sends one record per remaining row, numbered from 1 in row order, each with an
    // empty password.
    ASSERT_EQ(sent.size(), 34u);
    for (int i = 0; i < 34; ++i) {
        EXPECT_EQ(sent[i].ID, i + 1);
        EXPECT_EQ(sent[i].Password[0], '\0');
    }
    EXPECT_EQ(sent[0].DeviceID, gate);
    EXPECT_EQ(sent[0].RecordChannel, 0);
    EXPECT_STREQ(sent[0].Name, "Gate");
    EXPECT_EQ(QString::fromLocal8Bit(sent[0].ChannelName), "Front door");
    // If the local 8-bit encoding is UTF-8, the name is 5 + 70×2 = 145 bytes. Cutting at whole
    // characters under 63 bytes leaves 62 or 63, which the two bounds below allow.
    const QByteArray cut(sent[1].ChannelName);
    EXPECT_LE(cut.size(), 63);
    EXPECT_TRUE(longName.startsWith(QString::fromLocal8Bit(cut)));
    EXPECT_GE(cut.size(), 62);
    // A row added here is sent with a record length of 10 and an alarm record length of 60.
    EXPECT_EQ(sent[1].RecordLen, 10);
    EXPECT_EQ(sent[1].AlarmRecordLen, 60);
    // Unconfigured rows are still sent, with DeviceID -1.
    EXPECT_EQ(sent[2].DeviceID, -1);

    // A refused save.
    answer = 0;
    sent.clear();
    // A second widget whose addDevice always returns 0. The message box is cleared first, so the
    // tip checked afterwards comes from this save.
    calls.addDevice = [](RecordPlanDeviceInfo) { return 0; };
    CRecordPlanDeviceSetWidget refusing(nullptr, calls);
    refusing.show();
    FancyMessageBox::instance()->clear();
    button(refusing, "toolButtonSave")->click();
    EXPECT_EQ(tip(), "Save config failed!");

    // A new login reads the stored rows back.
    tab.reset();
    ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    ASSERT_TRUE(waitFor([&] {
        Tamber_DeviceInfo d{};
        return logic->getDeviceInfo(gate, &d) == 1;
    }));
    CRecordPlanDeviceSetWidget again;
    again.show();
    // The reloaded tab shows 36 rows again, with the two saved devices in rows 0 and 1.
    ASSERT_EQ(again.model()->rowCount(), 36);
    EXPECT_EQ(text(again, 0, 2), "Gate");
    EXPECT_EQ(text(again, 0, 3), "Channel 1: Front door");
    EXPECT_EQ(text(again, 1, 2), "Gate");
    EXPECT_EQ(text(again, 2, 2), "Not Configured");

    // The Time Set tab lists the stored channels and saves a plan for real.
    CRecordPlanTimeSetWidget times;
    times.show();
    // Only the two configured channels are listed. Each item's data is "deviceId:channel", and the
    // text shows the channel index plus one.
    ASSERT_EQ(times.channelBox()->count(), 2);
    EXPECT_EQ(times.channelBox()->itemText(0), "Gate: Channel 1");
    EXPECT_EQ(times.channelBox()->itemData(0).toString(), QStringLiteral("%1:0").arg(gate));
    // Restoring defaults also stores a plan through the core, which the lookup by device and
    // channel then finds.
    times.onBtnDefault();
    EXPECT_EQ(tip(), "Defaults restored");
    RecordPlanTimeInfo read{};
    ASSERT_EQ(Tamber_Client_GetRecordPlanTimeByIDandChannel(gate, 0, &read), 1);
    EXPECT_EQ(read.Days[6].Periods[0].RecordType, 4);
    EXPECT_EQ(read.Days[6].Periods[0].EndTime, 86399);
}

TEST_F(DeviceSetTest, PressesPickTheCurrentRowAndTheMenuClearsIt)
{
    CRecordPlanDeviceSetWidget tab;
    // The widget is sized large enough that six rows leave empty viewport space to press on.
    tab.resize(1000, 700);
    tab.show();
    // Six rows leave empty space below them.
    for (int row = 6; row < 36; ++row)
        tick(tab, row);
    button(tab, "toolButtonRemove")->click();
    ASSERT_EQ(tab.model()->rowCount(), 6);
    QWidget* viewport = tab.view()->viewport();
    // Gives the centre of a row's column-2 cell in viewport coordinates.
    auto rowPoint = [&tab](int row) { return tab.view()->visualRect(tab.model()->index(row, 2)).center(); };
    QSignalSpy right(tab.view(), &CRecordPlanDeviceSetTableView::rightClickedTable);
    // A right press makes row 3 current and emits rightClickedTable once.
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, rowPoint(3));
    EXPECT_EQ(tab.currentRow(), 3);
    EXPECT_EQ(right.size(), 1); // an unconfigured row opens no menu
    // This point, near the bottom-left of the viewport, lies below the last row. A left press
    // there clears the current row to -1.
    const QPoint empty(5, viewport->height() - 2);
    ASSERT_FALSE(tab.view()->indexAt(empty).isValid());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_EQ(tab.currentRow(), -1);
    tab.onSetCurrentTableRow(-1);
    emit tab.deviceTree()->addDeviceToRecordPlan(-5, 0, "x"); // no such device: nothing
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, rowPoint(3));
    EXPECT_EQ(tab.currentRow(), 3);
    EXPECT_EQ(tab.view()->selectionModel()->selectedRows().value(0).row(), 3);
    // The menu's command makes the current row unconfigured again.
    tab.model()->item(3, 0)->setData(QStringLiteral("5_1"), CRecordPlanDeviceSetWidget::TagRole);
    tab.model()->item(3, 2)->setText("Gate");
    tab.onRightClickedCommand(nullptr);
    EXPECT_EQ(text(tab, 3, 2), "Not Configured");
    EXPECT_EQ(tab.model()->item(3, 0)->data(CRecordPlanDeviceSetWidget::TagRole).toString(), "-1_-1");
}

// A mouse click on a row's check box ticks it, a second unticks it; the
// press still picks the row and changes no selection of its own. "Remove"
// then takes the rows ticked with the mouse.
TEST_F(DeviceSetTest, AClickOnARowsBoxTicksItAndRemoveTakesIt)
{
    CRecordPlanDeviceSetWidget tab;
    tab.resize(1000, 700);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    CRecordPlanDeviceSetTableView* view = tab.view();
    QWidget* viewport = view->viewport();
    // Where the style draws the box of a row's column-0 cell.
    auto boxCentre = [&](int row) {
        const QModelIndex index = tab.model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        // The option mirrors what the view passes when painting. Without HasCheckIndicator the
        // style returns no indicator rect for the cell.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.state |= QStyle::State_Enabled;
        option.checkState = tab.model()->item(row, 0)->checkState();
        return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
    };
    auto checked = [&](int row) { return tab.model()->item(row, 0)->checkState() == Qt::Checked; };
    // Nothing ticked: "Remove" says what it wants and takes nothing.
    FancyMessageBox::instance()->setText(QString());
    button(tab, "toolButtonRemove")->click();
    EXPECT_EQ(FancyMessageBox::instance()->text(), QStringLiteral("Tick the rows to remove."));
    ASSERT_EQ(tab.model()->rowCount(), 36);
    // Clicking the boxes of rows 1 and 4 ticks them, and each click also makes that row current.
    for (int row : {1, 4}) {
        ASSERT_FALSE(checked(row));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, boxCentre(row));
        EXPECT_TRUE(checked(row)) << "row " << row;
        EXPECT_EQ(tab.currentRow(), row);
    }
    // A second click unticks; a click elsewhere in the row ticks nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, boxCentre(4));
    EXPECT_FALSE(checked(4));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(tab.model()->index(2, 2)).center());
    EXPECT_FALSE(checked(2));
    EXPECT_EQ(tab.currentRow(), 2);
    // A press on one row's box and the release on another's is no click.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, boxCentre(5));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, boxCentre(6));
    EXPECT_FALSE(checked(5));
    EXPECT_FALSE(checked(6));

    // Only row 1 is still ticked, so Remove takes one row, leaving 35 with no tick left on any of
    // them.
    button(tab, "toolButtonRemove")->click();
    ASSERT_EQ(tab.model()->rowCount(), 35);
    for (int row = 0; row < tab.model()->rowCount(); ++row)
        EXPECT_FALSE(checked(row)) << "row " << row;
}

TEST_F(DeviceSetTest, OfflineDeviceIsRefused)
{
    // Port 1 has no devsim device behind it, so the device is registered but never logs in.
    const int id = logic->addDevice(0, 0, QStringLiteral("127.0.0.72"), 1, QString(), "admin", "x", "Shed", 0);
    ASSERT_GT(id, 0);
    CRecordPlanDeviceSetWidget tab;
    tab.show();
    tab.onSetCurrentTableRow(0);
    emit tab.deviceTree()->addDeviceToRecordPlan(id, 0, "Door");
    // The refusal leaves row 0 unconfigured.
    EXPECT_EQ(tip(), "Not logged in to the device; it cannot be added.");
    EXPECT_EQ(text(tab, 0, 2), "Not Configured");
}

TEST(DeviceSetTile, ShowsBothNumbersAndIgnoresItsButton)
{
    // The tile shows its two constructor numbers in its two labels, has a width of 140, stays
    // visible after its close button is clicked, and paints a white window background.
    CDeviceSetListWidget tile(0, -1);
    tile.show();
    EXPECT_EQ(tile.width(), 140);
    EXPECT_EQ(tile.firstLabel()->text(), "0");
    EXPECT_EQ(tile.secondLabel()->text(), "-1");
    tile.closeButton()->click();
    EXPECT_TRUE(tile.isVisible());
    EXPECT_EQ(tile.palette().color(QPalette::Window), QColor(255, 255, 255));
}

} // namespace
