#pragma once
// Icons of the program's own images.

#include <QIcon>
#include <QString>

// The first existing of ":/Resources/images/win/" + name,
// ":/Resources/images/" + name and the loaded skin's "/icons/" + name;
// a null icon when none exists.
QIcon resourceIcon(const QString& name);
// An empty (fully transparent) 16 x 16 icon.
QIcon blankIcon();

class QFrame;
class QWidget;

// A frame showing a skin image (skin folder + file) at its own size, its
// transparent parts cut out: the logos of the title bars.
QFrame* skinLogoFrame(QWidget* parent, const QString& file);
