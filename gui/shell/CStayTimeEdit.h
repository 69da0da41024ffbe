#pragma once
// The field of a stay time in seconds (a tour project's, a cruise point's).
// Every digit typed stays in the field, a number outside the range too: what
// the person typed is never cut to fit (121 stays 121, not 12). The number
// is checked where it is used: take() refuses one outside the range with a
// tip that gives the range, and nothing is saved or sent.

#include <QLineEdit>

class CStayTimeEdit : public QLineEdit {
    Q_OBJECT

public:
    CStayTimeEdit(int bottom, int top, QWidget* parent = nullptr);

    int bottom() const { return m_bottom; }
    int top() const { return m_top; }
    // The seconds typed when they lie within the range; else the tip "The
    // stay time must be from <bottom> to <top> seconds." and false (an empty
    // field too).
    bool take(int* seconds) const;

private:
    const int m_bottom;
    const int m_top;
};
