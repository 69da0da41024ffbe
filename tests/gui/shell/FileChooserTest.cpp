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

#include <utility>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

namespace {

// What the open dialog's detail list shows for the file named `name`:
// {size, date}, read once it lists the file; the dialog is then cancelled.
QStringList shownFor(const QString& folder, const QString& name)
{
    // openFile runs the modal dialog in its own event loop and returns only once the dialog
    // closes. A 20 ms timer is therefore the only code that runs while the dialog is up. It reads
    // the list and then rejects the dialog.
    QStringList shown;
    QTimer poll;
    poll.setInterval(20);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Ticks that come before the dialog appears find no QFileDialog as the active modal widget
        // and do nothing.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // A list that never shows the file ends the dialog (a fault).
        if (clock.elapsed() > generousDeadline(10000)) {
            poll.stop();
            dialog->reject();
            return;
        }
        // The detail list is found by its object name. Until it exists and has a model, the tick
        // returns and the next tick tries again.
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QAbstractItemModel* model = list ? list->model() : nullptr;
        if (!model)
            return;
        // The shown folder's rows are children of the view's root index, not the model's top
        // level. While the folder is still loading the file may be missing, and a later tick looks
        // again.
        const QModelIndex folderRow = list->rootIndex();
        for (int r = 0; r < model->rowCount(folderRow); ++r) {
            if (model->index(r, 0, folderRow).data().toString() != name)
                continue;
            // In Qt's file system model, column 1 holds the size and column 3 holds the
            // modification date. Column 2, the type, is skipped.
            shown = QStringList{model->index(r, 1, folderRow).data().toString(),
                                model->index(r, 3, folderRow).data().toString()};
            poll.stop();
            dialog->reject();
            return;
        }
    });
    poll.start();
    // The dialog always ends by reject(), so openFile returns an empty path. By then shown holds
    // both strings, or it is still empty if the deadline ran out.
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
    // The expected text for 1536 bytes comes from formattedDataSize with one decimal in the
    // traditional 1024-based units.
    file.write(QByteArray(1536, 'x'));
    file.flush();
    const QDateTime when(QDate(2025, 12, 14), QTime(15, 45));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();

    // setDefault changes the locale for the whole process, so the old default is kept here and put
    // back at the end.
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

// A size below a kilobyte counts in the program's own words, declined as the
// number asks: the locale's unit word stood undeclined ("90 байты").
TEST(FileChooserTest, SmallSizesCountInTheProgramsWords)
{
    // The Russian forms of the program's table (one, few, many).
    class Russian : public QTranslator {
    public:
        // Nothing is loaded into this translator, so it overrides isEmpty to report that it holds
        // messages.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int n) const override
        {
            // An empty result means no translation, and the source text stays for every other
            // context and message.
            if (qstrcmp(context, "CFileChooser") != 0)
                return QString();
            if (qstrcmp(source, "1 byte") == 0)
                return QStringLiteral("1 байт");
            if (qstrcmp(source, "%n bytes") != 0)
                return QString();
            // For example, n = 2 gives ones 2 and tens 2, so the form is "байта". n = 90 gives
            // ones 0, so the form is "байт". For n = 11, tens 11 skips the first branch and ones 1
            // fails the second, so the form is "байт".
            const int tens = n % 100;
            const int ones = n % 10;
            const char* form = (ones == 1 && tens != 11) ? "байт"
                               : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "байта"
                                                                                      : "байт";
            return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(form));
        }
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The sizes 1, 2 and 90 each reach a different Russian form: one, few and many.
    for (const auto& f : {std::make_pair("one.h264", 1), std::make_pair("few.h264", 2), std::make_pair("many.h264", 90)}) {
        QFile file(dir.filePath(QString::fromLatin1(f.first)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(f.second, 'x'));
    }
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Without a translator, the untranslated English words are shown: "1 byte" for one byte and
    // "%n bytes" filled in for other sizes.
    EXPECT_EQ(shownFor(dir.path(), QStringLiteral("one.h264")).value(0), QStringLiteral("1 byte"));
    EXPECT_EQ(shownFor(dir.path(), QStringLiteral("many.h264")).value(0), QStringLiteral("90 bytes"));

    Russian russian;
    // The translator and the Russian locale are removed again afterwards, so later tests see
    // neither.
    QCoreApplication::installTranslator(&russian);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(shownFor(dir.path(), QStringLiteral("few.h264")).value(0), QStringLiteral("2 байта"));
    EXPECT_EQ(shownFor(dir.path(), QStringLiteral("many.h264")).value(0), QStringLiteral("90 байт"));
    QCoreApplication::removeTranslator(&russian);
    QLocale::setDefault(before);
}
