#pragma once
// Small builders of the account dialogs' forms.

#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace AccountForm {

QLabel* label(const char* context, const char* text, const char* objectName, QWidget* parent);
// A line edit of at most maxChars characters and 31 bytes of device text.
QLineEdit* textEdit(const char* objectName, int maxChars, QWidget* parent);
QLineEdit* passwordEdit(const char* objectName, QWidget* parent);
QCheckBox* checkBox(const char* context, const char* text, const char* objectName, QWidget* parent);
// "OK"/"Cancel" style buttons (object name "CommonToolButton"), 90 x 30.
QToolButton* button(const char* context, const char* text, QWidget* parent);

// The row of the OK (or other) and Cancel buttons between two stretches.
QHBoxLayout* buttonRow(const char* context, const char* okText, QWidget* parent, QToolButton** ok,
                       QToolButton** cancel);

} // namespace AccountForm
