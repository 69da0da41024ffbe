#pragma once
// PTZ presets and tours (cruises) of the device channels, as the
// configuration worker learns them from the preset and tour commands. Memory
// only: empty at start, never saved. Keyed by the channel key "id:channel".

#include <QByteArray>
#include <QMutex>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A preset as the device reported it (68 bytes); only the number is looked at.
struct PtzPresetInfo {
    uint8_t Channel;
    uint8_t Preset;
    uint8_t Data[66];
};
// A preset named in a tour (69 bytes).
struct PtzTourPresetInfo {
    uint8_t Tour;
    PtzPresetInfo Preset;
};
static_assert(sizeof(PtzPresetInfo) == 68, "PtzPresetInfo is 68 bytes");
static_assert(sizeof(PtzTourPresetInfo) == 69, "PtzTourPresetInfo is 69 bytes");

class CPtzCache {
public:
    // Overwrites the channel's preset of that number, or appends a copy.
    void setPtzPreset(const QByteArray& key, const PtzPresetInfo& p);
    // The stored preset of that number (0-255), or null. The record stays the
    // cache's: copy it at once.
    const PtzPresetInfo* getPtzPreset(const QByteArray& key, int number) const;
    bool getPtzPreset(const QByteArray& key, int number, PtzPresetInfo* out) const;
    // Removes the first stored preset with the record's number.
    void removePtzPreset(const QByteArray& key, const PtzPresetInfo& p);
    // Removes every tour entry of the channel with the record's number.
    void removePresetFromTours(const QByteArray& key, const PtzPresetInfo& p);
    // Appends the record's preset to its tour (creating the tour).
    void addTourPreset(const QByteArray& key, const PtzTourPresetInfo& t);
    // position -1: removes the first entry of the tour with the preset's
    // number; else the entry at that 0-based position.
    void removeTourPreset(const QByteArray& key, const PtzTourPresetInfo& t, int position);
    void clearPtzTour(const QByteArray& key, int tour);

    std::vector<PtzPresetInfo> presets(const QByteArray& key) const;
    // The preset numbers of a tour, in tour order.
    std::vector<uint8_t> tourPresets(const QByteArray& key, int tour) const;
    bool hasPresets(const QByteArray& key) const;
    // Stores each preset of a caller's array (setPtzPreset).
    void setPresets(const QByteArray& key, const PtzPresetInfo* presets, int count);
    // Drops every tour of the channel, then adds each entry of the array
    // (addTourPreset) in order.
    void rebuildTours(const QByteArray& key, const PtzTourPresetInfo* entries, int count);
    // Writes the two bytes after the preset number of a stored preset; 0, or
    // -1 when the channel has no preset of that number.
    int updatePresetBytes(const QByteArray& key, int number, const uint8_t bytes[2]);
    bool hasTours(const QByteArray& key) const;

private:
    const PtzPresetInfo* findLocked(const QByteArray& key, int number) const;
    using List = std::vector<std::unique_ptr<PtzPresetInfo>>;
    mutable QMutex m_presetMutex;
    std::map<QByteArray, List> m_presets;
    mutable QMutex m_tourMutex;
    std::map<QByteArray, std::map<uint8_t, List>> m_tours;
};
