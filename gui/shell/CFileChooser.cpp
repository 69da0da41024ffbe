#include "CFileChooser.h"

#include <QLineEdit>
#include <QStyle>

namespace {

CFileChooser::Hook& hook()
{
    static CFileChooser::Hook h;
    return h;
}

} // namespace

QString CFileChooser::existingFolder(QWidget* parent, const QString& caption, const QString& start,
                                     QFileDialog::Options options)
{
    Request r;
    r.kind = Kind::ExistingFolder;
    r.parent = parent;
    r.caption = caption;
    r.start = start;
    r.options = options;
    return ask(r);
}

QString CFileChooser::openFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                               QFileDialog::Options options)
{
    Request r;
    r.kind = Kind::OpenFile;
    r.parent = parent;
    r.caption = caption;
    r.start = start;
    r.filter = filter;
    r.options = options;
    return ask(r);
}

void CFileChooser::setHook(Hook h)
{
    hook() = std::move(h);
}

QString CFileChooser::ask(const Request& r)
{
    if (hook())
        return hook()(r);
    if (r.kind == Kind::ExistingFolder)
        return QFileDialog::getExistingDirectory(r.parent, r.caption, r.start, r.options);
    return QFileDialog::getOpenFileName(r.parent, r.caption, r.start, r.filter, nullptr, r.options);
}

void CFileChooser::showPath(QLineEdit* field, const QString& path, int maxWidth)
{
    if (!field)
        return;
    field->setText(path);
    field->setToolTip(path);
    // The text, the frame and the inner margins of the style.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int wanted = field->fontMetrics().horizontalAdvance(path) + 2 * frame + 12;
    field->setMinimumWidth(qMin(qMax(wanted, field->minimumSizeHint().width()), maxWidth));
    // Narrower than the path, the field shows its start: the folder the
    // file lies in, which the person reads from the left.
    field->setCursorPosition(0);
}
