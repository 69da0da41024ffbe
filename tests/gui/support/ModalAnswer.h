#pragma once
// Answers the next modal box that opens within timeoutMs: button `button` of
// a CMessageBox (or the OK of a QMessageBox), or Escape when button is -1.
// Its title and text ("title|text") go to *text. The polling timer is a
// child of owner.

#include "shell/CMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <memory>

inline void answerNextModal(QObject* owner, int button, QString* text = nullptr, int timeoutMs = 10000)
{
    auto* timer = new QTimer(owner);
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
