#pragma once
// The payload of a camera dragged onto a map: the data of format "id" holds
// the camera id "dev_ch" (UTF-8). It claims the formats "mydata" and "id"
// whether or not their data was set. A list drag also carries its item.

#include <QMimeData>
#include <QStringList>

class QListWidgetItem;

class MyMimeData : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kIdFormat = "id";

    MyMimeData();
    ~MyMimeData() override;

    bool hasFormat(const QString& mimeType) const override;
    void setListItem(QListWidgetItem* item) { m_listItem = item; }
    QListWidgetItem* listItem() const { return m_listItem; }

private:
    QListWidgetItem* m_listItem = nullptr;
    QStringList m_formats;
};
