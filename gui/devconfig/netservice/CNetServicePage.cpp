/*
 * Implements a page base for the network service pages. The constructor names the page after its
 * class, calls initConfig with the block type and creates the single grid that every helper places
 * widgets in. Bindings go straight into m_rows. setSwitch records an Enable box, its fields and
 * when they follow it, and finishBindings applies the text limits to the table. fillConfig fills
 * every row from the block, runs fillMore and then, with AfterFill, syncs the switched fields;
 * gatherConfig writes the rows back and then runs gatherMore.
 */
#include "CNetServicePage.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetServicePage::CNetServicePage(const char* className, int type, QWidget* parent)
    : CConfigPageBase(parent), m_context(className)
{
    const QString name = QString::fromLatin1(className);
    setObjectName(name);
    setWindowTitle(name);
    // initConfig receives the block type before any widget exists.
    initConfig(type);
    // Constructing the grid with this as parent makes it the page's layout, so everything the
    // helpers add to m_grid lands on the page itself.
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
}

QString CNetServicePage::text(const char* source) const
{
    return QCoreApplication::translate(m_context.constData(), source);
}

QLabel* CNetServicePage::makeLabel(const char* name, const char* source)
{
    auto* label = new QLabel(text(source), this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* CNetServicePage::makeLineEdit(const char* name, int maxWidth)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(maxWidth);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QLineEdit* CNetServicePage::makePassword(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* CNetServicePage::makePort(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    edit->setValidator(new QIntValidator(1, 65535, edit));
    return edit;
}

QLineEdit* CNetServicePage::makeAddress(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    makeAddressField(edit);
    return edit;
}

QCheckBox* CNetServicePage::makeCheckBox(const char* name, const char* source)
{
    return ::makeCheckBox(this, name, text(source));
}

QComboBox* CNetServicePage::makeComboBox(const char* name, const QStringList& items, int maxWidth)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    combo->setMaximumWidth(maxWidth);
    combo->addItems(items);
    return combo;
}

void CNetServicePage::addRow(int row, QLabel* label, QWidget* field, int column)
{
    if (label)
        m_grid->addWidget(label, row, column);
    if (field)
        m_grid->addWidget(field, row, column + 1);
}

CFieldBinding& CNetServicePage::bind(int offset, CFieldBinding::Kind kind, int width, QWidget* widget,
                                     QWidget* label)
{
    // Rows are kept in the order bind() is called, which is also the order fill and gather walk
    // them.
    m_rows.append(CFieldBinding::row(offset, kind, width, widget, {}, label));
    return m_rows.last();
}

void CNetServicePage::setSwitch(QCheckBox* box, QList<QWidget*> fields, SwitchFill fill)
{
    m_switch = box;
    m_switched = std::move(fields);
    m_switchFill = fill;
    // stateChanged drives onStateChanged, so the fields follow every change of the box whatever
    // the fill setting.
    connect(box, &QCheckBox::stateChanged, this, &CNetServicePage::onStateChanged);
}

void CNetServicePage::finishBindings()
{
    // Only rows bound before this call receive the text limits, so it must follow the last bind().
    limitTextBytes(m_rows);
}

void CNetServicePage::onStateChanged(int state)
{
    // Only Qt::Checked enables the fields; both Unchecked and PartiallyChecked disable them.
    for (QWidget* w : m_switched)
        w->setEnabled(state == Qt::Checked);
}

void CNetServicePage::fillConfig()
{
    CFieldBinding::fill(view(), m_rows);
    fillMore();
    // Filling the box may leave its state unchanged, and then stateChanged does not fire. This
    // explicit call brings the fields in line with the box anyway.
    if (m_switch && m_switchFill == SwitchFill::AfterFill)
        onStateChanged(m_switch->checkState());
}

bool CNetServicePage::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    // The result comes from gatherMore alone, since the table gather returns nothing here.
    return gatherMore();
}
