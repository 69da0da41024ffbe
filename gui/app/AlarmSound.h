#pragma once
// Where the alarm sounds lie: "sound/<language>/" in the program's folder,
// one folder per language the program offers. A language (or, on a first
// start, a locale name such as "en_US" or "C") whose folder lacks a sound
// plays the English one.

#include <QString>

namespace AlarmSound {

// The program's sound folder: <program folder>/sound.
QString soundRoot();

// The file to play for an alarm sound ("motion.wav", ...): the one in the
// sound folder (CGlobalData::soundPath()) when it is there, else the one in
// soundRoot() + "/English/". With neither, the sound folder's path (which
// plays nothing).
QString file(const QString& fileName);

} // namespace AlarmSound
