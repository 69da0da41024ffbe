/*
 * Builds a fixed 350 x 200 dialog with a name field and a Save button. onSave checks the name and,
 * on success, emits viewSaved and closes; on any failure it shows a message and stays open.
 */
#include "CAddViewProjectDlg.h"

#include "shell/FancyMessageBox.h"
#include "shell/FitToText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CAddViewProjectDlg::CAddViewProjectDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(350, 200);
    setWindowTitle(tr("Add View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 30);
    layout->setSpacing(20);
    auto* row1 = new QHBoxLayout;
    m_label = new QLabel(tr("Name:"), this);
    m_label->setFixedHeight(30);
    m_name = new QLineEdit(this);
    m_name->setFixedHeight(30);
    m_name->setPlaceholderText(tr("Enter a view name"));
    // The edit stops at 32 characters, but the byte limit in onSave still applies.
    m_name->setMaxLength(kNameChars);
    row1->addWidget(m_label);
    row1->addWidget(m_name);
    auto* row2 = new QHBoxLayout;
    m_save = new QToolButton(this);
    m_save->setText(tr("Save"));
    m_save->setObjectName(QStringLiteral("CommonToolButton"));
    // 80 wide, or as wide as a longer translation needs.
    m_save->setFixedHeight(35);
    setMinimumSizeForText(m_save, QSize(80, 0));
    row2->addWidget(m_save);
    layout->addLayout(row1);
    layout->addLayout(row2);
    connect(m_save, &QToolButton::clicked, this, &CAddViewProjectDlg::onSave);
}

CAddViewProjectDlg::~CAddViewProjectDlg() = default;

void CAddViewProjectDlg::onSave()
{
    const QString text = m_name->text();
    const QByteArray local = text.toLocal8Bit();
    // Empty is judged on the local 8-bit bytes.
    if (local.isEmpty()) {
        FancyMessageBox::showMessage(tr("Enter a view name."));
        return;
    }
    // A name needs fewer than 64 bytes; 32 characters of two bytes each make 64 and are refused.
    if (local.size() >= kNameBytes) {
        FancyMessageBox::showMessage(tr("A view name can have at most %1 characters.").arg(kNameBytes));
        return;
    }
    // A hint for the operator only: the core binds the name as an SQL value.
    if (text.contains(QLatin1Char('\''))) {
        FancyMessageBox::showMessage(tr("A view name cannot contain single quotes (')."));
        return;
    }
    // The name goes out before the dialog closes.
    emit viewSaved(text);
    close();
}
