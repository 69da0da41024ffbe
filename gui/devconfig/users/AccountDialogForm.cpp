/*
 * Builds the widgets that the account dialogs share. Each one gets the given object name and the
 * given parent, so Qt deletes it along with that parent. Labels and check boxes take translated
 * text and a minimum size fitted to that text. Line edits limit both characters and bytes. Buttons
 * are fixed at 90 by 30, and buttonRow centres OK and Cancel between two stretches.
 */
#include "AccountDialogForm.h"

#include "UserAccountTexts.h"
#include "devconfig/frame/CByteLengthValidator.h"
#include "shell/FitToText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace AccountForm {

QLabel* label(const char* context, const char* text, const char* objectName, QWidget* parent)
{
    auto* l = new QLabel(QCoreApplication::translate(context, text), parent);
    l->setObjectName(QString::fromLatin1(objectName));
    setMinimumSizeForText(l, QSize(75, 25));
    return l;
}

QLineEdit* textEdit(const char* objectName, int maxChars, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    // setMaxLength counts characters while the validator counts bytes against
    // UserAccount::kTextBytes, so both limits apply and whichever is reached first stops the
    // input.
    e->setMaxLength(maxChars);
    e->setValidator(new CByteLengthValidator(UserAccount::kTextBytes, e));
    e->setMinimumSize(120, 25);
    return e;
}

QLineEdit* passwordEdit(const char* objectName, QWidget* parent)
{
    // Passwords get a 16-character cap on top of the same byte limit as other texts.
    QLineEdit* e = textEdit(objectName, 16, parent);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QCheckBox* checkBox(const char* context, const char* text, const char* objectName, QWidget* parent)
{
    auto* b = new QCheckBox(QCoreApplication::translate(context, text), parent);
    b->setObjectName(QString::fromLatin1(objectName));
    setMinimumSizeForText(b, QSize(75, 25));
    return b;
}

QToolButton* button(const char* context, const char* text, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("CommonToolButton"));
    b->setText(QCoreApplication::translate(context, text));
    b->setFixedSize(90, 30);
    return b;
}

QHBoxLayout* buttonRow(const char* context, const char* okText, QWidget* parent, QToolButton** ok,
                       QToolButton** cancel)
{
    // The row has no parent here and is owned once the caller adds it to its own layout. Cancel is
    // always translated in the "AccountForm" context, whatever context the caller passes for OK.
    auto* row = new QHBoxLayout;
    *ok = button(context, okText, parent);
    *cancel = button("AccountForm", QT_TRANSLATE_NOOP("AccountForm", "Cancel"), parent);
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    row->addStretch(1);
    return row;
}

} // namespace AccountForm
