// The forms that exchange nothing: the digital-channel dialog, the remote
// channel editor, the decoder bar and the sheet delegate.

#include "DecoderFixture.h"

#include "decoder/CDecoderFuncBar.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CRemoteChannelCfgPanel.h"
#include "decoder/CTreeGridDelegate.h"
#include "decoder/SheetDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

using FormsTest = DecoderTest;

TEST_F(FormsTest, DigitalChannelDialogChangesNothing)
{
    QWidget page;
    // The dialog is a child of page and lists no channels, since it exchanges nothing with the
    // decoder.
    CDigiChannelCfgPanel dialog(&page);
    dialog.setDecoderId(7);
    dialog.show();
    EXPECT_EQ(dialog.channelCombo()->count(), 0);
    EXPECT_EQ(dialog.linkModeCombo()->currentText(), "Single");
    EXPECT_EQ(dialog.linkModeCombo()->count(), 2);
    // The tour time spins from 10 to 600 and starts at its minimum.
    EXPECT_EQ(dialog.tourTime()->value(), 10);
    EXPECT_EQ(dialog.tourTime()->minimum(), 10);
    EXPECT_EQ(dialog.tourTime()->maximum(), 600);
    EXPECT_FALSE(dialog.timeSynBox()->isVisible());
    dialog.enableBox()->click();
    EXPECT_TRUE(dialog.linkModeCombo()->isEnabled());
    // None of these four buttons closes the dialog or adds a row.
    for (const char* name : {"m_btnInsert", "m_btnDelete", "m_btnUpdate", "m_btnSave"}) {
        ASSERT_NE(dialog.button(name), nullptr) << name;
        dialog.button(name)->click();
        EXPECT_TRUE(dialog.isVisible()) << name;
    }
    EXPECT_EQ(dialog.channelList()->topLevelItemCount(), 0);

    // A drop on the list is taken and adds nothing.
    auto data = decoderRow(3, "Dec");
    // dropOnWidget returns true because the drop is accepted.
    EXPECT_TRUE(dropOnWidget(dialog.channelList()->viewport(), data.get()));
    EXPECT_EQ(dialog.channelList()->topLevelItemCount(), 0);

    dialog.button("m_btnClose")->click();
    EXPECT_FALSE(dialog.isVisible());
    // Neither setDecoderId nor show resets the widgets, so the box checked before Close stays
    // checked.
    dialog.setDecoderId(8);
    dialog.show();
    EXPECT_TRUE(dialog.enableBox()->isChecked()) << "the widgets keep what the user left";

    // The grid delegate: cells 2 wider and 6 taller than the standard.
    CTreeGridDelegate grid;
    QStyledItemDelegate standard;
    QStyleOptionViewItem option;
    option.font = dialog.font();
    option.fontMetrics = dialog.fontMetrics();
    auto idx = m_rows.index(0, 0);
    // Both delegates get the same font and metrics, so the only difference is the grid's added
    // margin.
    EXPECT_EQ(grid.sizeHint(option, idx), standard.sizeHint(option, idx) + QSize(2, 6));
}

TEST_F(FormsTest, RemoteChannelEditorChecksItsFields)
{
    CRemoteChannelCfgPanel editor;
    editor.show();
    EXPECT_EQ(editor.deviceTypeCombo()->currentText(), "IPC");
    EXPECT_EQ(editor.streamCombo()->currentText(), "Main Stream");
    EXPECT_FALSE(editor.protocolCombo()->isVisible());
    EXPECT_FALSE(editor.protocolLabel()->isVisible());
    EXPECT_EQ(editor.passwordEdit()->echoMode(), QLineEdit::Password);

    // The channel field takes at most 32: the second "3" of "33" is refused, while "32" is kept.
    QTest::keyClicks(editor.channelEdit(), "33");
    EXPECT_EQ(editor.channelEdit()->text(), "3");
    editor.channelEdit()->clear();
    QTest::keyClicks(editor.channelEdit(), "32");
    EXPECT_EQ(editor.channelEdit()->text(), "32");
    // The port field keeps only digits, so "8a0-8" becomes "808".
    QTest::keyClicks(editor.portEdit(), "8a0-8");
    EXPECT_EQ(editor.portEdit()->text(), "808");

    // Neither OK nor Return closes the editor with these fields; Escape and Cancel both hide it.
    editor.okButton()->click();
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible());
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    editor.show();
    editor.cancelButton()->click();
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(FormsTest, DecoderBarKeepsItsButtonsAndSignals)
{
    CDecoderFuncBar bar;
    EXPECT_EQ(bar.minimumSizeHint(), QSize(300, 52));
    // The buttons keep fixed places, 79 pixels apart, whether the bar is at its minimum, larger or
    // smaller than it.
    for (QSize size : {QSize(300, 52), QSize(800, 200), QSize(120, 30)}) {
        bar.resize(size);
        bar.show();
        QApplication::processEvents();
        EXPECT_EQ(bar.saveButton()->pos(), QPoint(50, 0));
        EXPECT_EQ(bar.saveAsButton()->pos(), QPoint(129, 0));
        EXPECT_EQ(bar.tourPlanButton()->pos(), QPoint(208, 0));
    }
    EXPECT_EQ(bar.saveButton()->size(), QSize(42, 42));
    // The tab spans x 20 to 280 and y 50 at its bottom; its top is allowed 0.6 either way around
    // 20.5.
    const QRectF tab = CDecoderFuncBar::tabOutline().boundingRect();
    EXPECT_NEAR(tab.left(), 20, 0.01);
    EXPECT_NEAR(tab.top(), 20.5, 0.6);
    EXPECT_NEAR(tab.right(), 280, 0.01);
    EXPECT_NEAR(tab.bottom(), 50, 0.01);
    QSignalSpy save(&bar, &CDecoderFuncBar::savePreProgram);
    QSignalSpy saveAs(&bar, &CDecoderFuncBar::saveAsPreProgram);
    QSignalSpy plan(&bar, &CDecoderFuncBar::addTourPlan);
    // Each click emits only its own signal, so Save As, which is not clicked, stays at 0.
    bar.saveButton()->click();
    bar.tourPlanButton()->click();
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(saveAs.count(), 0);
    EXPECT_EQ(plan.count(), 1);
    bar.resize(300, 52);
    // At 300 x 52, Save ends at x 92 and Save As starts at 129, so x 110 lies between them. There,
    // y 35 is inside the tab and y 2 above it, while (10, 35) is left of the tab's edge at x 20
    // and shows the same background as (10... as y 2.
    const QImage painted = bar.grab().toImage();
    // Between the first two buttons: the tab below y = 20, nothing above.
    EXPECT_NE(painted.pixel(110, 35), painted.pixel(110, 2));
    EXPECT_EQ(painted.pixel(110, 2), painted.pixel(10, 35));
}

TEST_F(FormsTest, SheetDelegateShadesTopLevelRows)
{
    QPalette plain;
    plain.setBrush(QPalette::Button, QColor(10, 20, 30));
    EXPECT_EQ(SheetDelegate::baseColour(plain), QColor(10, 20, 30));
    QPalette gradient;
    QLinearGradient g(0, 0, 0, 10);
    gradient.setBrush(QPalette::Button, QBrush(g));
    // A gradient brush has no single colour, so the fixed grey 230 is used.
    EXPECT_EQ(SheetDelegate::baseColour(gradient), QColor(230, 230, 230));

    QStandardItemModel model;
    // The first top-level row has 406 characters of text and a child, so that expanding it changes
    // what the second row paints.
    auto* first = new QStandardItem(QString(200, QLatin1Char('a')) + "MIDDLE" + QString(200, QLatin1Char('z')));
    first->appendRow(new QStandardItem("child"));
    model.appendRow(first);
    model.appendRow(new QStandardItem("second"));
    QTreeView view;
    SheetDelegate sheet(&view);
    view.setItemDelegate(&sheet);
    view.setModel(&model);
    view.resize(300, 200);
    view.expandAll();
    view.show();
    QItemDelegate standard;
    QStyleOptionViewItem option;
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    const QModelIndex second = model.index(1, 0);
    // The sheet adds 2 in width and 4 in height to QItemDelegate's hint.
    EXPECT_EQ(sheet.sizeHint(option, second), standard.sizeHint(option, second) + QSize(2, 4));

    // The lines of a header bar, painted into a picture: base (100, 100,
    // 100), outline darker by 150, highlight lighter by 130.
    auto paintRow = [&](int row) {
        // Each call paints a fresh white image whose size matches o.rect, so the row's edges fall
        // at y 0 and y 19.
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem o = option;
        o.rect = QRect(0, 0, 200, 20);
        o.palette = plain;
        o.palette.setBrush(QPalette::Button, QColor(100, 100, 100));
        sheet.paint(&painter, o, model.index(row, 0));
        return image;
    };
    const QColor base(100, 100, 100);
    const QColor outline = base.darker(150);
    const QColor highlight = base.lighter(130);
    QImage top = paintRow(0);
    // With no row above, the top edge carries the highlight and the bottom edge the outline.
    EXPECT_EQ(top.pixel(100, 0), highlight.rgb()) << "the first row has no top line";
    EXPECT_EQ(top.pixel(100, 19), outline.rgb());
    QImage below = paintRow(1);
    EXPECT_EQ(below.pixel(100, 0), outline.rgb()) << "the row above is expanded";
    EXPECT_EQ(below.pixel(100, 1), highlight.rgb());
    view.collapseAll();
    // Once the first row is collapsed, the second row's top edge is the highlight again.
    below = paintRow(1);
    EXPECT_EQ(below.pixel(100, 0), highlight.rgb());
    // sheet is declared after view and is destroyed first, so the view is cleared of it
    // beforehand.
    view.setItemDelegate(nullptr);
}

} // namespace
