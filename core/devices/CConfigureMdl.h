#pragma once
// Configuration worker module (messages 252-349): configuration blocks by
// type, bit-rate lists, channel names, PTZ presets, tours and moves, the
// fish-eye mode, the device's own log page by page, and firmware upgrades.
//
// Blocks cross threads by copy: a write's block arrives as a copy in the
// configuration block table (word 8 its id), and every block this module
// answers with is its own, put into that table with its id in the notice's
// word 8; the dispatcher hands its address to the client for the callback's
// duration and frees it.

#include "bus/CWorkerModule.h"

#include <QByteArray>
#include <QMutex>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDevConfigSession;
struct BitRateValueList;
struct DeviceLogQuery;

// One decoded entry of a device's log.
struct LogPageEntry {
    int32_t category = 0;
    int32_t subCode = 0;
    std::string object;
    int64_t time = 0;
    std::string info;
};

class CConfigureMdl : public CWorkerModule {
public:
    // Internal notice of one firmware upgrade step, posted to itself from the
    // SDK's thread: the worker posts the step's notice 28 after the upgrade's
    // start (the SDK may report progress before its start call returns) and
    // runs the clean-up of an ended upgrade on its own thread.
    static constexpr int kUpgradeStep = 268;

    explicit CConfigureMdl(CProcessBase* parent);
    ~CConfigureMdl() override;

    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;
    int HandleAnswer(ModuleMsg& answer, ModuleMsg& request) override;

    // The configuration session of a device, created on first use.
    CDevConfigSession* sessionFor(int deviceId);
    // Reads or saves the digital-channel block on the caller's thread.
    int digitalChannels(int deviceId, char* block, bool save);

    // Category, sub-code and texts of one log entry from its type word and
    // data text (both read within their field sizes).
    static LogPageEntry decodeLogItem(const char* type, size_t typeSize, const char* data, size_t dataSize);

private:
    void postNotice(ModuleMsg& n);
    int answered(ModuleMsg& msg, int result);
    int readConfig(ModuleMsg& msg);
    int writeConfig(ModuleMsg& msg);
    int bitRates(ModuleMsg& msg);
    int channelNames(ModuleMsg& msg);
    int ptz(ModuleMsg& msg);
    void rememberPtz(const ModuleMsg& msg);
    int tour(ModuleMsg& msg);
    int fishEye(ModuleMsg& msg);
    int deviceLog(ModuleMsg& msg);
    int upgrade(ModuleMsg& msg);
    void upgradeStep(const ModuleMsg& step);
    void postBitRateList(int number, int device, int channel, int w5, int w6, const BitRateValueList& list);

    // Device log paging.
    void postLogRecord(int device, int count, const LogPageEntry& e, bool replayed, const void* fresh);
    void postLogPage(int device, int previous, int next);
    void replayPage(int device, int page);
    bool fetchLogPage(int device, int* result);

    static void upgradeCallback(int32_t loginId, int32_t handle, int32_t total, int32_t sent, void* user);
    void onUpgradeProgress(int32_t loginId, int32_t handle, int32_t total, int32_t sent);
    void postUpgrade(int device, int handle, int kind, int percent, int state, int error);
    // Hands a step reported on the SDK's thread to the worker thread.
    void relayUpgrade(int32_t login, int device, int handle, int kind, int percent, int state, int error,
                      bool ended);

    QMutex m_sessionMutex;
    std::map<std::string, std::unique_ptr<CDevConfigSession>> m_sessions;

    int m_currentPage = -1;
    int m_knownPages = -1;
    int m_cachedPages = -1;
    std::unique_ptr<DeviceLogQuery> m_logQuery;
    std::map<int, std::vector<LogPageEntry>> m_pages;

    // Upgrades: by upgrade login, the device, the kind and the request that
    // waits for its answer.
    struct Upgrade {
        int device = 0;
        int kind = 0;
        int32_t handle = 0;
        ModuleMsg request;
    };
    QMutex m_upgradeMutex;
    std::map<int32_t, Upgrade> m_upgrades;
};
