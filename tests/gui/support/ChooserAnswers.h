#pragma once
// Answers the pages' folder and file questions for a test: each request is
// recorded and gets the next queued answer (empty, i.e. cancelled, when none
// is left). No modal dialog opens while it lives; the dialogs come back when
// it goes.

#include "shell/CFileChooser.h"

#include <QList>
#include <QStringList>

class ChooserAnswers {
public:
    ChooserAnswers()
    {
        CFileChooser::setHook([this](const CFileChooser::Request& r) {
            requests.append(r);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~ChooserAnswers() { CFileChooser::setHook(CFileChooser::Hook()); }
    ChooserAnswers(const ChooserAnswers&) = delete;
    ChooserAnswers& operator=(const ChooserAnswers&) = delete;

    QStringList answers;
    QList<CFileChooser::Request> requests;
};
