#pragma once
// Small TinyXML helpers shared by the XML file classes of the store.

#include <QByteArray>

#include <tinyxml.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace xmlutil {
// Integer value of an attribute as the files keep it: an optional sign and the
// leading decimal digits, 0 for other text. False when the attribute is missing.
bool intAttr(const TiXmlElement* e, const char* name, int* out);
// The same for an unsigned 32-bit value (written as unsigned decimal).
bool uintAttr(const TiXmlElement* e, const char* name, unsigned* out);
// A text attribute as UTF-8: bytes that are no part of a well-formed character
// are left out (the file is UTF-8, so they could not be written back as they
// were read). Null when the attribute is missing.
QByteArray utf8Attr(const TiXmlElement* e, const char* name);
// Copies a text attribute (as utf8Attr reads it) into a field of n bytes, cut
// on a character boundary. False when the attribute is missing.
bool textAttr(const TiXmlElement* e, const char* name, char* out, size_t n);
// Reads and parses a file as UTF-8: bytes that are no part of a well-formed
// character are left out first, and CR LF or a lone CR end a line as LF, as
// the library's own file loader does. TinyXML skips the bytes of a multi-byte
// character by its lead byte alone, so a stray lead byte near the end of a
// damaged file made it read past its buffer; checked text never does. False
// when the file cannot be read or is no XML document.
bool loadDocument(TiXmlDocument& doc, const char* path);
// Writes the document into the file, which is its owner's alone when this
// makes it. False when it cannot be written.
bool saveDocument(const TiXmlDocument& doc, const char* path);
// A new document with the declaration version "1.0", encoding "UTF-8".
void addDeclaration(TiXmlDocument& doc);

// First/next iteration over an owned list with a cursor: "first" returns the
// entry at the start; "next" moves on and returns the entry there; null at the end.
template <typename T> T* firstOf(std::vector<std::unique_ptr<T>>& v, size_t& cursor)
{
    cursor = 0;
    return v.empty() ? nullptr : v[0].get();
}
template <typename T> T* nextOf(std::vector<std::unique_ptr<T>>& v, size_t& cursor)
{
    if (cursor >= v.size())
        return nullptr;
    ++cursor;
    return cursor < v.size() ? v[cursor].get() : nullptr;
}
} // namespace xmlutil
