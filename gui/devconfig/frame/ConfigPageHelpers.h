#pragma once
// Two small helpers of the configuration pages.

#include <QtGlobal>

class CBlockView;
class QComboBox;
class QHBoxLayout;
class QString;
class QToolButton;
class QWidget;

// The 32-bit value with its four bytes in reverse order: turns an IPv4
// address between the network order of the blocks and the host order of
// QHostAddress (on a little-endian host).
quint32 swapIPByteOrder(quint32 value);

// The channel mask of a linked-channel list: clears the 128 bytes of mask,
// then byte i gets item i's flag (its Qt::UserRole data, 0 or 1) for the
// first 128 items. True when any byte ends up set. A null combo box or a
// mask view shorter than 128 bytes writes nothing and gives false.
bool getComboChannelMask(CBlockView mask, const QComboBox* combo);

constexpr int kChannelMaskSize = 128;

// A tool button of the pages' "Apply", "OK" and "Cancel" kind (object name
// "CommonToolButton", at least 80 x 35).
QToolButton* makeCommonToolButton(const QString& text, QWidget* parent);

// The row of "Apply", "OK" and "Cancel" behind a stretch, texts translated
// in the page's context.
struct PageButtons {
    QToolButton* apply = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* cancel = nullptr;
};
QHBoxLayout* makePageButtons(const char* context, QWidget* parent, PageButtons* out);
