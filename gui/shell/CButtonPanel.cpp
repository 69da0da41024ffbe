/*
 * Builds a group box holding one row of tool buttons, with an expanding filler kept last so that
 * the buttons pack to the left. Every button joins one QButtonGroup, whose idClicked is passed on
 * as btnClicked. The same ids serve setButtonHidden and button.
 */
#include "CButtonPanel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Starts at 1 and rises with each button added with id -1, in any panel.
int s_nextButtonId = 1;
} // namespace

CButtonPanel::CButtonPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonPannel"));
    m_group = new QButtonGroup(this);
    m_row = new QHBoxLayout;
    m_row->setSpacing(20);
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("ButtonPanelGroup"));
    m_filler = new QFrame(this);
    m_filler->setFrameShape(QFrame::NoFrame);
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* outer = new QHBoxLayout(this);
    outer->addSpacing(20);
    outer->addWidget(m_box);
    outer->addSpacing(20);
    auto* inner = new QVBoxLayout(m_box);
    inner->addLayout(m_row);
    inner->addSpacing(30);
    connect(m_group, &QButtonGroup::idClicked, this, &CButtonPanel::btnClicked);
}

QString CButtonPanel::wrapText(const QString& text, int maxOneLine)
{
    if (text.size() <= maxOneLine)
        return text;
    // For example, "Record Plan Setting" has 19 characters, more than 14. Its first blank at index
    // 5 or later is at index 6, which gives "Record\nPlan Setting". Only one break is made, and a
    // text with no such blank stays whole.
    for (int i = 5; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            QString wrapped = text;
            wrapped.insert(i, QLatin1Char('\n'));
            return wrapped;
        }
    }
    return text;
}

int CButtonPanel::addButton(const QString& text, const QString& whatsThis, QIcon icon, int id, QSize size)
{
    auto* button = new QToolButton(this);
    button->setText(wrapText(text));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(icon);
    // The icon is 40 pixels smaller than the button in both directions: a 100 by 100 button gets a
    // 60 by 60 icon.
    button->setIconSize(size - QSize(40, 40));
    button->setFixedSize(size);
    button->setObjectName(QStringLiteral("PannelButton"));
    button->setWhatsThis(whatsThis);
    button->setToolTip(whatsThis);
    button->setContentsMargins(0, 20, 0, 0);
    m_row->setContentsMargins(0, 30, 0, 0);
    m_row->addWidget(button);
    // Taking the filler out and adding it back keeps it after the new button.
    m_row->removeWidget(m_filler);
    m_row->addWidget(m_filler);
    // An explicit id leaves the counter as it is.
    if (id == -1)
        id = s_nextButtonId++;
    m_group->addButton(button, id);
    return id;
}

void CButtonPanel::setButtonHidden(int id, bool hidden)
{
    // An id with no button does nothing.
    if (QAbstractButton* b = m_group->button(id))
        b->setHidden(hidden);
}

void CButtonPanel::setTitle(const QString& title)
{
    m_box->setTitle(title);
}

QString CButtonPanel::title() const
{
    return m_box->title();
}

QToolButton* CButtonPanel::button(int id) const
{
    return qobject_cast<QToolButton*>(m_group->button(id));
}

QList<QToolButton*> CButtonPanel::buttons() const
{
    // In the order of the row.
    QList<QToolButton*> list;
    // The filler is a QFrame, so the cast skips it; hidden buttons stay in the list.
    for (int i = 0; i < m_row->count(); ++i) {
        if (auto* b = qobject_cast<QToolButton*>(m_row->itemAt(i)->widget()))
            list << b;
    }
    return list;
}
