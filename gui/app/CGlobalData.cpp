/*
 * Holds the GUI's live-view bookkeeping in one process-wide object: the open state and split of
 * the four pages, the windows asked to play, the windows waiting to reopen, per-device states and
 * PTZ presets. Window records move between three lists of PreviewWndInfo. addPreviewWindow fills
 * the playing list, addReconnectWindow fills the list of windows waiting for their device, and
 * loadPreview fills the saved list from the last run's preview.xml. takeSavedWindow and the
 * reconnect lookups drain these lists when a device comes online. savePreview merges all three
 * lists into preview.xml page by page; a window's page is its number divided by kWindowsPerPage.
 * The static save and load functions reach the data through instance().
 */
#include "CGlobalData.h"

#include "DamagedFile.h"

#include <QFile>
#include <algorithm>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// Created on the first call and never deleted. The function-local static makes that first
// construction thread-safe, but the members themselves take no lock.
CGlobalData* CGlobalData::instance()
{
    static CGlobalData* data = new CGlobalData(); // kept for the whole run
    return data;
}

// The single bounds check for the page arrays: only 0 to kPageCount - 1 passes. For example, page
// 4 or -1 is rejected, so the setters ignore it and the getters answer false or 0.
static bool validPage(int page)
{
    return page >= 0 && page < CGlobalData::kPageCount;
}

void CGlobalData::setMonitorPageOpen(int page, bool open)
{
    if (validPage(page))
        m_pageOpen[page] = open;
}

bool CGlobalData::isMonitorPageOpen(int page) const
{
    return validPage(page) && m_pageOpen[page];
}

void CGlobalData::setMonitorPageWndCount(int page, int count)
{
    if (validPage(page))
        m_pageWndCount[page] = count;
}

int CGlobalData::monitorPageWndCount(int page) const
{
    return validPage(page) ? m_pageWndCount[page] : 0;
}

// The contains check is what keeps the first record, because QMap::insert alone would overwrite
// it. To change a stored state, a caller edits it through deviceState() or removes it first.
void CGlobalData::setDeviceState(const DeviceStateInfo& state)
{
    if (!m_deviceStates.contains(state.DeviceID))
        m_deviceStates.insert(state.DeviceID, state);
}

void CGlobalData::removeDeviceState(int device)
{
    m_deviceStates.remove(device);
}

// find on the non-const map returns a modifiable value, so a caller can change the stored state in
// place through the pointer.
DeviceStateInfo* CGlobalData::deviceState(int device)
{
    auto it = m_deviceStates.find(device);
    return it == m_deviceStates.end() ? nullptr : &it.value();
}

// Builds the record that all three window lists store. loadPreview uses it too, so every call must
// pass device, channel, window and stream in this order.
static PreviewWndInfo makeRecord(int device, int channel, int window, int stream, bool record, bool audio)
{
    PreviewWndInfo r;
    r.DeviceID = device;
    r.Channel = channel;
    r.WndNo = window;
    r.Stream = stream;
    r.Record = record;
    r.Audio = audio;
    return r;
}

// Appends without looking for an earlier record of the same window number. startPreview removes
// the window first, so that each window number appears once in the list.
void CGlobalData::addPreviewWindow(int device, int channel, int window, int stream, bool record, bool audio)
{
    m_previewWindows.append(makeRecord(device, channel, window, stream, record, audio));
}

// The erase-remove idiom drops every record with this window number, not only the first one.
void CGlobalData::removePreviewWindow(int window)
{
    m_previewWindows.erase(std::remove_if(m_previewWindows.begin(), m_previewWindows.end(),
                                          [window](const PreviewWndInfo& r) { return r.WndNo == window; }),
                           m_previewWindows.end());
}

// Drops every window showing this device channel. For example, two windows both playing channel 3
// of the device are both removed.
void CGlobalData::removePreviewChannel(int device, int channel)
{
    m_previewWindows.erase(
        std::remove_if(m_previewWindows.begin(), m_previewWindows.end(),
                       [=](const PreviewWndInfo& r) { return r.DeviceID == device && r.Channel == channel; }),
        m_previewWindows.end());
}

void CGlobalData::addSavedWindow(int device, int channel, int window, int stream, bool record, bool audio)
{
    m_savedWindows.append(makeRecord(device, channel, window, stream, record, audio));
}

// Scans in insertion order. With two saved windows for one channel, the one loaded first is taken
// now and the other waits for the next call. Null out-pointers are skipped, and on false neither
// out-value is written.
bool CGlobalData::takeSavedWindow(int device, int channel, int* window, int* stream)
{
    for (int i = 0; i < m_savedWindows.size(); ++i) {
        const PreviewWndInfo& r = m_savedWindows.at(i);
        if (r.DeviceID == device && r.Channel == channel) {
            if (window)
                *window = r.WndNo;
            if (stream)
                *stream = r.Stream;
            m_savedWindows.removeAt(i);
            return true;
        }
    }
    return false;
}

// Record and Audio are cleared, so a waiting window starts as not recording until
// markReconnectRecording sets Record for a hand recording lost with the connection. A second
// record for the same channel is appended, not merged, and findReconnectWindow answers the first
// one.
void CGlobalData::addReconnectWindow(const PreviewWndInfo& record)
{
    PreviewWndInfo r = record;
    r.Record = false;
    r.Audio = false;
    m_reconnectWindows.append(r);
}

// Reports the first waiting window of the channel. On false the out-values are left as the caller
// set them.
bool CGlobalData::findReconnectWindow(int device, int channel, int* window, int* stream, bool* record) const
{
    for (const PreviewWndInfo& r : m_reconnectWindows) {
        if (r.DeviceID == device && r.Channel == channel) {
            if (window)
                *window = r.WndNo;
            if (stream)
                *stream = r.Stream;
            if (record)
                *record = r.Record;
            return true;
        }
    }
    return false;
}

// Matches the window number as well as the channel, so that only the window that was recording is
// marked when two windows wait for the same channel.
bool CGlobalData::markReconnectRecording(int device, int channel, int window)
{
    for (PreviewWndInfo& r : m_reconnectWindows) {
        if (r.DeviceID == device && r.Channel == channel && r.WndNo == window) {
            r.Record = true;
            return true;
        }
    }
    return false;
}

// Removes every waiting window of the channel in one call, so duplicates left by
// addReconnectWindow go as well.
void CGlobalData::removeReconnectWindow(int device, int channel)
{
    m_reconnectWindows.erase(
        std::remove_if(m_reconnectWindows.begin(), m_reconnectWindows.end(),
                       [=](const PreviewWndInfo& r) { return r.DeviceID == device && r.Channel == channel; }),
        m_reconnectWindows.end());
}

bool CGlobalData::waitsForDevice(int device) const
{
    return std::any_of(m_reconnectWindows.begin(), m_reconnectWindows.end(),
                       [device](const PreviewWndInfo& r) { return r.DeviceID == device; });
}

// Returns a copy, so a caller can remove entries from the reconnect list while looping over the
// result, as removeDevice does.
QList<PreviewWndInfo> CGlobalData::reconnectWindowsOf(int device) const
{
    QList<PreviewWndInfo> out;
    for (const PreviewWndInfo& r : m_reconnectWindows)
        if (r.DeviceID == device)
            out.append(r);
    return out;
}

// operator[] creates an empty list for a new channel, so even a delete leaves an entry in the map.
// removeAll followed by append keeps each preset once, and the sort keeps the list ascending. For
// example, set 5, set 2 and set 5 again gives [2, 5]; deleting 2 then gives [5].
void CGlobalData::setPtzPreset(int device, int channel, int preset, bool set)
{
    QList<int>& presets = m_ptzPresets[qMakePair(device, channel)];
    presets.removeAll(preset);
    if (set) {
        presets.append(preset);
        std::sort(presets.begin(), presets.end());
    }
}

// value() answers an empty list for a channel with no entry, without inserting one.
QList<int> CGlobalData::ptzPresets(int device, int channel) const
{
    return m_ptzPresets.value(qMakePair(device, channel));
}

// Resets every member to its construction value except m_soundPath, which keeps its value.
void CGlobalData::clear()
{
    m_resumePreview = false;
    for (int i = 0; i < kPageCount; ++i) {
        m_pageOpen[i] = false;
        m_pageWndCount[i] = 0;
    }
    m_activePage = -1;
    m_previewWindows.clear();
    m_savedWindows.clear();
    m_deviceStates.clear();
    m_talkingDevice = -1;
    m_reconnectWindows.clear();
    m_ptzPresets.clear();
}

// A static function that works on the singleton. An empty folder fails before any state is read or
// any file is touched.
bool CGlobalData::savePreview(const QString& userFolder, const std::function<bool(int)>& recordsByPlan, Kept kept)
{
    if (userFolder.isEmpty())
        return false;
    CGlobalData* d = instance();
    // The windows shown now, then those that wait for their device (its
    // connection was lost, or it has not come online since the start): they
    // get their channel back when the device comes online at the next start
    // as they would have in this run. A window number counts once, for what
    // it shows now.
    QList<PreviewWndInfo> windows = d->m_previewWindows;
    // The playing windows come first, then the reconnect list, then the saved list, and the first
    // record of a window number wins. For example, if window 3 plays channel 1 and also waits for
    // channel 2, it is saved with channel 1.
    for (const QList<PreviewWndInfo>* waiting : {&d->m_reconnectWindows, &d->m_savedWindows})
        for (const PreviewWndInfo& r : *waiting)
            if (std::none_of(windows.begin(), windows.end(),
                             [&r](const PreviewWndInfo& w) { return w.WndNo == r.WndNo; }))
                windows.append(r);
    // Record is recomputed for every window. Without a callback every window is saved with Record
    // 0, so the hand-recording flag of a reconnect record is never written.
    for (PreviewWndInfo& r : windows)
        r.Record = recordsByPlan && recordsByPlan(r.WndNo);
    if (kept == Kept::PlannedWindows)
        windows.erase(std::remove_if(windows.begin(), windows.end(), [](const PreviewWndInfo& r) { return !r.Record; }),
                      windows.end());
    // The pages written: the open ones, or those of the windows kept.
    QList<int> pages;
    // With EveryWindow, every open page is written, even one without windows. With PlannedWindows,
    // only an open page that holds a kept window is written. For example, window 70 with
    // kWindowsPerPage 64 lies on page 1, and a negative window number belongs to no page.
    for (int page = 0; page < kPageCount; ++page) {
        const bool holdsKept = std::any_of(windows.begin(), windows.end(), [page](const PreviewWndInfo& r) {
            return r.WndNo >= 0 && r.WndNo / kWindowsPerPage == page;
        });
        if (d->isMonitorPageOpen(page) && (kept == Kept::EveryWindow || holdsKept))
            pages.append(page);
    }
    // This is the same path that loadPreview reads. With PlannedWindows and no page to write, the
    // call answers true when no file is left there, and false only when an existing file could not
    // be removed.
    const QString path = userFolder + QStringLiteral("/preview.xml");
    // Nothing to go on with: a file of an earlier run would reopen windows
    // that no longer record.
    if (kept == Kept::PlannedWindows && pages.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);

    // Nothing reaches the path until commit(). Returning before commit() discards the temporary
    // file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("preview"));
    // Pages are written in ascending order; within a page, windows keep the order of the merged
    // list.
    for (int page : qAsConst(pages)) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("PageNo"), QString::number(page));
        xml.writeAttribute(QStringLiteral("WndCount"), QString::number(d->monitorPageWndCount(page)));
        // Detach, and later Audio, are always written as 0, whatever the window's state.
        xml.writeAttribute(QStringLiteral("Detach"), QStringLiteral("0"));
        // Only the page equal to activeMonitorPage() gets 1, so an active page of -1 marks no
        // page.
        xml.writeAttribute(QStringLiteral("Actived"),
                           page == d->activeMonitorPage() ? QStringLiteral("1") : QStringLiteral("0"));
        for (const PreviewWndInfo& r : qAsConst(windows)) {
            if (r.WndNo < 0 || r.WndNo / kWindowsPerPage != page)
                continue;
            xml.writeStartElement(QStringLiteral("Monitor"));
            xml.writeAttribute(QStringLiteral("WndNo"), QString::number(r.WndNo));
            // The id is written as an unsigned 32-bit number, so -1 appears as 4294967295.
            // intAttribute reads it back with toLongLong and narrows it to int, which folds it
            // back to -1 under two's-complement truncation.
            xml.writeAttribute(QStringLiteral("DeviceID"), QString::number(static_cast<quint32>(r.DeviceID)));
            xml.writeAttribute(QStringLiteral("Channel"), QString::number(r.Channel));
            xml.writeAttribute(QStringLiteral("Stream"), QString::number(r.Stream));
            xml.writeAttribute(QStringLiteral("Record"), r.Record ? QStringLiteral("1") : QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("Audio"), QStringLiteral("0"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // hasError also covers failed writes to the device. In that case commit() is never reached,
    // and the earlier file stays as it was.
    if (xml.hasError())
        return false;
    return file.commit();
}

static int intAttribute(const QXmlStreamAttributes& a, const char* name)
{
    // A missing or unreadable attribute counts as 0.
    return static_cast<int>(a.value(QLatin1String(name)).toLongLong());
}

// The active page is reset first, so it reads -1 on every failure path below.
bool CGlobalData::loadPreview(const QString& userFolder, const std::function<void(int, int)>& openPage,
                              int* activePage, Kept kept)
{
    if (activePage)
        *activePage = -1;
    if (userFolder.isEmpty())
        return false;
    const QString path = userFolder + QStringLiteral("/preview.xml");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    // The first start element must be named preview. Anything else, including an empty file,
    // counts as damaged.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("preview")) {
        // The next save replaces the file: its copy stays beside it.
        DamagedFile::keepAndReport(path, QStringLiteral("no preview document"));
        return false;
    }
    CGlobalData* d = instance();
    // Every child element of preview is a page, whatever its name; every
    // child element of a page a window.
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes pa = xml.attributes();
        const int pageNo = intAttribute(pa, "PageNo");
        const int wndCount = intAttribute(pa, "WndCount");
        QList<PreviewWndInfo> windows;
        // readNextStartElement returns false at the page's end tag, which ends the inner loop and
        // moves the outer loop to the next page.
        while (xml.readNextStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            const PreviewWndInfo r =
                makeRecord(intAttribute(a, "DeviceID"), intAttribute(a, "Channel"), intAttribute(a, "WndNo"),
                           intAttribute(a, "Stream"), intAttribute(a, "Record") != 0, intAttribute(a, "Audio") != 0);
            // With PlannedWindows, a window saved with Record 0 is dropped here. This is what can
            // leave a page without windows below.
            if (kept == Kept::EveryWindow || r.Record)
                windows.append(r);
            // Consumes the window element's content and end tag, so an element nested inside a
            // window is not read as another window.
            xml.skipCurrentElement();
        }
        // Only the views resume: a page opens for the planned windows it holds.
        if (kept == Kept::PlannedWindows && windows.isEmpty())
            continue;
        // A later page marked Actived replaces an earlier one. A page number outside 0-3 never
        // becomes the active page.
        if (activePage && intAttribute(pa, "Actived") != 0 && validPage(pageNo))
            *activePage = pageNo;
        // pageNo and wndCount go to the caller exactly as read, without the range check applied to
        // the active page.
        if (openPage)
            openPage(pageNo, wndCount);
        // Appended after any saved windows already held. A second load therefore adds duplicates,
        // and takeSavedWindow hands out the earlier ones first.
        d->m_savedWindows.append(windows);
    }
    // What was read before a damaged part opens; the file is kept as it was.
    if (xml.hasError())
        DamagedFile::keepAndReport(path, xml.errorString());
    // Once the root element was read, the call answers true, even when the file turned out damaged
    // partway through.
    return true;
}
