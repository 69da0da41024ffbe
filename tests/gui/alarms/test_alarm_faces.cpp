// The face capture widgets: the two face lists, the cut-outs and the pop-up.

#include "ModelTestUtil.h"

#include "alarms/CAIFaceTipWidget.h"
#include "alarms/CAiFaceLeftInfoWidget.h"
#include "alarms/CAiFaceRightInfoWidget.h"

#include <QLabel>
#include <QListWidget>

#include <vector>

namespace {

using AlarmFacesTest = ModelsTest;

std::vector<Tamber_AIFaceInfo_CV_Face> batch()
{
    std::vector<Tamber_AIFaceInfo_CV_Face> faces(CGlobalLogic::kAiFaceBatch);
    std::memset(faces.data(), 0, faces.size() * sizeof faces[0]);
    for (int i = 0; i < CGlobalLogic::kAiFaceBatch; ++i) {
        faces[size_t(i)].CV_Rect_left = 4 * i;
        faces[size_t(i)].CV_Rect_top = 2;
        faces[size_t(i)].CV_Rect_right = 4 * i + 10;
        faces[size_t(i)].CV_Rect_bottom = 12;
        faces[size_t(i)].CV_Attribute_age = 20 + i;
        faces[size_t(i)].CV_Attribute_male = i % 2;
    }
    return faces;
}

QByteArray records(const std::vector<Tamber_AIFaceInfo_CV_Face>& faces)
{
    return QByteArray(reinterpret_cast<const char*>(faces.data()), int(faces.size() * sizeof faces[0]));
}

int visibleRows(QListWidget* list)
{
    int n = 0;
    for (int r = 0; r < list->count(); ++r)
        n += list->item(r)->isHidden() ? 0 : 1;
    return n;
}

TEST_F(AlarmFacesTest, ListsFollowTheBatchesAndCutOutsStayInsideTheFrame)
{
    const auto faces = batch();
    CAiFaceLeftInfoWidget left;
    left.SetAllAiFaceInfo(5, records(faces), QByteArray(), 0, 0);
    EXPECT_EQ(visibleRows(left.list()), 5);
    left.SetAllAiFaceInfo(3, records(faces), QByteArray(), 0, 0);
    EXPECT_EQ(left.list()->count(), 5);
    EXPECT_EQ(visibleRows(left.list()), 3);
    EXPECT_EQ(left.list()->item(2)->text(), "22");
    left.SetAllAiFaceInfo(30, records(faces), QByteArray(), 0, 0);
    EXPECT_EQ(visibleRows(left.list()), 3);
    left.SetAllAiFaceInfo(6, records(faces), QByteArray(), 0, 0);
    EXPECT_EQ(left.list()->count(), 6);
    EXPECT_EQ(visibleRows(left.list()), 6);
    EXPECT_TRUE(CAiFaceLeftInfoWidget::attributePicture(1, 1, 0, 0).endsWith("/face/1100.png"));

    // Cut-outs: width rounded down to 4, red and blue swapped, clamped to
    // the frame; nothing outside it is read.
    const int w = 40;
    const int h = 20;
    std::vector<unsigned char> frame(size_t(w * h * 3));
    for (size_t i = 0; i < frame.size(); i += 3) {
        frame[i] = 10;      // blue
        frame[i + 1] = 20;  // green
        frame[i + 2] = 30;  // red
    }
    auto cases = batch();
    cases[0].CV_Rect_left = 0;
    cases[0].CV_Rect_right = 23;  // 23 wide: 20
    cases[1].CV_Rect_left = 30;
    cases[1].CV_Rect_right = 90;  // past the right edge: 10 inside, 8 cut
    cases[1].CV_Rect_bottom = 500;
    cases[2].CV_Rect_left = 100;  // wholly outside
    cases[2].CV_Rect_right = 200;
    cases[3].CV_Rect_left = 8;    // empty
    cases[3].CV_Rect_right = 8;
    cases[4].CV_Rect_left = -50;
    cases[4].CV_Rect_top = -50;
    cases[4].CV_Rect_right = 5;   // 5 x 12 inside: 4 x 12
    const struct { int index; QSize size; } cut[] = {
        {0, {20, 10}}, {1, {8, 18}}, {2, {}}, {3, {}}, {4, {4, 12}}};
    for (const auto& c : cut) {
        const QImage image = CAiFaceRightInfoWidget::saveFaceImage(c.index, cases.data(), frame.data(), w, h);
        if (c.size.isEmpty()) {
            EXPECT_TRUE(image.isNull()) << c.index;
            continue;
        }
        ASSERT_EQ(image.size(), c.size) << c.index;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(30, 20, 10)) << c.index;
    }

    // The detail list: a frame larger than the buffer is refused; a batch
    // through the worker reaches both lists; at a height of 330 three rows.
    CAiFaceRightInfoWidget right;
    right.resize(400, 330);
    std::vector<unsigned char> huge(size_t(5000) * 3000 * 3, 7);
    EXPECT_FALSE(right.setFaceData(4, faces.data(), huge.data(), 5000, 3000, 1));
    EXPECT_FALSE(right.setFaceData(4, faces.data(), frame.data(), 0, h, 1));
    left.list()->clear();
    ASSERT_TRUE(right.setFaceData(4, faces.data(), frame.data(), w, h, 1));
    ASSERT_TRUE(waitFor([&] { return right.list()->count() == 3 && left.list()->count() == 4; }));
    EXPECT_EQ(right.maxShowFaceInfoNum(), 3);
    EXPECT_EQ(right.list()->item(0)->text(), "Female, 22");
    EXPECT_EQ(right.list()->item(1)->text(), "Male, 21");
    EXPECT_FALSE(right.list()->item(0)->icon().isNull());
    // A batch of 30 and a batch without ages change nothing.
    right.SetAllAiFaceInfo(30, records(faces), QByteArray(), w, h);
    auto ageless = batch();
    for (auto& f : ageless)
        f.CV_Attribute_age = 0;
    right.SetAllAiFaceInfo(3, records(ageless), QByteArray(), w, h);
    EXPECT_EQ(right.list()->item(0)->text(), "Female, 22");
    // The next batch's first face takes the top row.
    right.SetAllAiFaceInfo(1, records(faces), QByteArray(), w, h);
    ASSERT_EQ(right.list()->count(), 3);
    EXPECT_EQ(right.list()->item(0)->text(), "Female, 20");
    EXPECT_EQ(right.list()->item(1)->text(), "Female, 22");

    // Each row keeps its own picture: a later frame shows in the new row
    // only, not in the rows cut out of the frame before.
    auto centre = [&](int row) {
        const QImage icon = right.list()->item(row)->icon().pixmap(85, 85).toImage();
        return icon.isNull() ? QColor() : icon.pixelColor(icon.width() / 2, icon.height() / 2);
    };
    ASSERT_EQ(centre(1), QColor(30, 20, 10));
    std::vector<unsigned char> other(frame.size(), 200);
    ASSERT_TRUE(right.setFaceData(1, faces.data(), other.data(), w, h, 1));
    ASSERT_TRUE(waitFor([&] { return centre(0) == QColor(200, 200, 200); }));
    EXPECT_EQ(centre(1), QColor(30, 20, 10));
    EXPECT_EQ(centre(2), QColor(30, 20, 10));
}

TEST_F(AlarmFacesTest, PopUpHoldsThenFadesOnTheGuiThread)
{
    auto* tip = new CAIFaceTipWidget(0);
    EXPECT_TRUE(tip->fading());
    EXPECT_DOUBLE_EQ(tip->opacity(), 0.7);
    QImage face(64, 64, QImage::Format_RGB888);
    face.fill(Qt::red);
    tip->setFaceInfo(0, 1, 0, 0, 33, 0, 0, &face);
    EXPECT_EQ(tip->ageLabel()->text(), "33");
    EXPECT_FALSE(tip->faceLabel()->pixmap(Qt::ReturnByValue).isNull());
    for (int i = 0; i < CAIFaceTipWidget::kHoldTicks; ++i)
        tip->fadeTick();
    EXPECT_DOUBLE_EQ(tip->opacity(), 0.7);
    tip->fadeTick();
    EXPECT_NEAR(tip->opacity(), 0.695, 1e-9);
    for (int i = 0; i < 200; ++i)
        tip->fadeTick();
    EXPECT_EQ(tip->opacity(), 0.0);
    // New content without an image restarts the hold at 0.7.
    tip->setFaceInfo(0, 0, 0, 0, 40, 0, 0);
    EXPECT_DOUBLE_EQ(tip->opacity(), 0.7);
    delete tip;

    CAIFaceTipWidget still(1);
    EXPECT_FALSE(still.fading());
    EXPECT_DOUBLE_EQ(still.opacity(), 1.0);
    EXPECT_TRUE(still.ageLabel()->isHidden());
}

} // namespace
