#pragma once
// Whether the program can write into a folder the person chose (the picture,
// download, backup, export and AVI folders), and the sentence that tells
// why not, naming the folder. Used when a choice is applied, to refuse it,
// and after a write into such a folder failed, to say why.
//
// The test is a real one: a file is created (and removed at once) in the
// folder, as the account running the program, so a folder of another
// account, a read-only disk or a full one is found as the write would find
// it. Any thread.

#include <QString>

namespace FolderCheck {

enum class Problem {
    None,
    Missing,     // no such folder
    NotFolder,   // the path names a file
    NotWritable, // no file can be made in it (rights, a read-only disk)
    Full,        // its disk has no room left
};

struct Finding {
    Problem problem = Problem::None;
    QString folder; // the folder the sentence names
};

// The chosen folder itself: Missing, NotFolder, NotWritable, Full or None.
Finding check(const QString& folder);

// After a file could not be written into folder (which may be a subfolder
// that was to be made on the way): a missing folder whose nearest existing
// parent cannot be written is reported as that parent not writable; else
// as check() finds it. None when the folder shows no problem now.
Finding diagnose(const QString& folder);

// The folder of a file's path ("/a/b/c.bmp" -> "/a/b").
QString folderOf(const QString& filePath);

// One whole sentence for a finding, translated: "The folder %1 cannot be
// written." and the like. Empty for None.
QString sentence(const Finding& finding);

} // namespace FolderCheck
