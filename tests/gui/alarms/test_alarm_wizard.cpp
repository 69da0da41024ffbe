// The new alarm plan wizard and the alarm definition table.

#include "DevsimModelsTest.h"

#include "alarms/CAlarmConfigNewPlanWidget.h"
#include "alarms/CAlarmDefinedTable.h"
#include "alarms/CAlarmDefinedTableDelegate.h"
#include "alarms/CNewPlanSource.h"
#include "devices/CDeviceTree.h"
#include "devices/CDeviceTreeView.h"
#include "devices/CDeviceTreeWidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

using AlarmWizardTest = DevsimModelsTest;

// Walks the three tabs with Next, Previous and a direct tab change, then checks that the source
// page lists one row per checked channel of the simulated device for the alarm type chosen in the
// combo.
TEST_F(AlarmWizardTest, StepsAndSourceRowsOfCheckedChannels)
{
    CAlarmConfigNewPlanWidget wizard;
    EXPECT_EQ(wizard.objectName(), "NewPlanDlg");
    EXPECT_EQ(wizard.size(), QSize(900, 700));
    // The wizard is not dragged, by its band or anywhere else; its band
    // ends at grey 158.
    EXPECT_FALSE(wizard.isDragSpot(QPoint(20, 15)));
    EXPECT_FALSE(wizard.isDragSpot(QPoint(450, 350)));
    EXPECT_EQ(wizard.titleBand().gradientEnd, QColor(158, 158, 158));
    ASSERT_EQ(wizard.tabs()->count(), 3);
    EXPECT_EQ(wizard.tabs()->currentIndex(), 0);
    EXPECT_TRUE(wizard.previousButton()->isHidden());
    EXPECT_EQ(wizard.nextButton()->text(), "Next");
    // Two Next clicks go from the first tab to the last, "Time", where Next is relabelled "Save".
    wizard.nextButton()->click();
    wizard.nextButton()->click();
    EXPECT_EQ(wizard.tabs()->tabText(wizard.tabs()->currentIndex()), "Time");
    EXPECT_EQ(wizard.nextButton()->text(), "Save");
    EXPECT_FALSE(wizard.previousButton()->isHidden());
    wizard.nextButton()->click();  // Save keeps the page
    EXPECT_EQ(wizard.tabs()->currentIndex(), 2);
    // pageCounter follows the current tab index: 2 here, and 0 again after the tab widget alone is
    // moved at 564.
    EXPECT_EQ(wizard.pageCounter(), 2);
    wizard.previousButton()->click();
    EXPECT_EQ(wizard.tabs()->tabText(wizard.tabs()->currentIndex()), "Linkage");
    EXPECT_EQ(wizard.nextButton()->text(), "Next");
    wizard.tabs()->setCurrentIndex(0);  // a click on the tab
    EXPECT_TRUE(wizard.previousButton()->isHidden());
    EXPECT_EQ(wizard.pageCounter(), 0);

    // The combo's texts and the names its rows get.
    const struct { int index; const char* name; } names[] = {
        {0, ""}, {1, "Camera Masking"}, {2, "Motion Detect"}, {3, "Video Loss"},
        {4, "Disk Full"}, {5, "Disk Error"}, {6, "External"}, {7, ""}, {-1, ""}};
    // Only indices 1 to 6 have names; index 0, index 7 past the end and index -1 all give an empty
    // name.
    for (const auto& n : names)
        EXPECT_EQ(CNewPlanSource::alarmTypeName(n.index), n.name) << n.index;

    // Four analog channels give the device's row in the checkable tree four children; the wait
    // below lasts until all four are there.
    startDevsim("[device.Gate]\naddress = 127.0.0.228\npassword = gate1\nserial = GATE0228\nanalog = 4\n");
    login();
    const int gate = add("Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitFor([&] {
        QStandardItem* row = models->findDeviceItem(ModelCheckableTree, gate);
        return row && row->rowCount() == 4;
    }));
    CNewPlanSource* source = wizard.sourcePage();
    QStandardItem* device = models->findDeviceItem(ModelCheckableTree, gate);
    CDeviceTreeView* view = source->deviceTree()->tree()->view();
    // Sets a channel's check state and then emits the view's checkChanged signal itself; the
    // source page's rows are rebuilt from that signal, so each change below goes through this
    // helper.
    auto check = [&](int channel, bool on) {
        QStandardItem* item = device->child(channel);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        emit view->checkChanged(item->index());
    };
    // "Null" lists nothing.
    check(0, true);
    // With the combo still on index 0, the checked channel 0 gives no row.
    EXPECT_EQ(source->sourceModel()->rowCount(), 0);
    source->alarmTypeCombo()->setCurrentIndex(2);
    ASSERT_EQ(source->alarmTypeCombo()->currentText(), "Motion Detect");
    check(2, true);
    QStandardItemModel* rows = source->sourceModel();
    // Channel 0 stays checked from before, so channels 0 and 2 give two rows. Rows are numbered
    // from 1, and a source reads device/channel+1: child 2 gives "Gate/3".
    ASSERT_EQ(rows->rowCount(), 2);
    auto texts = [&](int r) {
        return QStringList({rows->item(r, 0)->text(), rows->item(r, 1)->text(), rows->item(r, 2)->text(),
                            rows->item(r, 3)->text()});
    };
    EXPECT_EQ(texts(0), QStringList({"1", "Gate/1", "Motion Detect", ""}));
    EXPECT_EQ(texts(1), QStringList({"2", "Gate/3", "Motion Detect", ""}));
    EXPECT_EQ(rows->item(0, 1)->textAlignment(), Qt::AlignCenter);
    source->alarmTypeCombo()->setCurrentIndex(3);
    check(0, false);
    ASSERT_EQ(rows->rowCount(), 1);
    // Once channel 0 is unchecked, only channel 2 is left. It is renumbered 1 and carries the
    // combo's current type, "Video Loss".
    EXPECT_EQ(texts(0), QStringList({"1", "Gate/3", "Video Loss", ""}));
    check(2, false);
    EXPECT_EQ(rows->rowCount(), 0);

    wizard.show();
    // Cancel hides the shown wizard with the Rejected result.
    wizard.cancelButton()->click();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
}

// Column 1 of the five-column table is edited through the delegate's two-entry combo. Its chosen
// index is kept in RoleDefinedIndex and shown as a text that differs from the combo's entry.
TEST_F(AlarmWizardTest, DefinitionTableCells)
{
    CAlarmDefinedTable table;
    ASSERT_EQ(table.columnCount(), 5);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "Alarm.Video Cover");
    EXPECT_EQ(table.horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    table.setRowCount(1);
    table.setItem(0, 0, new QTableWidgetItem("Channel 1"));
    table.setItem(0, 1, new QTableWidgetItem);
    CAlarmDefinedTableDelegate* delegate = table.delegate();
    const QModelIndex cell = table.model()->index(0, 1);
    // The unique_ptr deletes the editor at the end of the test, although its parent is the table's
    // viewport.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table.viewport(), {}, cell));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "Alarm.Defined");
    // A cell with no RoleDefinedIndex yet puts the combo on entry 0.
    delegate->setEditorData(combo, cell);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(1);
    delegate->setModelData(combo, table.model(), cell);
    EXPECT_EQ(cell.data(CAlarmDefinedTableDelegate::RoleDefinedIndex).toInt(), 1);
    // Choosing entry 1, listed as "Alarm.Defined", stores 1 and displays "Alarm.DayTime".
    EXPECT_EQ(cell.data().toString(), "Alarm.DayTime");
    combo->setCurrentIndex(0);
    delegate->setEditorData(combo, cell);
    // setEditorData replaces the combo's own index with the stored one, so entry 0 set by hand
    // becomes 1.
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    delegate->setModelData(combo, table.model(), cell);
    EXPECT_EQ(cell.data(CAlarmDefinedTableDelegate::RoleDefinedIndex).toInt(), 0);
    // Entry 0 stores 0 and displays "Alarm.NoDefined".
    EXPECT_EQ(cell.data().toString(), "Alarm.NoDefined");
    // Column 0 keeps the view's own text editor.
    std::unique_ptr<QWidget> text(delegate->createEditor(table.viewport(), {}, table.model()->index(0, 0)));
    EXPECT_EQ(qobject_cast<QComboBox*>(text.get()), nullptr);
    EXPECT_NE(text, nullptr);
    // The delegate gives a row height of 18 pixels even with a default style option.
    EXPECT_EQ(delegate->sizeHint({}, cell).height(), 18);
}

} // namespace
