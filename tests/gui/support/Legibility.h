#pragma once
// The screen check of the GUI tests: walks the visible widgets of a window
// as it is drawn and reports text that a person cannot read.
//
// Every text the window paints is found where it is painted: the window is
// rendered once more on a paint engine that keeps each text item with the
// painter's clip at that moment, so a text drawn by a style, a delegate, a
// graphics item or a widget's own paint event is seen alike. On the window's
// own rendered pixels (one QWidget::grab of the top-level window, so the
// background behind each text is the one a person sees) it measures:
//  - contrast: the text's ink against the background around it, at least
//    4.5:1, or 3:1 for large text (18 pt, or bold 14 pt) and for disabled
//    controls; check and radio marks and the arrows of combo and spin boxes
//    against their background at 3:1;
//  - whole text: a text that runs out of the painter's clip or out of its
//    widget, or that the widget elided, is cut (what a view scrolls, or a
//    parent hides, is judged where it shows whole);
//  - no empty control: a button without text draws something (an icon, or
//    an image of the style sheet) that stands out from its background at
//    3:1 (2:1 for a disabled button's faded mark);
//  - no texts over each other: two texts drawn one over the other (a date
//    over an hour of a ruler) are reported, as neither reads;
//  - drop-down lists: the list of each combo box (one of each look, and
//    apart each list whose entries are wider than its box) is opened with
//    its current entry highlighted and read like the window; a list that
//    opens away from its box (in a corner of the screen) is misplaced, the
//    box and the list taken where the display shows them (not where Qt
//    believes their windows stand).
//
// GUI thread only; the window must be shown and laid out.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace legibility {

enum class Kind { Contrast, MarkContrast, Cut, Empty, Overlap, Misplaced };

struct Finding {
    QString page; // the window walked (a name the caller gives)
    QString path; // the widget's path from the window: objectName or class, per level
    Kind kind = Kind::Contrast;
    double figure = 0; // contrast ratio, pixels missing for a cut text, width of two texts' overlap, or a
                       // misplaced list's distance from its box
    double needed = 0; // the ratio or width that was needed
    QString text; // the text concerned (or the sub-item: "section 2", "cell 3,1")
    QRect rect; // in the window's coordinates
};

// Contrast of the text in `area` of the image: the ink (pixels that stand
// out from the background more than the ring around the area varies) against
// the background (the most frequent colour of a ring just outside the area).
// 1.0 when no pixel stands out (the text is invisible). The ring is taken
// within `within` (the text's widget) when given. Given the colour the text
// was drawn in, its ink is only what lies nearer that colour than the
// background (a picture drawn through the letters is no ink).
double textContrast(const QImage& image, const QRect& area, const QRect& within = QRect(),
                    const QColor& pen = QColor());

// Contrast of the text in `area` against the most frequent colour inside
// the area itself: for a text drawn on a fill of its own that covers the
// area (a selection).
double textContrastOnOwnFill(const QImage& image, const QRect& area, const QColor& pen = QColor());

// Contrast of whatever is drawn in `area` (a check mark, an icon) against the
// most frequent colour of the ring around it: the strongest difference seen,
// ignoring single stray pixels.
double markContrast(const QImage& image, const QRect& area);

// Checks every visible widget of the shown window `window`; `page` names it
// in the findings. The picture measured goes into *picture when given.
QList<Finding> check(QWidget* window, const QString& page, QImage* picture = nullptr);

QString kindName(Kind kind);
// One line per finding: page, path, kind, figure against what was needed,
// text.
QString describe(const Finding& f);

// An allow-list: lines "page<TAB>path<TAB>kind<TAB>reason", '#' comments;
// page and path are wildcards (QRegularExpression::wildcardToRegularExpression).
class AllowList {
public:
    bool load(const QString& file, QString* error);
    bool allows(const Finding& f) const;

private:
    struct Entry {
        QString page, path, kind;
    };
    QList<Entry> m_entries;
};

// Writes the picture with every finding outlined in red into file.
bool saveOutlined(const QImage& picture, const QList<Finding>& findings, const QString& file);

} // namespace legibility
