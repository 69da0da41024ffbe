/*
 * Gives the tour editor's cell a close button in its title bar and shows that bar only while the
 * cell is active. A click sends the cell's activate signal and then its stop-button signal, both
 * with its window handle.
 */
#include "CTourViewWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

CTourViewWidget::CTourViewWidget(QWidget* parent, int index, int styleLevel)
    : CVideoWidget(parent, index, styleLevel)
{
    m_close = new QToolButton(titleBar());
    m_close->setMaximumSize(18, 18);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setToolTip(tr("Close"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/resources/images/close.png"), QSize(), QIcon::Normal, QIcon::On);
    m_close->setIcon(icon);
    titleLayout()->addWidget(m_close);
    titleBar()->raise();
    connect(m_close, &QToolButton::clicked, this, &CTourViewWidget::slot_onStopClick);
}

void CTourViewWidget::OnActive(bool bActive, bool)
{
    CVideoWidget::OnActive(bActive, false);
    titleBar()->setVisible(bActive);
}

void CTourViewWidget::slot_onStopClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_STOP);
}

void CTourViewWidget::showEvent(QShowEvent* event)
{
    // Goes straight to QFrame, so CVideoWidget's own show handling does not run for this cell.
    QFrame::showEvent(event);
}
