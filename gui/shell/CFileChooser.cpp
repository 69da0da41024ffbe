#include "CFileChooser.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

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

// Qt's file dialog writes its sizes and dates in the system's language; the
// program's pages speak the language chosen in the program. The dialog's
// list takes its sizes and dates from this proxy, in that language.
class LanguageFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 1: {
            if (files->isDir(source))
                return QString();
            // Below a kilobyte the locale's word for bytes stands undeclined
            // after the number ("90 байты"): the program's own texts count.
            const qint64 bytes = files->size(source);
            if (bytes == 1)
                return QCoreApplication::translate("CFileChooser", "1 byte");
            if (bytes >= 0 && bytes < 1024)
                return QCoreApplication::translate("CFileChooser", "%n bytes", nullptr, int(bytes));
            return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
        }
        case 3:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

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
    else {
        QFileDialog dialog(r.parent, r.caption, r.start, r.filter);
        dialog.setOptions(r.options);
        dialog.setFileMode(r.kind == Kind::ExistingFolder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own dialog (where the desktop offers none of its own): its list
        // in the program's language, each column as wide as its texts.
        dialog.setProxyModel(new LanguageFileModel(&dialog));
        if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
            details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            answer = dialog.selectedFiles().first();
    }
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
