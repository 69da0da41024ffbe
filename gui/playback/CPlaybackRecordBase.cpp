/*
 * Holds the first window number of the page's cells, looks up device names, and gives empty
 * default play controls that a view may override.
 */
#include "CPlaybackRecordBase.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"

#include <cstring>

CPlaybackRecordBase::CPlaybackRecordBase(int firstWindow, QWidget* parent)
    : QWidget(parent)
    , m_firstWindow(firstWindow)
{
}

QString CPlaybackRecordBase::deviceNameOf(long device)
{
    Tamber_DeviceInfo info;
    // Zeroed so no stale bytes reach the name when the lookup fills less.
    std::memset(&info, 0, sizeof info);
    // A result above zero means the device is known now.
    if (CGlobalLogic::instance()->getDeviceInfo(device, &info) > 0)
        return FixedText::read(info.Name);
    // A device since removed: the name its local recordings were made under.
    return CGlobalLogic::instance()->recordedDeviceName(device);
}

// The defaults do nothing, so a view need only override the controls it supports.
void CPlaybackRecordBase::onPlayOrPause(int) {}
void CPlaybackRecordBase::StopPlayback(int) {}
void CPlaybackRecordBase::onPreFrame(int) {}
void CPlaybackRecordBase::onNextFrame(int) {}
void CPlaybackRecordBase::onPlayRecord(int) {}
void CPlaybackRecordBase::onPlaybackFasted(int) {}
void CPlaybackRecordBase::onPlaybackSlowed(int) {}
