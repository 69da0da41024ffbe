#pragma once
// The "Device" tab of the log page: asks one logged-in device for the entries
// of its own log in a time range (optionally one category) and lists them a
// page (at most 128) at a time. The query returns at once; the records and
// the paging state come later through the bridge's signals. Only answers of
// the device last asked are taken: records and paging states of any other
// device are ignored.
//
// translateLogInfo turns a record's category, code and detail into the
// "Type" and "Remark" texts.

#include <TamberClient.h>

#include <QDateTime>
#include <QString>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CLogInfoDevice : public QWidget {
    Q_OBJECT

public:
    explicit CLogInfoDevice(QWidget* parent = nullptr);
    ~CLogInfoDevice() override;

    // Removes every row of the table.
    void clearLogInfo();
    // Sets the type, event, remark and user texts of one record: its
    // category, code, detail and object (the user of an account's entry, the
    // configuration a save names, what another entry is about).
    void translateLogInfo(int subLogType, int status, const QString& info, const QString& object = QString());
    // A key word of a device's entry (a result, a search, an access, a disk's
    // kind) in words of the present language; any other text as it is.
    static QString shownWord(const QString& text);

    QString typeText() const { return m_typeText; }
    QString eventText() const { return m_eventText; }
    QString remarkText() const { return m_remarkText; }
    // The user column: the account an account's entry names, else empty
    // (other entries name no user; what they are about is in the remark).
    QString userText() const { return m_userText; }

    QComboBox* deviceCombo() const { return m_deviceCombo; }
    QComboBox* typeCombo() const { return m_typeCombo; }
    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }
    QToolButton* searchButton() const { return m_search; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QStandardItemModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

public slots:
    void onSearchDeviceLogInfo();
    void onDeviceLogInfoSearch(Tamber_LogInfo log, int count);
    void onSetBtnState(long device, int previous, int next);
    void onCurrenIndexDeviceName(int index);
    void onCurrenIndexType(int index);
    void onDateTimeChangedEnd(const QDateTime& end);
    void onDateTimeChangedBegin(const QDateTime& begin);
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();

private:
    void applyCriteriaRule(const QDateTime& begin, const QDateTime& end, int type, int device);
    void setButtons(bool previous, bool next);
    // Sends a query for the device named in the combo; mode 0 first page,
    // 1 previous, 2 next.
    void sendQuery(int mode);
    static int deviceIdNamed(const QString& name);

    QDateTimeEdit* m_begin = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_deviceCombo = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    int m_rememberedType = 0;
    int m_rememberedDevice = 0;
    QDateTime m_rememberedBegin;
    QDateTime m_rememberedEnd;
    bool m_rememberedPrevious = false;
    bool m_rememberedNext = false;
    QString m_typeText;
    QString m_eventText;
    QString m_remarkText;
    QString m_userText;
    QStandardItemModel* m_model = nullptr;
    QToolButton* m_search = nullptr;
    QTableView* m_table = nullptr;
    // The device whose answers are taken (0: none asked yet).
    int m_queriedDevice = 0;
};
