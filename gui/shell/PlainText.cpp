/*
 * Turns every label left on AutoText into PlainText when it is polished, through one
 * application-wide filter; install parents it to the application, and the guarded pointer empties
 * when that object goes.
 */
#include "PlainText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

class Guard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* label = qobject_cast<QLabel*>(watched)) {
                // Only AutoText is changed, so a label set to RichText on purpose keeps its
                // markup.
                if (label->textFormat() == Qt::AutoText)
                    label->setTextFormat(Qt::PlainText);
            }
        }
        return false;
    }
};

QPointer<Guard> s_guard;

} // namespace

namespace PlainText {

void install()
{
    if (s_guard || !qApp)
        return;
    s_guard = new Guard(qApp);
    qApp->installEventFilter(s_guard);
}

bool installed()
{
    return !s_guard.isNull();
}

void setLabel(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace PlainText
