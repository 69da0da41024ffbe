#pragma once
// The one way pages ask the user for a folder or a file: the standard Qt
// dialogs, or, when a hook is set (tests), the hook's answer in their place,
// so that no modal dialog is left open. An empty answer means cancelled.
// GUI thread only.

#include <QFileDialog>
#include <QString>

#include <functional>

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

private:
    static QString ask(const Request& request);
};
