/*
 * Runs the device tree's group commands through CGlobalLogic. Each command first passes allowed,
 * which shows the refused-right tip and stops the command. removeGroup builds its question with
 * removalQuestion, asks it, and only then asks the core to remove the group, turning a failure
 * code into text. syncTime sends a clock sync to the group's devices one after another.
 */
#include "devices/GroupCommands.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "app/FunctionId.h"
#include "devices/GroupList.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QCoreApplication>
#include <QStringList>

namespace GroupCommands {

namespace {

// A list of this many names still reads at a glance; the rest are counted.
constexpr int kNamedDevices = 20;

// Gives true when the right is held; otherwise shows the no-power text itself, so callers just
// return.
bool allowed(int right)
{
    if (CGlobalLogic::instance()->holdsRight(right))
        return true;
    FancyMessageBox::showMessage(CGlobalLogic::noPowerText());
    return false;
}

} // namespace

QString removalQuestion(int group)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    Tamber_DeviceGroupInfo info{};
    // When the group's record cannot be read (a result that is not positive), the group's number
    // stands in as its name.
    const QString name = logic->getGroupInfo(group, &info) > 0
                             ? GroupList::displayName(GroupList::Entry{group, FixedText::read(info.Name)})
                             : QString::number(group);
    QStringList names;
    const QList<Tamber_DeviceInfo> devices = logic->groupDevices(group);
    // Collects at most kNamedDevices names: with 25 devices, 20 are named and the text below adds
    // "and 5 more".
    for (const Tamber_DeviceInfo& d : devices) {
        if (names.size() == kNamedDevices)
            break;
        names << FixedText::read(d.Name);
    }
    if (names.isEmpty())
        return QCoreApplication::translate("GroupCommands", "Remove the group \"%1\"? It holds no devices.")
            .arg(name);
    QString list = names.join(QStringLiteral(", "));
    if (devices.size() > names.size())
        list = QCoreApplication::translate("GroupCommands", "%1 and %2 more")
                   .arg(list, QString::number(devices.size() - names.size()));
    return QCoreApplication::translate("GroupCommands", "Remove the group \"%1\" and the devices in it: %2?")
        .arg(name, list);
}

bool removeGroup(QWidget* parent, int group)
{
    if (!allowed(RightDeviceManger))
        return false;
    // The devices go with the group, their settings, plans and places with
    // them: nothing goes before the person said yes.
    const QString title = QCoreApplication::translate("GroupCommands", "Remove Group");
    const QString yes = QCoreApplication::translate("GroupCommands", "Yes");
    const QString no = QCoreApplication::translate("GroupCommands", "No");
    // Only the first button (index 0, "Yes") goes on; any other answer leaves the group and its
    // devices untouched.
    if (CMessageBox::question(parent, title, removalQuestion(group), yes, no, QString(), 0, 1) != 0)
        return false;
    const int result = CGlobalLogic::instance()->removeGroup(group);
    // A zero or negative result is a refusal; errorText turns the code into the tip's text.
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return false;
    }
    return true;
}

void syncTime(int group)
{
    if (!allowed(RightDeviceConfig))
        return;
    CGlobalLogic* logic = CGlobalLogic::instance();
    // Each device's sync result is ignored, so one device that fails does not stop the others.
    for (const Tamber_DeviceInfo& d : logic->groupDevices(group))
        logic->sycDeviceTime(d.ID);
}

} // namespace GroupCommands
