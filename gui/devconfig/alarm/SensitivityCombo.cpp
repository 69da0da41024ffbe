/*
 * Makes the six-level sensitivity combo shared by the detection pages, and the binding that stores
 * the chosen level.
 */
#include "SensitivityCombo.h"

#include <QComboBox>
#include <QCoreApplication>

namespace DetectionPage {

QComboBox* makeSensitivityCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("comboBoxSensitivity"));
    combo->setMinimumWidth(130);
    // The levels of a detection's sensitivity (words that agree with it).
    for (const char* text :
         {QT_TRANSLATE_NOOP("DetectionPage", "Lowest"), QT_TRANSLATE_NOOP("DetectionPage", "Lower"),
          QT_TRANSLATE_NOOP("DetectionPage", "Middle"), QT_TRANSLATE_NOOP("DetectionPage", "Higher"),
          QT_TRANSLATE_NOOP("DetectionPage", "Very High"), QT_TRANSLATE_NOOP("DetectionPage", "Highest")})
        combo->addItem(QCoreApplication::translate("DetectionPage", text));
    return combo;
}

CFieldBinding sensitivityBinding(int offset, QComboBox* combo)
{
    // The level is a 4-byte field read and written as the combo index with indexOffset 1; by the
    // header, index plus 1 is the level, so "Middle" (index 2) is stored as 3.
    CFieldBinding b;
    b.offset = offset;
    b.kind = CFieldBinding::ComboIndex;
    b.width = 4;
    b.indexOffset = 1;
    b.widget = combo;
    return b;
}

} // namespace DetectionPage
