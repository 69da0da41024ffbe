/*
 * Shows one alarm type's name beside a Disarm/Arm combo box and binds the combo to one byte of a
 * record. setArmState points the row at the byte and shows its state. Each later change of the
 * combo writes 0 or 1 straight back into that byte.
 */
#include "CAlarmDefinedUnit.h"

#include "AlarmArmConfig.h"
#include "CMyComboBox.h"

#include <QHBoxLayout>
#include <QLabel>

CAlarmDefinedUnit::CAlarmDefinedUnit(int type, QWidget* parent) : QFrame(parent), m_type(type)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->addWidget(new QLabel(typeName(type), this));
    m_combo = new CMyComboBox(this);
    m_combo->setMinimumWidth(60);
    m_combo->addItem(tr("Disarm"));
    m_combo->addItem(tr("Arm"));
    row->addWidget(m_combo);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmDefinedUnit::onCmbCurrentChanged);
}

QString CAlarmDefinedUnit::typeName(int type)
{
    switch (type) {
    case ArmRowMotion:
        return tr("Motion Detect");
    case ArmRowMasking:
        return tr("Camera Masking");
    case ArmRowVideoLoss:
        return tr("Video Loss");
    case ArmRowIO:
        return tr("IO Alarm");
    default:
        return tr("Alarm:%1").arg(type);
    }
}

void CAlarmDefinedUnit::setArmState(unsigned char* entry)
{
    if (!entry)
        return;
    m_entry = entry;
    // Any nonzero byte shows as "Arm". Because m_entry is set first, a change of index here writes
    // the byte back normalized: a stored 5 becomes 1 when the combo moves from Disarm to Arm.
    m_combo->setCurrentIndex(*entry != 0 ? 1 : 0);
}

void CAlarmDefinedUnit::setCurrentIndex(int index)
{
    m_combo->setCurrentIndex(index);
}

void CAlarmDefinedUnit::onCmbCurrentChanged(int index)
{
    // Nothing is written before setArmState has given a byte, or for an index other than 0 or 1,
    // such as -1 on an empty combo.
    if (!m_entry || (index != 0 && index != 1))
        return;
    *m_entry = static_cast<unsigned char>(index);
}
