#pragma once
// The IP filter page (type 11): Enable and the black and white lists of up
// to 64 IPv4 addresses each. The combo chooses the list that the table shows
// and that Add and Delete change; additions and deletions change a working
// copy of the block, which a save sends. An address of this computer (from
// its network interfaces), an address already in either list, and a 65th
// address are refused with a tip. Not placed by any window.

#include "devconfig/frame/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CNetIPFiliter : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetIPFiliter(QWidget* parent = nullptr);

    static constexpr int kListSize = 64;
    static constexpr int kBlackList = 4;
    static constexpr int kWhiteList = 260;

    // The address of a dotted text of four numbers 0 to 255 (leading zeros
    // allowed, blanks of the input mask ignored), host order; 0 for any
    // other text.
    static quint32 parseAddress(const QString& text);
    // True when the address is one of this computer's interface addresses.
    static bool isHostAddress(quint32 address);

public slots:
    void onCurrentChangedIndexRestrictType(int index);
    void onAddIPAddress();
    void onDeleteIPAddress();
    void onstateChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int chosenList() const;
    void showList(int listOffset);
    void appendRow(quint32 address);
    void storeList(int listOffset);

    QByteArray m_work;
    QCheckBox* m_enable = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_address = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
};
