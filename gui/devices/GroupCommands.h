#pragma once
// The device tree's group commands, run the same way by every page that
// offers them in its tree (the live view, the tour editor): removing a group
// with its devices, after a question that names them, and setting the clock
// of every device of a group. Without the command's right the tip of a
// refused right shows and nothing is asked or sent. GUI thread only.
#include <QString>

class QWidget;

namespace GroupCommands {

// The question asked before the group goes: its name and the names of the
// devices that go with it.
QString removalQuestion(int group);

// Asks over parent, then removes the group and its devices. True when they
// were removed; a refusal of the core is shown as a tip.
bool removeGroup(QWidget* parent, int group);

// Sets the clock of each device of the group (the default group is 0).
void syncTime(int group);

} // namespace GroupCommands
