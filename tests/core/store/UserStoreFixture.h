#pragma once
// A fresh data root with the built-in administrator's data folder selected,
// and a request router whose events are recorded. The store's singletons are
// destroyed after each test, so every test opens its files anew.

#include "store/CDataCenter.h"
#include "bus/CRequestRouter.h"

#include "EventRecorder.h"
#include "TempHome.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class UserStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRequestRouter::getInstance()->setCallback(&EventRecorder::callback, events.user());
        dc = CDataCenter::getInstance();
        Tamber_UserInfo admin;
        ASSERT_TRUE(dc->findUser("admin", &admin));
        ASSERT_TRUE(dc->setUserDataFolder(admin));
        folder = dc->userDataFolder();
    }
    void TearDown() override
    {
        for (auto& fn : cleanups)
            fn();
        CDataCenter::destroyInstance();
        CRequestRouter::getInstance()->clearCallback();
        CRequestRouter::destroyInstance();
    }
    // Runs fn at tear-down (destroys a singleton the test made).
    void atEnd(std::function<void()> fn) { cleanups.push_back(std::move(fn)); }

    // Every row of a statement on a file of the user folder, columns as text.
    QList<QStringList> rows(const QString& file, const QString& sql)
    {
        CDatabase db("probe");
        EXPECT_TRUE(db.open(folder + "/" + file));
        QSqlQuery q;
        EXPECT_TRUE(db.exec(sql, {}, &q)) << db.lastError().toStdString();
        QList<QStringList> out;
        while (q.next()) {
            QStringList r;
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i).toString();
            out << r;
        }
        return out;
    }

    // Runs a statement on a file of the user folder from outside the store
    // (triggers that make writes fail, rows the store would not write).
    void exec(const QString& file, const QString& stmt)
    {
        CDatabase db("probe");
        ASSERT_TRUE(db.open(folder + "/" + file));
        ASSERT_TRUE(db.exec(stmt)) << db.lastError().toStdString();
    }

    TempHome home;
    EventRecorder events;
    CDataCenter* dc = nullptr;
    QString folder;
    std::vector<std::function<void()>> cleanups;
};
