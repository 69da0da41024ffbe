#pragma once
// Caption of one drawer in a CDrawerBox: a press with the left button emits
// pressed(this) and leaves opening and closing to the box.

#include "CMyToolButton.h"

class CDrawerBoxItem : public CMyToolButton {
    Q_OBJECT

public:
    CDrawerBoxItem(const QString& caption, QWidget* content);
    explicit CDrawerBoxItem(QWidget* parent = nullptr);

    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_alignment; }

signals:
    void pressed(CDrawerBoxItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
