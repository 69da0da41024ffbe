#pragma once
// Playback handle: plays recordings in the playback windows and downloads them.

#include "RequestMsg.h"
#include "Singleton.h"

class CPlaybackHandle {
public:
    static CPlaybackHandle* getInstance() { return Singleton<CPlaybackHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CPlaybackHandle>::destroyInstance(); }

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CPlaybackHandle>;
    CPlaybackHandle() = default;
};
