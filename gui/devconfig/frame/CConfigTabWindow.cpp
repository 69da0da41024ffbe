/*
 * Builds a tab container from a table of rows. On each show it rebuilds the tabs from the rows
 * whose offeredIf test passes. A row's page is made on first need, or made anew on every show
 * under PageLife::NewOnEveryShow; it is wired once and followed through its holdingChanged.
 * m_pages is indexed by row, parallel to m_table, and holds nullptr for a page not made. Apply
 * saves the current page, OK applies and then returns to the main panel, and Cancel only returns.
 */
#include "CConfigTabWindow.h"

#include "CConfigPageBase.h"
#include "ConfigPageHelpers.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>

CConfigTabWindow::CConfigTabWindow(const char* context, QList<Tab> tabs, PageLife life, QWidget* parent)
    : QWidget(parent), m_context(QString::fromLatin1(context)), m_table(std::move(tabs)), m_life(life)
{
    // One slot per row, so that page(row) and m_pages.indexOf work in rows; tab indexes skip rows
    // that are not offered.
    for (int i = 0; i < m_table.size(); ++i)
        m_pages.append(nullptr);
    auto* grid = new QGridLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0, 1, 4);
    auto* filler = new QFrame(this);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Row 1 puts an expanding filler in column 0, which pushes the three buttons to the right
    // under the tabs.
    grid->addWidget(filler, 1, 0);
    m_apply = makeCommonToolButton(tr("Apply"), this);
    m_ok = makeCommonToolButton(tr("OK"), this);
    m_cancel = makeCommonToolButton(tr("Cancel"), this);
    // 80 wide (the common buttons' width), or as wide as a longer
    // translation needs.
    for (QToolButton* b : {m_apply, m_ok, m_cancel}) {
        b->setFixedHeight(35);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    setPageFoot(grid);
    grid->addWidget(m_apply, 1, 1);
    grid->addWidget(m_ok, 1, 2);
    grid->addWidget(m_cancel, 1, 3);
    connect(m_apply, &QToolButton::clicked, this, &CConfigTabWindow::onApply);
    connect(m_ok, &QToolButton::clicked, this, &CConfigTabWindow::onOk);
    connect(m_cancel, &QToolButton::clicked, this, &CConfigTabWindow::returnToMainPanel);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CConfigTabWindow::updateButtons);
}

QWidget* CConfigTabWindow::page(int row) const
{
    return row >= 0 && row < m_pages.size() ? m_pages.at(row) : nullptr;
}

void CConfigTabWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Shown again in place, the tabs are built while hidden, so that only
    // the page that stays current is shown (and reads).
    const bool inPlace = m_keepRow >= 0;
    if (inPlace)
        m_tabs->hide();
    // Every tab is removed and added again, so that a row whose offer test changed between shows
    // gains or loses its tab.
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    const QByteArray ctx = m_context.toLatin1();
    for (int i = 0; i < m_table.size(); ++i) {
        const Tab& tab = m_table.at(i);
        // Under NewOnEveryShow the old page is deleted before the offer test, so a row that is no
        // longer offered keeps no page.
        if (m_life == PageLife::NewOnEveryShow && m_pages.at(i)) {
            delete m_pages.at(i);
            m_pages[i] = nullptr;
        }
        if (tab.offeredIf && !tab.offeredIf())
            continue;
        // Wiring and the holdingChanged connection run only when a page is made, so a kept page is
        // never connected twice.
        if (!m_pages.at(i)) {
            m_pages[i] = tab.create(this);
            if (tab.wiring)
                tab.wiring(m_pages.at(i));
            if (auto* page = qobject_cast<CConfigPageBase*>(m_pages.at(i)))
                connect(page, &CConfigPageBase::holdingChanged, this, &CConfigTabWindow::updateButtons);
        }
        m_tabs->addTab(m_pages.at(i), QCoreApplication::translate(ctx.constData(), tab.title));
    }
    // m_keepRow is a row; indexOf turns its page into a tab index, or -1 when the row is no longer
    // offered, in which case the first tab is used.
    const int kept = inPlace && m_pages.at(m_keepRow) ? m_tabs->indexOf(m_pages.at(m_keepRow)) : -1;
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex(kept >= 0 ? kept : 0);
    if (inPlace)
        m_tabs->show();
    updateButtons();
}

void CConfigTabWindow::showAgainInPlace()
{
    // The current page's row is kept rather than its tab index, because the rebuild may drop
    // earlier tabs. Hiding and showing again makes a non-spontaneous show, which rebuilds.
    m_keepRow = m_tabs->currentWidget() ? int(m_pages.indexOf(m_tabs->currentWidget())) : -1;
    hide();
    show();
    // Reset so that a later ordinary show starts on the first tab.
    m_keepRow = -1;
}

void CConfigTabWindow::updateButtons()
{
    // OK stays a way back to the start panel; what it applies is refused by
    // a page that holds nothing.
    auto* page = qobject_cast<CConfigPageBase*>(m_tabs->currentWidget());
    // A current tab that is not a configuration page, or no tab at all, leaves Apply enabled.
    m_apply->setEnabled(!page || page->holdsCurrentTarget());
}

void CConfigTabWindow::onApply()
{
    // Goes through the page's onSaveConfig, which refuses to send while the page holds nothing for
    // the current target.
    if (auto* page = qobject_cast<CConfigPageBase*>(m_tabs->currentWidget()))
        page->onSaveConfig();
}

void CConfigTabWindow::onOk()
{
    // Returns to the main panel even when the page refused the save.
    onApply();
    emit returnToMainPanel();
}
