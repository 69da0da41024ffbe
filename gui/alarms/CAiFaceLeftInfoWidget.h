#pragma once
// The faces of the latest batch, each shown as the ready-made picture of its
// attributes with its age. The list grows to the largest batch seen; rows
// beyond the batch are hidden, not removed.

#include <QByteArray>
#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

class CAiFaceLeftInfoWidget : public QWidget {
    Q_OBJECT
public:
    explicit CAiFaceLeftInfoWidget(QWidget* parent = nullptr);
    ~CAiFaceLeftInfoWidget() override;

    // The attribute picture of a face: application folder + "/face/" +
    // "<male><glasses><smiling><hat>.png", each digit 1 when above 0.
    static QString attributePicture(int male, int glasses, int smiling, int hat);

    QListWidget* list() const { return m_list; }
    void showItemWidget(int index);
    void hideItemWidget(int index);

public slots:
    // faces: the batch's records (copies); the frame is not read here.
    void SetAllAiFaceInfo(int count, QByteArray faces, QByteArray frame, int width, int height);

private:
    QListWidget* m_list = nullptr;
    QList<QListWidgetItem*> m_poolItems;
    QList<QWidget*> m_poolWidgets;
};
