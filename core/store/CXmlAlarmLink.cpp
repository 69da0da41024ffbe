/*
 * Holds the alarm linkage settings in memory and moves them to and from XML through TinyXML.
 * CXmlAlarmLink maps a text key "dev:channel:type" to an owned AlarmLinkEntry, each entry maps an
 * alarm type to an owned AlarmLinkAction, and each action keeps a vector of policies. Entries and
 * actions each keep a read cursor for first/next walks; every add, store, remove, clear or copy of
 * entries puts the entry cursor at the end, so a walk must restart with getFirstEntry. load keeps
 * the old content when the file cannot be parsed, but clears it before reading.
 */
#include "CXmlAlarmLink.h"

#include "TextField.h"
#include "XmlUtil.h"

#include <string>

using xmlutil::intAttr;

namespace {
// Elements of the alarm types, in the order they are read and written.
struct TypeName {
    int type;
    const char* element;
};
// The element order used by both readDocument and save; an element under AlarmDevice or AlarmSet
// whose name is not listed here is ignored on load.
const TypeName kTypes[] = {{MotionDetect, "MotionDetecet"}, {VideoLost, "VideoLost"}, {AlarmSensor, "AlarmSensor"},
                           {VideoShelter, "VideoShelter"}};

// Reads the attribute as an int through intAttr and narrows it with static_cast to the field's
// type; a missing attribute leaves *out untouched and answers false, which the callers turn into
// -401.
template <typename T> bool numAttr(const TiXmlElement* e, const char* name, T* out)
{
    int v = 0;
    if (!intAttr(e, name, &v))
        return false;
    *out = static_cast<T>(v);
    return true;
}

// Unsigned 32-bit values are written as their decimal text and read back whole.
bool unsignedAttr(const TiXmlElement* e, const char* name, uint32_t* out)
{
    // strtoll reads the whole decimal text, so ids above INT_MAX such as 4000000000 come back
    // whole, which an int attribute could not hold; text without digits gives 0 and still counts
    // as present.
    const char* v = e ? e->Attribute(name) : nullptr;
    if (!v)
        return false;
    *out = static_cast<uint32_t>(std::strtoll(v, nullptr, 10));
    return true;
}
} // namespace

// ------------------------------------------------------------------ actions and entries

int AlarmLinkAction::addPolicy(const AlarmLinkPolicy& p)
{
    // Duplicates of the same DevID and Channel are kept; findPolicy, updatePolicy and removePolicy
    // then act on the first of them.
    m_policies.push_back(p);
    return 0;
}

int AlarmLinkAction::getFirstPolicy(AlarmLinkPolicy* out)
{
    // Resets the action's one cursor and reads through getNextPolicy; -1 means the list is empty.
    m_cursor = 0;
    return getNextPolicy(out);
}

int AlarmLinkAction::getNextPolicy(AlarmLinkPolicy* out)
{
    if (m_cursor >= m_policies.size())
        return -1;
    // A null out still advances the cursor, so that policy is passed over.
    if (out)
        *out = m_policies[m_cursor];
    ++m_cursor;
    return 0;
}

AlarmLinkPolicy* AlarmLinkAction::findPolicy(uint32_t devId, int16_t channel)
{
    for (auto& p : m_policies) {
        if (p.DevID == devId && p.Channel == channel)
            return &p;
    }
    return nullptr;
}

int AlarmLinkAction::updatePolicy(const AlarmLinkPolicy& p)
{
    AlarmLinkPolicy* found = findPolicy(p.DevID, p.Channel);
    if (!found)
        return -1;
    *found = p;
    return 0;
}

int AlarmLinkAction::removePolicy(uint32_t devId, int16_t channel)
{
    for (size_t i = 0; i < m_policies.size(); ++i) {
        if (m_policies[i].DevID == devId && m_policies[i].Channel == channel) {
            m_policies.erase(m_policies.begin() + static_cast<long>(i));
            // Erasing shifts the later policies down, so the cursor goes back to the start.
            m_cursor = 0;
            return 0;
        }
    }
    return -1;
}

AlarmLinkAction* AlarmLinkEntry::getAction(int type)
{
    auto it = m_actions.find(static_cast<int16_t>(type));
    return it == m_actions.end() ? nullptr : it->second.get();
}

AlarmLinkAction* AlarmLinkEntry::addAction(int type)
{
    auto a = std::make_unique<AlarmLinkAction>();
    a->AlarmType = static_cast<int16_t>(type);
    AlarmLinkAction* raw = a.get();
    // Assigning to the map slot destroys an action already stored for this type.
    m_actions[a->AlarmType] = std::move(a);
    return raw;
}

std::unique_ptr<AlarmLinkEntry> AlarmLinkEntry::clone() const
{
    auto e = std::make_unique<AlarmLinkEntry>();
    e->DevID = DevID;
    e->Channel = Channel;
    e->ChannelType = ChannelType;
    // Each action is cloned, so the copy owns its own actions and policy lists.
    for (const auto& a : m_actions)
        e->m_actions[a.first] = a.second->clone();
    return e;
}

std::unique_ptr<AlarmLinkAction> AlarmLinkAction::clone() const
{
    // Copy construction copies the policy vector; the cursor is then put back to the start.
    auto a = std::make_unique<AlarmLinkAction>(*this);
    a->m_cursor = 0;
    return a;
}

// ------------------------------------------------------------------ the file

QByteArray CXmlAlarmLink::keyOf(uint32_t devId, int channel, int channelType)
{
    // Channel and type are cut to int16_t first, so the key built from int arguments matches the
    // one built from an entry's int16_t fields; device 7, channel 2, type 0 gives "7:2:0". The map
    // orders keys as bytes, so walks and save go in text order: "10:0:0" before "7:0:0".
    return QByteArray::number(devId) + ':' + QByteArray::number(static_cast<int16_t>(channel)) + ':'
        + QByteArray::number(static_cast<int16_t>(channelType));
}

AlarmLinkEntry* CXmlAlarmLink::findAlarmLink(uint32_t devId, int channel, int channelType)
{
    auto it = m_entries.find(keyOf(devId, channel, channelType));
    return it == m_entries.end() ? nullptr : it->second.get();
}

AlarmLinkEntry* CXmlAlarmLink::addEntry(uint32_t devId, int channel, int channelType)
{
    auto e = std::make_unique<AlarmLinkEntry>();
    e->DevID = devId;
    e->Channel = static_cast<int16_t>(channel);
    e->ChannelType = static_cast<int16_t>(channelType);
    AlarmLinkEntry* raw = e.get();
    // An entry already stored under this key is destroyed.
    m_entries[keyOf(devId, channel, channelType)] = std::move(e);
    m_cursor = m_entries.end();
    return raw;
}

AlarmLinkEntry* CXmlAlarmLink::storeEntry(std::unique_ptr<AlarmLinkEntry> entry)
{
    if (!entry)
        return nullptr;
    AlarmLinkEntry* raw = entry.get();
    // Keyed by the entry's own fields, so the same triple given to findAlarmLink finds it.
    m_entries[keyOf(raw->DevID, raw->Channel, raw->ChannelType)] = std::move(entry);
    m_cursor = m_entries.end();
    return raw;
}

int CXmlAlarmLink::removeEntry(uint32_t devId, int channel, int channelType)
{
    auto it = m_entries.find(keyOf(devId, channel, channelType));
    if (it == m_entries.end())
        return -1;
    m_entries.erase(it);
    m_cursor = m_entries.end();
    return 0;
}

AlarmLinkEntry* CXmlAlarmLink::getFirstEntry()
{
    m_cursor = m_entries.begin();
    return getNextEntry();
}

AlarmLinkEntry* CXmlAlarmLink::getNextEntry()
{
    if (m_cursor == m_entries.end())
        return nullptr;
    AlarmLinkEntry* e = m_cursor->second.get();
    ++m_cursor;
    return e;
}

AlarmGlobalSetting* CXmlAlarmLink::addGlobalSetting(int type)
{
    auto g = std::make_unique<AlarmGlobalSetting>();
    g->AlarmType = static_cast<int16_t>(type);
    AlarmGlobalSetting* raw = g.get();
    m_globals[g->AlarmType] = std::move(g);
    return raw;
}

AlarmGlobalSetting* CXmlAlarmLink::findGlobalSetting(int type)
{
    auto it = m_globals.find(static_cast<int16_t>(type));
    return it == m_globals.end() ? nullptr : it->second.get();
}

// erase answers the number of removed settings, 0 or 1.
int CXmlAlarmLink::removeGlobalSetting(int type) { return m_globals.erase(static_cast<int16_t>(type)) ? 0 : -1; }

void CXmlAlarmLink::clear()
{
    m_entries.clear();
    m_cursor = m_entries.end();
    m_globals.clear();
}

int CXmlAlarmLink::copyFrom(const CXmlAlarmLink& other)
{
    // After clearing, the entries are deep-cloned and the global settings copied by value, so the
    // two objects share no record.
    clear();
    for (const auto& e : other.m_entries)
        m_entries[e.first] = e.second->clone();
    for (const auto& g : other.m_globals)
        m_globals[g.first] = std::make_unique<AlarmGlobalSetting>(*g.second);
    m_cursor = m_entries.end();
    return 0;
}

int CXmlAlarmLink::load(const char* fileName)
{
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    if (!xmlutil::loadDocument(doc, fileName))
        return -102; // the content stays as it was
    // Cleared only once the file parsed; when readDocument stops with -201 or -401, the entries
    // read before the error stay stored.
    clear();
    return readDocument(doc);
}

int CXmlAlarmLink::readDocument(const TiXmlDocument& doc)
{
    const TiXmlElement* root = doc.FirstChildElement("AlarmLink");
    if (!root)
        return -201;
    // Each AlarmDevice becomes an entry through addEntry; a later device with the same DevID,
    // Channel and ChannelType replaces the earlier one.
    for (const TiXmlElement* d = root->FirstChildElement("AlarmDevice"); d; d = d->NextSiblingElement("AlarmDevice")) {
        uint32_t dev = 0;
        int16_t channel = 0, channelType = 0;
        if (!unsignedAttr(d, "DevID", &dev) || !numAttr(d, "Channel", &channel)
            || !numAttr(d, "ChannelType", &channelType))
            return -401;
        AlarmLinkEntry* entry = addEntry(dev, channel, channelType);
        for (const TypeName& t : kTypes) {
            // Only the first element of each type is read; further ones are ignored.
            const TiXmlElement* a = d->FirstChildElement(t.element);
            if (!a)
                continue;
            AlarmLinkAction* act = entry->addAction(t.type);
            // The action is already stored when an attribute is missing, so a failed load can
            // leave it with its defaults.
            if (!numAttr(a, "AlarmRecord", &act->AlarmRecord) || !numAttr(a, "TimeBefore", &act->TimeBefore)
                || !numAttr(a, "TimeAfter", &act->TimeAfter) || !numAttr(a, "Emap", &act->Emap)
                || !numAttr(a, "Capture", &act->Capture) || !numAttr(a, "Sound", &act->Sound))
                return -401;
            for (const TiXmlElement* p = a->FirstChildElement("Policy"); p; p = p->NextSiblingElement("Policy")) {
                AlarmLinkPolicy pol;
                if (!unsignedAttr(p, "DevID", &pol.DevID) || !numAttr(p, "Channel", &pol.Channel)
                    || !numAttr(p, "window", &pol.window) || !numAttr(p, "stayTime", &pol.stayTime)
                    || !numAttr(p, "Prepoint", &pol.Prepoint) || !unsignedAttr(p, "Decoder", &pol.Decoder)
                    || !numAttr(p, "DecoderChanner", &pol.DecoderChanner))
                    return -401;
                act->addPolicy(pol);
            }
        }
    }
    // AlarmSet is optional; without it no global setting is made.
    if (const TiXmlElement* set = root->FirstChildElement("AlarmSet")) {
        for (const TypeName& t : kTypes) {
            const TiXmlElement* g = set->FirstChildElement(t.element);
            if (!g)
                continue;
            AlarmGlobalSetting* s = addGlobalSetting(t.type);
            if (!numAttr(g, "Enable", &s->Enable) || !numAttr(g, "Sound", &s->Sound)
                || !numAttr(g, "Capture", &s->Capture))
                return -401;
            xmlutil::textAttr(g, "SoundPath", s->SoundPath, sizeof s->SoundPath); // optional
        }
    }
    return 0;
}

int CXmlAlarmLink::save(const char* fileName) const
{
    if (!fileName)
        return -101;
    TiXmlDocument doc;
    xmlutil::addDeclaration(doc);
    // LinkEndChild hands each new element to the document, which frees them with it.
    auto* root = new TiXmlElement("AlarmLink");
    doc.LinkEndChild(root);
    // AlarmSet is always written, also without settings, and before the devices; the reader looks
    // it up by name, so its position does not matter.
    auto* set = new TiXmlElement("AlarmSet");
    for (const TypeName& t : kTypes) {
        auto it = m_globals.find(static_cast<int16_t>(t.type));
        if (it == m_globals.end())
            continue;
        const AlarmGlobalSetting& g = *it->second;
        auto* e = new TiXmlElement(t.element);
        e->SetAttribute("Enable", g.Enable);
        e->SetAttribute("Sound", g.Sound);
        e->SetAttribute("Capture", g.Capture);
        e->SetAttribute("SoundPath", fieldBytes(g.SoundPath).constData());
        set->LinkEndChild(e);
    }
    root->LinkEndChild(set);
    for (const auto& entry : m_entries) {
        const AlarmLinkEntry& en = *entry.second;
        auto* d = new TiXmlElement("AlarmDevice");
        // Unsigned ids go out through std::to_string so values above INT_MAX are written in full;
        // unsignedAttr reads them back.
        d->SetAttribute("DevID", std::to_string(en.DevID));
        d->SetAttribute("Channel", en.Channel);
        d->SetAttribute("ChannelType", en.ChannelType);
        for (const TypeName& t : kTypes) {
            // Actions are written in kTypes order whatever order the map holds them in.
            auto it = en.actions().find(static_cast<int16_t>(t.type));
            if (it == en.actions().end())
                continue;
            const AlarmLinkAction& a = *it->second;
            auto* e = new TiXmlElement(t.element);
            e->SetAttribute("AlarmRecord", a.AlarmRecord);
            e->SetAttribute("TimeBefore", a.TimeBefore);
            e->SetAttribute("TimeAfter", a.TimeAfter);
            e->SetAttribute("Emap", a.Emap);
            e->SetAttribute("Capture", a.Capture);
            e->SetAttribute("Sound", a.Sound);
            for (const AlarmLinkPolicy& p : a.policies()) {
                auto* pe = new TiXmlElement("Policy");
                pe->SetAttribute("DevID", std::to_string(p.DevID));
                pe->SetAttribute("Channel", p.Channel);
                pe->SetAttribute("window", p.window);
                pe->SetAttribute("Prepoint", p.Prepoint);
                pe->SetAttribute("stayTime", p.stayTime);
                pe->SetAttribute("Decoder", std::to_string(p.Decoder));
                pe->SetAttribute("DecoderChanner", p.DecoderChanner);
                e->LinkEndChild(pe);
            }
            d->LinkEndChild(e);
        }
        root->LinkEndChild(d);
    }
    // A failed write gives -102, the same code a failed load uses.
    return xmlutil::saveDocument(doc, fileName) ? 0 : -102;
}
