#include "SensitivityCombo.h"

#include <QComboBox>
#include <QCoreApplication>

namespace DetectionPage {

QComboBox* makeSensitivityCombo(const char* context, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("comboBoxSensitivity"));
    combo->setMinimumWidth(130);
    for (const char* text : {"Lowest", "Lower", "Middle", "Higher", "Very High", "Highest"})
        combo->addItem(QCoreApplication::translate(context, text));
    return combo;
}

CFieldBinding sensitivityBinding(int offset, QComboBox* combo)
{
    CFieldBinding b;
    b.offset = offset;
    b.kind = CFieldBinding::ComboIndex;
    b.width = 4;
    b.indexOffset = 1;
    b.widget = combo;
    return b;
}

} // namespace DetectionPage
