#pragma once
// The TV-wall schemes of one user, kept in "DecoderXml.xml" in the user's
// data folder: the root PPRPROGRAM with one PROGRAM per scheme (its WND
// children place decoders on the wall) and GLOBAL with the next scheme id.
//
// Reading goes on past a damaged PROGRAM or WND (a missing attribute, an
// empty scheme name, a decoder placed twice in one scheme): that element is
// left out, and the file as it was is kept as "DecoderXml.xml.bak" when it
// is read (app/DamagedFile.h: once reported in the error log and a tip). New ids lie above GLOBAL's index and above
// every id read. The file is written whole (a temporary file that replaces
// the old one), so a failed write leaves the old file.
//
// GUI thread only; the mutex guards the map in the operations that the
// former callers shared with other threads (name search, insertion,
// removal, look-ups).

#include "PreProgram.h"
#include "app/DamagedFile.h"

#include <QMutex>
#include <QString>

#include <map>
#include <memory>

class TiXmlDocument;

class CXmlDecoderPreProgramManager {
public:
    enum Result {
        Ok = 0,
        InvalidArgument = -101,
        FileError = -102,
        NoRoot = -201,
        MissingNumber = -401,
        MissingText = -402,
    };
    using SchemeMap = std::map<quint32, std::unique_ptr<sPreProgram>>;

    CXmlDecoderPreProgramManager();
    virtual ~CXmlDecoderPreProgramManager();

    // Drops the schemes held and reads the file: 0 when it read completely,
    // FileError when it is missing or no XML document, NoRoot, or the code
    // of the first element left out (the good ones are read all the same).
    int loadFile(const QString& path);
    // Writes every scheme to the path of the last load: 0, InvalidArgument
    // without a path, FileError when the file could not be written.
    int saveFile();
    // Writes the used marks held here into the file as it stands and
    // changes nothing else in it, so a scheme made but not saved stays out
    // of it. Nothing is written while the file does not hold the scheme
    // marked used, or did not read completely. 0, or the error.
    int writeUsedMarks();
    int parseXml(const TiXmlDocument& doc);
    int packetXml(TiXmlDocument& doc) const;
    void clearSchemes();

    const SchemeMap& getSchemes() const { return m_schemes; }
    bool isNameExist(const QString& name);
    // A new scheme named name, or "name 1", "name 2", ... when that is taken.
    sPreProgram* addScheme(const QString& name);
    // Deletes the scheme and writes the file; false for an unknown id.
    bool removeScheme(quint32 id);
    // Deletes a scheme held here only (one made and never saved) without
    // writing the file; false for an unknown id.
    bool dropScheme(quint32 id);
    sPreProgram* findSchemeByName(const QString& name);
    sPreProgram* findSchemeById(quint32 id);

    int parseString(const char* xml);
    // The document as text into buffer (capacity bytes with the closing
    // NUL); *written gets the characters written.
    int packetToBuffer(char* buffer, int capacity, int* written);

    QString path() const { return m_path; }
    quint32 nextIndex() const { return m_nextIndex; }
    QString errorText() const { return m_errorText; }
    // True when the last load left something of the file out.
    bool readIncompletely() const { return m_incomplete; }

    static QString backupPath(const QString& path) { return DamagedFile::backupPath(path); }

private:
    QMutex m_mutex;
    QString m_path;
    SchemeMap m_schemes;
    quint32 m_nextIndex = 1;
    QString m_errorText;
    bool m_incomplete = false;
};
