#include "XmlFile.h"

#include <QFile>
#include <QSaveFile>

#include <tinyxml.h>

namespace XmlFile {

bool load(TiXmlDocument& doc, const QString& path)
{
    doc.Clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Decoding and encoding again leaves only well-formed characters (a
    // broken sequence becomes U+FFFD); line ends become LF as in the
    // library's own file loader.
    QByteArray text = QString::fromUtf8(f.readAll()).toUtf8();
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

bool save(const TiXmlDocument& doc, const QString& path)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    doc.Accept(&printer);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text(printer.CStr(), static_cast<int>(printer.Size()));
    if (f.write(text) != text.size())
        return false;
    return f.commit();
}

void addDeclaration(TiXmlDocument& doc)
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
}

} // namespace XmlFile
