// The time view on the channel time panel: rows per channel with their
// labels, a click that plays from its time, synchronous play, spans across
// midnight, and the ninth row as the last.

#include "PlaybackFixture.h"

#include "QueuedSpy.h"
#include "app/SkinLoader.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackToolBtnPanel.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanel.h"
#include "playback/CTimePanelItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include <cstring>

namespace {

Tamber_RecordInfo span(long device, int channel, const QDateTime& begin, const QDateTime& end, int type = 3)
{
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = static_cast<int>(device);
    r.Channel = channel;
    r.Location = 1;
    r.RecordType = type;
    r.StartTime = begin.toSecsSinceEpoch();
    r.EndTime = end.toSecsSinceEpoch();
    std::snprintf(r.FileName, sizeof r.FileName, "ch%02d_%lld.h264", channel + 1, static_cast<long long>(r.StartTime));
    return r;
}

QDateTime at(int h, int m = 0)
{
    return QDateTime(QDate(2026, 5, 1), QTime(h, m));
}

void feed(CPlaybackRecordTime* view, const Tamber_RecordInfo& r)
{
    view->onRecordSearched(r.DeviceID, r.Channel, r, 0);
}

void mouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(x, 10), target->mapToGlobal(QPoint(x, 10)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class TimeViewTest : public BridgeTest {
protected:
    CPlaybackRecordTime view{256, nullptr};
};

} // namespace

TEST_F(PlaybackTest, RowsPerChannelWithTheirLabels)
{
    const long rec = addOnline("Rec", "rec1");
    CPlaybackRecordTime* view = page->timeView();
    feed(view, span(rec, 0, at(9), at(9, 30)));
    feed(view, span(rec, 3, at(9), at(9, 30)));
    // A late record of the first channel still goes to its own row.
    feed(view, span(rec, 0, at(11), at(11, 30)));
    CTimePanel* panel = view->panel();
    EXPECT_EQ(panel->rowText(0), QStringLiteral("(1) Rec-1"));
    EXPECT_EQ(panel->rowText(1), QStringLiteral("(2) Rec-4"));
    EXPECT_EQ(view->channelKeys(), QStringList({QStringLiteral("%1-0").arg(rec), QStringLiteral("%1-3").arg(rec)}));
    EXPECT_EQ(view->rowRecords(0).size(), 2);
    EXPECT_EQ(view->rowRecords(1).size(), 1);
    EXPECT_EQ(panel->row(0)->spans().size(), 2);
    // The ruler shows the day of the first record; every cursor sits at the
    // earliest start.
    EXPECT_EQ(panel->ruler()->referenceTime().date(), at(9).date());
    EXPECT_EQ(panel->row(1)->currentTime(), at(9));

    // A clear resets labels and rows; the panel keeps its rows.
    view->onClearRecordList();
    EXPECT_EQ(panel->rowText(0), QStringLiteral("(1)"));
    EXPECT_TRUE(panel->row(0)->spans().isEmpty());
    EXPECT_FALSE(panel->row(0)->currentTime().isValid());
    EXPECT_EQ(view->lastRow(), -1);
}

TEST_F(TimeViewTest, NineRowsAtMostAndTheTypesColours)
{
    for (int channel = 0; channel < 10; ++channel)
        feed(&view, span(7, channel, at(9), at(9, 30), 1 + channel % 4));
    EXPECT_EQ(view.lastRow(), 8);
    EXPECT_EQ(view.panel()->rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        ASSERT_EQ(view.rowRecords(row).size(), 1);
        EXPECT_EQ(view.rowRecords(row).at(0).Channel, row);
        EXPECT_EQ(view.panel()->row(row)->spans().at(0).colour, CPlaybackRecordTime::typeColour(1 + row % 4));
    }
    // Skin colours 17, 16, 15 and 14 for I/O alarm, motion, regular, manual.
    EXPECT_EQ(CPlaybackRecordTime::typeColour(1), getSkinColor(17));
    EXPECT_EQ(CPlaybackRecordTime::typeColour(2), getSkinColor(16));
    EXPECT_EQ(CPlaybackRecordTime::typeColour(3), getSkinColor(15));
    EXPECT_EQ(CPlaybackRecordTime::typeColour(4), getSkinColor(14));
    EXPECT_EQ(CPlaybackRecordTime::typeColour(9), getSkinColor(14));
    // Two records of one start second: the later one stays.
    Tamber_RecordInfo again = span(7, 0, at(9), at(9, 20));
    feed(&view, again);
    ASSERT_EQ(view.rowRecords(0).size(), 1);
    EXPECT_EQ(view.rowRecords(0).at(0).EndTime, at(9, 20).toSecsSinceEpoch());
    // Failures are ignored.
    feed(&view, span(7, 0, at(12), at(12, 30)));
    Tamber_RecordInfo none;
    std::memset(&none, 0, sizeof none);
    view.onRecordSearched(7, 0, none, -1);
    EXPECT_EQ(view.rowRecords(0).size(), 2);
}

TEST_F(TimeViewTest, ClickPlaysTheRowFromItsTime)
{
    QSignalSpy play(&view, &CPlaybackRecordTime::playRecords);
    feed(&view, span(7, 0, at(9, 20), at(9, 50)));
    feed(&view, span(7, 0, at(9, 50), at(10, 20)));
    feed(&view, span(7, 0, at(10, 20), at(10, 50)));
    feed(&view, span(7, 1, at(10, 30), at(11)));
    view.onSeekTime(0, at(10));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.at(0).at(0).toInt(), 0);
    const auto records = play.at(0).at(1).value<QList<Tamber_RecordInfo>>();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.at(0).StartTime, at(9, 50).toSecsSinceEpoch());
    EXPECT_EQ(records.at(1).StartTime, at(10, 20).toSecsSinceEpoch());
    EXPECT_EQ(play.at(0).at(2).toDateTime(), at(10));
    // Before the first record, after the last, another row's empty time, a
    // row out of range: nothing.
    for (const auto& c : {std::make_pair(0, at(9)), std::make_pair(0, at(11)), std::make_pair(1, at(10)),
                          std::make_pair(5, at(10))})
        view.onSeekTime(c.first, c.second);
    EXPECT_EQ(play.count(), 1);

    // Synchronous: every row that has something at the time.
    view.onSynPlayStateChanged(2);
    view.onSeekTime(1, at(10, 40));
    ASSERT_EQ(play.count(), 3);
    EXPECT_EQ(play.at(1).at(0).toInt(), 0);
    EXPECT_EQ(play.at(2).at(0).toInt(), 1);
    EXPECT_EQ(play.at(2).at(2).toDateTime(), at(10, 40));

    // Play a row: all its records from the start; an empty row tells so.
    view.onSynPlayStateChanged(0);
    view.onPlayRecord(1);
    ASSERT_EQ(play.count(), 4);
    EXPECT_FALSE(play.at(3).at(2).toDateTime().isValid());
    view.onPlayRecordsDirect(2, {span(7, 5, at(8), at(8, 30))});
    EXPECT_EQ(view.panel()->row(2)->spans().size(), 1);
    view.onClearRecordList();
    feed(&view, span(7, 0, at(9), at(9, 30)));
    feed(&view, span(7, 1, at(9), at(9, 30)));
    view.onPlayRecord(0);
    EXPECT_EQ(play.count(), 5);
}

// A file played from the list shows in the row of its cell together with
// the other recordings that the search found for its channel, so that a
// click on the row still plays from any of them.
TEST_F(TimeViewTest, AFilePlayedFromTheListKeepsItsChannelsRecordingsInItsRow)
{
    QSignalSpy play(&view, &CPlaybackRecordTime::playRecords);
    for (int h : {9, 10, 11})
        feed(&view, span(7, 0, at(h), at(h, 30)));
    const Tamber_RecordInfo other = span(7, 1, at(9), at(9, 30));
    feed(&view, other);
    view.onPlayRecordsDirect(0, {span(7, 0, at(10), at(10, 30))});
    EXPECT_EQ(view.rowRecords(0).size(), 3);
    EXPECT_EQ(view.panel()->row(0)->spans().size(), 3);
    EXPECT_EQ(view.panel()->row(0)->currentTime(), at(10));
    view.onSeekTime(0, at(11, 10));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.at(0).at(1).value<QList<Tamber_RecordInfo>>().size(), 1);

    // Played in a cell whose row holds nothing yet: the channel's
    // recordings go there and the row plays on a click.
    view.onPlayRecordsDirect(2, {other});
    EXPECT_EQ(view.lastRow(), 2);
    EXPECT_EQ(view.rowRecords(2).size(), 1);
    EXPECT_EQ(view.panel()->row(2)->spans().size(), 1);
    EXPECT_EQ(view.panel()->rowText(2), QStringLiteral("(3) %1-2").arg(QString()));
    view.onSeekTime(2, at(9, 10));
    ASSERT_EQ(play.count(), 2);
    EXPECT_EQ(play.at(1).at(0).toInt(), 2);

    // Later results of a search still go to their channel's row.
    feed(&view, span(7, 0, at(12), at(12, 30)));
    EXPECT_EQ(view.rowRecords(0).size(), 4);
    EXPECT_EQ(view.lastRow(), 2);
}

TEST_F(TimeViewTest, SpansAcrossMidnightEndTheDay)
{
    QSignalSpy play(&view, &CPlaybackRecordTime::playRecords);
    feed(&view, span(7, 0, at(23), at(23).addSecs(7200)));
    const CTimePanelItem* row = view.panel()->row(0);
    ASSERT_EQ(row->spans().size(), 1);
    EXPECT_EQ(row->spans().at(0).end, QDateTime(at(23).date(), QTime(23, 59, 59)));
    view.onSeekTime(0, at(23, 30));
    ASSERT_EQ(play.count(), 1);
    EXPECT_EQ(play.at(0).at(2).toDateTime(), at(23, 30));
    // An end at midnight is drawn to the last second of its own date.
    const QDateTime midnight(QDate(2026, 5, 2), QTime(0, 0));
    EXPECT_EQ(CTimePanelItem::drawnEnd(midnight), QDateTime(QDate(2026, 5, 2), QTime(23, 59, 59)));
    EXPECT_EQ(CTimePanelItem::drawnEnd(at(10)), at(10));
}

TEST_F(TimeViewTest, PanelClickAndDrag)
{
    CTimePanel* panel = view.panel();
    EXPECT_EQ(panel->rowCount(), 4);
    EXPECT_EQ(panel->currentRow(), 0);
    QSignalSpy rows(panel, &CTimePanel::currentRowChanged);
    panel->setCurrentRow(2);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 2);
    panel->setRowText(2, QStringLiteral("x"));
    EXPECT_EQ(panel->rowText(2), QStringLiteral("(3) x"));
    panel->setRowText(2, QString());
    EXPECT_EQ(panel->rowText(2), QStringLiteral("(3)"));

    view.resize(1000, 200);
    view.show();
    QSignalSpy clicks(panel, &CTimePanel::currentTimeChanged);
    CTimePanelItem* row = panel->row(1);
    ASSERT_GT(row->width(), 400);
    mouse(row, QEvent::MouseButtonPress, 200, Qt::LeftButton);
    mouse(row, QEvent::MouseMove, 204, Qt::LeftButton);
    mouse(row, QEvent::MouseButtonRelease, 204, Qt::NoButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicks.at(0).at(1).toDateTime(), panel->timeAt(204));
    // Five pixels are a drag: every row scrolls, no click.
    const int offset = panel->ruler()->dragOffset();
    mouse(row, QEvent::MouseButtonPress, 200, Qt::LeftButton);
    mouse(row, QEvent::MouseMove, 205, Qt::LeftButton);
    mouse(row, QEvent::MouseButtonRelease, 205, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(panel->ruler()->dragOffset(), offset + 5);
    // A click on the ruler is no row's click.
    mouse(panel->ruler(), QEvent::MouseButtonPress, 200, Qt::LeftButton);
    mouse(panel->ruler(), QEvent::MouseButtonRelease, 200, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
    // The wheel zooms.
    QWheelEvent wheel(QPointF(100, 10), row->mapToGlobal(QPoint(100, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(row, &wheel);
    EXPECT_EQ(panel->ruler()->span(), 43200);
}

TEST_F(PlaybackTest, TimeModeAndSyncPlayOfThreeChannels)
{
    CPlaybackToolBtnPanel* tools = page->toolPanel();
    EXPECT_TRUE(tools->syncBox()->isHidden());
    tools->modeBox()->setCurrentIndex(1);
    EXPECT_FALSE(tools->syncBox()->isHidden());
    EXPECT_EQ(tools->syncBox()->text(), QStringLiteral("Sync Play"));
    EXPECT_EQ(page->currentView(), page->timeView());
    EXPECT_TRUE(page->slider()->isHidden());

    const long rec = addOnline("Rec", "rec1");
    for (int c = 0; c < 3; ++c)
        check(rec, c);
    setRange(yesterday(10), yesterday(10, 59, 59));
    panel->searchButton()->click();
    CPlaybackRecordTime* view = page->timeView();
    ASSERT_TRUE(waitFor([&] {
        return view->lastRow() == 2 && view->rowRecords(0).size() == 2 && view->rowRecords(1).size() == 2
               && view->rowRecords(2).size() == 2;
    }, 20000));
    tools->syncBox()->setChecked(true);
    QueuedSpy positions(logic, &CGlobalLogic::playbackTimePos);
    view->onSeekTime(0, yesterday(10, 10));
    for (int w = 256; w <= 258; ++w)
        EXPECT_TRUE(waitFor([&] {
            int kind = 0;
            return logic->getPlayStatus(w, &kind) == 1 && kind == 2;
        }, 20000)) << w;
    // The playback starts at the clicked time.
    EXPECT_TRUE(waitFor([&] {
        for (const auto& p : positions)
            if (p.at(0).toInt() == 256 && p.at(1).toInt() >= 0)
                return qAbs(p.at(2).toLongLong() - yesterday(10, 10).toSecsSinceEpoch()) <= 60;
        return false;
    }, 20000));

    page->onStopBtnClicked();
    for (int w = 256; w <= 258; ++w)
        EXPECT_TRUE(waitFor([&] {
            int kind = 0;
            return logic->getPlayStatus(w, &kind) != 1;
        }, 20000)) << w;
}
