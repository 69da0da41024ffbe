/*
 * Builds the maintenance window from a table of three entries. Each entry has a caption, a factory
 * that creates its page under the given parent, and, for the third, a hook that wires the new page
 * to the window's signals. The pages are kept alive as PageLife::Kept.
 */
#include "CToolManagerConfig.h"

#include "COtherToolFunctionConfig.h"
#include "devconfig/restore/CResumeDefaultConfig.h"
#include "devconfig/users/CUserManagerConfig.h"

CToolManagerConfig::CToolManagerConfig(QWidget* parent)
    : CConfigTabWindow(
          "CToolManagerConfig",
          {
              {QT_TRANSLATE_NOOP("CToolManagerConfig", "Restore Defaults"), {},
               [](QWidget* p) -> QWidget* { return new CResumeDefaultConfig(p); }, {}},
              // The account page takes the window's account answers itself
              // when it is shown.
              {QT_TRANSLATE_NOOP("CToolManagerConfig", "User Manager"), {},
               [](QWidget* p) -> QWidget* { return new CUserManagerConfig(p); }, {}},
              {QT_TRANSLATE_NOOP("CToolManagerConfig", "Other Function"), {},
               [](QWidget* p) -> QWidget* { return new COtherToolFunctionConfig(p); },
               [this](QWidget* page) {
                   // The cast matches the factory in the same entry, which creates a
                   // COtherToolFunctionConfig. The export and import answers pass from the window
                   // to the page, while the page's upgrade request and return leave through the
                   // window's own signals.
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
