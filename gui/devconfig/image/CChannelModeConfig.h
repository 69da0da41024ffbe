#pragma once
// The channel mode page (type 67): the recorder's modes, each a mix of
// analog and network channels by resolution, as a table with a check box
// in the first column; the save stores the checked row as the current mode.
// "Virtual Channels" and "Network Channels" stand over their sections of the table.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QPair>
#include <QStringList>

class QLabel;
class QModelIndex;
class QStandardItemModel;
class QTableView;

class CChannelModeConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CChannelModeConfig(QWidget* parent = nullptr);
    ~CChannelModeConfig() override;

    QStringList captions() const { return m_captions; }
    // The first and last column of the analog and of the network section
    // ((-1, -1) without one).
    QPair<int, int> analogColumns() const { return m_analogColumns; }
    QPair<int, int> netColumns() const { return m_netColumns; }
    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }

public slots:
    void onClickedDevicesTable(const QModelIndex& index);

protected:
    void fillConfig() override;
    bool gatherConfig() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void placeSectionCaptions();

private:
    void showPlayback(int mode);

    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QStringList m_captions;
    QPair<int, int> m_analogColumns{-1, -1};
    QPair<int, int> m_netColumns{-1, -1};
    QWidget* m_heads = nullptr;
    QLabel* m_virtual = nullptr;
    QWidget* m_space = nullptr;
    QLabel* m_net = nullptr;
    QLabel* m_playback = nullptr;
    QLabel* m_playbackNum = nullptr;
    QLabel* m_default = nullptr;
    QLabel* m_defaultNum = nullptr;
};
