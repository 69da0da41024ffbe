/*
 * Builds the filter edit with an IconButton laid over the end of its text. The edit's text margin
 * on that side keeps room for the button, and resizeEvent fits the button into that margin plus 4
 * pixels. The button clears the text and fades as the text turns empty or non-empty.
 */
#include "FilterWidget.h"

#include "HintLineEdit.h"
#include "IconButton.h"
#include "ResourceIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>

FilterWidget::FilterWidget(QWidget* parent, int layoutMode) : QWidget(parent)
{
    m_editor = new HintLineEdit(this);
    m_button = new IconButton(m_editor);
    setObjectName("FileterWidget");
    m_editor->setPlaceholderText(tr("Filter"));

    int margin = kButtonMargin;
    if (style()->inherits("OxygenStyle"))
        margin = qMax(24, margin);
    QMargins margins = m_editor->textMargins();
    // The button's room goes on the trailing side of the text: on the right for left-to-right
    // text, on the left otherwise.
    if (layoutDirection() == Qt::LeftToRight)
        margins.setRight(margin);
    else
        margins.setLeft(margin);
    m_editor->setTextMargins(margins);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (layoutMode == 0)
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_editor);

    const bool ltr = layoutDirection() == Qt::LeftToRight;
    // The icon falls back from a direction-specific theme icon, to the theme's edit-clear, to a
    // bundled resource.
    QIcon icon = QIcon::fromTheme(ltr ? "edit-clear-locationbar-rtl" : "edit-clear-locationbar-ltr");
    if (icon.isNull())
        icon = QIcon::fromTheme("edit-clear");
    if (icon.isNull())
        icon = resourceIcon("cleartext.png");
    m_button->setIcon(icon);
    m_button->setToolTip(tr("Clear text"));

    connect(m_button, &IconButton::clicked, this, &FilterWidget::reset);
    connect(m_editor, &QLineEdit::textChanged, this, &FilterWidget::checkButton);
    connect(m_editor, &QLineEdit::textEdited, this, &FilterWidget::filterChanged);
}

QString FilterWidget::text() const
{
    return m_editor->text();
}

void FilterWidget::setText(const QString& text)
{
    m_editor->setText(text);
}

bool FilterWidget::focusRefused() const
{
    return m_editor->focusRefused();
}

void FilterWidget::setFocusRefused(bool refused)
{
    m_editor->setFocusRefused(refused);
}

void FilterWidget::setEditHeight(int height)
{
    m_editor->setFixedHeight(height);
    setFixedHeight(height);
}

void FilterWidget::reset()
{
    // Clearing an empty edit emits nothing. Otherwise filterChanged is emitted by hand, because
    // clear() emits textChanged but not textEdited.
    if (m_editor->text().isEmpty())
        return;
    m_editor->clear();
    emit filterChanged(QString());
}

void FilterWidget::checkButton(QString text)
{
    // The button fades only when the text crosses between empty and non-empty, not on every
    // keystroke; m_lastText keeps the previous text for this test.
    if (m_lastText.isEmpty() || text.isEmpty())
        m_button->fadeVisible(!m_editor->text().isEmpty());
    m_lastText = text;
}

void FilterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QMargins margins = m_editor->textMargins();
    if (layoutDirection() == Qt::LeftToRight) {
        const int width = margins.right() + 4;
        m_button->setGeometry(m_editor->width() - width, 0, width, m_editor->height());
    } else {
        m_button->setGeometry(0, 0, margins.left() + 4, m_editor->height());
    }
}
