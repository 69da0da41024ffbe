#pragma once
// The "Client" tab of the log page: the operation records that this program
// wrote into its own log database, filtered by a time range and an operation
// kind, 128 to a page. The tab only reads, through CSqlLogManager, whose
// queries answer synchronously on the GUI thread.

#include <TamberClient.h>

#include <QString>
#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CLogInfoClient : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageSize = 128;

    explicit CLogInfoClient(QWidget* parent = nullptr);
    ~CLogInfoClient() override;

    // The text of an operation kind (empty for a code without one).
    static QString operateText(int subType);
    // A remark as the log keeps it, shown in the present language: the
    // program's own remarks are kept in English and translated here; any
    // other text is shown as it is.
    static QString remarkText(const QString& stored);

    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }
    QComboBox* typeCombo() const { return m_typeCombo; }
    QComboBox* subTypeCombo() const { return m_subTypeCombo; }
    QToolButton* searchButton() const { return m_search; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QStandardItemModel* model() const { return m_model; }

public slots:
    void onChangeTypeItem(int index);
    void onQueryLogInfoResult(Tamber_LogInfo log);
    void onSearchLogInfo();
    void onClearLogInfo();
    void onSearchPreviousLogInfo();
    void onSearchNextLogInfo();
    void ongetQueryLogInfoNumResult(int page, int count, int firstId, int lastId);

private:
    void query(int direction);

    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QDateTimeEdit* m_begin = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_subTypeCombo = nullptr;
    QToolButton* m_search = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
};
