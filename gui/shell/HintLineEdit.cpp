/*
 * Refusing focus switches the policy to NoFocus, and lifting the refusal restores the policy saved
 * at construction. While refused, focus comes only from a press on the edit.
 */
#include "HintLineEdit.h"

#include <QCursor>
#include <QFocusEvent>

HintLineEdit::HintLineEdit(QWidget* parent) : QLineEdit(parent), m_initialFocusPolicy(focusPolicy())
{
}

void HintLineEdit::setFocusRefused(bool refused)
{
    if (refused == m_focusRefused)
        return;
    m_focusRefused = refused;
    setFocusPolicy(refused ? Qt::NoFocus : m_initialFocusPolicy);
}

void HintLineEdit::mousePressEvent(QMouseEvent* event)
{
    // NoFocus stops the press from focusing the edit, so focus is set first and the base handler
    // then places the caret.
    if (m_focusRefused && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void HintLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_focusRefused &&
        (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)) {
        if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
            event->ignore();
            return;
        }
    }
    QLineEdit::focusInEvent(event);
}
