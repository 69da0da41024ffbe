// The file and folder dialogs the pages open: Qt's own dialog, its list in the
// program's language (sizes and dates), whatever the system's language.
#include "shell/CFileChooser.h"

#include "Deadline.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

// What the open dialog's detail list shows for the file named `name`:
// {size, date}, read once it lists the file; the dialog is then cancelled.
QStringList shownFor(const QString& folder, const QString& name)
{
    QStringList shown;
    QTimer poll;
    poll.setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // A list that never shows the file ends the dialog (a fault).
        if (clock.elapsed() > generousDeadline(10000)) {
            poll.stop();
            dialog->reject();
            return;
        }
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QAbstractItemModel* model = list ? list->model() : nullptr;
        if (!model)
            return;
        const QModelIndex folderRow = list->rootIndex();
        for (int r = 0; r < model->rowCount(folderRow); ++r) {
            if (model->index(r, 0, folderRow).data().toString() != name)
                continue;
            shown = QStringList{model->index(r, 1, folderRow).data().toString(),
                                model->index(r, 3, folderRow).data().toString()};
            poll.stop();
            dialog->reject();
            return;
        }
    });
    poll.start();
    EXPECT_TRUE(CFileChooser::openFile(nullptr, QStringLiteral("Open File"), folder, QStringLiteral("*.h264"))
                    .isEmpty());
    return shown;
}

} // namespace

TEST(FileChooserTest, TheListSpeaksTheProgramsLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("rec1.h264")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.flush();
    const QDateTime when(QDate(2025, 12, 14), QTime(15, 45));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();

    const QLocale before;
    for (const QLocale& language : {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Chinese, QLocale::Taiwan),
                                    QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(language.name().toStdString());
        QLocale::setDefault(language);
        const QStringList shown = shownFor(dir.path(), QStringLiteral("rec1.h264"));
        ASSERT_EQ(shown.size(), 2) << "the file was never listed";
        EXPECT_EQ(shown.at(0), language.formattedDataSize(1536, 1, QLocale::DataSizeTraditionalFormat));
        EXPECT_EQ(shown.at(1), language.toString(when, QLocale::ShortFormat));
    }
    QLocale::setDefault(before);
}
