// The alarm pages: the global alarm settings (function 14) and the alarm list
// (function 12), with alarms from devices of the simulator.

#include "ChooserAnswers.h"
#include "DevsimModelsTest.h"
#include "GuiResources.h"
#include "ModalAnswer.h"

#include "alarms/CAlarmConfigWidget.h"
#include "alarms/CAlarmGlobalConfigWidget.h"
#include "alarms/CAlarmInfoWidget.h"
#include "alarms/CAlarmPromptConfig.h"
#include "app/CFuncWidgetManager.h"
#include "app/DataRoot.h"
#include "app/FunctionId.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace {

class AlarmPagesTest : public DevsimModelsTest {
protected:
    void SetUp() override
    {
        DevsimModelsTest::SetUp();
        FancyMessageBox::instance();
        logic->setCallLogEnabled(true);
    }
    void TearDown() override
    {
        if (m_functions)
            CFuncWidgetManager::destroy();
        FancyMessageBox::destroyInstance();
        DevsimModelsTest::TearDown();
    }
    CFuncWidgetManager* functions()
    {
        m_functions = true;
        return CFuncWidgetManager::instance();
    }
    bool m_functions = false;
    static QString tip() { return FancyMessageBox::instance()->text(); }
    QStringList sounds() const { return logic->callLog().filter(QStringLiteral("playSound(")); }
    QStandardItemModel* alarms() const { return model(ModelAlarmInfo); }
    QString cell(int r, int c) const
    {
        QStandardItem* item = alarms()->item(r, c);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // A device "Gate" of the simulator, connected; the core subscribes to
    // its alarms after its login, so alarm inputs are sent until one arrives
    // and the list is then emptied again.
    int connectGate(const char* address)
    {
        startDevsim(std::string("[device.Gate]\naddress = ") + address +
                    "\npassword = gate1\nserial = GATE0217\nanalog = 4\nalarm_in = 2\n");
        login();
        const int gate = add("Gate", "gate1");
        if (gate <= 0 || !waitFor([&] { return statusText(ModelAddedDevices, gate, AddedColStatus) == "Connected"; }))
            return -1;
        CLocalSettings::setIOAlarm(true);
        QElapsedTimer sent;
        const bool primed = waitFor([&] {
            if (alarms()->rowCount() == 0 && (!sent.isValid() || sent.elapsed() >= 500)) {
                sim.command("alarm Gate 1 1 0");
                sent.start();
            }
            return alarms()->rowCount() > 0;
        });
        CLocalSettings::setIOAlarm(false);
        models->onClearList();
        logic->setCallLogEnabled(true);
        return primed ? gate : -1;
    }
    // Sends an alarm input on channel 3 as a marker: once its row is listed,
    // every alarm sent before it was either listed or dropped.
    bool sendMarker()
    {
        CLocalSettings::setIOAlarm(true);
        sim.command("alarm Gate 2 1 0");
        const bool seen = waitFor([&] {
            for (int r = 0; r < alarms()->rowCount(); ++r) {
                if (cell(r, AlarmColChannel) == "3")
                    return true;
            }
            return false;
        });
        CLocalSettings::setIOAlarm(false);
        return seen;
    }
};

QList<QCheckBox*> switches(CAlarmGlobalConfigWidget* p)
{
    return {p->checkBoxEnableMotionDetect, p->checkBoxEnableMDSound, p->checkBoxBlindDetect, p->checkBoxBDSound,
            p->checkBoxEnableVideoLoss,    p->checkBoxEnableVLSound, p->checkBoxEnableIOAlarm, p->checkBoxEnableIOASound};
}

TEST_F(AlarmPagesTest, GlobalConfigShowsStoresAndReportsAFailedWrite)
{
    ASSERT_FALSE(QFile::exists(CLocalSettings::filePath()));
    auto* window = qobject_cast<CAlarmConfigWidget*>(functions()->getFunctionWidget(FuncAlarmConfig));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tabWidget()->count(), 1);
    EXPECT_EQ(window->tabWidget()->tabText(0), "Global Config");
    CAlarmGlobalConfigWidget* page = window->globalPage();
    window->show();
    for (QCheckBox* box : switches(page))
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    // No sound folder of the language: the fields show the English sounds
    // beside the program, which the alarms play.
    const QString english = GuiResources::builtFolder() + "/sound/English/";
    EXPECT_EQ(page->lineEditSoundFileMD->text(), english + "motion.wav");
    EXPECT_EQ(page->lineEditSoundFileBD->text(), english + "cover.wav");
    EXPECT_EQ(page->lineEditSoundFileVL->text(), english + "lost.wav");
    EXPECT_EQ(page->lineEditSoundFileIOA->text(), english + "outAlarm.wav");
    EXPECT_TRUE(QFile::exists(page->lineEditSoundFileIOA->text()));
    // Each path is seen whole where the page has room (1080 wide), and
    // whole in the field's tool tip.
    window->resize(1080, 720);
    QCoreApplication::processEvents();
    for (QLineEdit* field : {page->lineEditSoundFileMD, page->lineEditSoundFileBD, page->lineEditSoundFileVL,
                             page->lineEditSoundFileIOA}) {
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()))
            << field->text().toStdString() << " is cut";
        EXPECT_EQ(field->toolTip(), field->text());
    }
    // In a field narrower than its path, the path's start is seen (the
    // cursor, before its first letter, at the field's left), not its last
    // letters.
    page->lineEditSoundFileMD->setMinimumWidth(0);
    page->lineEditSoundFileMD->setFixedWidth(120);
    QCoreApplication::processEvents();
    ASSERT_GT(page->lineEditSoundFileMD->fontMetrics().horizontalAdvance(page->lineEditSoundFileMD->text()), 120);
    EXPECT_LT(page->lineEditSoundFileMD->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << "the start of the path is out of sight";
    EXPECT_EQ(page->lineEditPreRecord->text(), "0");
    EXPECT_FALSE(page->lineEditSoundFileVL->isEnabled());

    // Not applied: the next show gives the stored states again.
    page->checkBoxEnableMotionDetect->setChecked(true);
    window->hide();
    window->show();
    EXPECT_FALSE(page->checkBoxEnableMotionDetect->isChecked());

    page->checkBoxEnableVideoLoss->setChecked(true);
    page->checkBoxEnableVLSound->setChecked(true);
    page->toolButtonApply->click();
    EXPECT_EQ(tip(), "Saved.");
    EXPECT_TRUE(CLocalSettings::getVideoLoss());
    {
        QSettings s(CLocalSettings::filePath(), QSettings::IniFormat);
        s.beginGroup("AlarmGlobal");
        const struct { const char* key; QVariant value; } keys[] = {
            {"VideoLoss", true},      {"SoundVL", true},       {"MotionDetect", false}, {"SoundMD", false},
            {"BlindDetect", false},   {"SoundBD", false},      {"IOAlarm", false},      {"SoundIOAlarm", false},
            {"AlarmRecord", false},   {"PreRecordTime", 0},
        };
        for (const auto& k : keys) {
            ASSERT_TRUE(s.contains(k.key)) << k.key;
            EXPECT_EQ(s.value(k.key).toString(), k.value.toString()) << k.key;
        }
    }

    // Play always plays the row's file, whatever the sound switch (on ALSA's
    // null device, which every system has).
    const QByteArray output = qgetenv("OSTREL_AUDIO_OUTPUT");
    qputenv("OSTREL_AUDIO_OUTPUT", "null");
    page->toolButtonPlayMDSound->click();
    EXPECT_EQ(sounds(), QStringList({"playSound(motion.wav)"}));
    if (output.isNull())
        qunsetenv("OSTREL_AUDIO_OUTPUT");
    else
        qputenv("OSTREL_AUDIO_OUTPUT", output);

    // A settings file that cannot be written (a folder in its place).
    ASSERT_TRUE(QFile::remove(CLocalSettings::filePath()));
    ASSERT_TRUE(QDir().mkpath(CLocalSettings::filePath()));
    page->toolButtonApply->click();
    EXPECT_EQ(tip(), "Apply Failed!");
    // The next good write reports success again.
    ASSERT_TRUE(QDir(CLocalSettings::filePath()).removeRecursively());
    page->toolButtonApply->click();
    EXPECT_EQ(tip(), "Saved.");
}

TEST_F(AlarmPagesTest, AlarmsOfASimulatedDeviceAreFilteredListedSoundedAndProcessed)
{
    const int gate = connectGate("127.0.0.217");
    ASSERT_GT(gate, 0);
    auto* list = qobject_cast<CAlarmInfoWidget*>(functions()->getFunctionWidget(FuncAlarmInfo));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->table()->model(), alarms());
    EXPECT_EQ(list->countButton()->text(), "0/0");
    auto* config = qobject_cast<CAlarmConfigWidget*>(functions()->getFunctionWidget(FuncAlarmConfig));
    ASSERT_NE(config, nullptr);
    config->show();
    CAlarmGlobalConfigWidget* page = config->globalPage();
    page->checkBoxEnableVideoLoss->setChecked(true);
    page->checkBoxEnableVLSound->setChecked(true);
    page->toolButtonApply->click();

    sim.command("alarm Gate 0 5 0");
    ASSERT_TRUE(waitFor([&] { return alarms()->rowCount() == 1; }));
    EXPECT_EQ(cell(0, AlarmColNumber), "1");
    EXPECT_EQ(cell(0, AlarmColStatus), "Unprocessed");
    EXPECT_EQ(alarms()->item(0, AlarmColStatus)->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(alarms()->item(0, AlarmColStatus)->background().color(), QColor(200, 0, 0));
    EXPECT_TRUE(cell(0, AlarmColType).startsWith("Video Loss")) << cell(0, AlarmColType).toStdString();
    EXPECT_TRUE(cell(0, AlarmColType).endsWith(": started"));
    EXPECT_EQ(cell(0, AlarmColDevice), "Gate");
    EXPECT_EQ(cell(0, AlarmColChannel), "1");
    EXPECT_EQ(sounds(), QStringList({"playSound(lost.wav)"}));
    EXPECT_EQ(list->countButton()->text(), "1/1");

    // Motion detection is not let in.
    sim.command("alarm Gate 0 4 0");
    ASSERT_TRUE(sendMarker());
    ASSERT_EQ(alarms()->rowCount(), 2);
    EXPECT_EQ(cell(1, AlarmColChannel), "3");

    // Two more video losses: three untreated of four; the double click on a
    // status flips it, on another cell does nothing.
    sim.command("alarm Gate 1 5 0");
    sim.command("alarm Gate 3 5 0");
    ASSERT_TRUE(waitFor([&] { return alarms()->rowCount() == 4; }));
    models->onProcessSatusChanged(1, true);  // the marker
    EXPECT_EQ(list->countButton()->text(), "3/4");
    const QModelIndex status = alarms()->index(0, AlarmColStatus);
    emit list->table()->doubleClicked(status);
    EXPECT_EQ(cell(0, AlarmColStatus), "Processed");
    EXPECT_EQ(alarms()->item(0, AlarmColStatus)->background().color(), QColor(219, 221, 225));
    EXPECT_EQ(list->countButton()->text(), "2/4");
    emit list->table()->doubleClicked(alarms()->index(0, AlarmColType));
    EXPECT_EQ(list->countButton()->text(), "2/4");
    emit list->table()->doubleClicked(status);
    EXPECT_EQ(cell(0, AlarmColStatus), "Unprocessed");
    EXPECT_EQ(list->countButton()->text(), "3/4");
    // "Clear List" asks while unprocessed alarms are listed: "No" and
    // Escape keep them.
    for (int answer : {-1, 1}) {
        SCOPED_TRACE(answer);
        QString question;
        answerNextModal(list, answer, &question);
        list->clearButton()->click();
        EXPECT_EQ(question, "Clear List|The list holds unprocessed alarms (3 of 4). Clear it anyway?");
        EXPECT_EQ(alarms()->rowCount(), 4);
        EXPECT_EQ(list->countButton()->text(), "3/4");
    }
    // Every alarm processed: the list is cleared without a question (one
    // asked would be answered "No" and keep the rows).
    list->countButton()->click();
    EXPECT_EQ(list->countButton()->text(), "0/4");
    QString unasked;
    answerNextModal(list, 1, &unasked, 2000);
    list->clearButton()->click();
    EXPECT_EQ(unasked, QString());
    EXPECT_EQ(list->countButton()->text(), "0/0");
    EXPECT_EQ(alarms()->rowCount(), 0);

    // Video loss switched off and applied: nothing comes in, nothing sounds.
    page->checkBoxEnableVideoLoss->setChecked(false);
    page->toolButtonApply->click();
    logic->setCallLogEnabled(true);
    sim.command("alarm Gate 0 5 0");
    ASSERT_TRUE(sendMarker());
    ASSERT_EQ(alarms()->rowCount(), 1);
    EXPECT_EQ(cell(0, AlarmColChannel), "3");
    EXPECT_TRUE(sounds().isEmpty()) << sounds().join(' ').toStdString();
}

// The limit of the user's "config.ini": the alarm that passes it empties the
// list and stays as its only row; a limit below 1 is no limit of 1.
TEST_F(AlarmPagesTest, TheUsersLimitEmptiesTheListAndKeepsTheNewAlarm)
{
    login();
    const QString file = DataRoot::currentUserFile("config.ini", true);
    ASSERT_FALSE(file.isEmpty());
    const struct { const char* stored; int limit; } cases[] = {
        {nullptr, 30000}, {"0", 30000}, {"abc", 30000}, {"-5", 30000}, {"2", 2}, {"60000", 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        {
            QSettings s(file, QSettings::IniFormat);
            if (c.stored)
                s.setValue("System/MaxAlarmInfoNum", c.stored);
            else
                s.remove("System/MaxAlarmInfoNum");
        }
        CAlarmInfoWidget page;
        EXPECT_EQ(page.maxAlarmInfoNum(), c.limit);
    }

    CLocalSettings::setVideoLoss(true);
    auto raise = [&](int channel) {
        CGlobalLogic::clientEventCallback(8, 0, 0, channel, 1773000000, 0, 0, 0, reinterpret_cast<intptr_t>(logic));
    };
    QSettings(file, QSettings::IniFormat).setValue("System/MaxAlarmInfoNum", 2);
    {
        CAlarmInfoWidget page;
        raise(0);
        raise(1);
        ASSERT_TRUE(waitFor([&] { return alarms()->rowCount() == 2; }));
        EXPECT_EQ(page.countButton()->text(), "2/2");
        raise(2);
        ASSERT_TRUE(waitFor([&] { return cell(0, AlarmColChannel) == "3"; }));
        EXPECT_EQ(alarms()->rowCount(), 1);
        EXPECT_EQ(cell(0, AlarmColNumber), "1");
        EXPECT_EQ(page.countButton()->text(), "1/1");
        models->onClearList();
    }
    // -5 counts as 30000: a clear sets off no other clear, alarms stay.
    QSettings(file, QSettings::IniFormat).setValue("System/MaxAlarmInfoNum", -5);
    CAlarmInfoWidget page;
    page.clearButton()->click();
    EXPECT_EQ(page.countButton()->text(), "0/0");
    for (int ch = 0; ch < 3; ++ch)
        raise(ch);
    ASSERT_TRUE(waitFor([&] { return alarms()->rowCount() == 3; }));
    EXPECT_EQ(page.countButton()->text(), "3/3");
    page.setMaxAlarmInfoNum(2);
    EXPECT_EQ(alarms()->rowCount(), 3);  // applied at the next announcement

    // "Yes" clears unprocessed alarms.
    QString question;
    answerNextModal(&page, 0, &question);
    page.clearButton()->click();
    EXPECT_EQ(question, "Clear List|The list holds unprocessed alarms (3 of 3). Clear it anyway?");
    EXPECT_EQ(alarms()->rowCount(), 0);
    EXPECT_EQ(page.countButton()->text(), "0/0");
}

TEST_F(AlarmPagesTest, AlarmPromptStoresInTheUsersFileAndListens)
{
    login();
    const QString file = DataRoot::currentUserFile("config.ini", true);
    ASSERT_FALSE(file.isEmpty());
    {
        CAlarmPromptConfig page;
        EXPECT_EQ(page.videoTypeCombo()->currentText(), "Main Stream");
        EXPECT_FALSE(page.loopPlayBox()->isChecked());
        // Listen on an empty field asks for nothing; with a file it plays it.
        page.onListenSoundVideoLoss();
        EXPECT_TRUE(sounds().isEmpty());
        page.soundField(CAlarmPromptConfig::External)->setText(home.path() + "/bell.wav");
        page.onListenSoundExternal();
        EXPECT_EQ(sounds(), QStringList({"playSound(bell.wav)"}));
        {
            // Each row's "Browse" asks for a file of its kind and fills its
            // own field; a cancel changes nothing.
            ChooserAnswers chooser;
            QList<QPushButton*> browse;
            for (QPushButton* b : page.findChildren<QPushButton*>())
                if (b->text() == "Browse")
                    browse << b;
            ASSERT_EQ(browse.size(), int(CAlarmPromptConfig::KindCount));
            const char* const filters[] = {"Camera Masking File(*.wav)", "Motion Detect File(*.wav)",
                                           "Video Loss File(*.wav)",     "Disk Full File(*.wav)",
                                           "Disk Error File(*.wav)",     "External File(*.wav)"};
            QStringList before;
            for (int k = 0; k < CAlarmPromptConfig::KindCount; ++k)
                before << page.soundField(CAlarmPromptConfig::Kind(k))->text();
            for (int k = 0; k < CAlarmPromptConfig::KindCount; ++k) {
                chooser.answers = QStringList{QStringLiteral("/sounds/%1.wav").arg(k), QString()};
                browse.at(k)->click();
                browse.at(k)->click();
                ASSERT_EQ(chooser.requests.size(), 2 * (k + 1));
                const CFileChooser::Request& r = chooser.requests.at(2 * k);
                EXPECT_EQ(r.kind, CFileChooser::Kind::OpenFile);
                EXPECT_EQ(r.caption, "Open File");
                // At the shown sound's folder, else at home.
                EXPECT_EQ(r.start, CFileChooser::startFolder(before.at(k)));
                EXPECT_EQ(r.filter, filters[k]);
                EXPECT_EQ(page.soundField(CAlarmPromptConfig::Kind(k))->text(), QStringLiteral("/sounds/%1.wav").arg(k));
            }
            for (int k = 0; k < CAlarmPromptConfig::KindCount; ++k)
                page.soundField(CAlarmPromptConfig::Kind(k))->setText(before.at(k));
        }
        page.onsettingDefault();
        page.loopPlayBox()->setChecked(true);
        page.videoTypeCombo()->setCurrentIndex(1);
        page.onApply();
    }
    {
        QSettings s(file, QSettings::IniFormat);
        EXPECT_EQ(s.value("AlarmSoundPath/isLoop").toString(), "1");
        EXPECT_EQ(s.value("AlarmSoundPath/AlarmLinkVideoType").toString(), "1");
        EXPECT_EQ(s.value("AlarmSoundPath/ExternalPath").toString(), home.path() + "/bell.wav");
        ASSERT_TRUE(s.contains("AlarmSoundPath/DiskErrorPath"));
        EXPECT_EQ(s.value("AlarmSoundPath/DiskErrorPath").toString(), "");
    }
    CAlarmPromptConfig again;
    EXPECT_TRUE(again.loopPlayBox()->isChecked());
    EXPECT_EQ(again.videoTypeCombo()->currentText(), "Sub Stream");
    EXPECT_EQ(again.soundField(CAlarmPromptConfig::External)->text(), home.path() + "/bell.wav");
    QSettings(file, QSettings::IniFormat).setValue("AlarmSoundPath/isLoop", "0");
    CAlarmPromptConfig off;
    EXPECT_FALSE(off.loopPlayBox()->isChecked());
}

} // namespace
