/*
 * Caches PTZ presets and preset tours per key, each kind guarded by its own mutex. Presets are
 * kept per key as a list looked up by preset number; tours are kept per key as a map from tour
 * number to an ordered list of preset copies. Because tours hold copies, changing or removing a
 * preset leaves the tours as they were until removePresetFromTours is called. Bulk setters feed
 * the single-entry methods, and the readers return copies or pointers into the lists.
 */
#include "CPtzCache.h"

#include <algorithm>

// A preset with the same number is overwritten in place, so a pointer handed out for it stays
// valid; otherwise the new one is appended.
void CPtzCache::setPtzPreset(const QByteArray& key, const PtzPresetInfo& p)
{
    QMutexLocker l(&m_presetMutex);
    List& list = m_presets[key];
    for (auto& stored : list) {
        if (stored->Preset == p.Preset) {
            *stored = p;
            return;
        }
    }
    list.push_back(std::make_unique<PtzPresetInfo>(p));
}

// The caller must hold m_presetMutex; the first entry with the number is returned.
const PtzPresetInfo* CPtzCache::findLocked(const QByteArray& key, int number) const
{
    if (number < 0 || number > 255)
        return nullptr; // never the number of a stored preset
    auto it = m_presets.find(key);
    if (it == m_presets.end())
        return nullptr;
    for (const auto& stored : it->second) {
        if (stored->Preset == number)
            return stored.get();
    }
    return nullptr;
}

// The pointer outlives the lock and stays valid until that preset is removed from the list.
const PtzPresetInfo* CPtzCache::getPtzPreset(const QByteArray& key, int number) const
{
    QMutexLocker l(&m_presetMutex);
    return findLocked(key, number);
}

bool CPtzCache::getPtzPreset(const QByteArray& key, int number, PtzPresetInfo* out) const
{
    QMutexLocker l(&m_presetMutex);
    const PtzPresetInfo* p = findLocked(key, number);
    if (!p)
        return false;
    // With a null out this only reports whether the preset exists.
    if (out)
        *out = *p;
    return true;
}

// Only the first entry with that number is removed; the tours keep their copies.
void CPtzCache::removePtzPreset(const QByteArray& key, const PtzPresetInfo& p)
{
    QMutexLocker l(&m_presetMutex);
    auto it = m_presets.find(key);
    if (it == m_presets.end())
        return;
    List& list = it->second;
    for (auto s = list.begin(); s != list.end(); ++s) {
        if ((*s)->Preset == p.Preset) {
            list.erase(s);
            return;
        }
    }
}

// Every entry with the preset's number is removed from every tour of the key.
void CPtzCache::removePresetFromTours(const QByteArray& key, const PtzPresetInfo& p)
{
    QMutexLocker l(&m_tourMutex);
    auto it = m_tours.find(key);
    if (it == m_tours.end())
        return;
    for (auto& tour : it->second) {
        List& list = tour.second;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e->Preset == p.Preset; }),
                   list.end());
    }
}

void CPtzCache::addTourPreset(const QByteArray& key, const PtzTourPresetInfo& t)
{
    QMutexLocker l(&m_tourMutex);
    // Duplicates are allowed; the list keeps the order in which entries were added.
    m_tours[key][t.Tour].push_back(std::make_unique<PtzPresetInfo>(t.Preset));
}

void CPtzCache::removeTourPreset(const QByteArray& key, const PtzTourPresetInfo& t, int position)
{
    QMutexLocker l(&m_tourMutex);
    auto it = m_tours.find(key);
    if (it == m_tours.end())
        return;
    auto tour = it->second.find(t.Tour);
    if (tour == it->second.end())
        return;
    List& list = tour->second;
    // Example with the list 3, 5, 3: position -1 and preset 3 leave 5, 3, while position 2 leaves
    // 3, 5; an out-of-range position changes nothing.
    if (position == -1) {
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->Preset == t.Preset.Preset) {
                list.erase(e);
                return;
            }
        }
        return;
    }
    if (position >= 0 && static_cast<size_t>(position) < list.size())
        list.erase(list.begin() + position);
}

void CPtzCache::clearPtzTour(const QByteArray& key, int tour)
{
    // The range check comes before the uint8_t cast, so 256 is not taken as tour 0.
    if (tour < 0 || tour > 255)
        return;
    QMutexLocker l(&m_tourMutex);
    auto it = m_tours.find(key);
    if (it != m_tours.end())
        it->second.erase(static_cast<uint8_t>(tour));
}

std::vector<PtzPresetInfo> CPtzCache::presets(const QByteArray& key) const
{
    QMutexLocker l(&m_presetMutex);
    std::vector<PtzPresetInfo> out;
    auto it = m_presets.find(key);
    if (it != m_presets.end()) {
        for (const auto& p : it->second)
            out.push_back(*p);
    }
    return out;
}

std::vector<uint8_t> CPtzCache::tourPresets(const QByteArray& key, int tour) const
{
    QMutexLocker l(&m_tourMutex);
    std::vector<uint8_t> out;
    auto it = m_tours.find(key);
    if (it == m_tours.end() || tour < 0 || tour > 255)
        return out;
    auto t = it->second.find(static_cast<uint8_t>(tour));
    if (t != it->second.end()) {
        for (const auto& p : t->second)
            out.push_back(p->Preset);
    }
    return out;
}

bool CPtzCache::hasPresets(const QByteArray& key) const
{
    QMutexLocker l(&m_presetMutex);
    auto it = m_presets.find(key);
    return it != m_presets.end() && !it->second.empty();
}

bool CPtzCache::hasTours(const QByteArray& key) const
{
    QMutexLocker l(&m_tourMutex);
    auto it = m_tours.find(key);
    return it != m_tours.end() && !it->second.empty();
}

void CPtzCache::setPresets(const QByteArray& key, const PtzPresetInfo* presets, int count)
{
    // Each preset takes the lock on its own; a null array or a count of 0 or less changes nothing,
    // and presets absent from the array stay cached.
    for (int i = 0; presets && i < count; ++i)
        setPtzPreset(key, presets[i]);
}

void CPtzCache::rebuildTours(const QByteArray& key, const PtzTourPresetInfo* entries, int count)
{
    {
        // The lock is released between the erase and the adds, so a reader in between can see the
        // key's tours partly rebuilt.
        QMutexLocker l(&m_tourMutex);
        m_tours.erase(key);
    }
    for (int i = 0; entries && i < count; ++i)
        addTourPreset(key, entries[i]);
}

int CPtzCache::updatePresetBytes(const QByteArray& key, int number, const uint8_t bytes[2])
{
    QMutexLocker l(&m_presetMutex);
    PtzPresetInfo* p = const_cast<PtzPresetInfo*>(findLocked(key, number));
    // Returns 0 when the two Data bytes were written in place, -1 when the preset is not cached or
    // bytes is null.
    if (!p || !bytes)
        return -1;
    p->Data[0] = bytes[0];
    p->Data[1] = bytes[1];
    return 0;
}
