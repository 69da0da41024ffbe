#pragma once
// The one way pages ask the user for a folder or a file: the standard Qt
// dialogs, or, when a hook is set (tests), the hook's answer in their place,
// so that no modal dialog is left open. An empty answer means cancelled.
// GUI thread only.
//
// Every dialog opens where the person is likely to look: at the current
// choice the page passes (a folder, or a file's folder; the nearest folder of
// it that exists), else where the same question was last answered in this
// run, else the home folder; never at the file system's root.

#include <QFileDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

class CFileChooser {
public:
    enum class Kind { ExistingFolder, OpenFile };
    // What a page asked for: the hook sees it whole.
    struct Request {
        Kind kind = Kind::ExistingFolder;
        QWidget* parent = nullptr;
        QString caption;
        QString start; // the folder the dialog opens at
        QString filter;
        QFileDialog::Options options;
    };
    using Hook = std::function<QString(const Request&)>;

    // current: the page's current choice (a folder or a file), or empty.
    static QString existingFolder(QWidget* parent, const QString& caption, const QString& current,
                                  QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QString openFile(QWidget* parent, const QString& caption, const QString& current, const QString& filter,
                            QFileDialog::Options options = QFileDialog::Options());

    // The folder a dialog opens at for a current choice: the choice when it
    // is a folder, a file's folder, the nearest existing folder above it;
    // the home folder when that would be the root or nothing is given.
    static QString startFolder(const QString& current);
    // Forgets the answers remembered in this run (tests).
    static void forgetAnswers();

    // Answers every later request in place of the dialogs; an empty hook
    // brings the dialogs back.
    static void setHook(Hook hook);

    // Shows a file's path in a field: whole where the page has room (the
    // field asks for the width of the text, up to maxWidth), whole in its
    // tool tip, and, in a field narrower than it, its start in sight.
    static void showPath(QLineEdit* field, const QString& path, int maxWidth = 640);

private:
    static QString ask(Request request, const QString& current);
};
