// The tour project editor: loading, binding channels and views, the save
// checks and what the core stores.

#include "ModalAnswer.h"
#include "TourFixture.h"

#include "app/FunctionId.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "liveview/CTourViewWidget.h"
#include "liveview/CVToolBtnPanel.h"

#include <QButtonGroup>
#include <QStandardItem>
#include <QTest>

namespace {

const QString kUnbound = QStringLiteral("No channel");

class TourEditorTest : public TourTest {
protected:
    void SetUp() override
    {
        CModelManager::instance(); // the device tree's rows follow the bridge from the start
        TourTest::SetUp();
        logic->getLocalDeviceList(); // the groups the devices' rows go under
        FancyMessageBox::instance()->clear();
    }
    // The tree row of a channel once its device shows its channels.
    QModelIndex channelRow(long device, int channel)
    {
        QStandardItem* row = nullptr;
        EXPECT_TRUE(waitFor([&] {
            row = CModelManager::instance()->findDeviceItem(ModelDeviceTree, int(device));
            return row && row->rowCount() > channel;
        })) << "no channel rows for device " << device;
        return row && row->rowCount() > channel ? row->child(channel)->index() : QModelIndex();
    }
    // The page with its editor open on a new project.
    CTourProjectConfig* openNew(CTourConfigWidget& page)
    {
        page.addButton()->click();
        CTourProjectConfig* editor = page.editor();
        EXPECT_TRUE(editor && editor->isVisible());
        return editor;
    }
    // Waits until the device's channel names, read after its login, name
    // the channel in the tree; a cell names its channel the same way.
    bool namedAs(long device, int channel, const char* title)
    {
        return waitFor([&] { return CModelManager::instance()->channelTitle(int(device), channel) == QLatin1String(title); });
    }
    // A view saved from live windows first .. first + count - 1, window 0
    // playing channel 1 of the device.
    int viewOf(long device, int count, const char* name)
    {
        EXPECT_GT(logic->startPreview(device, 1, 0, 0), 0);
        EXPECT_TRUE(waitFor([&] { return channelIn(0) == 1; }, 15000));
        const int id = logic->createViewProject(QString::fromLatin1(name), 0, count);
        EXPECT_GT(id, 0);
        return id;
    }
};

TEST_F(TourEditorTest, NewProjectBindsChannelsIntoConsecutiveCells)
{
    storeProject("A");
    storeProject("B");
    storeProject("C");
    const long gate = addOnline("Gate", "gate");
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Project 4"));
    EXPECT_EQ(editor->stayTimeEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(editor->cellGrid()->shownCellCount(0), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(editor->cellText(i), kUnbound) << i;

    // A double click on channel 3 in the tree binds its main stream.
    const QModelIndex channel3 = channelRow(gate, 3);
    ASSERT_TRUE(channel3.isValid());
    ASSERT_TRUE(namedAs(gate, 3, "Gate - CAM4"));
    editor->deviceTree()->tree()->onDoubleClicked(channel3);
    EXPECT_EQ(editor->cellText(0), QStringLiteral("Gate - CAM4 - Main Stream"));
    EXPECT_EQ(editor->cellGrid()->getActiveIndex(), 1);

    // The same channel on the sub stream elsewhere is refused.
    emit editor->deviceTree()->realPlay(gate, 3, 1, 0);
    EXPECT_EQ(tip(), QStringLiteral("The channel is in this project already"));
    EXPECT_EQ(editor->cellText(1), kUnbound);
    EXPECT_EQ(editor->cellGrid()->getActiveIndex(), 1);

    // Into its own cell it replaces the stream.
    EXPECT_TRUE(editor->bindChannel(0, gate, 3, 1));
    EXPECT_EQ(editor->cellText(0), QStringLiteral("Gate - CAM4 - Sub Stream"));
    EXPECT_EQ(editor->project().Tour.Windows[0].Stream, 1);

    // An unknown device binds nothing and says nothing.
    FancyMessageBox::instance()->clear();
    EXPECT_FALSE(editor->bindChannel(2, 98765, 0, 0));
    EXPECT_EQ(editor->cellText(2), kUnbound);
    EXPECT_TRUE(tip().isEmpty());

    // A cell's close button unbinds its window.
    auto* cell0 = qobject_cast<CTourViewWidget*>(editor->cellGrid()->cellOfWnd(editor->cellGrid()->getWndHandle(0)));
    ASSERT_NE(cell0, nullptr);
    cell0->closeButton()->click();
    EXPECT_EQ(editor->cellText(0), kUnbound);
    EXPECT_FALSE(editor->project().Tour.Windows[0].isValid);

    // Channels opened one after the other fill cells 1 to 3, then cell 0.
    editor->cellGrid()->SetActiveWnd(1);
    for (int channel : {0, 1, 2, 3})
        emit editor->deviceTree()->realPlay(gate, channel, 0, 0);
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(editor->project().Tour.Windows[cell].Channel, (cell + 3) % 4) << cell;
    EXPECT_EQ(editor->cellText(0), QStringLiteral("Gate - CAM4 - Main Stream"));
    EXPECT_EQ(editor->cellGrid()->getActiveIndex(), 1);
}

TEST_F(TourEditorTest, SaveChecksAndViews)
{
    const long gate = addOnline("Gate", "gate");
    const long cam = addOnline("Cam", "cam");
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);

    struct Case {
        const char* stay;
        const char* name;
        const char* tipText;
    };
    const Case refused[] = {
        {"4", "Lobby", "The stay time must be from 5 to 120 seconds."},
        {"", "Lobby", "The stay time must be from 5 to 120 seconds."},
        {"10", "It's", "A name cannot contain single quotes (')."},
    };
    for (const Case& c : refused) {
        FancyMessageBox::instance()->clear();
        editor->stayTimeEdit()->setText(QString::fromLatin1(c.stay));
        editor->nameEdit()->setText(QString::fromLatin1(c.name));
        editor->saveButton()->click();
        EXPECT_EQ(tip(), QString::fromLatin1(c.tipText)) << c.stay << " " << c.name;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(logic->getTourProjectsCount(), 0);
    }

    // Typing: a 33rd name character is not taken.
    editor->nameEdit()->clear();
    QTest::keyClicks(editor->nameEdit(), QString(33, QLatin1Char('n')));
    EXPECT_EQ(editor->nameEdit()->text(), QString(32, QLatin1Char('n')));

    // A view of 25 windows is refused and changes nothing.
    ASSERT_TRUE(namedAs(gate, 0, "Gate - CAM1"));
    EXPECT_TRUE(editor->bindChannel(1, gate, 0, 0));
    const int big = viewOf(cam, 25, "big");
    emit editor->deviceTree()->doubleClickedView(big);
    EXPECT_EQ(tip(), QStringLiteral("At most 16 windows."));
    EXPECT_EQ(editor->cellGrid()->shownCellCount(0), 4);
    EXPECT_EQ(editor->cellText(1), QStringLiteral("Gate - CAM1 - Main Stream"));

    // A view of 9 windows replaces every binding and sets split 9.
    logic->stopPreviewByWnd(0);
    ASSERT_TRUE(waitFor([&] { return channelIn(0) < 0; }));
    const int nine = viewOf(cam, 9, "nine");
    ASSERT_TRUE(namedAs(cam, 1, "Cam - CAM2"));
    emit editor->deviceTree()->doubleClickedView(nine);
    EXPECT_EQ(editor->cellGrid()->shownCellCount(0), 9);
    EXPECT_EQ(editor->cellText(0), QStringLiteral("Cam - CAM2 - Main Stream"));
    EXPECT_EQ(editor->cellText(1), kUnbound);
    EXPECT_FALSE(editor->project().Tour.Windows[1].isValid);

    // Stay 5 passes.
    editor->stayTimeEdit()->setText(QStringLiteral("5"));
    editor->saveButton()->click();
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(logic->getTourProjectsCount(), 1);
    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(page.nodes().firstKey(), &back));
    EXPECT_EQ(back.Tour.StayTime, 5);
    EXPECT_EQ(back.Tour.WindowMode, 9);
    EXPECT_EQ(back.Tour.Windows[0].DeviceID, cam);
    EXPECT_EQ(back.Tour.Windows[0].Channel, 1);
}

// The stay time takes the whole range as typed, 120 included; a number
// outside it stays in the field as typed (121 is not cut to 12, 1000 not to
// 100) and is refused on either save with the range, nothing stored.
TEST_F(TourEditorTest, TheStayTimeTakesTheWholeRangeAndRefusesWhatLiesOutside)
{
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    struct Case {
        const char* typed;
        int stored; // 0: refused
    };
    const Case cases[] = {{"120", 120}, {"5", 5}, {"121", 0}, {"1000", 0}, {"4", 0}, {"0", 0}};
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        openNew(page);
        FancyMessageBox::instance()->clear();
        editor->stayTimeEdit()->clear();
        QTest::keyClicks(editor->stayTimeEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->stayTimeEdit()->text(), QString::fromLatin1(c.typed)) << "typed as it stands";
        if (c.stored > 0) {
            editor->continueButton()->click();
            ASSERT_EQ(logic->getTourProjectsCount(), ++saved);
            Tamber_ProjectInfo back;
            ASSERT_TRUE(stored(page.nodes().lastKey(), &back));
            EXPECT_EQ(back.Tour.StayTime, c.stored);
            continue;
        }
        for (QToolButton* save : {editor->continueButton(), editor->saveButton()}) {
            FancyMessageBox::instance()->clear();
            save->click();
            EXPECT_EQ(tip(), QStringLiteral("The stay time must be from 5 to 120 seconds."));
            EXPECT_EQ(editor->stayTimeEdit()->text(), QString::fromLatin1(c.typed)) << "the field keeps it";
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(logic->getTourProjectsCount(), saved);
        }
    }
    // Letters are not taken.
    editor->stayTimeEdit()->clear();
    QTest::keyClicks(editor->stayTimeEdit(), QStringLiteral("1a2"));
    EXPECT_EQ(editor->stayTimeEdit()->text(), QStringLiteral("12"));
}

TEST_F(TourEditorTest, SplitKeepsBindingsOfHiddenWindows)
{
    const long gate = addOnline("Gate", "gate");
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    emit editor->toolBar()->changeWindowMode(16);
    EXPECT_EQ(editor->cellGrid()->shownCellCount(0), 16);
    ASSERT_TRUE(editor->bindChannel(5, gate, 2, 0));
    ASSERT_TRUE(editor->bindChannel(15, gate, 3, 1));
    emit editor->toolBar()->changeWindowMode(4);

    EXPECT_FALSE(editor->bindChannel(0, gate, 2, 1));
    EXPECT_EQ(tip(), QStringLiteral("The channel is in this project already"));

    editor->saveButton()->click();
    ASSERT_EQ(page.nodes().size(), 1);
    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(page.nodes().firstKey(), &back));
    EXPECT_EQ(back.Tour.WindowMode, 4);
    EXPECT_TRUE(back.Tour.Windows[5].isValid);
    EXPECT_EQ(back.Tour.Windows[5].Channel, 2);
    EXPECT_TRUE(back.Tour.Windows[15].isValid);
    EXPECT_EQ(back.Tour.Windows[15].Stream, 1);
    EXPECT_FALSE(back.Tour.Windows[0].isValid);
}

TEST_F(TourEditorTest, EditingAndSaveAndContinue)
{
    const long gate = addOnline("Gate", "gate");
    const int first = storeProject("Lobby", 20, 4);
    CTourConfigWidget page;
    page.nodes().value(first)->picture()->click();
    CTourProjectConfig* editor = page.editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->editedIndex(), first);
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(editor->stayTimeEdit()->text(), QStringLiteral("20"));

    // An edit refreshes its node.
    editor->nameEdit()->setText(QStringLiteral("Hall"));
    ASSERT_TRUE(editor->bindChannel(0, gate, 1, 0));
    editor->continueButton()->click();
    EXPECT_EQ(page.nodes().value(first)->summaryLabel()->text(), QStringLiteral("Hall, stay 20 s"));
    // ... and the dialog moves on to a new project.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->editedIndex(), -1);
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Project 2"));
    EXPECT_EQ(editor->cellText(0), kUnbound);
    editor->continueButton()->click();
    EXPECT_EQ(logic->getTourProjectsCount(), 2);
    EXPECT_EQ(page.nodes().size(), 2);
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Project 3"));

    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(first, &back));
    EXPECT_STREQ(back.Tour.Name, "Hall");
    EXPECT_EQ(back.Tour.Windows[0].Channel, 1);
}

TEST_F(TourEditorTest, WindowOfARemovedDeviceLoadsUnbound)
{
    const long gate = addOnline("Gate", "gate");
    Tamber_ProjectInfo p;
    std::memset(&p, 0, sizeof p);
    std::strcpy(p.Tour.Name, "Gone");
    p.Tour.StayTime = 10;
    p.Tour.WindowMode = 4;
    p.Tour.Windows[0] = {1, {}, int32_t(gate), 2, 0};
    p.Tour.Windows[1] = {1, {}, 4242, 0, 0};
    ASSERT_EQ(Tamber_Client_AppendTourProject(&p), 1);

    ASSERT_TRUE(namedAs(gate, 2, "Gate - CAM3"));
    CTourConfigWidget page;
    page.onEditProject(p.Tour.TourIndex);
    CTourProjectConfig* editor = page.editor();
    EXPECT_EQ(editor->cellText(0), QStringLiteral("Gate - CAM3 - Main Stream"));
    EXPECT_EQ(editor->cellText(1), kUnbound);
    EXPECT_FALSE(editor->project().Tour.Windows[1].isValid);
    // The stored project changes only on a save.
    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(p.Tour.TourIndex, &back));
    EXPECT_TRUE(back.Tour.Windows[1].isValid);
}

// The group entries of the editor's tree menu do what they do on the live
// page: the clock sync reaches the group's devices and "Remove" asks first,
// naming them; without their rights both are refused with the tip of a
// refused right, asking and sending nothing.
TEST_F(TourEditorTest, GroupEntriesOfTheTreeActOrAreRefused)
{
    addOnline("Gate", "gate");
    const int hall = logic->addGroup(QStringLiteral("Hall"));
    ASSERT_GT(hall, 0);
    const long cam = addOnline("Cam", "cam", hall);
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    CDeviceTree* tree = editor->deviceTree()->tree();

    const long long gateSets = sim.stat("Gate", "time_sets");
    const long long camSets = sim.stat("Cam", "time_sets");
    tree->onDeviceOperation(OpSyncTimeByGroup, hall, 0, TriggeredMenu);
    EXPECT_TRUE(waitFor([&] { return sim.stat("Cam", "time_sets") > camSets; }, 10000));
    settleDeviceControl();
    EXPECT_EQ(sim.stat("Gate", "time_sets"), gateSets);

    QString question;
    answerNextModal(editor, 1, &question);
    tree->onDeviceOperation(OpRemoveGroup, hall, 0, TriggeredMenu);
    EXPECT_EQ(question, QStringLiteral("Remove Group|Remove the group \"Hall\" and the devices in it: Cam?"));
    Tamber_DeviceGroupInfo group;
    Tamber_DeviceInfo device;
    EXPECT_EQ(logic->getGroupInfo(hall, &group), 1);
    EXPECT_EQ(logic->getDeviceInfo(cam, &device), 1);
    EXPECT_TRUE(editor->isVisible());

    // A user with the live view right alone.
    switchUser(QStringLiteral("viewer"), QStringLiteral("v1"), 1 << RightMonitorProj);
    const long long sets = sim.stat("Gate", "time_sets");
    QueuedSpy removed(logic, &CGlobalLogic::groupRemoved);
    for (int op : {OpSyncTimeByGroup, OpRemoveGroup}) {
        SCOPED_TRACE(op);
        FancyMessageBox::instance()->setText(QString());
        tree->onDeviceOperation(op, op == OpRemoveGroup ? hall : 0, 0, TriggeredMenu);
        EXPECT_EQ(tip(), QStringLiteral("Permission denied."));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    settleDeviceControl();
    EXPECT_EQ(sim.stat("Gate", "time_sets"), sets);
    EXPECT_EQ(removed.size(), 0);
}

// ---- Mends ---------------------------------------------------------------------

TEST_F(TourEditorTest, LongNameIsStoredTerminatedOnACharacterBoundary)
{
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    const QString name(32, QChar(0x0416)); // two UTF-8 bytes each
    editor->nameEdit()->setText(name);
    editor->saveButton()->click();
    ASSERT_EQ(page.nodes().size(), 1);
    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(page.nodes().firstKey(), &back));
    const auto end = static_cast<const char*>(std::memchr(back.Tour.Name, 0, sizeof back.Tour.Name));
    ASSERT_NE(end, nullptr);
    EXPECT_LE(end - back.Tour.Name, 63);
    EXPECT_EQ(QString::fromUtf8(back.Tour.Name), name.left(31));
}

TEST_F(TourEditorTest, LoadingAMissingIndexMakesANewProject)
{
    const int a = storeProject("Alpha", 10);
    const int b = storeProject("Beta", 12);
    CTourConfigWidget page;
    page.onEditProject(a);
    CTourProjectConfig* editor = page.editor();
    ASSERT_EQ(editor->editedIndex(), a);
    page.onEditProject(b + 50);
    EXPECT_EQ(editor->editedIndex(), -1);
    editor->nameEdit()->setText(QStringLiteral("Gamma"));
    editor->stayTimeEdit()->setText(QStringLiteral("7"));
    editor->saveButton()->click();

    EXPECT_EQ(logic->getTourProjectsCount(), 3);
    Tamber_ProjectInfo back;
    ASSERT_TRUE(stored(a, &back));
    EXPECT_STREQ(back.Tour.Name, "Alpha");
    ASSERT_TRUE(stored(b, &back));
    EXPECT_STREQ(back.Tour.Name, "Beta");
    ASSERT_TRUE(stored(b + 1, &back));
    EXPECT_STREQ(back.Tour.Name, "Gamma");
}

TEST_F(TourEditorTest, RefusedAppendKeepsTheDialogAndAddsNoNode)
{
    storeProject("Alpha");
    CTourConfigWidget page;
    CTourProjectConfig* editor = openNew(page);
    ASSERT_TRUE(editor);
    editor->nameEdit()->setText(QStringLiteral("Locked out"));

    {
        TourDbLock lock;
        ASSERT_TRUE(lock.locked);
        editor->saveButton()->click(); // the core waits its busy time-out, then gives up
    }

    EXPECT_EQ(tip(), CGlobalLogic::errorText(0));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->nameEdit()->text(), QStringLiteral("Locked out"));
    EXPECT_EQ(page.nodes().size(), 1);
    EXPECT_EQ(logic->getTourProjectsCount(), 1);
}

} // namespace
