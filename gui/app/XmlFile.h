#pragma once
// Reading and writing the GUI's own XML files ("map.xml", "DecoderXml.xml")
// with TinyXML.
//
// A file is read as text first and only well-formed UTF-8 reaches the
// parser: TinyXML steps over a multi-byte character by its lead byte alone,
// so a stray lead byte at the end of a damaged file would make it read past
// its buffer. A document is written whole through QSaveFile: the old file
// stays until the new one is complete, and a failed write is reported.

#include <QString>

class TiXmlDocument;

namespace XmlFile {

// Empties doc and parses the file into it. False when the file cannot be
// read or holds no XML document (doc then holds what the parser left).
bool load(TiXmlDocument& doc, const QString& path);

// Writes doc whole to path (TinyXML's layout: four spaces a level). False
// when the file could not be written completely; the old file then stays.
bool save(const TiXmlDocument& doc, const QString& path);

// A new document holding only the declaration version "1.0", encoding "UTF-8".
void addDeclaration(TiXmlDocument& doc);

} // namespace XmlFile
