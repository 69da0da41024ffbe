#pragma once
// Arranges its items left to right in rows, starting a new row when the next
// item would pass the right edge; its height depends on its width. Items get
// exactly their size hints.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout {
public:
    FlowLayout(QWidget* parent, int margin = -1, int horizontalGap = -1, int verticalGap = -1);
    explicit FlowLayout(int margin = -1, int horizontalGap = -1, int verticalGap = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    int arrangeRows(const QRect& rect, bool testOnly) const;
    int inheritedSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalGap;
    int m_verticalGap;
};
