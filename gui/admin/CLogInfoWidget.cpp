/*
 * Hosts the client-log and device-log tabs, and refills the device tab's name combo on each tab
 * switch. It does this from a map of device IDs to names that only grows: a device with a positive
 * login handle is added when its ID is new, and none is removed.
 */
#include "CLogInfoWidget.h"

#include "CLogInfoClient.h"
#include "CLogInfoDevice.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>

#include <cstring>

CLogInfoWidget::CLogInfoWidget(QWidget* parent)
    : CDropWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(35, 30, 35, 30);
    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_tabs);

    m_client = new CLogInfoClient(this);
    m_client->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_device = new CLogInfoDevice(this);
    m_device->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_client, tr("Client"));
    m_tabs->addTab(m_device, tr("Device"));
    // Connected after the tabs exist, so building fills no device combo.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CLogInfoWidget::ontabShowChanged);
}

CLogInfoWidget::~CLogInfoWidget() = default;

void CLogInfoWidget::ontabShowChanged(int)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    // Each fetch starts from a zeroed struct. A known ID is never overwritten, so a renamed device
    // keeps its first name.
    for (int more = logic->getFirstDevice(&d, 1); more > 0; more = logic->getNextDevice(&d, 1)) {
        if (d.LoginHandle > 0 && !m_deviceNames.contains(d.ID))
            m_deviceNames.insert(d.ID, FixedText::read(d.Name));
        std::memset(&d, 0, sizeof d);
    }
    QComboBox* combo = m_device->deviceCombo();
    combo->clear();
    // QMap iterates in ascending ID order, so the combo lists devices by ID. Clearing and
    // refilling the combo emits its index signal, which makes the device tab check its paging
    // buttons against the last search again.
    for (const QString& name : m_deviceNames)
        combo->addItem(name);
}
