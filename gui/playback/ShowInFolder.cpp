/*
 * Opens the folder that holds an existing file, passing the absolute folder path either to a
 * replaceable hook or to the desktop's URL opener.
 */
#include "ShowInFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace ShowInFolder {
namespace {
std::function<void(const QString&)>& hook()
{
    // A function-local static, so the hook is built on first use whichever function reaches it
    // first.
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

bool show(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile())
        return false;
    const QString folder = info.absolutePath();
    if (hook())
        hook()(folder);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    return true;
}

void setHook(std::function<void(const QString& folder)> h)
{
    hook() = std::move(h);
}

} // namespace ShowInFolder
