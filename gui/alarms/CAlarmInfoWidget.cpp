/*
 * Shows the shared alarm model from CModelManager in a read-only table and keeps a button showing
 * "unprocessed/total" up to date from the manager's announcements. The list has a size limit,
 * taken from the user's config.ini or the default, and it is checked each time a new total is
 * announced. Clicking the count marks alarms processed through the manager. "Clear List" empties
 * the model after confirmation. Double-clicking the status column toggles one alarm. An
 * entries-per-log combo is filled and stored but kept hidden.
 */
#include "CAlarmInfoWidget.h"

#include "app/CLocalSettings.h"
#include "app/DataRoot.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "shell/CMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Limits below 1 map to kDefaultMaxAlarmInfoNum: 0 or -5 become 30000, while 1 stays 1.
int effectiveLimit(int limit)
{
    // Below 1 a clear would set off the next one: such a limit is not set.
    return limit >= 1 ? limit : CAlarmInfoWidget::kDefaultMaxAlarmInfoNum;
}

} // namespace

int CAlarmInfoWidget::storedMaxAlarmInfoNum()
{
    const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"));
    // With no file path for the current user, no settings are read at all.
    if (file.isEmpty())
        return kDefaultMaxAlarmInfoNum;
    QSettings s(file, QSettings::IniFormat);
    // A missing key gives an invalid variant whose toInt is 0, and so does non-numeric text, so
    // both fall back to the default.
    return effectiveLimit(s.value(QStringLiteral("System/MaxAlarmInfoNum")).toInt());
}

CAlarmInfoWidget::CAlarmInfoWidget(QWidget* parent) : CDropWidget(parent)
{
    m_maxAlarmInfoNum = storedMaxAlarmInfoNum();
    CModelManager* models = CModelManager::instance();
    QStandardItemModel* alarms = models->getModel(ModelAlarmInfo);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(35, 30, 35, 30);
    grid->addWidget(new QLabel(tr("Unhandled/All"), this), 0, 0);
    m_countButton = new QToolButton(this);
    m_countButton->setObjectName(QStringLiteral("CommonToolButton"));
    // Both numbers start as the model's row count until the first announcement gives the
    // unprocessed count.
    m_countButton->setText(QStringLiteral("%1/%1").arg(alarms->rowCount()));
    grid->addWidget(m_countButton, 0, 1);
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(QStringLiteral("CommonToolButton"));
    m_clearButton->setText(tr("Clear List"));
    grid->addWidget(m_clearButton, 0, 2);
    auto* filler = new QWidget(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 0, 3);
    auto* logsLabel = new QLabel(tr("Entries"), this);
    logsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    grid->addWidget(logsLabel, 0, 4);
    m_logsNum = new QComboBox(this);
    m_logsNum->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    grid->addWidget(m_logsNum, 0, 5);
    m_table = new QTableView(this);
    grid->addWidget(m_table, 1, 0, 1, 6);

    m_logsNum->clear();
    // Offers 3, 6 and 9 with item data 1, 2 and 3. The stored setting is the combo index, not the
    // number shown.
    for (int i = 0; i < 3; ++i)
        m_logsNum->addItem(QStringLiteral("%1").arg(3 * (i + 1)), i + 1);
    m_logsNum->setCurrentIndex(CLocalSettings::getLogsNumType());
    logsLabel->hide();
    m_logsNum->hide();

    m_table->verticalHeader()->hide();
    m_table->setModel(alarms);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed starting widths, one per column, in the model's column order.
    const int widths[AlarmColCount] = {40, 300, 180, 180, 180, 180};
    for (int c = 0; c < AlarmColCount; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);

    connect(models, &CModelManager::updateUnprocessedAlarmNum, this, &CAlarmInfoWidget::onUpdateAlarmNum);
    connect(m_countButton, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    connect(m_clearButton, &QToolButton::clicked, this, &CAlarmInfoWidget::onClearList);
    connect(m_table, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
    connect(m_logsNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmInfoWidget::onLogsNumChanged);
}

CAlarmInfoWidget::~CAlarmInfoWidget() = default;

void CAlarmInfoWidget::setMaxAlarmInfoNum(int limit)
{
    m_maxAlarmInfoNum = effectiveLimit(limit);
}

void CAlarmInfoWidget::onUpdateAlarmNum(int total, int unprocessed)
{
    m_countButton->setText(QStringLiteral("%1/%2").arg(unprocessed).arg(total));
    // The manager still adds the alarm that is being announced after this
    // clear, so the new list starts with it.
    if (total > m_maxAlarmInfoNum)
        CModelManager::instance()->onClearList();
}

void CAlarmInfoWidget::onProcessAllInfo()
{
    CModelManager::instance()->onProcessSatusChanged(-1, true);
}

void CAlarmInfoWidget::onClearList()
{
    CModelManager* models = CModelManager::instance();
    // Alarms keep coming while the question is open: the list is cleared
    // once the person agreed to every unprocessed alarm it holds.
    int agreed = 0;
    // Example: with 5 unprocessed the user says Yes and agreed becomes 5. If 2 more arrive while
    // the box is open, 7 > 5 and the question is asked again; at 5 or fewer the list is cleared.
    // With none unprocessed the loop never runs and the list is cleared without asking.
    for (int unprocessed = models->unprocessedAlarmCount(); unprocessed > agreed;
         unprocessed = models->unprocessedAlarmCount()) {
        const int total = models->getModel(ModelAlarmInfo)->rowCount();
        const QString question =
            tr("The list holds unprocessed alarms (%1 of %2). Clear it anyway?").arg(unprocessed).arg(total);
        // Any answer other than button 0 ("Yes") leaves the list as it is.
        if (CMessageBox::question(window(), tr("Clear List"), question, tr("Yes"), tr("No"), QString(), 0, 1) != 0)
            return;
        agreed = unprocessed;
    }
    models->onClearList();
}

void CAlarmInfoWidget::onItemDoubleClicked(QModelIndex index)
{
    // Only the status column reacts; double-clicks elsewhere or on an invalid index do nothing.
    if (!index.isValid() || index.column() != AlarmColStatus)
        return;
    const bool processed = index.data(RoleAlarmProcessed).toBool();
    // The new state is the opposite of the stored RoleAlarmProcessed flag, so two double-clicks
    // restore it.
    CModelManager::instance()->onProcessSatusChanged(index.row(), !processed);
}

void CAlarmInfoWidget::onLogsNumChanged(int index)
{
    // -1 means the combo has no current item, and it is not stored.
    if (index == -1)
        return;
    CLocalSettings::setLogsNumType(index);
}
