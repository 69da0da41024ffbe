#pragma once
// The digital channel page (type 59, DIGIT_CHANNEL_CONFIG_INFO): for each
// digital channel of a recorder whether it is enabled, single link (one
// chosen remote device) or multi link (a tour through several, each for the
// tour time), decode level, time synchronisation, and its list of up to 32
// remote device records, edited in the remote channel dialog that the page
// owns. The page relays the answers of the dialog's own requests (types 60,
// 61 and 62) from the channel container to the dialog.
//
// At most 64 channels are read. Each table row keeps the slot of the record
// it shows (a list may have gaps), so clicks, edits, deletes and tour marks
// act on that slot. "Add" puts a record into the first free slot and refuses
// a 33rd; a delete packs the list and renumbers the chosen record (none when
// its record goes). Lists that show no valid value leave their field as
// read. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <bitset>

class CRemoteChannelDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CDigitalChannelConfig : public CConfigPageBase {
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 64;
    static constexpr int kSlots = 32;
    static constexpr int kSlotRole = Qt::UserRole; // "No." cell: the row's slot
    static constexpr int kFilledCheckRole = Qt::UserRole + 1; // "No." cell: its check as filled

    explicit CDigitalChannelConfig(QWidget* parent = nullptr);

    CRemoteChannelDlg* dialog() const { return m_dialog; }
    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    bool isFilled() const { return m_filled; }
    // The container's OK and Cancel: fills and channel switches wait for the next answer.
    void clearFilled() { m_filled = false; }

signals:
    void updateDigRemoteChannelConfig(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult);
    void updateDigRemoteChannelSearchDevice(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult,
                                            int nSize);
    void updateDigitalChannelModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);

public slots:
    void onChangedChannel(int index);
    void onChangedMode(int index);
    void onBtnAdd();
    void onBtnDelete();
    void onSetBtnEnable(int state);
    void onDoubleClickedRow(const QModelIndex& index);
    void onClickedRow(const QModelIndex& index);
    void onTourTimeChanged(const QString& text);
    void onTourTimeEditingFinished();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    void fillChannel(int c);
    void storeChannel(int c);
    void storeTourState(int c, int mode);
    void balanceSyncControls(int which);
    void fillRows(int c);
    void applyChecks(int c, int mode);
    void storeRowChecks(int c);
    void setRowCells(int row, int slot, const QByteArray& record);
    int rowSlot(int row) const;
    // The channel of the current list item, "All" counting as channel 0.
    int listChannel() const;
    int channelAt(int c) const;
    int slotAt(int c, int slot) const;
    int usedSlots(int c);
    void lockTimeMode();

    CRemoteChannelDlg* m_dialog = nullptr;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_channel = nullptr;
    QCheckBox* m_enable = nullptr;
    QLabel* m_syncLabel = nullptr;
    QCheckBox* m_sync = nullptr;
    QComboBox* m_time = nullptr;
    QLabel* m_decodeLabel = nullptr;
    QComboBox* m_decode = nullptr;
    QComboBox* m_mode = nullptr;
    QLabel* m_tourLabel = nullptr;
    QLineEdit* m_tourTime = nullptr;
    QLabel* m_secLabel = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;

    bool m_filled = false;
    int m_channelCount = 0;
    int m_currentChannel = 0;
    int m_linkMode = 0;
    bool m_timeLock = false;
    bool m_syncLocked = false;
    bool m_timeModeUsed = false;
    long m_answerDevice = 0;
    int m_chosenRow = -1;
    // Per channel, the slots whose row was checked when the page last looked.
    std::array<std::bitset<kSlots>, kMaxChannels> m_marks;
};
