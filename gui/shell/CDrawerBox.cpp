/*
 * Keeps captions and their content widgets in one top-aligned vertical layout, each content placed
 * right below its caption and hidden at first. Every caption's pressed signal leads to
 * setCurrentItem, which in normal mode closes the open drawer and opens the pressed one, emitting
 * changing before and changed after with both the item and its index. In toggle mode it only flips
 * the pressed drawer and emits nothing. m_items holds the order that indexes count in, and
 * m_contents maps a caption to its content.
 */
#include "CDrawerBox.h"

#include "CDrawerBoxItem.h"

#include <QVBoxLayout>

CDrawerBox::CDrawerBox(QWidget* parent) : QFrame(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

QSize CDrawerBox::sizeHint() const
{
    return QSize(200, 200);
}

CDrawerBoxItem* CDrawerBox::addItem(const QString& caption, QWidget* content)
{
    auto* item = new CDrawerBoxItem(caption, content);
    addItem(item);
    return item;
}

void CDrawerBox::addItem(CDrawerBoxItem* item)
{
    if (!item)
        return;
    QWidget* content = item->linkedWidget();
    item->setTextAlignment(m_itemAlignment);
    item->setLinkedWidget(content);
    m_layout->addWidget(item);
    m_items.append(item);
    if (content) {
        // Captions without content get no entry, so m_contents.value gives null for them and
        // opening one shows nothing.
        m_contents.insert(item, content);
        m_layout->addWidget(content);
        // Expanding lets the open content take the height left below the captions.
        content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        content->hide();
    }
    // The cast picks the CDrawerBoxItem* overload of the overloaded setCurrentItem slot.
    connect(item, &CDrawerBoxItem::pressed, this,
            static_cast<void (CDrawerBox::*)(CDrawerBoxItem*)>(&CDrawerBox::setCurrentItem));
}

void CDrawerBox::removeItem(CDrawerBoxItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    m_layout->removeWidget(item);
    m_items.removeAll(item);
    // The content is only taken out of the layout here, not deleted.
    if (QWidget* content = m_contents.take(item))
        m_layout->removeWidget(content);
    if (m_current == item) {
        m_current = nullptr;
        m_currentContent = nullptr;
    }
    // The box deletes the caption itself; the caller must not use the pointer afterwards.
    delete item;
}

int CDrawerBox::currentIndex() const
{
    return m_current ? m_items.indexOf(m_current) : -1;
}

void CDrawerBox::setAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

void CDrawerBox::setSizeConstraint(QLayout::SizeConstraint constraint)
{
    m_layout->setSizeConstraint(constraint);
}

void CDrawerBox::setCurrentItem(int index)
{
    if (index >= 0 && index < m_items.size()) {
        setCurrentItem(m_items.at(index));
    } else if (index < 0 && !m_toggle && m_current) {
        m_current->setChecked(false);
    }
}

void CDrawerBox::setCurrentItem(CDrawerBoxItem* item)
{
    if (!item)
        return;
    if (m_toggle) {
        item->setChecked(!item->isChecked());
        if (QWidget* content = m_contents.value(item))
            content->setVisible(item->isChecked());
        return;
    }
    // Both changing signals carry the drawer still open (null and -1 when none), sent before
    // anything is closed.
    emit currentItemChanging(m_current);
    emit currentItemChanging(currentIndex());
    if (m_current)
        m_current->setChecked(false);
    if (m_currentContent)
        m_currentContent->hide();
    m_current = item;
    m_currentContent = m_contents.value(item);
    // Pressing the open caption again keeps it open: it is closed and reopened, and both signal
    // pairs still go out.
    item->setChecked(true);
    if (m_currentContent)
        m_currentContent->show();
    emit currentItemChanged(item);
    emit currentItemChanged(currentIndex());
}
