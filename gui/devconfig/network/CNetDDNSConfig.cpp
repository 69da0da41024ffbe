/*
 * Builds the DDNS tab. fillConfig reads up to kMaxTypes provider names from the block into a
 * CEntrySelector, which owns the type combo and moves one account at a time between the four bound
 * widgets and the block's entry array. gatherConfig hands the write to the selector. The three
 * edits follow the enable box, both when it toggles and whenever the selector shows another entry.
 */
#include "CNetDDNSConfig.h"

#include "devconfig/frame/CEntrySelector.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Names are 64 bytes each from offset 4, so 4 + 64 * 5 = 324, where the entries begin. Entry i
// sits at 324 + 336 * i, and the fifth entry ends at 324 + 1680 = 2004.
enum Offset { TypeCount = 0, TypeNames = 4, Entries = 324 };
constexpr int kNameWidth = 64;
constexpr int kEntrySize = 336;
// These offsets lie within one 336-byte entry.
enum EntryOffset { On = 0, Domain = 66, UserName = 204, Password = 268 };
constexpr int kTextWidth = 64;

} // namespace

CNetDDNSConfig::CNetDDNSConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNETDDNSConfig"));
    setWindowTitle(QStringLiteral("CDDNSConfig"));
    initConfig(8);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(40, 30, 40, 20);
    auto* caption = new QLabel(tr("DDNS Type"), this);
    caption->setObjectName(QStringLiteral("label_2"));
    auto* types = new QComboBox(this);
    types->setObjectName(QStringLiteral("comboBoxDDNSType"));
    types->setMinimumWidth(150);
    m_enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(caption, 0, 0);
    grid->addWidget(types, 0, 1);
    grid->addWidget(m_enable, 0, 2);
    QLineEdit* domain = addEditRow(grid, 1, "label_3", tr("Domain"), "lineEditDomain");
    QLineEdit* user = addEditRow(grid, 2, "label_4", tr("User Name"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 3, "label_5", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(3, 1);
    m_switched = {domain, password, user};
    using B = CFieldBinding;
    const QList<CFieldBinding> rows = {B::row(On, B::Flag, 1, m_enable), B::row(Domain, B::Text, kTextWidth, domain),
                                       B::row(UserName, B::Text, kTextWidth, user),
                                       B::row(Password, B::Text, kTextWidth, password)};
    limitTextBytes(rows);
    // The selector gets the page's block, the offset and stride of the entry array, at most 5
    // entries, and the row bindings.
    m_selector = new CEntrySelector(types, &block(), Entries, kEntrySize, kMaxTypes, rows, this);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetDDNSConfig::onCheckEnabledChanged);
    // Re-applies the enable state after a fill, because stateChanged does not fire when the new
    // entry leaves the box unchanged.
    connect(m_selector, &CEntrySelector::entryShown, this,
            [this] { onCheckEnabledChanged(m_enable->checkState()); });
}

void CNetDDNSConfig::fillConfig()
{
    qDebug() << "Update DDNS Config";
    const CBlockView b = view();
    // Clamps the device's count to 0..5, so a count of 9 lists only five names.
    const int count = qBound(0, int(b.i32(TypeCount)), kMaxTypes);
    QList<QPair<QString, int>> items;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = b.text(TypeNames + kNameWidth * i, kNameWidth).toUtf8();
        items.append({QString::fromUtf8(name), i}); // the providers' names, as the device gives them
    }
    m_selector->setEntries(items);
}

bool CNetDDNSConfig::gatherConfig()
{
    // Without a chosen type there is no entry to write.
    return m_selector->gather();
}

void CNetDDNSConfig::onCheckEnabledChanged(int state)
{
    // PartiallyChecked counts as on.
    for (QLineEdit* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
}
