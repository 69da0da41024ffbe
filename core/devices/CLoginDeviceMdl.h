#pragma once
// Device login worker module (messages 202-249): logs devices in through the
// connector of their vendor, keeps their login states in the data center, logs
// them out when asked, turns the SDK's disconnect and alarm callbacks into
// notices, and runs three threads of its own:
//  - the link-check thread sorts every device once after the device list was
//    loaded (answers at its address, or cannot be checked: login list; else
//    the retry list);
//  - the relogin thread logs devices in from the login list at once and from
//    the retry list at a growing pace (see kRetryFirstMs), and, when the
//    operator enabled it, follows a device that does not answer at its
//    address to where a fresh search finds it answering, or moves a device
//    that never answered at its address, and stays unreachable there while
//    searches keep finding it there, to a free address, once (see
//    checkAddress);
//  - the alarm thread turns queued alarm messages into notices.
// Every thread waits on a condition that new work or the stop wakes.

#include "bus/CWorkerModule.h"

#include "api/TamberClient.h"

#include "ISocketInterFace.h"

#include <QByteArray>
#include <QMutex>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>

class CMyThread;
class ISocketInterFace;

class CLoginDeviceMdl : public CWorkerModule {
public:
    // Retry pace of a device that failed to log in: the first retry at once,
    // then after 1 s, doubling up to 30 s between attempts, until it logs in
    // or is queued for login again. A device that refuses the user or the
    // password (-7, -8) is not retried until something queues it.
    static constexpr int kRetryFirstMs = 1000;
    static constexpr int kRetryMaxMs = 30000;
    // How long a device that never answered at its address must stay
    // unreachable there, while searches keep finding it there, before the
    // automatic change moves it: a device that restarts (a reboot, a
    // firmware upgrade) or whose service restarts is back well within it.
    // The environment variable OSTREL_ADDRESS_MOVE_AFTER_MS, when it holds
    // a number, sets another time (tests).
    static constexpr int kMoveAfterSilenceMs = 180000;

    // One alarm message as the alarm thread takes it (336 bytes).
    struct AlarmRecord {
        int32_t deviceId;
        int32_t loginHandle;
        uint8_t zeros[64];
        int32_t kind;
        uint8_t data[256];
        int32_t length;
    };

    explicit CLoginDeviceMdl(CProcessBase* parent);
    ~CLoginDeviceMdl() override;

    int HandleRequest(ModuleMsg& msg) override;
    int HandleNotice(ModuleMsg& msg) override;

    // The login procedure: 100 logged in now, 1 already online, 0 no
    // connector, -1 no data center, -2 unknown device, else the login error.
    int loginDevice(int deviceId, bool* countsChanged);
    // 1 logged out, 0 nothing to do (state 0), -1 failure.
    int logoutDevice(int deviceId, int loginHandle);

    void addLoginDevice(int deviceId);
    void addOfflineDevice(int deviceId);
    void reloginDevice(int deviceId);
    void startCheckAllDevLinkStatus();
    // A session of a connector dropped. Login handles are numbered by each
    // maker's SDK on its own, so the same number may stand for devices of
    // several makers at once: the vendor names the connector that reports.
    void onDisconnect(int vendor, int loginHandle);
    void onAlarm(int vendor, int32_t loginHandle, int32_t kind, const char* data, int32_t length);
    // Whether the login of a device that stands online is gone, as its
    // connector tells (ISocketInterFace::LoginLost): a library that tells of
    // no lost connection leaves the device online after a drop.
    bool loginLost(int deviceId) const;
    // The same, and when it is gone the device's connection is reported
    // lost as its library would report it (onDisconnect): true.
    bool reportIfLoginLost(int deviceId);

    // The person gave the device the address it has now (an edit): until
    // the device answers there, the automatic change neither follows it to
    // where a search finds it nor moves it; it says where the search finds
    // it, once.
    void addressGivenByHand(int deviceId);

    void setAutoModifyIP(bool on) { m_autoModifyIP.store(on); }
    bool autoModifyIP() const { return m_autoModifyIP.load(); }

    // Where a device waits: kLoginList, kRetryList, or 0 neither.
    static constexpr int kLoginList = 1;
    static constexpr int kRetryList = 2;
    int listOf(int deviceId) const;
    // Milliseconds between retries after n failed attempts.
    static int retryDelayMs(int failures);
    // Seconds since 1970 of the local date and time in an SDK alarm record
    // (year at byte 12 ... second at byte 36); 0 when the record is too short
    // or its time lies outside years 1..9999.
    static int64_t alarmTime(const uint8_t* data, int32_t length);

private:
    struct RetryEntry {
        int id;
        int64_t dueMs;
    };
    // What the module registers as the user value of a connector's
    // callbacks: the callback learns which connector calls it.
    struct ConnectorLink {
        CLoginDeviceMdl* module;
        int vendor;
    };
    // A login session: the connector's vendor and its login handle.
    using Session = std::pair<int, int>;

    // *session: the vendor and login handle of the session when the login
    // succeeded; a handle of 0 otherwise.
    int loginDeviceOnce(int deviceId, bool* countsChanged, Session* session);
    static void linkCheckProc(void* self);
    static void reloginProc(void* self);
    static void alarmProc(void* self);
    static void onSdkDisconnect(int32_t zero, int32_t loginHandle, void* user);
    void registerCallbacks(bool on);
    static void onSdkAlarm(int32_t loginHandle, int32_t kind, const char* data, int32_t length, void* user);

    void linkCheckLoop();
    void reloginLoop();
    void alarmLoop();
    // Logs in a device taken from a list when the queueing count stood at
    // `taken`; queueings after that are newer requests that it leaves alone.
    void reloginOne(int deviceId, uint64_t taken);
    // False when the address check has put the device aside for this pass
    // (queued again, or followed to another address and queued there).
    bool checkAddress(const Tamber_DeviceInfo& device);
    // Searches the local network with the connector; true and the device's
    // result when the search found it (by its serial and MAC). Every result
    // is kept in the data center's search table.
    bool searchNow(ISocketInterFace* connector, const Tamber_DeviceInfo& device, Tamber_LanDeviceInfo* out);
    // The device's record takes the address where the search found it and
    // is queued for a login there; false when the record cannot take it.
    bool followDevice(const Tamber_DeviceInfo& device, const Tamber_LanDeviceInfo& found);
    // The device answered at its address (a login, or its port took the
    // check's connection): it is never moved in this run.
    void noteAnswered(int deviceId);
    void forgetSilence(int deviceId);
    // Whether the device has stayed unreachable at its address, where
    // searches found it, for the move's time and may be moved: it never
    // answered there, neither in this run nor in an earlier one (the store
    // holds what a login reported), the person did not give it that address,
    // and it was not moved in this run yet. Starts the count at the first
    // call for an address.
    bool silentLongEnough(const Tamber_DeviceInfo& device);
    // True while the record's address is one the person gave and the device
    // has not answered there; says where the search finds it, once.
    bool keepGivenAddress(const Tamber_DeviceInfo& device, const Tamber_LanDeviceInfo& found);
    // Event (1, 15).
    void notifyAddressChanged(int deviceId, int how, const QByteArray& from, const QByteArray& to);
    // Whether a stored device other than id has the address.
    bool storedElsewhere(int id, const QByteArray& address) const;
    // Says once in the error log that whether a device answers cannot be
    // checked here, so none is moved.
    void noteUncheckable();
    void removeFromListsLocked(int deviceId);
    void queueRetryLocked(int deviceId);
    void postToApplication(ModuleMsg& msg);
    void postDeviceState(int deviceId, int loginHandle);

    CMyThread* m_linkThread;
    CMyThread* m_reloginThread;
    CMyThread* m_alarmThread;
    std::atomic<bool> m_linkStop{true};
    std::atomic<bool> m_reloginStop{false};
    std::atomic<bool> m_alarmStop{false};

    mutable QMutex m_listMutex;
    QWaitCondition m_listCond;
    std::deque<int> m_loginList;
    std::deque<RetryEntry> m_retryList;
    std::map<int, int> m_failures; // failed attempts in a row per device
    // Every queueing of a device (login or retry list) is numbered; a device
    // holds at most one entry, and m_queuedAt keeps the number of its latest
    // queueing. A login that the relogin thread runs only settles the lists
    // when the device was not queued again while it ran.
    uint64_t m_queueCount = 0;
    std::map<int, uint64_t> m_queuedAt;

    // Devices whose login runs on some thread: a second login of the same
    // device waits for the first and then finds it online, instead of
    // opening a second session.
    QMutex m_busyMutex;
    QWaitCondition m_busyCond;
    std::set<int> m_busy;
    // Sessions the SDK reported dropped while their device's login still ran
    // (also before the handle was stored in the record): the login that
    // opened one reports it lost once it is done, so no drop goes unnoticed.
    // Guarded by m_busyMutex; bounded (handles of logins that failed or were
    // given up are never claimed).
    std::set<Session> m_dropsDuringLogin;
    std::array<ConnectorLink, VendorCount> m_links;

    QMutex m_linkMutex; // only for the link check's pause between devices
    QWaitCondition m_linkCond;

    QMutex m_alarmMutex;
    QWaitCondition m_alarmCond;
    std::deque<AlarmRecord> m_alarms;

    std::atomic<bool> m_autoModifyIP{false};
    // The rest of the automatic change's state is guarded by m_listMutex
    // (ids are never given twice).
    // Devices whose address the automatic change has changed (or tried to)
    // in this run.
    std::set<int> m_addressChanged;
    // Devices that answered at their address in this run.
    std::set<int> m_answered;
    // Since when a device has been unreachable at an address where searches
    // found it (ms since 1970).
    struct Silence {
        QByteArray address;
        int port;
        int64_t since;
    };
    std::map<int, Silence> m_silentSince;
    // Addresses the person gave devices that have not answered there yet.
    struct GivenAddress {
        QByteArray address;
        int port;
        bool told; // where the search finds it was said
    };
    std::map<int, GivenAddress> m_givenByHand;
    std::atomic<bool> m_uncheckableNoted{false};
};
