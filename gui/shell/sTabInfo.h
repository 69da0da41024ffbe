#pragma once
// One function tab of a main window: function id, tab text, icon, whether it
// can be closed and dragged out, and its page. Passed by value between a main
// window and its title tab bar; the page is never owned by the description
// (the function-window manager owns the pages).

#include <QIcon>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

struct sTabInfo {
    int id = 0;
    QString name;
    QIcon icon;
    bool closable = false;
    // Null while the page does not exist (or after it was destroyed).
    QPointer<QWidget> page;
};

Q_DECLARE_METATYPE(sTabInfo)
