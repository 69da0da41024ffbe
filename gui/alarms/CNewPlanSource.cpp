/*
 * Keeps a table of alarm sources for the plan being made. Each channel the device tree reports as
 * checked is appended as a row: its number, "device/channel" and the type name chosen in the combo
 * at that moment. onchangedAlarmType keeps that name in step with the combo, and the tree's clear
 * signal empties the table. A row keeps the type it was listed with, even when the combo changes
 * later.
 */
#include "CNewPlanSource.h"

#include "AlarmArmConfig.h"
#include "app/CGlobalLogic.h"
#include "devices/CDeviceTreeWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>

#include <cstring>

namespace {

// The checkable device tree (channels always shown).
constexpr int kCheckableTree = 3;

} // namespace

CNewPlanSource::CNewPlanSource(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    auto* typeLabel = new QLabel(tr("Alarm Type"), this);
    typeLabel->setFixedSize(85, 25);
    grid->addWidget(typeLabel, 0, 0);
    m_cmbAlarmType = new QComboBox(this);
    m_cmbAlarmType->setFixedSize(100, 25);
    // Index = AlarmPlanType; 0 (PlanNone) chooses nothing.
    for (const char* text : {QT_TR_NOOP("Null"), QT_TR_NOOP("Cameca Masking"), QT_TR_NOOP("Motion Detect"),
                             QT_TR_NOOP("Vdieo Loss"), QT_TR_NOOP("Disk Full"), QT_TR_NOOP("Disk Error"),
                             QT_TR_NOOP("External")})
        m_cmbAlarmType->addItem(tr(text));
    grid->addWidget(m_cmbAlarmType, 0, 1);
    auto* rest = new QWidget(this);
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(rest, 0, 2);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle{background:black;}"));
    grid->addWidget(splitter, 1, 0, 1, 3);
    m_tree = new CDeviceTreeWidget(this, kCheckableTree);
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tree, 2, 0, 1, 2);
    m_table = new QTableView(this);
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Channel Name"), tr("Alarm Type"), tr("Operation")});
    m_table->setModel(m_model);
    const int widths[] = {40, 200, 150, 150};
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(m_table, 2, 2);

    connect(m_tree, &CDeviceTreeWidget::changedChannelCheck, this, &CNewPlanSource::onchangedChannelCheck);
    // QOverload selects the int form of currentIndexChanged.
    connect(m_cmbAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNewPlanSource::onchangedAlarmType);
    connect(m_tree, &CDeviceTreeWidget::clearSourcetable, this, &CNewPlanSource::onclearSourcetable);
}

QString CNewPlanSource::alarmTypeName(int index)
{
    switch (index) {
    case PlanMasking:
        return tr("Camera Masking");
    case PlanMotion:
        return tr("Motion Detect");
    case PlanVideoLoss:
        return tr("Video Loss");
    case PlanDiskFull:
        return tr("Disk Full");
    case PlanDiskError:
        return tr("Disk Error");
    case PlanExternal:
        return tr("External");
    default:
        return QString();
    }
}

// The signal is connected after the items are added, so the name stays empty until the user first
// changes the type, which matches index 0.
void CNewPlanSource::onchangedAlarmType(int index)
{
    m_alarmTypeName = alarmTypeName(index);
}

void CNewPlanSource::onclearSourcetable()
{
    qDebug() << "NewPlanSource---clearSpans";
    // Empties the whole table, so the next checked channel is numbered 1 again; an empty table is
    // left as it is.
    m_model->removeRows(0, m_model->rowCount());
}

void CNewPlanSource::onchangedChannelCheck(long device, int channel)
{
    // With Null (index 0) chosen, a checked channel is not listed, and it is not added later when
    // a type is chosen.
    if (m_cmbAlarmType->currentIndex() <= PlanNone)
        return;
    Tamber_DeviceInfo info;
    Tamber_DeviceInfo_SetDefault(&info);
    QString name;
    // On failure the name stays empty and the row shows only "/" and the channel. strnlen keeps
    // the read inside the Name array even without a terminator.
    if (CGlobalLogic::instance()->getDeviceInfo(device, &info) > 0)
        name = QString::fromLocal8Bit(info.Name, int(strnlen(info.Name, sizeof info.Name)));
    // Numbers follow append order: the new row's number is the old row count plus one.
    const int row = m_model->rowCount();
    // The first arg() fills %1 with the name and %2 with "/", and the second fills %3 with the
    // one-based channel, so device "Gate", channel 0, gives "Gate/1".
    QList<QStandardItem*> cells{new QStandardItem(QString::number(row + 1)),
                                new QStandardItem(QStringLiteral("%1%2%3").arg(name, tr("/")).arg(channel + 1)),
                                new QStandardItem(m_alarmTypeName), new QStandardItem(QString())};
    for (QStandardItem* cell : cells)
        cell->setTextAlignment(Qt::AlignCenter);
    m_model->appendRow(cells);
}
