#pragma once
// A tree view that always shows its model through its own filtering proxy.
// Every index it gives out belongs to the proxy. A pattern is a regular
// expression matched case-insensitively anywhere in a row's column-0 text, in
// which "." matches only a dot. Left and right presses on the current item
// are reported; a release in the 26-pixel zone at an item's left edge flips
// a checkable item.

#include <QTreeView>

class CMyFilterProxyModel;

class CMyFilterTreeView : public QTreeView {
    Q_OBJECT

public:
    static constexpr int kCheckZoneWidth = 25;

    explicit CMyFilterTreeView(QWidget* parent = nullptr);
    ~CMyFilterTreeView() override;

    using QTreeView::expand;
    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;
    void setHideAll(bool hide);
    CMyFilterProxyModel* proxy() const { return m_proxy; }

signals:
    void leftClicked(QModelIndex index);
    void rightClicked(QModelIndex index);
    void checkChanged(QModelIndex index);

public slots:
    void expand();
    void patternChanged(QString pattern);
    void searchActived(QString pattern);

protected slots:
    void onexpand_collapse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CMyFilterProxyModel* m_proxy = nullptr;
};
