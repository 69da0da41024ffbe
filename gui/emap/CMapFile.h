#pragma once
// The user's map file ("map.xml") and its picture folder ("maps").
//
// One document for the e-map page's lifetime: the view and its scenes hold
// pointers to its Map and Camera elements and change them in place; the page
// writes it whole after every change. GUI thread only.
//
// The document:
//   <?xml version="1.0" encoding="UTF-8" ?>
//   <MapInfo>
//       <Maps>
//           <Map id="1" pos="0:0" name="Lobby" image="/.../maps/Lobby.png">
//               <Camera id="7_2" type="1" direction="0" pos="300:40" />
//               <Map id="2" pos="120:85" name="Hall" image="/.../maps/Hall.png" />
//           </Map>
//       </Maps>
//       <NextMap id="3" />
//   </MapInfo>
// Positions are picture pixels, read signed. Pictures are copies in "maps",
// never overwritten; a picture is deleted only from "maps".

#include <QPoint>
#include <QString>

#include <memory>

class TiXmlDocument;
class TiXmlElement;

class CMapFile {
public:
    // The tip of a map that cannot be stored.
    static const char* const kAddError;
    // A map name is cut to this many characters by the new-map dialog.
    static constexpr int kMaxNameLength = 16;

    CMapFile();
    ~CMapFile();
    CMapFile(const CMapFile&) = delete;
    CMapFile& operator=(const CMapFile&) = delete;

    // The file and the picture folder that load, save and addMap use.
    void setPaths(const QString& filePath, const QString& pictureFolder);
    QString path() const { return m_path; }
    QString pictureFolder() const { return m_pictureFolder; }

    // Creates a missing file (declaration, MapInfo, empty Maps, NextMap "1"),
    // then reads it. A parsed file without Maps or NextMap gets them, and
    // NextMap is kept above every map id present. False, with no document,
    // when the file cannot be read or parsed; the file is left untouched, a
    // copy is kept beside it and it is reported once (app/DamagedFile.h).
    bool load();
    // Writes the document whole to the file it was read from.
    bool save();
    // Drops the document.
    void clear();

    TiXmlDocument* document() const { return m_doc.get(); }
    TiXmlElement* mapsElement() const;
    TiXmlElement* nextMapElement() const;
    // The top-level Map of that id, or null.
    TiXmlElement* topLevelMap(const QString& id) const;

    // Adds a map (empty parentId) or a sub-map of the top-level map parentId:
    // checks the document and the name, copies the picture to
    // "maps/<name><extension>" (never over a file), appends the Map element,
    // advances NextMap and saves. On any failure nothing stays changed (the
    // copy is removed again) and null is returned; the caller shows kAddError.
    TiXmlElement* addMap(const QString& parentId, const QString& sourcePath, const QString& name, QPoint pos);

    // The file a map's image names: the path as stored, or, when that file is
    // gone (a data folder restored elsewhere), the file of the same name in
    // the picture folder when it exists there.
    static QString resolvePicture(const QString& image, const QString& pictureFolder);
    // Whether the picture path lies, resolved, inside the picture folder.
    static bool ownsPicture(const QString& image, const QString& pictureFolder);
    // Deletes the picture only when it lies in the picture folder; a file
    // elsewhere stays. True when a file was deleted.
    static bool removeOwnedPicture(const QString& image, const QString& pictureFolder);

    // "x:y" read signed; a part that is no number reads 0; missing: (0, 0).
    static QPoint readPos(const TiXmlElement* element);
    static QString posText(QPoint pos);
    // A text attribute as UTF-8; empty when missing.
    static QString attribute(const TiXmlElement* element, const char* name);
    // "dev_ch" into its two numbers; false when it does not parse.
    static bool parseCameraId(const QString& id, int* device, int* channel);
    static QString cameraId(int device, int channel);

private:
    bool createMissingFile() const;
    void repair();
    int highestMapId() const;

    std::unique_ptr<TiXmlDocument> m_doc;
    QString m_path;
    QString m_pictureFolder;
};
