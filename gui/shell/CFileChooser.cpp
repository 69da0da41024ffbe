#include "CFileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QStyle>

namespace {

CFileChooser::Hook& hook()
{
    static CFileChooser::Hook h;
    return h;
}

// The last answer to each question (its kind and caption) in this run.
QHash<QString, QString>& lastAnswers()
{
    static QHash<QString, QString> answers;
    return answers;
}

QString questionKey(const CFileChooser::Request& r)
{
    return QString::number(static_cast<int>(r.kind)) + QLatin1Char('\n') + r.caption;
}

} // namespace

QString CFileChooser::existingFolder(QWidget* parent, const QString& caption, const QString& current,
                                     QFileDialog::Options options)
{
    Request r;
    r.kind = Kind::ExistingFolder;
    r.parent = parent;
    r.caption = caption;
    r.options = options;
    return ask(r, current);
}

QString CFileChooser::openFile(QWidget* parent, const QString& caption, const QString& current, const QString& filter,
                               QFileDialog::Options options)
{
    Request r;
    r.kind = Kind::OpenFile;
    r.parent = parent;
    r.caption = caption;
    r.filter = filter;
    r.options = options;
    return ask(r, current);
}

QString CFileChooser::startFolder(const QString& current)
{
    if (!current.trimmed().isEmpty()) {
        const QFileInfo info(current);
        QString folder = QDir::cleanPath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
        while (!QFileInfo(folder).isDir()) {
            const QString parent = QFileInfo(folder).absolutePath();
            if (parent == folder)
                break;
            folder = parent;
        }
        if (QFileInfo(folder).isDir() && !QDir(folder).isRoot())
            return folder;
    }
    return QDir::homePath();
}

void CFileChooser::forgetAnswers()
{
    lastAnswers().clear();
}

void CFileChooser::setHook(Hook h)
{
    hook() = std::move(h);
}

QString CFileChooser::ask(Request r, const QString& current)
{
    const QString key = questionKey(r);
    r.start = startFolder(current.trimmed().isEmpty() ? lastAnswers().value(key) : current);
    QString answer;
    if (hook())
        answer = hook()(r);
    else if (r.kind == Kind::ExistingFolder)
        answer = QFileDialog::getExistingDirectory(r.parent, r.caption, r.start, r.options);
    else
        answer = QFileDialog::getOpenFileName(r.parent, r.caption, r.start, r.filter, nullptr, r.options);
    if (!answer.isEmpty())
        lastAnswers().insert(key, answer);
    return answer;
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
