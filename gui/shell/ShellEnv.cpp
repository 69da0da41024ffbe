/*
 * Answers the shared widgets' questions with fixed values: a skin folder under the program folder,
 * a built-in colour table, no system frame and no device addresses.
 */
#include "ShellEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

QString programFolder()
{
    // OSTREL_HOME counts only when it holds a skin folder. Otherwise the folder beside the
    // executable is used.
    const QString home = qEnvironmentVariable("OSTREL_HOME");
    if (!home.isEmpty() && QDir(home + "/skin").exists())
        return home;
    return QCoreApplication::applicationDirPath();
}

}  // namespace

QString shellSkinPath()
{
    return programFolder() + "/skin/default";
}

QColor shellSkinColor(int id)
{
    switch (id) {
    case SkinStaticText: return QColor(57, 57, 57);
    case SkinButtonText: return QColor(30, 30, 30);
    case SkinBorder: return QColor(150, 150, 150);
    case SkinDarkBorder: return QColor(90, 90, 90);
    case SkinTitleTextColor: return QColor(20, 20, 20);
    case SkinTitleBackBegin: return QColor(233, 233, 233);
    case SkinTitleBackEnd: return QColor(158, 158, 158);
    case SkinMainTitleBackBegin: return QColor(70, 74, 82);
    case SkinMainTitleBackEnd: return QColor(38, 40, 46);
    case SkinLoginTitleBackBegin: return QColor(225, 230, 238);
    case SkinLoginTitleBackEnd: return QColor(150, 160, 176);
    case SkinLoginTitlePartBack: return QColor(96, 120, 160);
    case SkinLoginBack: return QColor(244, 244, 244);
    // Ids outside the table, such as 1 or 6, give black.
    default: return QColor(0, 0, 0);
    }
}

bool shellHasFrame()
{
    return false;
}

// The id is ignored, and every call returns an empty address.
QString shellDeviceAddress(long)
{
    return QString();
}
