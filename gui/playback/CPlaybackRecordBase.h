#pragma once
// The common base of the playback page's two result views: one set of play
// controls the page calls on whichever view is current, and the first window
// number of the page's cells (cell index + first window = window number).
//
// StopPlayback and onNextFrame take a window number; the other five take a
// cell index.
#include <QWidget>

class CPlaybackRecordBase : public QWidget {
public:
    CPlaybackRecordBase(int firstWindow, QWidget* parent);

    int getFirstWindow() const { return m_firstWindow; }
    // The name of a device as the bridge keeps it.
    static QString deviceNameOf(long device);

    virtual void onPlayOrPause(int nIndex);
    virtual void StopPlayback(int nIndex);
    virtual void onPreFrame(int nIndex);
    virtual void onNextFrame(int nIndex);
    virtual void onPlayRecord(int nIndex);
    virtual void onPlaybackFasted(int nIndex);
    virtual void onPlaybackSlowed(int nIndex);

private:
    const int m_firstWindow;
};
