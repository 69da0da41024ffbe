#pragma once
// The "Device" tab of the playback page: checked channels of the device
// tree, a record type and a time range; "Search" checks the inputs and asks
// for the recordings one channel at a time (queryRecord). The answers go to
// the result views, never to this panel.
#include <QDateTime>
#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QToolButton;

class CPlaybackSearchDevice : public QWidget {
    Q_OBJECT
public:
    // More channels than this are refused in one search.
    static constexpr int kMaxChannels = 32;

    explicit CPlaybackSearchDevice(QWidget* parent = nullptr);

    // Fills a record-type combo (shared with the local panel): five types,
    // each with an icon in the skin's colour of its spans.
    static void fillTypeCombo(QComboBox* combo);
    // The other pieces both search panels share: a fixed-width label, an
    // edit of today at a time, the "Search" button, and the range check
    // (tips; in the time view the end date follows the begin date).
    static QLabel* fixedLabel(const QString& text, QWidget* parent);
    static QDateTimeEdit* dayEdit(const QTime& time, QWidget* parent);
    static QToolButton* makeSearchButton(QWidget* parent);
    static bool checkRange(QDateTimeEdit* begin, QDateTimeEdit* end, int viewType);

    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    QComboBox* typeCombo() const { return m_type; }
    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }
    QToolButton* searchButton() const { return m_search; }
    int searchNumber() const { return m_searchNumber; }

signals:
    void isDownloading(bool& downloading);
    void preSearchRecord();
    void noticeHasSelectedChannels(bool has);
    void recordTypeSearch(int type);
    void queryRecord(long device, int channel, QDateTime begin, QDateTime end, int type, int searchNumber);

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
    int m_searchNumber = -1;
    int m_viewType = 0;
};
