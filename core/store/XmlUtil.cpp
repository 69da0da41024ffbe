#include "XmlUtil.h"

#include "TextField.h"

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

bool textAttr(const TiXmlElement* e, const char* name, char* out, size_t n)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    if (!v)
        return false;
    setFieldBytes(out, n, QByteArray(v));
    return true;
}

void addDeclaration(TiXmlDocument& doc) { doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "")); }

} // namespace xmlutil
