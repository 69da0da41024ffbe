#pragma once
// The start of the benchmarks that need the client's log: the settings, the
// bridge and the administrator's login, then a wait (at most 10 s) until the
// login has opened the log database.

#include "GuiBenchLoop.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"

#include <QString>

namespace guibench {

inline bool startSessionWithClientLog()
{
    CLocalSettings::load();
    CSqlLogManager::setFailureBoxEnabled(false);
    if (CGlobalLogic::instance()->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1)
        return false;
    waitFor([] { return CSqlLogManager::exists() && CSqlLogManager::instance()->isOpened(); }, 10000);
    return true;
}

} // namespace guibench
