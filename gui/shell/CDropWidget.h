#pragma once
// Base of the function pages that live in a main window's stacked layout. It
// accepts one drag only: a tab of this program's title tab bar (a CMainTab of
// this process, mime entry "Type" = "278018"), which a drop here ends with
// the move action so that the tab is torn off into a new window. Drags from
// other programs (they have no source widget in this process), from any
// other widget and from this page itself are refused.

#include <QWidget>

class QDropEvent;

class CDropWidget : public QWidget {
    Q_OBJECT

public:
    // The payload of the title tab bar's tab drag.
    static constexpr const char* kTabMimeType = "Type";
    static constexpr const char* kTabMimeValue = "278018";

    explicit CDropWidget(QWidget* parent = nullptr);

    // Whether a drag or drop event carries this program's tab drag from a
    // widget other than this page.
    bool acceptsDrag(const QDropEvent* event) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
