// Texts from devices, files and users shown as the text they are: with the
// program's guard installed, a label, a message box and a tool tip given
// markup (a picture, a link, bold) draw the characters, load no picture and
// offer no link; a label that is rich text on purpose keeps its markup and
// shows an outside text escaped.
#include "shell/CMessageBox.h"
#include "shell/PlainText.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A 120 x 120 picture of pure magenta, a colour nothing else draws.
QString magentaPicture(const QTemporaryDir& dir)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QString path = dir.filePath(QStringLiteral("m.png"));
    image.save(path);
    return path;
}

int magentaPixels(QWidget* w)
{
    const QImage shot = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
    return n;
}

struct Markup {
    const char* what;
    QString text;
};

QList<Markup> markups(const QString& picture)
{
    return {{"picture", QStringLiteral("<img src=\"%1\">").arg(picture)},
            {"link", QStringLiteral("<a href=\"file:///etc/passwd\">cam</a>")},
            {"bold", QStringLiteral("<b>cam</b>")}};
}

class PlainTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlainText::install();
        ASSERT_TRUE(dir.isValid());
        picture = magentaPicture(dir);
    }
    QTemporaryDir dir;
    QString picture;
};

} // namespace

TEST_F(PlainTextTest, ALabelShowsMarkupAsItsCharacters)
{
    for (const Markup& m : markups(picture)) {
        SCOPED_TRACE(m.what);
        QLabel label;
        label.setText(m.text); // before the label is first shown
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(magentaPixels(&label), 0) << "no picture is loaded";
        // The whole text is laid out: as wide as its characters in plain text.
        EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(m.text));
        label.setText(m.text + m.text); // and after
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(magentaPixels(&label), 0);
    }
}

TEST_F(PlainTextTest, WithoutTheGuardTheSameLabelWouldLoadThePicture)
{
    // What the guard prevents: Qt's own choice draws the picture.
    QLabel label;
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<img src=\"%1\">").arg(picture));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    EXPECT_GT(magentaPixels(&label), 10000);
    // A label that is rich on purpose shows an outside text escaped.
    label.setText(QStringLiteral("<a href=\"x\">%1</a>").arg(PlainText::escaped(QStringLiteral("<img src=\"%1\">").arg(picture))));
    EXPECT_EQ(magentaPixels(&label), 0);
}

TEST_F(PlainTextTest, MessageBoxesShowMarkupAsText)
{
    for (const Markup& m : markups(picture)) {
        SCOPED_TRACE(m.what);
        CMessageBox box(QMessageBox::Warning, m.text, m.text, QDialogButtonBox::Ok, nullptr, true);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), m.text);
        EXPECT_EQ(magentaPixels(&box), 0);

        QMessageBox qt(QMessageBox::Warning, m.text, m.text);
        qt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt));
        for (QLabel* l : qt.findChildren<QLabel*>())
            EXPECT_NE(l->textFormat(), Qt::AutoText);
        EXPECT_EQ(magentaPixels(&qt), 0);
    }
}

TEST_F(PlainTextTest, ToolTipsShowMarkupAsText)
{
    QWidget owner;
    owner.resize(100, 100);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    for (const Markup& m : markups(picture)) {
        SCOPED_TRACE(m.what);
        QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), m.text, &owner);
        QLabel* tip = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->inherits("QTipLabel") && w->isVisible())
                        tip = qobject_cast<QLabel*>(w);
                return tip != nullptr;
            },
            10000));
        EXPECT_EQ(tip->textFormat(), Qt::PlainText);
        EXPECT_EQ(tip->text(), m.text);
        EXPECT_EQ(magentaPixels(tip), 0);
        QToolTip::hideText();
    }
}
