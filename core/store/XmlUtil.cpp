/*
 * Implements the XML helpers. The attribute readers share one check, returning false or null for a
 * null element or a missing attribute. loadDocument reads the whole file through QFile, filters it
 * to valid UTF-8 and normalises line ends before TinyXML parses it from memory. saveDocument
 * prepares the file's permissions before TinyXML writes it by path.
 */
#include "XmlUtil.h"

#include "AppPaths.h"
#include "CommonFunc.h"
#include "TextField.h"

#include <QFile>

#include <cstdlib>

namespace xmlutil {

bool intAttr(const TiXmlElement* e, const char* name, int* out)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    if (!v)
        return false;
    *out = static_cast<int>(std::strtol(v, nullptr, 10));
    return true;
}

bool uintAttr(const TiXmlElement* e, const char* name, unsigned* out)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    if (!v)
        return false;
    *out = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    return true;
}

QByteArray utf8Attr(const TiXmlElement* e, const char* name)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    if (!v)
        return QByteArray();
    const QByteArray text = validUtf8Only(QByteArray(v));
    // An empty but non-null array keeps a present attribute distinct from a missing one.
    return text.isNull() ? QByteArray("") : text;
}

bool textAttr(const TiXmlElement* e, const char* name, char* out, size_t n)
{
    const QByteArray v = utf8Attr(e, name);
    if (v.isNull())
        return false;
    setFieldBytes(out, n, v);
    return true;
}

bool loadDocument(TiXmlDocument& doc, const char* path)
{
    if (!path)
        return false;
    QFile f(QFile::decodeName(QByteArray(path)));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = validUtf8Only(f.readAll());
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // Drops any earlier content or error state before parsing.
    doc.Clear();
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

void addDeclaration(TiXmlDocument& doc) { doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "")); }

bool saveDocument(const TiXmlDocument& doc, const char* path)
{
    if (!path)
        return false;
    // Runs before SaveFile, so the file already exists with private permissions when TinyXML
    // writes to it.
    AppPaths::makePrivateFile(QFile::decodeName(path));
    return doc.SaveFile(path);
}

} // namespace xmlutil
