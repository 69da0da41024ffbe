#pragma once
// Playback and download worker module (messages 402-499): record searches on
// devices, playback of device recordings by file and by time range into the
// playback windows, downloads by file and by time range, and the play
// controls. Every running playback or download is a CPlaybackSession kept
// under the key "device:channel:kind"; what the sessions report becomes
// notice 7 for the application side.

#include "CPlaybackSession.h"

#include "bus/CWorkerModule.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>
#include <map>
#include <memory>

struct RecordFileEntry;

class CPlayBackMdl : public CWorkerModule, public IPlaybackListener {
public:
    explicit CPlayBackMdl(CProcessBase* parent);
    ~CPlayBackMdl() override;

    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;
    int HandleAnswer(ModuleMsg& answer, ModuleMsg& request) override;

    void onPlaybackEvent(int type, CPlaybackSession* session, int value) override;

    static QByteArray sessionKey(int deviceId, int channel, int kind);
    size_t sessionCount() const;

    // The connector's search callback; user is the module's search record.
    static void onRecordFilesFound(int32_t loginHandle, RecordFileEntry* entries, int32_t count, void* user);

private:
    int queryRecordFiles(ModuleMsg& msg);
    int openByFile(ModuleMsg& msg);
    int openByTime(ModuleMsg& msg);
    int stopFileSession(ModuleMsg& msg);
    int stopTimeSession(ModuleMsg& msg);
    int pauseSession(ModuleMsg& msg);
    int seekSession(ModuleMsg& msg);
    int stepSession(ModuleMsg& msg);
    void postNotice(ModuleMsg& n);
    // Answers a request with the result when the handler does not.
    int answer(const ModuleMsg& request, int result);

    CPlaybackSession* find(const QByteArray& key) const;
    CPlaybackSession* findOrCreate(const QByteArray& key);
    void remove(const QByteArray& key);

    std::atomic<int32_t> m_lastSearchId{-1};
    mutable QMutex m_sessionMutex;
    std::map<QByteArray, std::unique_ptr<CPlaybackSession>> m_sessions;
};
