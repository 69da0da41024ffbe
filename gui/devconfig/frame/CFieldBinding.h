#pragma once
// Field bindings: a plain configuration page is a table of rows {offset (or
// offset of channel 0 and a stride per channel), kind, width, widget,
// shown-if}; one fill sets every widget from the block and one gather
// writes every widget back. A row whose shown-if is false hides its widget
// (and its buddy label) and is neither filled nor gathered.
//
// Kinds:
//  Flag        check box <-> u8 (0/1)
//  IntEdit     line edit <-> i32 (decimal text; empty or not a number: 0)
//  ComboIndex  combo index + indexOffset <-> i32 (u8 when width is 1); a
//              value without an item selects none, and no selection leaves
//              the field as read
//  ComboData   combo item whose data equals the i32 value <-> i32
//  ComboText   combo item text <-> text field of width bytes; no choice,
//              or one equal to the field's text, leaves the field as read
//  Slider      slider value <-> i32 (u8 when width is 1)
//  Text        line edit <-> text field of width bytes (cut on a character);
//              a text equal to the field's is left as read
//  IPv4        line edit (dotted) <-> 4 network-order bytes
//  OnOff       combo "OFF"/"ON" <-> u8; no selection leaves the byte as read

#include "CBlockView.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

struct CFieldBinding {
    enum Kind { Flag, IntEdit, ComboIndex, ComboData, ComboText, Slider, Text, IPv4, OnOff };

    int offset = 0;
    Kind kind = Flag;
    int width = 4;
    QPointer<QWidget> widget;
    std::function<bool(const CBlockView&)> shownIf; // empty: always shown
    int channelStride = 0;  // offset + channel * stride, channel from the context
    int indexOffset = 0;    // ComboIndex: value = index + indexOffset
    QPointer<QWidget> label; // hidden and shown with the widget

    // One row: offset, kind, width, widget, and optionally its shown-if and
    // buddy label.
    static CFieldBinding row(int offset, Kind kind, int width, QWidget* widget,
                             std::function<bool(const CBlockView&)> shownIf = {}, QWidget* label = nullptr)
    {
        CFieldBinding b;
        b.offset = offset;
        b.kind = kind;
        b.width = width;
        b.widget = widget;
        b.shownIf = std::move(shownIf);
        b.label = label;
        return b;
    }

    int offsetFor(int channel) const { return offset + (channelStride ? channel * channelStride : 0); }

    // Fills every row from the block.
    static void fill(const CBlockView& block, const QList<CFieldBinding>& rows);
    // Writes every shown row into the block.
    static void gather(CBlockView& block, const QList<CFieldBinding>& rows);

    // The edit rule of fill() and gather() for widgets a page fills by hand:
    // markFilled() right after the fill remembers what the widget shows (a
    // check state, a text, a combo's index, a slider's value); while
    // showsFilled() holds, the person did not edit it and its field is left
    // as read.
    static void markFilled(QWidget* widget);
    static bool showsFilled(const QWidget* widget);
    // A widget whose value the page itself changed on screen in answer to
    // an edit (a list refilled around another value): what it shows now is
    // written, as if the person had chosen it.
    static void markChanged(QWidget* widget);
    // The same for a list whose items each carry a value (item data): the
    // values right after the fill, and whether item i still holds its own.
    static void markFilledItems(QComboBox* list);
    static bool itemShowsFilled(const QComboBox* list, int index);
};
