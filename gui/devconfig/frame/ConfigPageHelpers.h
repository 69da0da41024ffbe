#pragma once
// Small helpers of the configuration pages.

#include <QList>
#include <QtGlobal>

class CBlockView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QString;
class QLayout;
class QToolButton;
class QWidget;
struct CFieldBinding;

// The 32-bit value with its four bytes in reverse order: turns an IPv4
// address between the network order of the blocks and the host order of
// QHostAddress (on a little-endian host).
quint32 swapIPByteOrder(quint32 value);

constexpr int kChannelMaskSize = 128;

// The edits of a linked-channel list filled with CFieldBinding::markFilledItems
// into its mask: byte i of each item whose flag the person changed gets the
// flag (0 or 1); the bytes of untouched items stay as read. When an item
// changed, *linked is set to whether any of the 128 bytes is now non-zero.
// True when an item changed.
bool gatherEditedChannelMask(CBlockView mask, const QComboBox* combo, quint8* linked);

// A tool button of the pages' "Apply", "OK" and "Cancel" kind (object name
// "CommonToolButton", at least 80 x 35).
QToolButton* makeCommonToolButton(const QString& text, QWidget* parent);

// The row of "Apply", "OK" and "Cancel" behind a stretch (texts in the
// context "ConfigPageHelpers").
struct PageButtons {
    QToolButton* apply = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* cancel = nullptr;
};
QHBoxLayout* makePageButtons(QWidget* parent, PageButtons* out);

// The page buttons stand at the foot of every configuration page, this far
// above its bottom edge, so that a person going from page to page finds
// Apply where it was. setPageFoot gives the page's own layout (the one the
// button row is last in) that bottom margin; makePageButtons does so for
// its parent's layout, and the pages that place their buttons themselves
// call it.
constexpr int kPageButtonsFoot = 20;
void setPageFoot(QLayout* pageLayout);

// A port field: digits only (0 to 65535) and corrected as it changes: a
// value under 1 (an empty field counts as 0) becomes "1", one over 65535
// becomes "65535", so a port shown is always one the device takes.
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
void makePortField(QLineEdit* edit);
// The correction alone: the text the port field shows for a typed text.
QString correctedPortText(const QString& text);

// Limits what can be typed into a text field of width bytes to width - 1
// bytes (its UTF-8 form), so the text always fits with its NUL.
void limitTextBytes(QLineEdit* edit, int width);
// The same for every Text row of a binding table.
void limitTextBytes(const QList<CFieldBinding>& rows);

// An IPv4 address field: at most 15 characters, the input mask
// "000.000.000.000", four dot-separated numbers of 0 to 255 (the last one
// at most 254 when asked: a host address, never a broadcast), no context
// menu.
void makeAddressField(QLineEdit* edit, bool lastUpTo254 = false);
// The field's address as QHostAddress's host-order value; false when the
// text is no IPv4 address (an empty part, a number over 255).
bool addressOfField(const QLineEdit* edit, quint32* hostOrder);
// The same for a dotted text (blanks around the numbers ignored).
bool addressOfText(const QString& text, quint32* hostOrder);
// True for a subnet mask (host order): ones from the top, then only zeros,
// as in 255.255.255.0; 255.0.255.0 is none.
bool isSubnetMask(quint32 hostOrder);

// A form row of a plain page: a label (object name labelName) in column 0
// and a new line edit (object name editName, no context menu) in column 1.
QLineEdit* addEditRow(QGridLayout* grid, int row, const char* labelName, const QString& label,
                      const char* editName);
// A check box with its object name and text.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text);
