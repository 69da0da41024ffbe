/*
 * Shows one tour project as a caption row (summary label, stretching spacer, delete button) above
 * a picture of its split. Clicks become edit and remove signals that carry the project's tour
 * index. Until setProject is called, the signals carry -1 and the label shows a placeholder.
 */
#include "CTourNodeWidget.h"

#include "CTourNodeWnd.h"
#include "app/FixedText.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

CTourNodeWidget::CTourNodeWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_summary = new QLabel(tr("Project 1"), this);
    m_summary->setFixedHeight(20);
    layout->addWidget(m_summary, 0, 0);

    auto* spacer = new QFrame(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(spacer, 0, 1);

    m_close = new QToolButton(this);
    m_close->setFixedSize(20, 20);
    m_close->setObjectName(QStringLiteral("TourDeleteButton"));
    m_close->setToolTip(tr("Delete"));
    layout->addWidget(m_close, 0, 2);

    m_picture = new CTourNodeWnd(this);
    m_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_picture, 1, 0, 1, 3);

    connect(m_close, &QToolButton::clicked, this, &CTourNodeWidget::onClose);
    // The picture is itself a tool button, so a click on it asks for the project to be edited.
    connect(m_picture, &QToolButton::clicked, this, &CTourNodeWidget::onEdit);
}

CTourNodeWidget::~CTourNodeWidget() = default;

void CTourNodeWidget::setProject(int tourIndex, const Tamber_ProjectInfo& project)
{
    m_tourIndex = tourIndex;
    // With the name Lobby and a stay time of 15, the caption reads "Lobby, stay 15 s".
    m_summary->setText(tr("%1, stay %2 s").arg(FixedText::read(project.Tour.Name)).arg(project.Tour.StayTime));
    m_picture->setWindowCount(project.Tour.WindowMode);
}

void CTourNodeWidget::onClose()
{
    emit remove(m_tourIndex);
}

void CTourNodeWidget::onEdit()
{
    emit edit(m_tourIndex);
}
