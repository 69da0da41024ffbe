#pragma once
// The channel mode page (type 67): the recorder's modes, each a mix of
// analog and network channels by resolution, as a table with a check box
// in the first column; the save stores the checked row as the current mode.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QStringList>

class QLabel;
class QModelIndex;
class QStandardItemModel;
class QTableView;

class CChannelModeConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CChannelModeConfig(QWidget* parent = nullptr);

    QStringList captions() const { return m_captions; }
    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }

public slots:
    void onClickedDevicesTable(const QModelIndex& index);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    void showPlayback(int mode);

    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QStringList m_captions;
    QLabel* m_virtual = nullptr;
    QWidget* m_space = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_playback = nullptr;
    QLabel* m_playbackNum = nullptr;
    QLabel* m_default = nullptr;
    QLabel* m_defaultNum = nullptr;
};
