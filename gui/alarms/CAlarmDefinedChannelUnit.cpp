/*
 * Builds a hidden row of a name label, an enable box and a day and a night box; setDayTime sets
 * the last two to opposite states.
 */
#include "CAlarmDefinedChannelUnit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

CAlarmDefinedChannelUnit::CAlarmDefinedChannelUnit(QWidget* parent) : QFrame(parent)
{
    resize(247, 28);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    m_lbName = new QLabel(QStringLiteral("TextLabel"), this);
    m_lbName->setObjectName(QStringLiteral("m_lbName"));
    m_ckbEnable = new QCheckBox(this);
    m_ckbEnable->setObjectName(QStringLiteral("m_ckbEnable"));
    m_ckbDay = new QCheckBox(QStringLiteral("RadioButton"), this);
    m_ckbDay->setObjectName(QStringLiteral("m_ckbDay"));
    m_ckbNight = new QCheckBox(QStringLiteral("RadioButton"), this);
    m_ckbNight->setObjectName(QStringLiteral("m_ckbNight"));
    row->addWidget(m_lbName);
    row->addWidget(m_ckbEnable);
    row->addWidget(m_ckbDay);
    row->addWidget(m_ckbNight);
    // Stays hidden until a caller shows it.
    hide();
}

void CAlarmDefinedChannelUnit::setDayTime(bool day)
{
    // The two are independent check boxes, so only this call sets them as an opposite pair.
    m_ckbDay->setChecked(day);
    m_ckbNight->setChecked(!day);
}
