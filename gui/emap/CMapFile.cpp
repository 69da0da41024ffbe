/*
 * Reads, repairs, changes and writes the map XML document, and copies map pictures into the
 * picture folder. setPaths must come before load, and load must succeed before save or addMap
 * change anything. load creates a missing file, parses it and repairs the Maps and NextMap
 * elements. addMap is the one method that changes both the disk and the document, and it undoes
 * both when a step fails. The static helpers read positions, attributes and camera ids, and check
 * that a picture lies inside the picture folder before it is deleted.
 */
#include "emap/CMapFile.h"

#include "app/DamagedFile.h"
#include "app/DataRoot.h"
#include "app/XmlFile.h"

#include <QDir>
#include <QtGlobal>
#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <algorithm>
#include <functional>

const char* const CMapFile::kAddError = QT_TRANSLATE_NOOP("CEMapWidget", "Invalid file name, or the file already exists.");

namespace {

// A missing or non-numeric id counts as 0, so such maps never raise the counter.
int idNumber(const TiXmlElement* e)
{
    bool ok = false;
    const int n = CMapFile::attribute(e, "id").toInt(&ok);
    return ok ? n : 0;
}

// Visits every Map at any depth, each before its own sub-maps; children that are not Map elements
// are not descended into.
void forEachMap(TiXmlElement* parent, const std::function<void(TiXmlElement*)>& visit)
{
    if (!parent)
        return;
    for (TiXmlElement* e = parent->FirstChildElement("Map"); e; e = e->NextSiblingElement("Map")) {
        visit(e);
        forEachMap(e, visit);
    }
}

} // namespace

CMapFile::CMapFile() = default;
CMapFile::~CMapFile() = default;

void CMapFile::setPaths(const QString& filePath, const QString& pictureFolder)
{
    m_path = filePath;
    m_pictureFolder = pictureFolder;
}

bool CMapFile::createMissingFile() const
{
    if (QFileInfo::exists(m_path))
        return true;
    TiXmlDocument doc;
    XmlFile::addDeclaration(doc);
    auto* root = new TiXmlElement("MapInfo");
    doc.LinkEndChild(root);
    root->LinkEndChild(new TiXmlElement("Maps"));
    auto* next = new TiXmlElement("NextMap");
    next->SetAttribute("id", "1");
    root->LinkEndChild(next);
    return XmlFile::save(doc, m_path);
}

bool CMapFile::load()
{
    m_doc.reset();
    if (m_path.isEmpty())
        return false;
    // Its result is not checked: when the file cannot be created, the read below fails instead.
    createMissingFile();
    auto doc = std::make_unique<TiXmlDocument>();
    if (!XmlFile::load(*doc, m_path) || !doc->RootElement()) {
        // Left as it is (nothing writes it while it is not read), with a copy
        // beside it and one word about it.
        if (QFile::exists(m_path))
            DamagedFile::keepAndReport(m_path, QStringLiteral("no XML document"));
        return false;
    }
    m_doc = std::move(doc);
    // repair relies on the root element checked just above.
    repair();
    return true;
}

void CMapFile::repair()
{
    TiXmlElement* root = m_doc->RootElement();
    if (!root->FirstChildElement("Maps")) {
        // Maps goes before NextMap, as the file keeps them.
        TiXmlElement maps("Maps");
        if (TiXmlElement* next = root->FirstChildElement("NextMap"))
            root->InsertBeforeChild(next, maps);
        else
            root->InsertEndChild(maps);
    }
    TiXmlElement* next = root->FirstChildElement("NextMap");
    if (!next) {
        next = new TiXmlElement("NextMap");
        root->LinkEndChild(next);
    }
    // Ids are never given twice: the counter stays above every id present.
    const int wanted = highestMapId() + 1;
    if (idNumber(next) < wanted || !next->Attribute("id"))
        next->SetAttribute("id", QByteArray::number(std::max(wanted, 1)).constData());
}

int CMapFile::highestMapId() const
{
    int highest = 0;
    forEachMap(mapsElement(), [&](TiXmlElement* e) { highest = std::max(highest, idNumber(e)); });
    return highest;
}

bool CMapFile::save()
{
    return m_doc && XmlFile::save(*m_doc, m_path);
}

void CMapFile::clear()
{
    m_doc.reset();
}

TiXmlElement* CMapFile::mapsElement() const
{
    TiXmlElement* root = m_doc ? m_doc->RootElement() : nullptr;
    return root ? root->FirstChildElement("Maps") : nullptr;
}

TiXmlElement* CMapFile::nextMapElement() const
{
    TiXmlElement* root = m_doc ? m_doc->RootElement() : nullptr;
    return root ? root->FirstChildElement("NextMap") : nullptr;
}

TiXmlElement* CMapFile::topLevelMap(const QString& id) const
{
    TiXmlElement* maps = mapsElement();
    for (TiXmlElement* e = maps ? maps->FirstChildElement("Map") : nullptr; e; e = e->NextSiblingElement("Map")) {
        if (attribute(e, "id") == id)
            return e;
    }
    return nullptr;
}

TiXmlElement* CMapFile::addMap(const QString& parentId, const QString& sourcePath, const QString& name, QPoint pos)
{
    // The document is checked before anything is copied.
    TiXmlElement* maps = mapsElement();
    TiXmlElement* next = nextMapElement();
    // A sub-map can only go under a top-level map; an unknown or nested parent id returns null.
    TiXmlElement* parent = parentId.isEmpty() ? maps : topLevelMap(parentId);
    if (!maps || !next || !parent)
        return nullptr;

    // Example: "/pics/lobby.jpg" named "Lobby" gives the file name "Lobby.jpg".
    const int dot = sourcePath.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? sourcePath : sourcePath.mid(dot);
    const QString fileName = name + extension;
    if (!DataRoot::isSafeName(name) || !DataRoot::isSafeName(fileName))
        return nullptr;
    // canonicalPath is empty when the folder does not exist, so a missing folder refuses the map.
    const QString folder = QDir(m_pictureFolder).canonicalPath();
    if (folder.isEmpty() || !QFileInfo(sourcePath).isFile())
        return nullptr;
    const QString target = folder + QLatin1Char('/') + fileName;
    // An existing file is never replaced, and a symbolic link at the target is refused as well.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return nullptr;
    // The copy takes the rights of the person's picture: it is made the
    // account's alone, as everything in its data folder.
    if (!QFile::copy(sourcePath, target))
        return nullptr;
    // When the rights cannot be narrowed or the copy resolves outside the folder, the copy is
    // removed.
    if (!QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !ownsPicture(target, m_pictureFolder)) {
        QFile::remove(target);
        return nullptr;
    }

    // Kept so that a failed save can put the counter back as it was.
    const QByteArray oldNext = QByteArray(next->Attribute("id") ? next->Attribute("id") : "");
    // The id is the larger of the counter and one above the highest id, so an edited counter
    // cannot reuse an id; counter 3 with maps 1, 2 and 5 gives id 6 and NextMap 7.
    const QByteArray id = QByteArray::number(std::max(idNumber(next), highestMapId() + 1));
    auto* map = new TiXmlElement("Map");
    map->SetAttribute("id", id.constData());
    map->SetAttribute("pos", posText(pos).toUtf8().constData());
    map->SetAttribute("name", name.toUtf8().constData());
    map->SetAttribute("image", target.toUtf8().constData());
    parent->LinkEndChild(map);
    next->SetAttribute("id", QByteArray::number(id.toInt() + 1).constData());
    if (!save()) {
        // Nothing of the failed map stays: element, counter and copy go.
        parent->RemoveChild(map);
        next->SetAttribute("id", oldNext.constData());
        QFile::remove(target);
        return nullptr;
    }
    return map;
}

QString CMapFile::resolvePicture(const QString& image, const QString& pictureFolder)
{
    // The stored path comes back unchanged when it is empty, still exists, or there is no folder
    // to look in.
    if (image.isEmpty() || QFileInfo::exists(image) || pictureFolder.isEmpty())
        return image;
    const QString name = QFileInfo(image).fileName();
    const QString moved = pictureFolder + QLatin1Char('/') + name;
    // Only the bare file name is tried in the folder, and only when it is a safe name and a
    // regular file there.
    return DataRoot::isSafeName(name) && QFileInfo(moved).isFile() ? moved : image;
}

bool CMapFile::ownsPicture(const QString& image, const QString& pictureFolder)
{
    const QString folder = QDir(pictureFolder).canonicalPath();
    const QString file = QFileInfo(image).canonicalFilePath();
    // Both paths are resolved through links and "..", and the added slash keeps "/data/maps2/x"
    // from matching the folder "/data/maps"; a missing file resolves empty and is never owned.
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

bool CMapFile::removeOwnedPicture(const QString& image, const QString& pictureFolder)
{
    const QString file = resolvePicture(image, pictureFolder);
    if (file.isEmpty() || !ownsPicture(file, pictureFolder))
        return false;
    // The resolved path is deleted, the same one ownsPicture checked.
    return QFile::remove(QFileInfo(file).canonicalFilePath());
}

QPoint CMapFile::readPos(const TiXmlElement* element)
{
    const QString text = attribute(element, "pos");
    const int colon = text.indexOf(QLatin1Char(':'));
    // Example: "300:40" gives (300, 40), "-5:x" gives (-5, 0) and "12" gives (12, 0).
    if (colon < 0)
        return QPoint(text.toInt(), 0);
    return QPoint(text.left(colon).toInt(), text.mid(colon + 1).toInt());
}

QString CMapFile::posText(QPoint pos)
{
    return QStringLiteral("%1:%2").arg(pos.x()).arg(pos.y());
}

QString CMapFile::attribute(const TiXmlElement* element, const char* name)
{
    const char* v = element ? element->Attribute(name) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

bool CMapFile::parseCameraId(const QString& id, int* device, int* channel)
{
    // Example: "7_2" gives device 7 and channel 2; "72" or "7_x" return false and leave both
    // outputs untouched.
    const int sep = id.indexOf(QLatin1Char('_'));
    if (sep < 0)
        return false;
    bool okDevice = false;
    bool okChannel = false;
    const int d = id.left(sep).toInt(&okDevice);
    const int c = id.mid(sep + 1).toInt(&okChannel);
    if (!okDevice || !okChannel)
        return false;
    *device = d;
    *channel = c;
    return true;
}

QString CMapFile::cameraId(int device, int channel)
{
    return QStringLiteral("%1_%2").arg(device).arg(channel);
}
