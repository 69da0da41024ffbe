/*
 * Asks for a new scheme name in a modal dialog: a prompt, a line edit, and OK and Cancel in a
 * grid. getText builds one on the stack, fills it in and runs exec(). Key presses in the line edit
 * pass through the event filter, and accept() checks the name against the parent page before
 * closing.
 */
#include "CInputDialog.h"

#include "CDecCofingPanel.h"

#include "shell/CMessageBox.h"
#include "shell/WindowPlacement.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

CInputDialog::CInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_page(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("lbPrompt"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("leText"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_text, 1, 0, 1, 2);
    grid->addWidget(m_ok, 2, 0);
    grid->addWidget(m_cancel, 2, 1);
    resize(180, 85);
    setWindowTitle(tr("Input"));
    m_text->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &CInputDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CInputDialog::reject);
}

QString CInputDialog::getText(QWidget* parent, const QString& title, const QString& label,
                              QLineEdit::EchoMode mode, const QString& text, bool* ok)
{
    CInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    // The window manager draws the title: the dialog is as wide as it needs.
    keepTitleWhole(&dialog);
    dialog.m_prompt->setText(label);
    dialog.m_text->setEchoMode(mode);
    dialog.m_text->setText(text);
    // exec() blocks until accept() lets the dialog close or Cancel rejects it.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return dialog.m_text->text();
}

bool CInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        static const QString kRefused = QStringLiteral("\"*/:<>?\\|");
        // Returning true swallows the key press, so a refused character never reaches the line
        // edit. Keys whose text is empty or longer than one character pass through.
        if (typed.size() == 1 && kRefused.contains(typed.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CInputDialog::accept()
{
    const QString name = m_text->text();
    if (name.isEmpty()) {
        // Returning without calling QDialog::accept() keeps exec() running, with the typed text
        // left as it was.
        CMessageBox::warning(this, tr("Warning"), tr("Scheme name can't be empty"), tr("OK"));
        return;
    }
    auto* page = qobject_cast<CDecCofingPanel*>(m_page);
    if (page && page->isSchemeNameExist(name)) {
        CMessageBox::warning(this, tr("Warning"), tr("A scheme with this name already exists."), tr("OK"));
        return;
    }
    QDialog::accept();
}
