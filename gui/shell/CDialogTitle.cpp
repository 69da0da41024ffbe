/*
 * Dialog title bar on CTitleBar: the minimise button starts hidden, close hides the window before
 * emitting closed(), and maximise hands this bar's skin folder and the Maximize and Restore texts
 * to toggleMaximized.
 */
#include "CDialogTitle.h"

#include <QToolButton>

CDialogTitle::CDialogTitle(QWidget* parent) : CTitleBar(parent)
{
    m_maximized = false;
    m_minButton->hide();
}

void CDialogTitle::setSkinPath(const QString& folder)
{
    // Kept here because onMaxNormal passes it to toggleMaximized on every press.
    m_skinPath = folder;
    CTitleBar::setSkinPath(folder);
    setTitleAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void CDialogTitle::hideMaxButton()
{
    m_maxButton->hide();
}

void CDialogTitle::onClose()
{
    if (m_window)
        m_window->hide();
    emit closed();
}

void CDialogTitle::onMaxNormal(bool)
{
    toggleMaximized(m_skinPath, tr("Maximize"), tr("Restore"));
}

void CDialogTitle::onMinimal()
{
    if (m_window)
        m_window->showMinimized();
}
