#pragma once
// The "Local" tab of the playback page: searches the index of the
// recordings this client wrote, one query per channel the device tree
// announces; the core answers each before the query returns.
#include <QDateTime>
#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QDateTimeEdit;
class QToolButton;

class CPlaybackSearchLocal : public QWidget {
    Q_OBJECT
public:
    explicit CPlaybackSearchLocal(QWidget* parent = nullptr);

    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    QComboBox* typeCombo() const { return m_type; }
    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }
    QToolButton* searchButton() const { return m_search; }

signals:
    void getSelectedChannels();
    void preSearchRecord();
    void noticeHasSelectedChannels(bool has);
    void queryRecord(long device, int channel, QDateTime begin, QDateTime end, int type);

public slots:
    void onSearch();
    void onGetedSearchedChannel(long lDevID, int nChannel);
    void onChangeRecordPannelType(int type);

private:
    CDeviceTreeWidget* m_tree = nullptr;
    QComboBox* m_type = nullptr;
    QDateTimeEdit* m_begin = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QToolButton* m_search = nullptr;
    int m_viewType = 0;
};
