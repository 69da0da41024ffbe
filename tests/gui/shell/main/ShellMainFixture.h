#pragma once
// One test's world for the main windows and their dialogs: its own data root
// with the program's resources, the client settings and skin read from it,
// the shared models and the bridge (so the core) with the administrator
// logged in; all of it gone afterwards. Helpers answer the modal boxes that a
// slot opens and wait with a bound.

#include "../../app/BridgeFixture.h"
#include "GuiResources.h"
#include "TempHome.h"

#include "app/CFuncWidgetManager.h"
#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The bounded wait of the GUI tests.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000)
{
    return waitFor(pred, timeoutMs);
}

class ShellMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        CLocalSettings::load();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        CSqlLogManager::setFailureBoxEnabled(false);
        FancyMessageBox::instance();
        models = CModelManager::instance();
        logic = CGlobalLogic::instance();
        if (loginOnStart)
            login(QStringLiteral("admin"), QStringLiteral("tuvek"));
    }
    void TearDown() override
    {
        m_guard.reset();
        CFuncWidgetManager::destroy();
        CModelManager::destroy();
        CGlobalLogic::destroy();
        CGlobalData::instance()->clear();
        FancyMessageBox::instance()->hide();
        FancyMessageBox::instance()->clear();
    }
    void login(const QString& user, const QString& password)
    {
        ASSERT_EQ(logic->userLogin(user, password, 0, QString()), 1) << user.toStdString();
    }
    // Answers the next modal dialog that opens within timeoutMs: a CMessageBox
    // gets a click on its button number `button`, or Escape when button is -1;
    // another dialog gets Escape. The box's text goes to *text when given.
    // onFound, when given, runs first with the dialog.
    void answerNextModal(int button, QString* text = nullptr, int timeoutMs = 10000,
                         std::function<void(QWidget*)> onFound = {})
    {
        // The timer belongs to the test: none outlives it.
        auto* timer = new QTimer(m_guard.get());
        QElapsedTimer elapsed;
        elapsed.start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                if (elapsed.elapsed() > timeoutMs) {
                    timer->stop();
                    timer->deleteLater();
                }
                return;
            }
            timer->stop();
            timer->deleteLater();
            if (onFound)
                onFound(modal);
            auto* box = qobject_cast<CMessageBox*>(modal);
            if (box && text)
                *text = box->text();
            if (box && button >= 0 && button < box->buttons().size()) {
                box->buttons().at(button)->click();
            } else {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(modal, &esc);
            }
        });
        timer->start(20);
    }

    static QString tipText() { return FancyMessageBox::instance()->text(); }
    // The client settings file as it is on disk now.
    QVariant clientSetting(const QString& key) const
    {
        return QSettings(home.file(QStringLiteral("config.ini")), QSettings::IniFormat).value(key);
    }
    QVariant userSetting(const QString& key) const
    {
        return QSettings(home.file(QStringLiteral("data/users/admin/config.ini")), QSettings::IniFormat).value(key);
    }

    std::unique_ptr<QObject> m_guard = std::make_unique<QObject>();
    TempHome home;
    bool loginOnStart = true;
    CModelManager* models = nullptr;
    CGlobalLogic* logic = nullptr;
};
