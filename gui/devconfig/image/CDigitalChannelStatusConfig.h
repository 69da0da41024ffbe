#pragma once
// The digital channel status page (type 66, read only): name, highest and
// current resolution and connection state of each digital channel, up to
// the first record without a name. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class QStandardItemModel;
class QTableView;

class CDigitalChannelStatusConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CDigitalChannelStatusConfig(QWidget* parent = nullptr);

    QStandardItemModel* model() const { return m_model; }

protected:
    void fillConfig() override;

private:
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
};
