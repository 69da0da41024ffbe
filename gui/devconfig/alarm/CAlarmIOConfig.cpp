/*
 * Builds a tab window of two pages, each made by a lambda that constructs the page under the
 * widget it is given. The tab titles are marked for translation in the CAlarmIOConfig context.
 */
#include "CAlarmIOConfig.h"

#include "CAlarmInputConfig.h"
#include "CAlarmOutputConfig.h"

CAlarmIOConfig::CAlarmIOConfig(QWidget* parent)
    : CConfigTabWindow("CAlarmIOConfig",
                       {
                           {QT_TRANSLATE_NOOP("CAlarmIOConfig", "Alarm Input"), nullptr,
                            [](QWidget* p) -> QWidget* { return new CAlarmInputConfig(p); }, nullptr},
                           {QT_TRANSLATE_NOOP("CAlarmIOConfig", "Alarm Output"), nullptr,
                            [](QWidget* p) -> QWidget* { return new CAlarmOutputConfig(p); }, nullptr},
                       },
                       PageLife::NewOnEveryShow, parent)
{
}
