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
