#pragma once
// The line settings shared by the PTZ and serial port pages: the baud rate
// list, and the rows of data bits, stop bits and parity at their offsets.

#include "devconfig/frame/CFieldBinding.h"

#include <QStringList>

class QComboBox;
class QWidget;

namespace SerialLine {

QStringList baudItems();
// The position of a baud rate in the list; -1 when it is not there.
int baudIndex(int baud);
// The data bits, stop bits and parity combos, with their items.
struct Combos {
    QComboBox* dataBits = nullptr;
    QComboBox* stopBits = nullptr;
    QComboBox* parity = nullptr;
};
Combos makeCombos(QWidget* parent);
// Field rows of the three combos at their offsets.
QList<CFieldBinding> rows(const Combos& combos, int dataBits, int stopBits, int parity, int channelStride = 0);

} // namespace SerialLine
