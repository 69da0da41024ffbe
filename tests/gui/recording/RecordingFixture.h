#pragma once
// A logged-in bridge in a fresh data root, a volume source of chosen folders,
// the tip's text and a bounded answer to the next modal box.

#include "BridgeFixture.h"
#include "recording/CRecordVolumes.h"
#include "ModalAnswer.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

class RecordingTest : public BridgeTest {
protected:
    void SetUp() override
    {
        CRecordVolumes::setSource([this] { return m_volumes; });
        FancyMessageBox::instance()->clear();
        BridgeTest::SetUp();
    }
    void TearDown() override
    {
        m_guard.reset();
        CRecordVolumes::setSource({});
        BridgeTest::TearDown();
        FancyMessageBox::instance()->hide();
        FancyMessageBox::instance()->clear();
    }
    // A record disk: a folder under the data root with the given free and
    // total space in GiB.
    QString addVolume(const QString& name, qint64 freeGiB, qint64 totalGiB = 1000, bool system = false)
    {
        const QString path = home.file(name);
        QDir().mkpath(path);
        RecordVolume v;
        v.path = path;
        v.bytesFree = freeGiB << 30;
        v.bytesTotal = totalGiB << 30;
        v.system = system;
        m_volumes.append(v);
        return path;
    }
    static QString tip() { return FancyMessageBox::instance()->text(); }

    // Answers the next modal box within timeoutMs (ModalAnswer.h).
    void answerNextModal(int button, QString* text = nullptr, int timeoutMs = 10000)
    {
        if (!m_guard)
            m_guard = std::make_unique<QObject>();
        ::answerNextModal(m_guard.get(), button, text, timeoutMs);
    }

    QList<RecordVolume> m_volumes;
    std::unique_ptr<QObject> m_guard;
};
