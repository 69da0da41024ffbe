#pragma once
// The "Local" tab of the playback page: searches the index of the
// recordings this client wrote, one query per channel the device tree
// announces; the core answers each before the query returns. The channels
// of devices since removed, whose recordings the index still holds, are
// offered in a list of their own below the tree.
#include <QDateTime>
#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QDateTimeEdit;
class QToolButton;
class QTreeWidget;

class CPlaybackSearchLocal : public QWidget {
    Q_OBJECT
public:
    explicit CPlaybackSearchLocal(QWidget* parent = nullptr);

    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    QComboBox* typeCombo() const { return m_type; }
    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }
    QToolButton* searchButton() const { return m_search; }
    // The removed devices with their recorded channels (hidden when none).
    QTreeWidget* removedDevices() const { return m_removed; }
    // Reads the removed devices' channels from the index again (kept ticks stay).
    void refreshRemovedDevices();

signals:
    void getSelectedChannels();
    void preSearchRecord();
    void noticeHasSelectedChannels(bool has);
    void queryRecord(long device, int channel, QDateTime begin, QDateTime end, int type);

public slots:
    void onSearch();
    void onGetedSearchedChannel(long lDevID, int nChannel);
    void onChangeRecordPannelType(int type);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The ticked channels of removed devices: (device id, channel).
    QList<QPair<long, int>> checkedRemovedChannels() const;

    CDeviceTreeWidget* m_tree = nullptr;
    QTreeWidget* m_removed = nullptr;
    QComboBox* m_type = nullptr;
    QDateTimeEdit* m_begin = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QToolButton* m_search = nullptr;
    int m_viewType = 0;
};
