/*
 * Builds search results for the record file list and a test base that owns one list. record()
 * makes a zeroed record whose end lies `seconds` after a fixed start; fill() feeds it into the
 * list as a search result, settled() waits for the pending rows, and cell() reads a shown cell.
 */
#pragma once
// Records made up for the record file list and a list on a logged-in bridge.

#include "../app/BridgeFixture.h"

#include "devices/ItemRole.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CRecordOperationDelegate.h"
#include "shell/FancyMessageBox.h"

#include <QStandardItemModel>
#include <QTableView>

#include <cstring>

inline Tamber_RecordInfo record(int channel, int type, qint64 seconds, int kb, int remote, const char* name = "f.h264")
{
    Tamber_RecordInfo r;
    // Zeroing first leaves every field not set below at 0.
    std::memset(&r, 0, sizeof r);
    r.DeviceID = 7;
    r.Channel = channel;
    r.RecordType = type;
    r.Location = remote;
    r.FileSize = kb;
    r.Window = 3;
    r.Vendor = 9;
    r.StartTime = 1700000000;
    // For example, seconds = 90 gives EndTime 1700000090.
    r.EndTime = r.StartTime + seconds;
    // Copying at most size - 1 bytes keeps the zeroed last byte, so a long name is cut but stays
    // terminated.
    std::strncpy(r.FileName, name, sizeof r.FileName - 1);
    return r;
}

class RecordListTest : public BridgeTest {
protected:
    void fill(const Tamber_RecordInfo& r) { list.onRecordSearched(r.DeviceID, r.Channel, r, 0); }
    // Rows arrive pending, so read cells only after this returns true.
    bool settled() { return waitFor([&] { return list.pendingRows() == 0; }, 60000); }
    QString cell(int row, int column) { return list.model()->item(row, column)->text(); }

    CPlaybackRecordList list{256, nullptr};
};

