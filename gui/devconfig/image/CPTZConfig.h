#pragma once
// The PTZ protocol page (type 40): protocol, address, baud rate, data bits,
// stop bits and parity of the target channel's PTZ line. The plain fields
// are a table; the protocol list and the baud rate are written out. A
// channel outside the block's 64 records fills and saves nothing.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QComboBox;
class QLineEdit;

class CPTZConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CPTZConfig(QWidget* parent = nullptr);

    static constexpr int kMaxProtocols = 320;

signals:
    void returnToMainPanel();

public slots:
    void onOK();
    void onApply();
    void onAddressChanged(const QString& text);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int record() const; // offset of the channel's record, -1 outside the block
    QList<CFieldBinding> m_rows;
    QComboBox* m_protocol = nullptr;
    QLineEdit* m_address = nullptr;
    QComboBox* m_baud = nullptr;
};
