// The progress-bar cell: bar size, colour and text by the per-mille value.

#include "devices/CItemProcessbarDelegate.h"
#include "devices/ItemRole.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {

TEST(ItemProcessbarDelegate, TextAndBarByValue)
{
    // The cell is 105×25 at (10,20); every bar is expected to start 2 px inside it (12,22) and to
    // be 20 px high. Its width is the per-mille value over ten, not capped: 450 gives 45 and 1500
    // gives 150. The text's percentage is capped at 100 and appears only above 10 (11 gives 1%).
    // -1000 means failed: a full 100 px bar with the bare text.
    const QRect cell(10, 20, 105, 25);
    const struct { int value; const char* text; int barWidth; } cases[] = {
        {0, "Upgrading", 0},
        {10, "Upgrading", 1},       // one hundredth, no percentage yet
        {11, "Upgrading (1%)", 1},
        {450, "Upgrading (45%)", 45},
        {999, "Upgrading (99%)", 99},
        {1000, "Upgrading (100%)", 100},
        {1500, "Upgrading (100%)", 150},
        {-1000, "Upgrading", 100},  // failed: full bar, text alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CItemProcessbarDelegate::cellText("Upgrading", c.value), c.text);
        const QRect bar = CItemProcessbarDelegate::barRect(cell, c.value);
        EXPECT_EQ(bar.topLeft(), QPoint(12, 22));
        EXPECT_EQ(bar.width(), c.barWidth);
        EXPECT_EQ(bar.height(), 20);
    }
}

// Row 0 (450) must paint green at the left and leave x=150 white, past 45 % of the 205 px width.
// The failed row must be red at both ends. sizeHint is expected to equal the option's rect.
TEST(ItemProcessbarDelegate, PaintsGreenProgressAndARedFailure)
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), 450, RoleProgress);
    model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole);
    model.setData(model.index(1, 0), CItemProcessbarDelegate::kFailed, RoleProgress);
    CItemProcessbarDelegate delegate;
    for (int r = 0; r < 2; ++r) {
        // Each row gets a fresh white image, so one row's paint cannot show in the next row's
        // checks.
        QImage image(205, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        EXPECT_EQ(delegate.sizeHint(option, model.index(r, 0)), image.size());
        {
            // The painter is destroyed at the end of this block, ending its painting before the
            // pixels are read.
            QPainter p(&image);
            delegate.paint(&p, option, model.index(r, 0));
        }
        if (r == 0) {
            EXPECT_EQ(image.pixelColor(5, 4), QColor(Qt::green));
            EXPECT_EQ(image.pixelColor(150, 4), QColor(Qt::white)) << "beyond 45 %";
        } else {
            EXPECT_EQ(image.pixelColor(5, 4), QColor(Qt::red));
            EXPECT_EQ(image.pixelColor(195, 4), QColor(Qt::red));
        }
    }
}

} // namespace
