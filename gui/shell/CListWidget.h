#pragma once
// A single-level list on a two-column tree widget: column 0 holds the text,
// column 1 is a 16-pixel close cell. The list keeps its own current entry and
// reports activation (press, Return, Enter), closing (close cell, Delete,
// Backspace) and changes of the current entry.

#include <QPersistentModelIndex>
#include <QTreeWidget>

class CListDelegate;

class CListWidget : public QTreeWidget {
    Q_OBJECT

public:
    // Role of an entry's data value; a non-zero number under kNoCurrentRole
    // marks an entry that a click cannot make current.
    static constexpr int kDataRole = Qt::UserRole + 1;
    static constexpr int kNoCurrentRole = Qt::UserRole + 50;

    explicit CListWidget(QWidget* parent = nullptr);

    QTreeWidgetItem* addItem(const QString& text, const QVariant& data);
    void removeIndex(const QModelIndex& index);
    QModelIndex current() const { return m_current; }
    CListDelegate* delegate() const { return m_delegate; }

    virtual void activateIndex(const QModelIndex& index);
    virtual void closeIndex(const QModelIndex& index);

signals:
    void activted(QModelIndex index);
    void closed(QModelIndex index);
    void itemCreate();
    void currentRowChanged(QModelIndex current, QModelIndex previous);
    void currentRowChanged(int current, int previous);

public slots:
    void setCurrentItemText(QString text);
    void setCurrentRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void handleClicked(const QModelIndex& index);
    void handlePressed(const QModelIndex& index);
    void handleDoubleClicked(const QModelIndex& index);

private:
    CListDelegate* m_delegate = nullptr;
    QPersistentModelIndex m_current;
};
