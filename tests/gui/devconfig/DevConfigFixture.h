#pragma once
// The configuration window against simulated devices: a started simulator
// with block templates seeded by the test, the first device added and
// online, the window shown; helpers to bind a target, open a page, read a
// block back through the core and press a page's buttons.

#include "BridgeFixture.h"

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "QueuedSpy.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigTypes.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/FancyMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace devconfig_test {

inline QByteArray zeroBlock(int size)
{
    return QByteArray(size, '\0');
}

// Finds the visible widget of a class among the top-level windows, then acts
// on it (from the event loop, while a modal loop runs). The watch ends when
// it acted, after 10 s, or when cancelled.
struct Watch {
    bool seen = false;
    bool cancelled = false;
};

template <class T>
inline std::shared_ptr<Watch> whenShown(std::function<void(T*)> act)
{
    auto watch = std::make_shared<Watch>();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries, watch] {
        if (watch->cancelled || ++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<T*>(w);
            if (found && found->isVisible()) {
                timer->stop();
                timer->deleteLater();
                watch->seen = true;
                act(found);
                return;
            }
        }
    });
    timer->start(10);
    return watch;
}

// The texts of a combo box's items, in order.
inline QStringList items(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline QAbstractButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisibleTo(parent))
            return b;
    }
    return nullptr;
}

} // namespace devconfig_test

using devconfig_test::buttonWithText;
using devconfig_test::items;
using devconfig_test::whenShown;
using devconfig_test::zeroBlock;

class DevConfigFixture : public BridgeTest {
protected:
    void SetUp() override
    {
        QDir().mkpath(QString::fromStdString(sim.folder()) + "/blocks");
        seed();
        std::string error;
        ASSERT_TRUE(sim.start(ini(), &error)) << error;
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        BridgeTest::SetUp();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        FancyMessageBox::instance();
        box = addOnline(firstDevice());
        window = new CDeviceConfigWidget;
        window->resize(1100, 760);
        window->show();
    }
    void TearDown() override
    {
        delete window;
        DeviceConfig::resetContext();
        BridgeTest::TearDown();
    }
    // The simulator's devices, and the one added before the window opens.
    virtual const char* ini() const = 0;
    virtual const char* firstDevice() const { return "Box"; }
    virtual void seed() {}
    void seedBlock(int type, const QByteArray& block)
    {
        QFile f(QString::fromStdString(sim.folder()) + QStringLiteral("/blocks/%1.bin").arg(type));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(block);
    }
    long addOnline(const char* name, int vendor = 0)
    {
        const auto address = sim.device(name);
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const int id = logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(), "admin",
                                        "pw", QString::fromLatin1(name), vendor);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([&] {
            for (const auto& args : connected)
                if (args.at(0).toLongLong() == id)
                    return true;
            return false;
        }, 20000)) << name << " never came online";
        return id;
    }
    // A click in the device tree, then the ability answer.
    void click(long device, int channel, bool waitAnswer = true)
    {
        auto* tree = qobject_cast<CDeviceTreeWidget*>(window->tree());
        ASSERT_TRUE(tree);
        emit tree->channelClicked(device, channel);
        if (waitAnswer) {
            ASSERT_TRUE(waitFor([&] { return window->panel()->holdsCurrentTarget(); }, 15000));
        }
    }
    template <class T>
    T* open(int functionId)
    {
        window->onFunctionSelected(functionId);
        auto* page = qobject_cast<T*>(window->page(functionId));
        EXPECT_TRUE(page);
        return page;
    }
    static bool ready(CConfigPageBase* page)
    {
        return waitFor([page] { return page->holdsCurrentTarget() && page->isEnabled(); }, 15000);
    }
    // The block as the device holds it now, read through the core.
    QByteArray readBack(long device, int type, int channel, int extra = -1)
    {
        QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
        QByteArray buffer = zeroBlock(DeviceConfig::configTypeInfo(type).size);
        logic->getDeviceConfig(device, channel, type, buffer.data(), buffer.size(), extra);
        QByteArray block;
        waitFor([&] {
            for (const auto& a : answers) {
                if (a.at(0).toLongLong() == device && a.at(2).toInt() == type && a.at(1).toInt() == channel) {
                    block = a.at(3).toByteArray();
                    return true;
                }
            }
            return false;
        }, 15000);
        // The window's own (queued) delivery of the same answer was posted
        // before the spy's; deliver whatever is still waiting now, so that a
        // page shown next cannot take this answer as its own.
        QCoreApplication::sendPostedEvents();
        return block;
    }
    static QString tip() { return FancyMessageBox::instance()->text(); }
    static void clearTip() { FancyMessageBox::instance()->setText(QString()); }
    long long writes(const char* device = "Box") { return sim.stat(device, "config_writes"); }
    // Presses a page's tool button by its text.
    static void press(QWidget* page, const char* text)
    {
        QAbstractButton* b = buttonWithText(page, QString::fromLatin1(text));
        ASSERT_TRUE(b) << text;
        b->click();
    }

    DevSimProcess sim;
    long box = 0;
    CDeviceConfigWidget* window = nullptr;
};
