#pragma once
// The records of a decoder scheme (pre-program): the scheme with its id,
// name, used mark and the decoders placed on the 2000 x 1000 wall, each as
// a rectangle with inclusive right and bottom edges.

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

struct sPreProgramWnd {
    long devID = -1;
    QRect rect; // null until placed
    QString name;
};

struct sPreProgram {
    quint32 id = 0;
    bool used = false;
    QString name;
    // Owned; the wall's items keep pointers to the records, so a record
    // stays where it is until it is removed.
    std::vector<std::unique_ptr<sPreProgramWnd>> wnds;
};
