#pragma once
// The network keyboard page (type 28): Enable, the transfer protocol and the
// protocol chosen from the lists of names that the device sends with the
// block (at most 32 each), port and address. Not placed by any window.

#include "CNetServiceForm.h"

class QComboBox;

class CNetKeyBoardConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetKeyBoardConfig(QWidget* parent = nullptr);

    static constexpr int kMaxNames = 32;

protected:
    void fillConfig() override;

private:
    QComboBox* m_transfer = nullptr;
    QComboBox* m_protocol = nullptr;
};
