/*
 * Implements the form base of the network service pages. The class name is kept as the translation
 * context and also set as the object name and window title. Widgets are created with the page as
 * their parent, and binding rows are collected in m_pending while the constructor runs. finish()
 * hands the collected table, the Enable box and its switched fields to setFields, then clears the
 * list, so a page must call bind() before finish(). fillConfig and gatherConfig do the base's work
 * first, then the page's fillMore or gatherMore.
 */
#include "CNetServiceForm.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetServiceForm::CNetServiceForm(const char* className, int type, const char* debugLine, QWidget* parent)
    : CNetServicePage(type, debugLine, parent), m_context(className)
{
    const QString name = QString::fromLatin1(className);
    setObjectName(name);
    setWindowTitle(name);
}

QString CNetServiceForm::text(const char* source) const
{
    // When no translation exists, the source text comes back unchanged.
    return QCoreApplication::translate(m_context.constData(), source);
}

QLabel* CNetServiceForm::makeLabel(const char* name, const char* source)
{
    auto* label = new QLabel(text(source), this);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* CNetServiceForm::makeLineEdit(const char* name, int maxWidth)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(maxWidth);
    // None of the line edits built here offers a context menu.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QLineEdit* CNetServiceForm::makePassword(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* CNetServiceForm::makePort(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    // The validator is owned by the edit and accepts 1 to 65535, so input of 0 or 70000 is not
    // acceptable.
    edit->setValidator(new QIntValidator(1, 65535, edit));
    return edit;
}

QLineEdit* CNetServiceForm::makeAddress(const char* name, int maxWidth)
{
    QLineEdit* edit = makeLineEdit(name, maxWidth);
    // The frame's helper turns the plain edit into an address field.
    makeAddressField(edit);
    return edit;
}

QCheckBox* CNetServiceForm::makeCheckBox(const char* name, const char* source)
{
    // Delegates to the frame's global makeCheckBox, passing the already translated text.
    return ::makeCheckBox(this, name, text(source));
}

QComboBox* CNetServiceForm::makeComboBox(const char* name, const QStringList& items, int maxWidth)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    combo->setMaximumWidth(maxWidth);
    combo->addItems(items);
    return combo;
}

void CNetServiceForm::addRow(int row, QLabel* label, QWidget* field, int column)
{
    // A null label or field is skipped, so a row can hold just one of the two.
    if (label)
        grid()->addWidget(label, row, column);
    if (field)
        grid()->addWidget(field, row, column + 1);
}

CFieldBinding& CNetServiceForm::bind(int offset, CFieldBinding::Kind kind, int width, QWidget* widget,
                                     QWidget* label)
{
    // Returns the row just appended so the caller can set further members such as shownIf.
    m_pending.append(CFieldBinding::row(offset, kind, width, widget, {}, label));
    return m_pending.last();
}

void CNetServiceForm::finish(QCheckBox* enable, QList<QWidget*> switched, SwitchFill fill)
{
    // With AfterFill the box itself goes to setFields, so its fields follow it after each fill.
    if (fill == SwitchFill::AfterFill) {
        setFields(m_pending, enable, std::move(switched));
    } else {
        // The fields follow the box only when it changes, not after a fill.
        setFields(m_pending, nullptr, std::move(switched));
        if (enable)
            connect(enable, &QCheckBox::stateChanged, this, &CNetServicePage::onCheckEnabledChanged);
    }
    // The pending rows are cleared once handed to setFields.
    m_pending.clear();
}

void CNetServiceForm::fillConfig()
{
    CNetServicePage::fillConfig();
    fillMore();
}

bool CNetServiceForm::gatherConfig()
{
    // If the base gather fails, gatherMore is skipped and the result is false.
    return CNetServicePage::gatherConfig() && gatherMore();
}
