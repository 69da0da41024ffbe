#include "CToolManagerConfig.h"

#include "COtherToolFunctionConfig.h"

CToolManagerConfig::CToolManagerConfig(QWidget* parent)
    : CConfigTabWindow(
          "CToolManagerConfig",
          {
              {QT_TRANSLATE_NOOP("CToolManagerConfig", "Other Function"), {},
               [](QWidget* p) -> QWidget* { return new COtherToolFunctionConfig(p); },
               [this](QWidget* page) {
                   auto* other = static_cast<COtherToolFunctionConfig*>(page);
                   connect(this, &CToolManagerConfig::updateDeviceExportConfig, other,
                           &COtherToolFunctionConfig::onUpdateExportDeviceConfig);
                   connect(this, &CToolManagerConfig::updateDeviceImportConfigResult, other,
                           &COtherToolFunctionConfig::onUpdateDeviceImportConfigResult);
                   connect(other, &COtherToolFunctionConfig::startUpgrade, this, &CToolManagerConfig::startUpgrade);
                   connect(other, &COtherToolFunctionConfig::returnToMainPanel, this,
                           &CToolManagerConfig::returnToMainPanel);
               }},
          },
          PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CToolManagerConfig"));
}
