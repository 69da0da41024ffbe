/*
 * Loads, holds and writes the TV-wall schemes of one XML file with TinyXML. loadFile reads the
 * file through parseXml into m_schemes, a map from scheme id to the owned scheme, and m_incomplete
 * records whether any element was left out. saveFile rebuilds the whole document with packetXml
 * and writes it to the path of the last load. m_nextIndex is derived while parsing and raised by
 * addScheme to hand out new ids. parseString and packetToBuffer run the same parse and build steps
 * on text in memory, and writeUsedMarks needs a load first and changes only the used attributes of
 * the file on disk.
 */
#include "CXmlDecoderPreProgramManager.h"

#include "app/DamagedFile.h"
#include "app/XmlFile.h"

#include <QFile>

#include <tinyxml.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// A decimal attribute: the whole value must be a number.
bool numberAttr(const TiXmlElement* e, const char* name, qint64* out)
{
    const char* text = e->Attribute(name);
    if (!text)
        return false;
    bool ok = false;
    // Whitespace around the number is trimmed. A value with any other text, or one outside the
    // qint64 range, fails and leaves *out unchanged.
    const qint64 value = QByteArray(text).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    *out = value;
    return true;
}

// A present but empty attribute succeeds with an empty string; only a missing one fails.
bool textAttr(const TiXmlElement* e, const char* name, QString* out)
{
    const char* text = e->Attribute(name);
    if (!text)
        return false;
    *out = QString::fromUtf8(text);
    return true;
}

// One WND: Ok with the record filled, else the code of what is missing.
int readWnd(const TiXmlElement* e, sPreProgramWnd* wnd)
{
    qint64 devId = 0;
    // A missing or non-numeric devID reports MissingText, the same code as a missing name; only
    // the four edges report MissingNumber.
    if (!numberAttr(e, "devID", &devId))
        return CXmlDecoderPreProgramManager::MissingText;
    if (!textAttr(e, "name", &wnd->name))
        return CXmlDecoderPreProgramManager::MissingText;
    // Edges are read as 64-bit values and refused outside the int range, so the narrowing casts
    // below cannot wrap.
    qint64 edges[4] = {};
    const char* names[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i) {
        if (!numberAttr(e, names[i], &edges[i]) || edges[i] < INT_MIN || edges[i] > INT_MAX)
            return CXmlDecoderPreProgramManager::MissingNumber;
    }
    wnd->devID = static_cast<long>(devId);
    // Built from two points, right and bottom stay inclusive: left 10 and right 109 give a width
    // of 100.
    wnd->rect = QRect(QPoint(int(edges[0]), int(edges[1])), QPoint(int(edges[2]), int(edges[3])));
    return CXmlDecoderPreProgramManager::Ok;
}

} // namespace

CXmlDecoderPreProgramManager::CXmlDecoderPreProgramManager() = default;

CXmlDecoderPreProgramManager::~CXmlDecoderPreProgramManager()
{
    clearSchemes();
}

void CXmlDecoderPreProgramManager::clearSchemes()
{
    m_schemes.clear();
}

int CXmlDecoderPreProgramManager::loadFile(const QString& path)
{
    // An empty path leaves the held schemes and the remembered path as they were.
    if (path.isEmpty())
        return InvalidArgument;
    clearSchemes();
    // The path is kept even when the file does not exist, so a later saveFile creates the file
    // there.
    m_path = path;
    m_incomplete = false;
    // A missing file returns FileError without being marked incomplete, so nothing is kept or
    // reported.
    if (!QFile::exists(path))
        return FileError;
    TiXmlDocument doc;
    int result = FileError;
    // An unreadable or non-XML file marks the load incomplete and returns FileError with no
    // schemes held.
    if (!XmlFile::load(doc, path))
        m_incomplete = true;
    else
        result = parseXml(doc);
    // The file as it was stays beside it before a save replaces it.
    if (m_incomplete)
        DamagedFile::keepAndReport(path, QStringLiteral("result %1").arg(result));
    return result;
}

int CXmlDecoderPreProgramManager::parseXml(const TiXmlDocument& doc)
{
    // Schemes are added to those already held: loadFile clears them first, parseString does not.
    const TiXmlElement* root = doc.FirstChildElement("PPRPROGRAM");
    if (!root) {
        // A document without the root counts as incomplete, so loadFile keeps and reports the
        // file.
        m_incomplete = true;
        return NoRoot;
    }
    const TiXmlElement* program = root->FirstChildElement("PROGRAM");
    // A root with no PROGRAM counts as a complete, empty file; GLOBAL is not read then and
    // m_nextIndex keeps its value.
    if (!program)
        return Ok;
    int result = Ok;
    // leftOut marks the read incomplete but records only the first code, so the return value names
    // the first element dropped while later good elements still load.
    auto leftOut = [&](int code) {
        m_incomplete = true;
        if (result == Ok)
            result = code;
    };
    quint32 highest = 0;
    for (; program; program = program->NextSiblingElement("PROGRAM")) {
        qint64 id = 0;
        qint64 used = 0;
        QString name;
        // Ids stop one below UINT32_MAX, so highest + 1 below cannot wrap to 0.
        if (!numberAttr(program, "id", &id) || id < 0 || id > qint64(UINT32_MAX) - 1) {
            leftOut(MissingNumber);
            continue;
        }
        if (!textAttr(program, "name", &name) || name.isEmpty()) {
            leftOut(MissingText);
            continue;
        }
        // Any number is accepted here; non-zero reads as used.
        if (!numberAttr(program, "used", &used)) {
            leftOut(MissingNumber);
            continue;
        }
        auto scheme = std::make_unique<sPreProgram>();
        scheme->id = quint32(id);
        scheme->name = name;
        scheme->used = used != 0;
        // A bad WND drops only that window; its scheme is still kept.
        for (const TiXmlElement* w = program->FirstChildElement("WND"); w; w = w->NextSiblingElement("WND")) {
            auto wnd = std::make_unique<sPreProgramWnd>();
            const int code = readWnd(w, wnd.get());
            if (code != Ok) {
                leftOut(code);
                continue;
            }
            // Each decoder stands at most once on a wall.
            bool twice = false;
            // Example: windows with devID 5, 9 and 5 keep the first two, and the second 5 is
            // dropped with MissingText.
            for (const auto& have : scheme->wnds)
                twice = twice || have->devID == wnd->devID;
            if (twice) {
                leftOut(MissingText);
                continue;
            }
            scheme->wnds.push_back(std::move(wnd));
        }
        highest = qMax(highest, scheme->id);
        // A later PROGRAM with the same id replaces the earlier one in the map.
        m_schemes[scheme->id] = std::move(scheme);
    }
    // Without GLOBAL, numbering starts from 1; a bad index is reported and also falls back to 1.
    quint32 next = 1;
    if (const TiXmlElement* global = root->FirstChildElement("GLOBAL")) {
        qint64 index = 0;
        if (numberAttr(global, "index", &index) && index > 0 && index <= qint64(UINT32_MAX))
            next = quint32(index);
        else
            leftOut(MissingNumber);
    }
    // Example: ids 3 and 7 with a GLOBAL index of 5 give 8, while an index of 12 stays 12, so the
    // next id lies above every id this parse read.
    if (!m_schemes.empty())
        next = qMax(next, highest + 1);
    m_nextIndex = next;
    return result;
}

int CXmlDecoderPreProgramManager::packetXml(TiXmlDocument& doc) const
{
    XmlFile::addDeclaration(doc);
    // LinkEndChild hands each new element to TinyXML, which owns and deletes it with the document.
    auto* root = new TiXmlElement("PPRPROGRAM");
    // Schemes are written in ascending id order, which is the map's order.
    for (const auto& entry : m_schemes) {
        const sPreProgram& scheme = *entry.second;
        auto* program = new TiXmlElement("PROGRAM");
        program->SetAttribute("id", QByteArray::number(scheme.id).constData());
        program->SetAttribute("name", scheme.name.toUtf8().constData());
        program->SetAttribute("used", scheme.used ? 1 : 0);
        for (const auto& wnd : scheme.wnds) {
            // Windows never placed (null rect) or without a decoder (negative devID) are left out
            // of the document.
            if (wnd->rect.isNull() || wnd->devID < 0)
                continue;
            auto* e = new TiXmlElement("WND");
            e->SetAttribute("devID", QByteArray::number(qint64(wnd->devID)).constData());
            e->SetAttribute("name", wnd->name.toUtf8().constData());
            e->SetAttribute("left", wnd->rect.left());
            e->SetAttribute("top", wnd->rect.top());
            e->SetAttribute("right", wnd->rect.right());
            e->SetAttribute("bottom", wnd->rect.bottom());
            program->LinkEndChild(e);
        }
        root->LinkEndChild(program);
    }
    auto* global = new TiXmlElement("GLOBAL");
    // GLOBAL stores m_nextIndex, so the next load continues numbering from there.
    global->SetAttribute("index", QByteArray::number(m_nextIndex).constData());
    root->LinkEndChild(global);
    doc.LinkEndChild(root);
    // Building cannot fail here; the result is always Ok.
    return Ok;
}

int CXmlDecoderPreProgramManager::saveFile()
{
    if (m_path.isEmpty())
        return InvalidArgument;
    // A file that did not read completely was kept as it was when it was
    // read; one whose copy could not be made then is kept now, or not written.
    if (m_incomplete && QFile::exists(m_path) && !QFile::exists(backupPath(m_path))
        && !DamagedFile::keepCopy(m_path))
        return FileError;
    // This is cleared before writing, so once the old content has been kept, later saves write
    // freely even if this write fails.
    m_incomplete = false;
    TiXmlDocument doc;
    packetXml(doc);
    // The file is rebuilt from the held schemes alone, not merged with what is on disk.
    return XmlFile::save(doc, m_path) ? Ok : FileError;
}

int CXmlDecoderPreProgramManager::writeUsedMarks()
{
    if (m_path.isEmpty())
        return InvalidArgument;
    TiXmlDocument doc;
    // The file is read again from disk so that only its used attributes change; a load that left
    // something out blocks the write.
    if (m_incomplete || !QFile::exists(m_path) || !XmlFile::load(doc, m_path))
        return FileError;
    TiXmlElement* root = doc.FirstChildElement("PPRPROGRAM");
    if (!root)
        return NoRoot;
    // usedHere is true only for a PROGRAM whose id names a held scheme that is marked used. An
    // unknown or malformed id counts as unused.
    const auto usedHere = [this](const TiXmlElement* program) {
        qint64 id = 0;
        if (!numberAttr(program, "id", &id) || id < 0 || id > qint64(UINT32_MAX))
            return false;
        const auto it = m_schemes.find(quint32(id));
        return it != m_schemes.end() && it->second->used;
    };
    bool holdsUsed = false;
    for (const TiXmlElement* p = root->FirstChildElement("PROGRAM"); p; p = p->NextSiblingElement("PROGRAM"))
        holdsUsed = holdsUsed || usedHere(p);
    // When no PROGRAM in the file matches a used scheme, the file is left untouched and the result
    // is Ok.
    if (!holdsUsed)
        return Ok;
    for (TiXmlElement* p = root->FirstChildElement("PROGRAM"); p; p = p->NextSiblingElement("PROGRAM"))
        p->SetAttribute("used", usedHere(p) ? 1 : 0);
    return XmlFile::save(doc, m_path) ? Ok : FileError;
}

bool CXmlDecoderPreProgramManager::isNameExist(const QString& name)
{
    // The comparison is exact and case-sensitive, and it checks every scheme in turn.
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : m_schemes) {
        if (entry.second->name == name)
            return true;
    }
    return false;
}

sPreProgram* CXmlDecoderPreProgramManager::addScheme(const QString& name)
{
    QString candidate = name;
    // Example: with Wall and Wall 1 taken, Wall is tried, then Wall 1, and Wall 2 is used. Each
    // check takes and releases the mutex on its own.
    for (int n = 1; isNameExist(candidate); ++n)
        candidate = QStringLiteral("%1 %2").arg(name).arg(n);
    QMutexLocker lock(&m_mutex);
    // Ids grow; one that a file written elsewhere already holds is skipped.
    while (m_schemes.count(m_nextIndex))
        ++m_nextIndex;
    auto scheme = std::make_unique<sPreProgram>();
    // The id is taken and m_nextIndex is moved past it, so the next call starts above it.
    scheme->id = m_nextIndex++;
    scheme->name = candidate;
    // The pointer stays valid while the scheme is in the map, because the map owns it through
    // unique_ptr and map nodes do not move.
    sPreProgram* made = scheme.get();
    m_schemes[made->id] = std::move(scheme);
    return made;
}

bool CXmlDecoderPreProgramManager::removeScheme(quint32 id)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_schemes.find(id);
    if (it == m_schemes.end())
        return false;
    m_schemes.erase(it);
    // The file is written while the mutex is held; true reports only that the id was found and
    // erased, whatever saveFile returns.
    saveFile();
    return true;
}

bool CXmlDecoderPreProgramManager::dropScheme(quint32 id)
{
    QMutexLocker lock(&m_mutex);
    // Erasing by key returns the number removed, 0 or 1.
    return m_schemes.erase(id) > 0;
}

sPreProgram* CXmlDecoderPreProgramManager::findSchemeByName(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    // Returns the first match in id order. Names made by addScheme are unique, but a loaded file
    // may hold duplicates.
    for (const auto& entry : m_schemes) {
        if (entry.second->name == name)
            return entry.second.get();
    }
    return nullptr;
}

sPreProgram* CXmlDecoderPreProgramManager::findSchemeById(quint32 id)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_schemes.find(id);
    return it == m_schemes.end() ? nullptr : it->second.get();
}

int CXmlDecoderPreProgramManager::parseString(const char* xml)
{
    if (!xml) {
        m_errorText = QStringLiteral("Invalid Param");
        return InvalidArgument;
    }
    // Decoding from UTF-8 and encoding again turns invalid byte sequences into replacement
    // characters before TinyXML sees them.
    const QByteArray text = QString::fromUtf8(xml).toUtf8();
    TiXmlDocument doc;
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    // Only a TinyXML parse error sets m_errorText; codes from parseXml are returned without
    // touching it.
    if (doc.Error()) {
        m_errorText = QStringLiteral("Document Parse Data Failed, Maybe Invalid XML Format");
        return FileError;
    }
    return parseXml(doc);
}

int CXmlDecoderPreProgramManager::packetToBuffer(char* buffer, int capacity, int* written)
{
    if (!buffer) {
        m_errorText = QStringLiteral("Invalid Param");
        return InvalidArgument;
    }
    TiXmlDocument doc;
    packetXml(doc);
    TiXmlPrinter printer;
    doc.Accept(&printer);
    const int size = int(printer.Size());
    // The buffer must hold the text plus its NUL: a 100-character document needs a capacity of at
    // least 101, and a capacity of 100 fails.
    if (capacity <= size) {
        m_errorText = QStringLiteral("Document to String Failed");
        return FileError;
    }
    // Copying size + 1 bytes includes the NUL that ends CStr.
    std::memcpy(buffer, printer.CStr(), size_t(size) + 1);
    // written is optional and receives the length without the NUL.
    if (written)
        *written = size;
    return Ok;
}
