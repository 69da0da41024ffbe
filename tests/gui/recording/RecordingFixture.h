#pragma once
// A logged-in bridge in a fresh data root, a volume source of chosen folders,
// the tip's text and a bounded answer to the next modal box.

#include "BridgeFixture.h"
#include "recording/CRecordVolumes.h"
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

    // Answers the next modal box within timeoutMs: button `button` of a
    // CMessageBox (or the OK of a QMessageBox), or Escape when button is -1.
    // Its text goes to *text.
    void answerNextModal(int button, QString* text = nullptr, int timeoutMs = 10000)
    {
        if (!m_guard)
            m_guard = std::make_unique<QObject>();
        auto* timer = new QTimer(m_guard.get());
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(timer, &QTimer::timeout, [=] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) {
                if (started->elapsed() > timeoutMs) {
                    timer->stop();
                    timer->deleteLater();
                }
                return;
            }
            timer->stop();
            timer->deleteLater();
            if (auto* box = qobject_cast<CMessageBox*>(modal)) {
                if (text)
                    *text = box->windowTitle() + QLatin1Char('|') + box->text();
                if (button >= 0 && button < box->buttons().size()) {
                    box->buttons().at(button)->click();
                    return;
                }
            } else if (auto* mbox = qobject_cast<QMessageBox*>(modal)) {
                if (text)
                    *text = mbox->windowTitle() + QLatin1Char('|') + mbox->text();
                if (button >= 0) {
                    mbox->accept();
                    return;
                }
            }
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &esc);
        });
        timer->start(20);
    }

    QList<RecordVolume> m_volumes;
    std::unique_ptr<QObject> m_guard;
};
