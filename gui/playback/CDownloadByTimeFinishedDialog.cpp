/*
 * A modal dialog of three stacked buttons. Each button records one Choice through choose() and
 * closes the dialog; the caller reads choice() after exec(). Closing from the title bar leaves
 * choice() at None.
 */
#include "CDownloadByTimeFinishedDialog.h"

#include <QToolButton>
#include <QVBoxLayout>

CDownloadByTimeFinishedDialog::CDownloadByTimeFinishedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Download Finished"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(15, 15, 15, 15);
    struct Entry {
        QString text;
        void (CDownloadByTimeFinishedDialog::*slot)();
    };
    // Each entry ties a button text to its slot, so the loop below builds and connects all three
    // alike.
    const Entry entries[] = {{tr("Open Folder"), &CDownloadByTimeFinishedDialog::onOpenFileBtnClick},
                             {tr("Continue download"), &CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick},
                             {tr("Cancel"), &CDownloadByTimeFinishedDialog::onCancel}};
    for (const Entry& e : entries) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("CommonToolButton"));
        button->setText(e.text);
        button->setFixedSize(155, 30);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, e.slot);
    }
}

void CDownloadByTimeFinishedDialog::choose(int choice)
{
    // Stored before close(), so the value is ready when exec() returns.
    m_choice = choice;
    close();
}

void CDownloadByTimeFinishedDialog::onOpenFileBtnClick()
{
    choose(OpenFilePath);
}

void CDownloadByTimeFinishedDialog::onContinueDownloadBtnClick()
{
    choose(ContinueDownload);
}

void CDownloadByTimeFinishedDialog::onCancel()
{
    choose(Cancel);
}
