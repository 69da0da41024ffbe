#pragma once
// The snapshot encode page (type 39, the encoding block): resolution,
// quality and interval of the device's snapshots, three fields of the first
// channel record. The encode container keeps it hidden. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QComboBox;

class CEncodeSnapShotConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CEncodeSnapShotConfig(QWidget* parent = nullptr);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QComboBox* m_resolution = nullptr;
    QComboBox* m_quality = nullptr;
    QComboBox* m_interval = nullptr;
    QList<CFieldBinding> m_rows;
};
