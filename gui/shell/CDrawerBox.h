#pragma once
// A vertical stack of drawers, one open at a time: each drawer is a caption
// (CDrawerBoxItem) with a content widget below it; pressing a caption opens
// its drawer and closes the one that was open. In toggle mode a press only
// flips the pressed drawer.

#include <QFrame>
#include <QHash>
#include <QLayout>
#include <QList>

class CDrawerBoxItem;
class QVBoxLayout;

class CDrawerBox : public QFrame {
    Q_OBJECT

public:
    explicit CDrawerBox(QWidget* parent = nullptr);

    CDrawerBoxItem* addItem(const QString& caption, QWidget* content);
    void addItem(CDrawerBoxItem* item);
    void removeItem(CDrawerBoxItem* item);
    int currentIndex() const;
    CDrawerBoxItem* currentItem() const { return m_current; }
    QList<CDrawerBoxItem*> items() const { return m_items; }
    void setToggleMode(bool on) { m_toggle = on; }
    void setAlignment(Qt::Alignment alignment);
    void setItemAlignment(Qt::Alignment alignment) { m_itemAlignment = alignment; }
    void setSizeConstraint(QLayout::SizeConstraint constraint);
    QSize sizeHint() const override;

signals:
    void currentItemChanging(CDrawerBoxItem* item);
    void currentItemChanging(int index);
    void currentItemChanged(CDrawerBoxItem* item);
    void currentItemChanged(int index);

public slots:
    virtual void setCurrentItem(int index);
    virtual void setCurrentItem(CDrawerBoxItem* item);

private:
    QVBoxLayout* m_layout = nullptr;
    QList<CDrawerBoxItem*> m_items;
    QHash<CDrawerBoxItem*, QWidget*> m_contents;
    CDrawerBoxItem* m_current = nullptr;
    QWidget* m_currentContent = nullptr;
    bool m_toggle = false;
    Qt::Alignment m_itemAlignment = Qt::AlignCenter;
};
