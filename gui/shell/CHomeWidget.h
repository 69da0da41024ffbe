#pragma once
// The start page of every main window (function 0, the "Home" tab): the
// program's functions as large buttons in the panels "General Functions",
// "Config Manager" and "Extensions". A pick is passed on as a function id;
// "Monitor" (1) becomes the first free live-view page (2 to 5, or 5 when all
// are in use). Tabs dropped here tear off into a new window (CDropWidget).
// GUI thread only.

#include "CDropWidget.h"

#include <QIcon>

class CButtonPanel;

class CHomeWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CHomeWidget(QWidget* parent = nullptr);

    // Adds a 100 x 100 button to panel 0, 1 or 2; -1 (nothing added) for
    // another panel number.
    int addFunction(int panel, const QString& text, const QString& tip, QIcon icon, int id);
    CButtonPanel* panel(int panel) const;

signals:
    void selectedFuction(int id);

public slots:
    void onFuctionSelected(int id);

private:
    CButtonPanel* m_configPanel = nullptr;
    CButtonPanel* m_generalPanel = nullptr;
    CButtonPanel* m_extensionPanel = nullptr;
};
