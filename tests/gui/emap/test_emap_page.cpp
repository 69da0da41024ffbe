// The page as a function window, its rows and clicks, the channel drag with
// its payload and the alarms that arrive during it, the bridge's alarms
// reaching the view, the new-map dialog and the drag list.

#include "EMapFixture.h"

#include "app/FunctionId.h"
#include "devices/ItemRole.h"
#include "emap/CEditMapSources.h"
#include "emap/CListWidgetWithDrag.h"
#include "emap/CMapFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {

Tamber_LogInfo alarmRecord(int device, int channel, int status)
{
    Tamber_LogInfo log;
    std::memset(&log, 0, sizeof log);
    log.LogType = 1;
    log.SubLogType = 2;
    log.DeviceID = device;
    log.ChannelID = channel;
    log.Status = status;
    return log;
}

// Rows of the device tree as the shared model holds them: a group, a
// recorder with two channels and a single-channel camera.
void fillDeviceTree()
{
    QStandardItemModel* model = CModelManager::instance()->getModel(ModelDeviceTree);
    auto* group = new QStandardItem("Default Group");
    group->setData(RowKindGroup, RoleKind);
    auto* recorder = new QStandardItem("Rec");
    recorder->setData(RowKindDevice, RoleKind);
    recorder->setData(12, RoleId);
    recorder->setData(0, RoleIsCamera);
    for (int c = 0; c < 2; ++c) {
        auto* channel = new QStandardItem(QStringLiteral("Channel%1").arg(c + 1));
        channel->setData(RowKindChannel, RoleKind);
        channel->setData(c, RoleId);
        channel->setData(12, RoleChannelDeviceId);
        recorder->appendRow(channel);
    }
    auto* camera = new QStandardItem("Cam");
    camera->setData(RowKindDevice, RoleKind);
    camera->setData(15, RoleId);
    camera->setData(1, RoleIsCamera);
    group->appendRow(recorder);
    group->appendRow(camera);
    model->appendRow(group);
}

} // namespace

TEST_F(EMapTest, FunctionThirtyNineIsThePageAndNeedsTheEmapRight)
{
    EXPECT_TRUE(CFuncWidgetManager::instance()->hasPower(FuncEMap));
    auto* made = qobject_cast<CEMapWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncEMap));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), "CEMapWidget");
    const CFuncWidgetManager::Function* row = CFuncWidgetManager::function(FuncEMap);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->need, CFuncWidgetManager::Need::RightBit);
    EXPECT_EQ(row->rightBit, RightEmap);
}

TEST_F(EMapTest, ClicksOnRowsShowTheirMapsAndDoubleClicksSelectRows)
{
    openPage();
    page->onMapAdded(picture("a.png", 1000, 800), QStringLiteral("A"));
    page->onMapAdded(picture("b.png"), QStringLiteral("B"));
    page->onMapAdded(QStringLiteral("1"), picture("s.png"), QStringLiteral("Sub"), QPoint(400, 300));
    view->showMap("1");
    view->editButton()->click();
    dropCamera(QPoint(700, 600), QStringLiteral("4_0"));
    view->editButton()->click();
    page->loadMapFile(page->mapFilePath());
    QStandardItem* a = topRow("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(childTexts(a), (QStringList{"Sub", "1"}));
    EXPECT_EQ(a->child(0)->data(RoleKind).toString(), "Map");
    EXPECT_EQ(a->child(1)->data(RoleKind).toString(), "Camera");
    EXPECT_EQ(a->child(1)->data(RoleName).toString(), "4_0");
    EXPECT_EQ(a->child(1)->data(RoleMapX).toInt(), 700);

    page->onViewItemLClicked(topRow("B")->index());
    EXPECT_EQ(view->m_currentScene->m_id, "2");
    // A camera row shows its map with the camera in view, as near the
    // middle as the picture allows (no margin beside the picture shows).
    page->onViewItemLClicked(a->child(1)->index());
    EXPECT_EQ(view->m_currentScene->m_id, "1");
    const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
    EXPECT_TRUE(seen.contains(QPointF(700, 600)));
    EXPECT_TRUE(QRectF(-1, -1, 1002, 802).contains(seen))
        << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();

    // A double click on the sub-map's item shows it and selects its row.
    emit view->itemDoubleClicked(QStringLiteral("3"));
    EXPECT_EQ(view->m_currentScene->m_id, "3");
    EXPECT_EQ(page->mapTree()->currentIndex(), a->child(0)->index());
}

// A map chosen before the page has its final size (hidden in the main
// window's stack, or shown but not laid out yet) ends centred on its middle
// and, being larger than the view, fills it once the layout settles and
// again after the window grows.
TEST_F(EMapTest, AMapChosenBeforeTheFirstLayoutFillsTheViewCentred)
{
    writeMapXml(QStringLiteral("<?xml version=\"1.0\" ?><MapInfo><Maps>"
                               "<Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%1\" />"
                               "</Maps><NextMap id=\"2\" /></MapInfo>")
                    .arg(picture("lobby.png", 1400, 1000))
                    .toUtf8());
    const QRectF picture(0, 0, 1400, 1000);
    const auto visible = [&] { return view->mapToScene(view->viewport()->rect()).boundingRect(); };
    const auto centred = [&] {
        const QPointF c = visible().center();
        return std::abs(c.x() - 700) <= 1 && std::abs(c.y() - 500) <= 1 && picture.contains(visible());
    };
    const auto shown = [&] {
        const QRectF r = visible();
        return QStringLiteral("visible %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    enum class Way { HiddenInStack, ShownNotLaidOut };
    for (Way way : {Way::HiddenInStack, Way::ShownNotLaidOut}) {
        SCOPED_TRACE(way == Way::HiddenInStack ? "hidden in the stack" : "shown, not laid out");
        QStackedWidget window;
        window.addWidget(new QWidget);
        window.resize(700, 500);
        window.show();
        page = std::make_unique<CEMapWidget>();
        view = page->view();
        window.addWidget(page.get());
        // The page is the fixture's to delete, also when a check ends the test.
        const std::unique_ptr<void, std::function<void(void*)>> letGo(page.get(), [&](void*) {
            if (page)
                page->setParent(nullptr);
        });
        if (way == Way::ShownNotLaidOut)
            window.setCurrentWidget(page.get());
        QStandardItem* lobby = topRow("Lobby");
        ASSERT_TRUE(lobby);
        page->onViewItemLClicked(lobby->index());
        ASSERT_TRUE(view->m_currentScene);
        window.setCurrentWidget(page.get());
        EXPECT_TRUE(waitFor(centred)) << shown();
        window.resize(1100, 760);
        EXPECT_TRUE(waitFor(centred)) << shown();
        EXPECT_EQ(view->m_center, QPoint(700, 500));
        page.reset();
        CModelManager::instance()->getModel(ModelEMapChannels)->clear();
    }
}

TEST_F(EMapTest, ChannelDragsCarryTheCameraIdAndAlarmsWaitForTheirEnd)
{
    fillDeviceTree();
    openPage();
    page->onMapAdded(picture("a.png"), QStringLiteral("A"));
    view->editButton()->click();
    dropCamera(QPoint(10, 10), QStringLiteral("12_1"));
    view->editButton()->click();

    QStringList payloads;
    int blinkingDuringDrag = -1;
    page->setDragRunner([&](MyMimeData* payload) {
        payloads << QString::fromUtf8(payload->data("id"));
        // An alarm that arrives while the drag runs waits for its end.
        page->onEmapAlarm(alarmRecord(12, 1, 0));
        blinkingDuringDrag = item("1", "12_1")->isBlinking() ? 1 : 0;
        delete payload;
    });
    QStandardItemModel* tree = CModelManager::instance()->getModel(ModelDeviceTree);
    const QModelIndex group = tree->index(0, 0);
    const QModelIndex recorder = tree->index(0, 0, group);
    const QModelIndex camera = tree->index(1, 0, group);

    // Group and multi-channel device rows start no drag; channels and
    // single-channel cameras do.
    page->onChannelDraged();
    for (const QModelIndex& row : {group, recorder}) {
        page->onChannelItemLClicked(row);
        page->onChannelDraged();
    }
    EXPECT_TRUE(payloads.isEmpty());
    page->onChannelItemLClicked(tree->index(1, 0, recorder));
    page->onChannelDraged();
    EXPECT_EQ(blinkingDuringDrag, 0);
    EXPECT_TRUE(item("1", "12_1")->isBlinking());
    page->onChannelItemLClicked(camera);
    page->onChannelDraged();
    EXPECT_EQ(payloads, (QStringList{"12_1", "15_0"}));

    // Outside a drag the bridge's alarm reaches the view at once; its end
    // (status 1) stops the camera.
    emit CGlobalLogic::instance()->alarmInfo(alarmRecord(12, 1, 1));
    ASSERT_TRUE(waitFor([&] { return !item("1", "12_1")->isBlinking(); }));
}

TEST(EMapDialog, OkChecksTheFieldsAndReportsThemAsTyped)
{
    FancyMessageBox::instance()->setText(QString());
    CEditMapSources dialog;
    QSignalSpy added(&dialog, &CEditMapSources::addMap);
    auto* ok = dialog.findChild<QPushButton*>("ok");
    auto* name = dialog.findChild<QLineEdit*>("mapName");
    ASSERT_TRUE(ok && name);
    ok->click();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "Choose a picture file.");
    dialog.setPicturePath("/pics/plan.png");
    ok->click();
    EXPECT_EQ(FancyMessageBox::instance()->text(), "Enter a picture name.");
    EXPECT_EQ(added.size(), 0);
    QTest::keyClicks(name, " Lobby 1234567890123");
    EXPECT_EQ(name->text(), " Lobby 123456789");
    ok->click();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.at(0).at(0).toString(), "/pics/plan.png");
    EXPECT_EQ(added.at(0).at(1).toString(), " Lobby 123456789");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(EMapPayload, ClaimsItsFormatsAndTheListReportsRightClicks)
{
    MyMimeData payload;
    EXPECT_TRUE(payload.hasFormat("id"));
    EXPECT_TRUE(payload.hasFormat("mydata"));
    EXPECT_FALSE(payload.hasFormat("ID"));
    EXPECT_TRUE(payload.data("id").isEmpty());
    payload.setData("id", "7_2");
    EXPECT_EQ(payload.data("id"), QByteArray("7_2"));

    CListWidgetWithDrag list;
    list.resize(200, 200);
    list.show();
    QList<QListWidgetItem*> right;
    QObject::connect(&list, &CListWidgetWithDrag::itemRclicked, [&](QListWidgetItem* i) { right << i; });
    QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 150));
    EXPECT_EQ(right.size(), 0);
    list.addItem("Gate");
    list.setCurrentRow(0);
    QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, list.visualItemRect(list.item(0)).center());
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right.at(0), list.item(0));
}
