/*
 * Shows a read-only table of the device's digital channel status records. The constructor builds a
 * four-column table with single-row selection over a QStandardItemModel. fillConfig, an override
 * of CConfigPageBase, rebuilds every row from the page's block view, one row per fixed-size record
 * that has a name. It turns unknown or 0x0 resolutions into a translated Unknown, and turns state
 * keys into display texts from kStates.
 */
#include "CDigitalChannelStatusConfig.h"

#include "app/KeyTexts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Up to 64 records of 214 bytes each: a 64-byte name at 0, the highest resolution (50 bytes) at
// 64, the current resolution (50) at 114 and the state key (50) at 164, since 64 + 50 + 50 + 50 =
// 214.
constexpr int kRecords = 64;
constexpr int kRecordSize = 214;

// The states the device sends (keys), with their display texts.
const KeyText kStates[] = {
    {"Offline", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Offline")},
    {"ExceedMaxLink", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Too Many Connections")},
    {"None", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "None")},
    {"NoConfig", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Not Configured")},
    {"NoLogin", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Not Logged In")},
    {"NoConnect", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Not Connected")},
    {"Connected", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Connected")},
    {"UnKnown", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Unknown")},
    {"ForbitLocalIP", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Local IP Forbidden")},
    {"LoginFailed", QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Login Failed")},
};

} // namespace

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CDigitalChannelStatusConfig"));
    setWindowTitle(QStringLiteral("CDigitalChannelStatusConfig"));
    initConfig(66);
    auto* grid = new QGridLayout(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDigitalChannelStatus"));
    // The column widths set below add up to this fixed width: 100 + 3 × 150 = 550.
    m_table->setFixedSize(550, 350);
    grid->addWidget(m_table, 0, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Max Resolution"), tr("Current Resolution"), tr("Connect Status")});
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setColumnWidth(0, 100);
    for (int c = 1; c < 4; ++c)
        m_table->setColumnWidth(c, 150);
}

void CDigitalChannelStatusConfig::fillConfig()
{
    // Rows are removed before each fill, so a refill never appends to the rows of an earlier
    // answer.
    m_model->removeRows(0, m_model->rowCount());
    const CBlockView b = view();
    const QString unknown = tr("Unknown");
    for (int i = 0; i < kRecords; ++i) {
        const int at = kRecordSize * i;
        const QString name = b.text(at, 64);
        // The first record with an empty name ends the table; later records are not shown even if
        // they hold data.
        if (name.isEmpty())
            break;
        QString most = b.text(at + 64, 50);
        if (most == QLatin1String("Unknown") || most == QLatin1String("0x0"))
            most = unknown;
        // The highest resolution becomes Unknown only when its whole text is Unknown or 0x0,
        // whereas the current resolution has every 0x0 inside its text replaced and keeps the
        // rest.
        QString now = b.text(at + 114, 50);
        if (now == QLatin1String("Unknown"))
            now = unknown;
        else
            now.replace(QLatin1String("0x0"), unknown);
        const QString state = keyDisplayText("CDigitalChannelStatusConfig", kStates, b.text(at + 164, 50));
        QList<QStandardItem*> row;
        for (const QString& text : {name, most, now, state}) {
            auto* item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            item->setEditable(false);
            row << item;
        }
        m_model->appendRow(row);
    }
}
