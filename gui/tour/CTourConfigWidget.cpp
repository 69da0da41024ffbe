/*
 * Shows each stored tour project as a node in a grid, six to a row, with the add button in the
 * slot after the last node. The bridge's projectAdded and projectRemoved signals drive the grid: a
 * node is created, replaced or dropped, the rest are reflowed, and the add button is moved each
 * time. Adding, editing and removing go out through the bridge or through one lazily created
 * editor dialog, whose projectEdited signal refreshes the node of that index. Each node spans two
 * grid rows, so slot i sits at row 2*(i/6), column i%6.
 */
#include "CTourConfigWidget.h"

#include "CTourNodeWidget.h"
#include "CTourProjectConfig.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {
// Slots per grid row; every node and add-button position below is computed from it.
constexpr int kNodesPerRow = 6;
} // namespace

CTourConfigWidget::CTourConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(38, 18, 38, 18);
    auto* group = new QGroupBox(tr("Config Tour List"), this);
    group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    main->addWidget(group);

    m_grid = new QGridLayout(group);
    m_grid->setContentsMargins(10, 35, 10, 20);

    m_addButton = new QToolButton(group);
    m_addButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_addButton->setFixedSize(150, 115);
    m_addButton->setObjectName(QStringLiteral("AddTourNodeButton"));
    m_addButton->setToolTip(tr("Add"));
    // Until placeAddButton first runs, the button sits in column 499, next to the right spacer.
    m_grid->addWidget(m_addButton, 1, 499, Qt::AlignCenter);

    // Spacers to the right and below pack the nodes into the top left corner.
    auto* right = new QWidget(group);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Column 500 and row 500 lie far past the slots the nodes take, so the spacers stay outside
    // the node area.
    m_grid->addWidget(right, 1, 500);
    auto* below = new QWidget(group);
    below->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_grid->addWidget(below, 500, 0);

    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(logic, &CGlobalLogic::projectAdded, this, &CTourConfigWidget::onProjectAdded);
    connect(m_addButton, &QToolButton::clicked, this, &CTourConfigWidget::onAddProject);
    connect(logic, &CGlobalLogic::projectRemoved, this, &CTourConfigWidget::onProjectRemoved);
    // The signals are connected first, so any projects reported through projectAdded in answer to
    // this request reach onProjectAdded.
    logic->getTourProjects();
}

CTourConfigWidget::~CTourConfigWidget() = default;

void CTourConfigWidget::placeAddButton()
{
    const int n = m_nodes.size();
    m_grid->removeWidget(m_addButton);
    // The button takes the second row of slot n. With 7 nodes it goes to row 2*(7/6)+1 = 3, column
    // 7%6 = 1, beside the seventh node, which fills rows 2 and 3 of column 0; it is removed first
    // so the layout never holds it twice.
    m_grid->addWidget(m_addButton, 2 * (n / kNodesPerRow) + 1, n % kNodesPerRow);
}

void CTourConfigWidget::onAddProject()
{
    onEditProject(-1);
}

void CTourConfigWidget::onEditProject(int tourIndex)
{
    // The editor is made once, owned by this widget, and reused for every add and edit.
    if (!m_editor) {
        m_editor = new CTourProjectConfig(this);
        connect(m_editor, &CTourProjectConfig::projectEdited, this, &CTourConfigWidget::onProjectEdited);
    }
    m_editor->loadProject(tourIndex);
    m_editor->showNormal();
}

void CTourConfigWidget::onRemoveProject(int tourIndex)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Projects cannot be removed while a tour runs.
    if (logic->isTouring()) {
        FancyMessageBox::showMessage(tr("Stop the tour first."));
        return;
    }
    // A project goes only when the person says so; closing the question
    // keeps it.
    Tamber_ProjectInfo project;
    std::memset(&project, 0, sizeof project);
    // The name is only used for the question; if the project cannot be read, it shows empty.
    const QString name = logic->getTourProject(tourIndex, &project) > 0 ? FixedText::read(project.Tour.Name) : QString();
    // Only index 0, the Yes button, goes on to the removal.
    if (CMessageBox::question(window(), tr("Confirm"), tr("Delete the tour project \"%1\"?").arg(name), tr("Yes"),
                              tr("No"), QString(), 0, 1)
        != 0)
        return;
    // The node is not touched here; only onProjectRemoved takes it out of the grid.
    logic->removeTourProject(tourIndex);
}

void CTourConfigWidget::onProjectAdded(Tamber_ProjectInfo project)
{
    const int index = project.Tour.TourIndex;
    auto* node = new CTourNodeWidget(this);
    node->setFixedSize(150, 135);
    node->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    node->setProject(index, project);
    // An index already held replaces its node: the old node leaves the layout and is deleted on
    // the return to the event loop.
    if (CTourNodeWidget* old = m_nodes.value(index)) {
        m_grid->removeWidget(old);
        old->deleteLater();
    }
    m_nodes.insert(index, node);
    connect(node, &CTourNodeWidget::edit, this, &CTourConfigWidget::onEditProject);
    connect(node, &CTourNodeWidget::remove, this, &CTourConfigWidget::onRemoveProject);
    const int n = m_nodes.size();
    // The new node goes to slot n-1 and is two rows high; the third node (n = 3) lands at row 0,
    // column 2.
    m_grid->addWidget(node, 2 * ((n - 1) / kNodesPerRow), (n - 1) % kNodesPerRow, 2, 1);
    placeAddButton();
}

void CTourConfigWidget::onProjectRemoved(int tourIndex)
{
    // take returns null for an index with no node, so an unknown index only reflows the grid.
    if (CTourNodeWidget* node = m_nodes.take(tourIndex)) {
        m_grid->removeWidget(node);
        // Hidden now, because deleteLater leaves it on screen until the event loop runs.
        node->hide();
        node->deleteLater();
    }
    int i = 0;
    // QMap iterates by ascending tour index, so the remaining nodes close the gap in that order;
    // removing the second of seven moves the last node from row 2 back to row 0, column 5.
    for (CTourNodeWidget* node : qAsConst(m_nodes)) {
        m_grid->removeWidget(node);
        m_grid->addWidget(node, 2 * (i / kNodesPerRow), i % kNodesPerRow, 2, 1);
        ++i;
    }
    placeAddButton();
}

void CTourConfigWidget::onProjectEdited(Tamber_ProjectInfo project)
{
    // Only the text and picture of an existing node change; an index with no node is ignored.
    if (CTourNodeWidget* node = m_nodes.value(project.Tour.TourIndex))
        node->setProject(project.Tour.TourIndex, project);
}
