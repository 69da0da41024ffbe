#pragma once
// Base of the network service pages: a configuration page whose form is one
// grid and whose fields are mostly a table of block bindings, with an Enable
// box that switches a set of fields on and off. A page builds its widgets
// with the helpers below (object names as given, texts translated in the
// page's context), lists its bindings with bind(), names its switch, and
// writes code only for what the table cannot say (fillMore, gatherMore).

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class CNetServicePage : public CConfigPageBase {
    Q_OBJECT

public:
    // When the switch's fields follow it: only when the box changes, or also
    // after every fill.
    enum class SwitchFill { OnChangeOnly, AfterFill };

    // The page's block bindings, in the order they are filled.
    const QList<CFieldBinding>& bindings() const { return m_rows; }

public slots:
    // Enables the switch's fields when the box is checked (state 2) and
    // disables them otherwise.
    void onStateChanged(int state);

protected:
    CNetServicePage(const char* className, int type, QWidget* parent);

    QGridLayout* grid() const { return m_grid; }
    QString text(const char* source) const;

    QLabel* makeLabel(const char* name, const char* text);
    QLineEdit* makeLineEdit(const char* name, int maxWidth = 150);
    // A line edit whose text is a password (masked echo).
    QLineEdit* makePassword(const char* name, int maxWidth = 150);
    // A line edit for a port: integer validator 1 to 65535.
    QLineEdit* makePort(const char* name, int maxWidth = 150);
    // A masked IPv4 address entry.
    QLineEdit* makeAddress(const char* name, int maxWidth = 150);
    QCheckBox* makeCheckBox(const char* name, const char* text);
    QComboBox* makeComboBox(const char* name, const QStringList& items = {}, int maxWidth = 150);
    // A label and a field side by side in a row of the grid.
    void addRow(int row, QLabel* label, QWidget* field, int column = 0);

    // A binding row; label is hidden and shown with the field.
    CFieldBinding& bind(int offset, CFieldBinding::Kind kind, int width, QWidget* widget, QWidget* label = nullptr);
    // The Enable box and the fields it switches.
    void setSwitch(QCheckBox* box, QList<QWidget*> fields, SwitchFill fill);
    // Ends the constructor's work on the table (validators of the texts).
    void finishBindings();

    void fillConfig() override;
    bool gatherConfig() override;
    virtual void fillMore() {}
    virtual bool gatherMore() { return true; }

private:
    QByteArray m_context;
    QGridLayout* m_grid = nullptr;
    QList<CFieldBinding> m_rows;
    QCheckBox* m_switch = nullptr;
    QList<QWidget*> m_switched;
    SwitchFill m_switchFill = SwitchFill::OnChangeOnly;
};
