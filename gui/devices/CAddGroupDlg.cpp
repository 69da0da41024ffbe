/*
 * Builds the group-name dialog and runs both buttons through one chain of checks. checkName checks
 * the typed bytes, nameTaken compares against the stored groups, and then CGlobalLogic adds or
 * renames the group. m_renamedGroup chooses the mode: -1 adds, and any other value renames that
 * group. Every refusal shows a tip over the dialog and leaves the typed name in place.
 */
#include "devices/CAddGroupDlg.h"

#include "app/CGlobalLogic.h"
#include "devices/GroupList.h"
#include "shell/FancyMessageBox.h"
#include "shell/FitToText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CAddGroupDlg::CAddGroupDlg(QWidget* parent) : CFramelessDialog(parent)
{
    setTitleBand(greyBand());
    setCentred(true);
    resize(350, 200);
    setWindowTitle(tr("Add Group"));

    auto* layout = new QVBoxLayout(this);
    // Wider where a translation's buttons need it.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The top margin leaves the painted title band free; the side margins
    // leave the buttons room for their texts.
    layout->setContentsMargins(30, 30 + greyBand().bandHeight, 30, 10);
    layout->setSpacing(20);

    auto* nameRow = new QHBoxLayout;
    m_nameLabel = new QLabel(tr("Name:"), this);
    m_nameLabel->setFixedHeight(30);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setFixedHeight(30);
    m_nameEdit->setPlaceholderText(tr("Enter a group name"));
    // The edit limits characters while checkName limits UTF-8 bytes. 32 ASCII characters are 32
    // bytes and pass, but 22 three-byte characters reach 66 bytes and are refused.
    m_nameEdit->setMaxLength(32);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit);
    layout->addLayout(nameRow);

    auto* buttons = new QHBoxLayout;
    m_saveBtn = new QToolButton(this);
    m_saveBtn->setText(tr("Save"));
    m_saveBtn->setFixedHeight(35);
    m_saveBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_continueBtn = new QToolButton(this);
    m_continueBtn->setText(tr("Save and Continue"));
    m_continueBtn->setFixedHeight(35);
    for (QToolButton* b : {m_saveBtn, m_continueBtn}) {
        b->setObjectName(QStringLiteral("CommonToolButton"));
        buttons->addWidget(b);
    }
    // 80 wide, or as wide as a longer translation needs.
    setMinimumSizeForText(m_saveBtn, QSize(80, 0));
    layout->addLayout(buttons);

    connect(m_saveBtn, &QToolButton::clicked, this, &CAddGroupDlg::onSave);
    connect(m_continueBtn, &QToolButton::clicked, this, &CAddGroupDlg::onSaveAndContinue);
}

// The text is checked untrimmed, in this order: empty, kNameLimitBytes bytes or more, a single
// quote. Only the first check that fails shows its tip.
bool CAddGroupDlg::checkName()
{
    const QByteArray name = m_nameEdit->text().toUtf8();
    if (name.isEmpty()) {
        FancyMessageBox::showMessageOver(this, tr("Enter a group name."));
        return false;
    }
    if (name.size() >= kNameLimitBytes) {
        FancyMessageBox::showMessageOver(this, tr("A group name can have at most %1 characters.").arg(kNameLimitBytes));
        return false;
    }
    if (name.contains('\'')) {
        FancyMessageBox::showMessageOver(this, tr("A group name cannot contain single quotes (')."));
        return false;
    }
    return true;
}

// Compares the exact text against both names of every group. The group being renamed is skipped,
// so keeping its current name passes.
bool CAddGroupDlg::nameTaken(const QString& name)
{
    // A group is known by the name the tree shows as well as by the stored
    // one: the default group shows "Default Group" in the present language.
    for (const GroupList::Entry& g : GroupList::read()) {
        if (g.id != m_renamedGroup && (g.storedName == name || GroupList::displayName(g) == name)) {
            FancyMessageBox::showMessageOver(this, tr("A group with this name already exists."));
            return true;
        }
    }
    return false;
}

void CAddGroupDlg::setRenamedGroup(int groupId, const QString& name)
{
    // Selecting the text lets the first key typed replace the old name. "Save and Continue" is
    // hidden because onSaveAndContinue always adds a group.
    m_renamedGroup = groupId;
    setWindowTitle(tr("Rename Group"));
    m_nameEdit->setText(name);
    m_nameEdit->selectAll();
    m_continueBtn->hide();
}

// checkName runs here in both modes. On the add path, addGroup runs it again on the same text,
// which then passes without a tip.
void CAddGroupDlg::onSave()
{
    if (!checkName())
        return;
    if (m_renamedGroup < 0) {
        // A refused name keeps the dialog open with the name typed.
        if (addGroup())
            close();
        return;
    }
    const QString name = m_nameEdit->text();
    if (nameTaken(name))
        return;
    const int result = CGlobalLogic::instance()->renameGroup(m_renamedGroup, name);
    // Zero or below is a failure: errorText gives its tip and the dialog stays open.
    if (result <= 0) {
        FancyMessageBox::showMessageOver(this, CGlobalLogic::errorText(result));
        return;
    }
    accept();
}

// Clearing only after success leaves a refused name in the field for correction, while an accepted
// one makes room for the next group.
void CAddGroupDlg::onSaveAndContinue()
{
    if (addGroup())
        m_nameEdit->clear();
}

// Shared by both buttons' add paths, so "Group added." shows after every success, including Save
// just before the dialog closes.
bool CAddGroupDlg::addGroup()
{
    if (!checkName())
        return false;
    const QString name = m_nameEdit->text();
    if (nameTaken(name))
        return false;
    const int result = CGlobalLogic::instance()->addGroup(name);
    if (result <= 0) {
        FancyMessageBox::showMessageOver(this, CGlobalLogic::errorText(result));
        return false;
    }
    FancyMessageBox::showMessageOver(this, tr("Group added."));
    return true;
}
