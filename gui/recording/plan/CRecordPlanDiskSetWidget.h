#pragma once
// "Disk Set": the volumes the client can record to, with their sizes, the
// ticked record disks and four record values, all kept in the RecordPlan
// section of the user's "config.ini". Volumes are read again on every show.

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CRecordPlanDiskSetWidget : public QWidget {
    Q_OBJECT

public:
    struct DiskSpaceInfo {
        bool system = false;
        QString rootPath;
        quint32 total = 0; // whole GiB
        quint32 used = 0;
        quint32 free = 0;
    };

    explicit CRecordPlanDiskSetWidget(QWidget* parent = nullptr);
    ~CRecordPlanDiskSetWidget() override;

    QStandardItemModel* model() const { return m_model; }
    const QList<DiskSpaceInfo>& disks() const { return m_disks; }

public slots:
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scanDisks();
    void clearDiskTable();
    void fillDiskTable();
    bool isDiskSelected(const QString& path) const;
    QStringList selectedDisks() const;

    QList<DiskSpaceInfo> m_disks;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_leftOutNote = nullptr;
    QLineEdit* m_reserve = nullptr;
    QLineEdit* m_packet = nullptr;
    QCheckBox* m_overwrite = nullptr;
    QLineEdit* m_alarmTime = nullptr;
    QToolButton* m_ok = nullptr;
};
