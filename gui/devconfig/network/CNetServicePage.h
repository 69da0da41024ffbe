#pragma once
// The base of the network service tabs that are one block with an "Enable"
// switch: a table of field bindings, the switch and the widgets that follow
// it. A fill writes the page's debug line (no values), fills the table and
// lets the widgets follow the switch; a save gathers the table. Pages add
// their checks and extra fields by overriding the hooks. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QGridLayout;

class CNetServicePage : public CConfigPageBase {
    Q_OBJECT

public:
    // type: the page's configuration type; debugLine: the line a fill writes.
    CNetServicePage(int type, const char* debugLine, QWidget* parent = nullptr);

public slots:
    // The widgets that follow the switch are enabled while it is on.
    virtual void onCheckEnabledChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

    // The page's form grid (margins of the network tabs).
    QGridLayout* formGrid() const { return m_grid; }
    // The table, the switch (a row of the table too) and its followers.
    void setFields(QList<CFieldBinding> rows, QCheckBox* enable, QList<QWidget*> switched);
    const QList<CFieldBinding>& rows() const { return m_rows; }
    QCheckBox* enableBox() const { return m_enable; }

private:
    const char* m_debugLine;
    QGridLayout* m_grid = nullptr;
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    QList<QWidget*> m_switched;
};
