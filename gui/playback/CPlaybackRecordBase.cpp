#include "CPlaybackRecordBase.h"

CPlaybackRecordBase::CPlaybackRecordBase(int firstWindow, QWidget* parent)
    : QWidget(parent)
    , m_firstWindow(firstWindow)
{
}

void CPlaybackRecordBase::onPlayOrPause(int) {}
void CPlaybackRecordBase::StopPlayback(int) {}
void CPlaybackRecordBase::onPreFrame(int) {}
void CPlaybackRecordBase::onNextFrame(int) {}
void CPlaybackRecordBase::onPlayRecord(int) {}
void CPlaybackRecordBase::onPlaybackFasted(int) {}
void CPlaybackRecordBase::onPlaybackSlowed(int) {}
