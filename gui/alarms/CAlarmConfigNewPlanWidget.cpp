/*
 * Lays out the new plan wizard and steps it through its three tabs. Previous and Next raise
 * changeTabShow, which sets the current tab. The tab widget's currentChanged then calls
 * onchangeBtnShow, which shows or hides Previous, names Next "Save" on the last page and stores
 * the page. m_page therefore follows the tab whether it was moved by a button or by clicking the
 * tab.
 */
#include "CAlarmConfigNewPlanWidget.h"

#include "CNewPlanLinkage.h"
#include "CNewPlanSetTime.h"
#include "CNewPlanSource.h"
#include "shell/FitToText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

QWidget* sized(QWidget* w, int width, int height)
{
    // Fixes both sizes and hands the widget back, so it can be built inline inside addWidget.
    w->setFixedSize(width, height);
    return w;
}

} // namespace

CAlarmConfigNewPlanWidget::CAlarmConfigNewPlanWidget(QWidget* parent)
    : CFramelessDialog(parent, Qt::Dialog)
{
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    setTitleBand(greyBand());
    setDraggable(false); // the wizard stays where it opened
    setObjectName(QStringLiteral("NewPlanDlg"));
    setContentsMargins(6, 38, 6, 6);
    setMinimumSize(900, 700);
    resize(900, 700);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSpacing(10);
    // The empty fixed-size widgets in columns 0 and 6 pad the first row on both sides.
    grid->addWidget(sized(new QWidget(this), 150, 25), 0, 0);
    grid->addWidget(sized(new QLabel(tr("Name"), this), 55, 25), 0, 1);
    grid->addWidget(sized(new QLineEdit(this), 150, 25), 0, 2);
    grid->addWidget(new QLabel(tr("Describe"), this), 0, 3);
    grid->addWidget(sized(new QLineEdit(this), 200, 25), 0, 4);
    grid->addWidget(sized(new QCheckBox(tr("Enable"), this), 85, 25), 0, 5);
    grid->addWidget(sized(new QWidget(this), 85, 25), 0, 6);

    m_tabs = new QTabWidget(this);
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_source = new CNewPlanSource(m_tabs);
    m_tabs->addTab(m_source, tr("Source"));
    m_tabs->addTab(new CNewPlanLinkage(m_tabs), tr("Linkage"));
    m_tabs->addTab(new CNewPlanSetTime(m_tabs), tr("Time"));
    // The tabs take row 1 across all seven columns; the buttons sit in columns 4 to 6 of row 2.
    grid->addWidget(m_tabs, 1, 0, 1, 7);

    auto button = [&](const QString& text, const char* name, int column) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        // 85 by 30, or as large as a longer translation needs.
        setMinimumSizeForText(b, QSize(85, 30));
        grid->addWidget(b, 2, column);
        return b;
    };
    m_previous = button(tr("Previous"), "m_btnPrevious", 4);
    m_next = button(tr("Next"), "m_btnNext", 5);
    m_cancel = button(tr("Cancel"), "m_btnCancel", 6);
    // Hidden because the wizard opens on the first page.
    m_previous->hide();

    connect(m_tabs, &QTabWidget::currentChanged, this, &CAlarmConfigNewPlanWidget::onchangeBtnShow);
    connect(m_previous, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onPreChangeTabShow);
    connect(m_next, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onNextChangeTabShow);
    connect(m_cancel, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onCancel);
    connect(this, &CAlarmConfigNewPlanWidget::changeTabShow, m_tabs, &QTabWidget::setCurrentIndex);
}

void CAlarmConfigNewPlanWidget::onCancel()
{
    reject();
}

void CAlarmConfigNewPlanWidget::onchangeBtnShow(int index)
{
    // An index outside 0 to 2, such as -1 when the tab widget is emptied, changes nothing.
    if (index < 0 || index > 2)
        return;
    m_previous->setVisible(index > 0);
    m_next->setText(index == 2 ? tr("Save") : tr("Next"));
    m_next->show();
    m_cancel->show();
    m_page = index;
}

void CAlarmConfigNewPlanWidget::onPreChangeTabShow()
{
    if (m_page <= 0)
        return;
    // Example: on page 2, Previous makes m_page 1 and shows the Linkage tab; on page 0 it does
    // nothing.
    emit changeTabShow(--m_page);
}

void CAlarmConfigNewPlanWidget::onNextChangeTabShow()
{
    // On the last page "Save" stores nothing: no plan record exists.
    if (m_page >= 2)
        return;
    // Example: on page 0, Next makes m_page 1, the Linkage tab shows and Previous appears.
    emit changeTabShow(++m_page);
}
