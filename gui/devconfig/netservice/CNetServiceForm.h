#pragma once
// The network service pages' form on the network tabs' page base: the
// object name and window title of the page's class, texts translated in its
// context, the widgets of the forms (labels, line edits, password, port and
// address fields, check boxes, combo boxes) and a binding table collected
// row by row. The Enable box's fields follow it after every fill, or only
// when the box changes, as each page's service asks. Pages write code only
// for what the table cannot say (fillMore, gatherMore).

#include "devconfig/network/CNetServicePage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CNetServiceForm : public CNetServicePage {
    Q_OBJECT

public:
    enum class SwitchFill { OnChangeOnly, AfterFill };

    // The page's block bindings, in the order they are filled.
    const QList<CFieldBinding>& bindings() const { return rows(); }

protected:
    CNetServiceForm(const char* className, int type, const char* debugLine, QWidget* parent);

    QGridLayout* grid() const { return formGrid(); }
    QString text(const char* source) const;

    QLabel* makeLabel(const char* name, const char* text);
    QLineEdit* makeLineEdit(const char* name, int maxWidth = 150);
    // A line edit whose text is a password (masked echo).
    QLineEdit* makePassword(const char* name, int maxWidth = 150);
    // A line edit for a port: integer validator 1 to 65535.
    QLineEdit* makePort(const char* name, int maxWidth = 150);
    // An IPv4 address field (the frame's).
    QLineEdit* makeAddress(const char* name, int maxWidth = 150);
    QCheckBox* makeCheckBox(const char* name, const char* text);
    QComboBox* makeComboBox(const char* name, const QStringList& items = {}, int maxWidth = 150);
    // A label and a field side by side in a row of the grid.
    void addRow(int row, QLabel* label, QWidget* field, int column = 0);

    // A binding row; label is hidden and shown with the field.
    CFieldBinding& bind(int offset, CFieldBinding::Kind kind, int width, QWidget* widget, QWidget* label = nullptr);
    // Ends the constructor's work: the table, the Enable box (may be null)
    // and the fields it switches.
    void finish(QCheckBox* enable = nullptr, QList<QWidget*> switched = {},
                SwitchFill fill = SwitchFill::AfterFill);

    void fillConfig() override;
    bool gatherConfig() override;
    virtual void fillMore() {}
    virtual bool gatherMore() { return true; }

private:
    QByteArray m_context;
    QList<CFieldBinding> m_pending;
};
