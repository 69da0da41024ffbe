#pragma once
// The one way pages ask the user for a folder or a file: the standard Qt
// dialogs, or, when a hook is set (tests), the hook's answer in their place,
// so that no modal dialog is left open. An empty answer means cancelled.
// GUI thread only.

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
        QString start;
        QString filter;
        QFileDialog::Options options;
    };
    using Hook = std::function<QString(const Request&)>;

    static QString existingFolder(QWidget* parent, const QString& caption, const QString& start,
                                  QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QString openFile(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                            QFileDialog::Options options = QFileDialog::Options());

    // Answers every later request in place of the dialogs; an empty hook
    // brings the dialogs back.
    static void setHook(Hook hook);

    // Shows a file's path in a field: whole where the page has room (the
    // field asks for the width of the text, up to maxWidth), whole in its
    // tool tip, and, in a field narrower than it, its start in sight.
    static void showPath(QLineEdit* field, const QString& path, int maxWidth = 640);

private:
    static QString ask(const Request& request);
};
