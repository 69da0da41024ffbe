#include "CStayTimeEdit.h"

#include "FancyMessageBox.h"

#include <QRegularExpressionValidator>

namespace {

// Digits only, up to nine of them: every such number fits an int, and a
// number far outside the range still shows as typed.
constexpr int kMaxDigits = 9;

} // namespace

CStayTimeEdit::CStayTimeEdit(int bottom, int top, QWidget* parent)
    : QLineEdit(parent), m_bottom(bottom), m_top(top)
{
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kMaxDigits)), this));
}

bool CStayTimeEdit::take(int* seconds) const
{
    bool number = false;
    const int value = text().toInt(&number);
    if (!number || value < m_bottom || value > m_top) {
        FancyMessageBox::showMessage(
            tr("The stay time must be from %1 to %2 seconds.").arg(m_bottom).arg(m_top));
        return false;
    }
    if (seconds)
        *seconds = value;
    return true;
}
