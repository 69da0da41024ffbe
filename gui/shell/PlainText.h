#pragma once
// Texts from devices, files and users shown as the plain text they are.
//
// Qt reads any text that looks like markup as rich text where a widget is
// left to decide (QLabel's AutoText, message boxes, tool tips): a device
// named "<img src=...>" would show a picture from the disk, "<a href=...>" a
// link. install() puts one guard on the application: every label whose
// format is left to Qt (AutoText) becomes PlainText when it is polished,
// before it is first shown. That covers the program's labels, the labels of
// message boxes and the tool tip label that every tool tip (widgets, table
// and tree cells, map items) is shown in. A label that shows markup on
// purpose says so with setTextFormat(Qt::RichText) and puts outside texts
// into it through escaped().
//
// GUI thread only.

#include <QString>

class QLabel;

namespace PlainText {

// Installs the guard on the application (once; later calls do nothing).
void install();
// True after install().
bool installed();

// Makes the label show its texts as plain text at once (also before the
// guard's polish) and sets the text.
void setLabel(QLabel* label, const QString& text);

// The text for a place that is rich text on purpose (a label with a link):
// markup characters escaped, so the text reads as itself.
QString escaped(const QString& text);

} // namespace PlainText
