#pragma once
// Shared pieces of the device-management GUI tests: a fresh data root with
// the bridge and the shared models per test, records made the way the core
// reports them, and the icon shown by a row.

#include "Deadline.h"
#include "GuiResources.h"
#include "TempHome.h"

#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTest>

#include <cstring>
#include <functional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// One test's world: its own OSTREL_HOME, the client settings read from it,
// the bridge (and so the core) and the shared models; all gone afterwards.
class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        CLocalSettings::load();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        models = CModelManager::instance();
        logic = CGlobalLogic::instance();
    }
    void TearDown() override
    {
        CModelManager::destroy();
        CGlobalLogic::destroy();
        CGlobalData::instance()->clear();
    }

    QStandardItemModel* model(int type) const { return models->getModel(type); }

    // The file name of the row's icon ("DVR_Connected.png"), or empty.
    QString iconOf(const QStandardItem* item) const
    {
        if (!item)
            return QString();
        const qint64 key = item->icon().cacheKey();
        for (int i = 0; i < CModelManager::IconCount; ++i) {
            if (models->icon(CModelManager::Icon(i)).cacheKey() == key)
                return QFileInfo(CModelManager::iconFile(CModelManager::Icon(i))).fileName();
        }
        return QStringLiteral("?");
    }

    // The children's texts of a row.
    static QStringList childTexts(const QStandardItem* item)
    {
        QStringList out;
        for (int r = 0; item && r < item->rowCount(); ++r)
            out << item->child(r)->text();
        return out;
    }

    static Tamber_DeviceInfo device(int id, const char* name, int group, int type, int analog = 0, int digital = 0)
    {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        d.ID = id;
        d.GroupID = group;
        d.DeviceType = type;
        d.AnalogChan = analog;
        d.DigitalChan = digital;
        FixedText::write(d.Name, QString::fromUtf8(name));
        FixedText::write(d.Address, QStringLiteral("127.0.0.%1").arg(40 + id));
        FixedText::write(d.CloudID, QStringLiteral("SER%1").arg(id));
        FixedText::write(d.MAC, QStringLiteral("02:00:00:00:00:%1").arg(id));
        FixedText::write(d.Password, QStringLiteral("secret%1").arg(id));
        return d;
    }
    static Tamber_DeviceGroupInfo group(int id, const char* name)
    {
        Tamber_DeviceGroupInfo g{};
        g.ID = id;
        FixedText::write(g.Name, QString::fromUtf8(name));
        return g;
    }

    // Polls the event loop until done() or the bound.
    static bool waitFor(const std::function<bool()>& done, int ms = 30000)
    {
        return QTest::qWaitFor(done, generousDeadline(ms));
    }

    TempHome home;
    CModelManager* models = nullptr;
    CGlobalLogic* logic = nullptr;
};
