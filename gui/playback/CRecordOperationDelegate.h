#pragma once
// The "Operation" column of the record file list: paints a row's small
// buttons and turns a click on one into buttonClicked(row, button), so that
// thousands of rows need no widget each. The buttons follow the row's
// remote flag: a local file has "Go to File" (none for a motion record), a
// device file "Download" and "Download by Time".
#include <QStyledItemDelegate>
#include <QVector>

class CRecordOperationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Button { GoToFile, Download, TimeDownload };
    struct Face {
        Button button;
        QString icon; // below the skin folder
        QString tip;
    };
    static constexpr int kSize = 18;

    explicit CRecordOperationDelegate(QObject* parent = nullptr);

    // The buttons of the row of index (any column), left to right.
    static QVector<Face> faces(const QModelIndex& index);
    // The rectangle of button i in a cell.
    static QRect buttonRect(const QRect& cell, int i);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void buttonClicked(int row, int button);

private:
    static int hit(const QRect& cell, const QModelIndex& index, const QPoint& pos);
};
