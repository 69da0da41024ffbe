/*
 * Builds the three record plan pages and places them in tabs, with the first tab current. The
 * device and time pages both receive the calls given, the time page keeping its own copy; the disk
 * page gets none.
 */
#include "CRecordPlanWidget.h"

#include "CRecordPlanDeviceSetWidget.h"
#include "CRecordPlanDiskSetWidget.h"
#include "CRecordPlanTimeSetWidget.h"

#include <QHBoxLayout>
#include <QTabWidget>

// A default RecordPlanCalls points at the core's exports.
CRecordPlanWidget::CRecordPlanWidget(QWidget* parent)
    : CRecordPlanWidget(parent, RecordPlanCalls())
{
}

CRecordPlanWidget::CRecordPlanWidget(QWidget* parent, const RecordPlanCalls& calls)
    : QWidget(parent)
{
    m_deviceSet = new CRecordPlanDeviceSetWidget(this, calls);
    m_diskSet = new CRecordPlanDiskSetWidget(this);
    m_timeSet = new CRecordPlanTimeSetWidget(this, calls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_deviceSet, tr("Device Set"));
    m_tabs->addTab(m_diskSet, tr("Disk Set"));
    m_tabs->addTab(m_timeSet, tr("Time Set"));
    m_tabs->setCurrentIndex(0);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_tabs);
}

// The pages are children of the tab widget and go with it.
CRecordPlanWidget::~CRecordPlanWidget() = default;
