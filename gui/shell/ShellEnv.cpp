#include "ShellEnv.h"

#include <QCoreApplication>

QString shellSkinPath()
{
    return QCoreApplication::applicationDirPath() + "/skin/default";
}

QColor shellSkinColor(int id)
{
    switch (id) {
    case SkinStaticText: return QColor(57, 57, 57);
    case SkinBorder: return QColor(150, 150, 150);
    case SkinTitleBackBegin: return QColor(233, 233, 233);
    case SkinTitleBackEnd: return QColor(158, 158, 158);
    case SkinLoginTitleBackBegin: return QColor(225, 230, 238);
    case SkinLoginTitleBackEnd: return QColor(150, 160, 176);
    case SkinLoginTitlePartBack: return QColor(96, 120, 160);
    case SkinLoginBack: return QColor(244, 244, 244);
    default: return QColor(Qt::darkBlue);
    }
}

bool shellHasFrame()
{
    return false;
}

QString shellDeviceAddress(long)
{
    return QString();
}
