// The decoder page: schemes made, edited, saved, switched and deleted in the
// user's "DecoderXml.xml"; the name dialog; the decoder menu; the right that
// function 36 needs.

#include "DecoderFixture.h"

#include "Legibility.h"
#include "QueuedSpy.h"
#include "app/CFuncWidgetManager.h"
#include "app/DataRoot.h"
#include "app/FunctionId.h"
#include "decoder/CDecCofingPanel.h"
#include "decoder/CDecoderDisplayBox.h"
#include "decoder/CDecoderItem.h"
#include "decoder/CDigiChannelCfgPanel.h"
#include "decoder/CInputDialog.h"
#include "decoder/QTVWallScene.h"
#include "shell/CMessageBox.h"
#include "shell/CMyFilterTreeView.h"
#include "shell/TileIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The decoders of a scheme as "id@x,y wxh", in their order.
QString windowsOf(const sPreProgram* scheme)
{
    if (!scheme)
        return QStringLiteral("(no scheme)");
    QStringList out;
    for (const auto& w : scheme->wnds)
        out << QStringLiteral("%1@%2,%3 %4x%5")
                   .arg(w->devID)
                   .arg(w->rect.left())
                   .arg(w->rect.top())
                   .arg(w->rect.width())
                   .arg(w->rect.height());
    return out.join(QLatin1Char(' '));
}

class PageTest : public DecoderTest {
protected:
    void SetUp() override
    {
        DecoderTest::SetUp();
        ASSERT_EQ(logic->userLogin("admin", "tuvek", 0, QString()), 1);
        file = DataRoot::currentUserFile("DecoderXml.xml", true);
        ASSERT_FALSE(file.isEmpty());
    }
    void writeSchemes(const QByteArray& text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    static QStringList visibleButtons(CDecCofingPanel& page)
    {
        QStringList out;
        for (QToolButton* b : {page.newButton(), page.modifyButton(), page.deleteButton(), page.saveButton()})
            if (!b->isHidden())
                out << b->text();
        return out;
    }
    // Presses "New" and answers the name dialog: keeps the offered name
    // (returned) or types another.
    QString pressNew(CDecCofingPanel& page, const QString& typed = QString())
    {
        QString offered;
        onNextModal<CInputDialog>([&](CInputDialog* dialog) {
            offered = dialog->lineEdit()->text();
            if (!typed.isNull())
                dialog->lineEdit()->setText(typed);
            dialog->okButton()->click();
        });
        page.newButton()->click();
        return offered;
    }
    // The schemes of the file as "id name" with " used" for the marked one.
    QStringList fileSchemes() const
    {
        CXmlDecoderPreProgramManager stored;
        stored.loadFile(file);
        QStringList out;
        for (const auto& entry : stored.getSchemes())
            out << QStringLiteral("%1 %2%3").arg(entry.first).arg(entry.second->name,
                                                                 entry.second->used ? " used" : "");
        return out;
    }
    QString fileWindows(quint32 id) const
    {
        CXmlDecoderPreProgramManager stored;
        stored.loadFile(file);
        return windowsOf(stored.findSchemeById(id));
    }
    QString file;
};

TEST_F(PageTest, FirstSchemeIsMadePlacedAndSaved)
{
    CDecCofingPanel page;
    EXPECT_EQ(page.schemeFile(), file);
    EXPECT_EQ(visibleButtons(page), QStringList({"New"}));
    EXPECT_EQ(page.comboBox()->count(), 0);

    EXPECT_EQ(pressNew(page), "New Scheme 1");
    ASSERT_NE(page.currentScheme(), nullptr);
    EXPECT_EQ(page.comboBox()->currentText(), "New Scheme 1");
    EXPECT_TRUE(page.isEditing());
    EXPECT_TRUE(page.isUnsaved());
    EXPECT_EQ(visibleButtons(page), QStringList({"Save"}));
    EXPECT_FALSE(QFile::exists(file)) << "nothing is written before save";

    auto row = decoderRow(42, "Dec");
    dropOnScene(page.scene(), {150.7, 40.2}, row.get());
    page.saveButton()->click();
    EXPECT_EQ(visibleButtons(page), QStringList({"New", "Modify", "Delete"}));
    EXPECT_FALSE(page.isEditing());
    const QByteArray text = readFile(file);
    EXPECT_TRUE(text.contains("<PROGRAM id=\"1\" name=\"New Scheme 1\" used=\"1\">")) << text.constData();
    EXPECT_TRUE(text.contains("<WND devID=\"42\" name=\"Dec\" left=\"150\" top=\"40\" right=\"249\" bottom=\"119\" />"))
        << text.constData();
    EXPECT_TRUE(text.contains("<GLOBAL index=\"2\" />")) << text.constData();

    // The next page of the same user shows it, not editable.
    CDecCofingPanel again;
    ASSERT_NE(again.currentScheme(), nullptr);
    EXPECT_EQ(again.comboBox()->currentText(), "New Scheme 1");
    EXPECT_EQ(again.scene()->itemCount(), 1);
    EXPECT_FALSE(again.scene()->isEditable());
    EXPECT_EQ(visibleButtons(again), QStringList({"New", "Modify", "Delete"}));
    EXPECT_EQ(pressNew(again), "New Scheme 2");
}

TEST_F(PageTest, DefaultNamesTakeTheFirstFreeNumber)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"2\" name=\"New Scheme 2\" used=\"0\"/><GLOBAL index=\"3\"/></PPRPROGRAM>");
    {
        CDecCofingPanel page;
        EXPECT_EQ(page.defaultSchemeName(), "New Scheme 1");
    }
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"New Scheme 1\" used=\"0\"/>"
                 "<PROGRAM id=\"2\" name=\"New Scheme 2\" used=\"0\"/><GLOBAL index=\"3\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    EXPECT_EQ(page.defaultSchemeName(), "New Scheme 3");
    // Without a scheme marked used the combo shows the first name and the
    // wall stays empty.
    EXPECT_EQ(page.comboBox()->currentText(), "New Scheme 1");
    EXPECT_EQ(page.currentScheme(), nullptr);
}

TEST_F(PageTest, TheNameDialogRefusesBadNames)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"Lobby\" used=\"1\"/><GLOBAL index=\"2\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    QStringList messages;
    QString typedResult;
    onNextModal<CInputDialog>([&](CInputDialog* dialog) {
        QLineEdit* edit = dialog->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, "a?b/c:d*e");
        typedResult = edit->text();
        for (const QString& name : {QString(), QStringLiteral("Lobby")}) {
            edit->setText(name);
            onNextModal<CMessageBox>([&](CMessageBox* box) {
                messages << box->text();
                box->close();
            });
            dialog->okButton()->click();
            EXPECT_TRUE(dialog->isVisible());
        }
        dialog->cancelButton()->click();
    });
    page.newButton()->click();
    EXPECT_EQ(typedResult, "abcde");
    EXPECT_EQ(messages, QStringList({"Scheme name can't be empty", "A scheme with this name already exists."}));
    EXPECT_EQ(page.comboBox()->count(), 1);
}

// Leaving a scheme made and not saved asks "Save", "Don't Save" or
// "Cancel": Cancel (or Escape) stays on it, still being edited; Don't Save
// drops it; Save writes it. "Delete" asks before a whole scheme goes.
TEST_F(PageTest, LeavingAnUnsavedSchemeAsksAndDeleteMovesOn)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\"/><PROGRAM id=\"2\" name=\"B\" used=\"1\"/>"
                 "<GLOBAL index=\"3\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    // Of several marked used, the last is shown and keeps the mark.
    EXPECT_EQ(page.comboBox()->currentText(), "B");
    EXPECT_FALSE(page.schemes()->findSchemeById(1)->used);

    const QString made = pressNew(page);
    auto row = decoderRow(42, "Dec");
    dropOnScene(page.scene(), {300, 200}, row.get());
    struct Answer {
        const char* name;
        std::function<void(CMessageBox*)> give;
    };
    const Answer stays[] = {
        {"Cancel", [](CMessageBox* box) { box->buttons().at(2)->click(); }},
        {"Escape", [](CMessageBox* box) { box->reject(); }},
    };
    for (const Answer& a : stays) {
        SCOPED_TRACE(a.name);
        QStringList asked;
        onNextModal<CMessageBox>([&](CMessageBox* box) {
            asked << box->text();
            for (QAbstractButton* b : box->buttons())
                asked << b->text();
            a.give(box);
        });
        page.comboBox()->setCurrentIndex(0);
        EXPECT_EQ(asked, QStringList({"The current scheme has not been saved. Save it?", "Save",
                                      "Don't Save", "Cancel"}));
        EXPECT_EQ(page.comboBox()->currentText(), made) << "the combo stays on the scheme being edited";
        ASSERT_NE(page.currentScheme(), nullptr);
        EXPECT_EQ(page.currentScheme()->name, made);
        EXPECT_TRUE(page.isEditing());
        EXPECT_TRUE(page.isUnsaved());
        EXPECT_EQ(page.scene()->itemCount(), 1) << "the decoder placed stays";
        EXPECT_FALSE(readFile(file).contains(made.toUtf8()));
    }

    // Don't Save: the scheme made is not kept.
    onNextModal<CMessageBox>([](CMessageBox* box) { box->buttons().at(1)->click(); });
    page.comboBox()->setCurrentIndex(0);
    EXPECT_EQ(page.comboBox()->currentText(), "A");
    EXPECT_FALSE(page.isUnsaved());
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(page.comboBox()->findText(made), -1);
    EXPECT_EQ(page.schemes()->findSchemeByName(made), nullptr);
    EXPECT_EQ(fileSchemes(), QStringList({"1 A used", "2 B"}));

    // Save: written, and the chosen scheme shown.
    const QString kept = pressNew(page);
    onNextModal<CMessageBox>([](CMessageBox* box) { box->buttons().at(0)->click(); });
    page.comboBox()->setCurrentIndex(0);
    EXPECT_EQ(page.comboBox()->currentText(), "A");
    EXPECT_FALSE(page.isUnsaved());
    EXPECT_TRUE(readFile(file).contains(kept.toUtf8()));
    EXPECT_NE(page.comboBox()->findText(kept), -1);

    // "Delete" asks; "No" keeps the scheme, "Yes" takes it and shows a
    // neighbour, used.
    const int count = page.comboBox()->count();
    QString question;
    onNextModal<CMessageBox>([&](CMessageBox* box) {
        question = box->text();
        box->buttons().at(1)->click();
    });
    page.deleteButton()->click();
    EXPECT_EQ(question, "Delete the scheme \"A\"?");
    EXPECT_EQ(page.comboBox()->count(), count);
    EXPECT_TRUE(readFile(file).contains("name=\"A\""));
    onNextModal<CMessageBox>([](CMessageBox* box) { box->buttons().at(0)->click(); });
    page.deleteButton()->click();
    EXPECT_EQ(page.comboBox()->count(), count - 1);
    ASSERT_NE(page.currentScheme(), nullptr);
    EXPECT_EQ(page.currentScheme()->name, page.comboBox()->currentText());
    EXPECT_TRUE(page.currentScheme()->used);
    const QByteArray text = readFile(file);
    EXPECT_FALSE(text.contains("name=\"A\""));
    EXPECT_TRUE(text.contains(("name=\"" + page.comboBox()->currentText() + "\" used=\"1\"").toUtf8()));
    while (page.comboBox()->count() > 0) {
        onNextModal<CMessageBox>([](CMessageBox* box) { box->buttons().at(0)->click(); });
        page.deleteButton()->click();
    }
    EXPECT_EQ(visibleButtons(page), QStringList({"New"}));
    EXPECT_EQ(page.scene()->itemCount(), 0);
}

// Ending the program with an unsaved change asks the same question through
// the page's confirmLeave: Cancel keeps the program (and the change),
// Don't Save drops the change, Save writes it.
TEST_F(PageTest, EndingTheProgramAsksAboutAnUnsavedChange)
{
    const QByteArray text = "<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">"
                            "<WND devID=\"9\" name=\"Dec\" left=\"0\" top=\"0\" right=\"99\" bottom=\"79\"/>"
                            "</PROGRAM><GLOBAL index=\"2\"/></PPRPROGRAM>";
    for (int button : {2, 1, 0}) {
        SCOPED_TRACE(button);
        writeSchemes(text);
        CDecCofingPanel page;
        EXPECT_FALSE(CFuncWidgetManager::hasUnsavedWork(&page));
        EXPECT_TRUE(CFuncWidgetManager::confirmLeave(&page)) << "nothing to ask";
        page.modifyButton()->click();
        sceneDrag(page.scene(), {50, 40}, {950, 540});
        ASSERT_EQ(windowsOf(page.currentScheme()), "9@900,500 100x80");
        EXPECT_TRUE(CFuncWidgetManager::hasUnsavedWork(&page));
        QString question;
        onNextModal<CMessageBox>([&](CMessageBox* box) {
            question = box->text();
            box->buttons().at(button)->click();
        });
        const bool leaves = CFuncWidgetManager::confirmLeave(&page);
        EXPECT_EQ(question, "The current scheme has not been saved. Save it?");
        EXPECT_EQ(leaves, button != 2);
        EXPECT_EQ(fileWindows(1), button == 0 ? "9@900,500 100x80" : "9@0,0 100x80");
        EXPECT_EQ(page.isEditing(), button == 2);
        EXPECT_EQ(windowsOf(page.currentScheme()), button == 1 ? "9@0,0 100x80" : "9@900,500 100x80");
    }
}

// The whole 2000 x 1000 wall shows in any size of the page, at most 1:1:
// a decoder placed near its far corner stays within reach in a small window.
TEST_F(PageTest, TheWholeWallShowsInAnySizeOfThePage)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">"
                 "<WND devID=\"9\" name=\"Far\" left=\"1850\" top=\"900\" right=\"1949\" bottom=\"979\"/>"
                 "</PROGRAM><GLOBAL index=\"2\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    page.show();
    for (const QSize size : {QSize(2600, 1400), QSize(1600, 1100), QSize(900, 600)}) {
        SCOPED_TRACE(size.width());
        page.resize(size);
        QCoreApplication::processEvents();
        QGraphicsView* view = page.view();
        const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
        EXPECT_TRUE(seen.adjusted(-1, -1, 1, 1).contains(QRectF(0, 0, 2000, 1000)))
            << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
        EXPECT_LE(view->transform().m11(), 1.0);
        // The decoder's middle is under the pointer where the view shows it.
        const QPoint at = view->mapFromScene(QPointF(1900, 940));
        EXPECT_TRUE(view->viewport()->rect().contains(at));
        EXPECT_EQ(view->itemAt(at), page.scene()->item(9));
    }
}

// A decoder's name reads whole and clearly on the wall in the window as it
// opens (its smallest, where the wall is scaled to less than half) and in a
// large one: never cut short, never smaller than a person reads, wherever
// the decoder stands, however narrow its block.
TEST_F(PageTest, ADecodersNameReadsWholeInEverySizeOfThePage)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">"
                 "<WND devID=\"9\" name=\"WALL-DEC01\" left=\"900\" top=\"400\" right=\"999\" bottom=\"479\"/>"
                 "<WND devID=\"8\" name=\"Lobby decoder east\" left=\"1900\" top=\"920\" right=\"1999\" "
                 "bottom=\"999\"/>"
                 "<WND devID=\"7\" name=\"Hall\" left=\"0\" top=\"0\" right=\"599\" bottom=\"299\"/>"
                 "</PROGRAM><GLOBAL index=\"2\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    page.show();
    // The page in the main window as it opens (1080 x 720), and maximised.
    for (const QSize size : {QSize(905, 650), QSize(1425, 1130)}) {
        SCOPED_TRACE(size.width());
        page.resize(size);
        QCoreApplication::processEvents();
        // The wall's texts: each name whole and in contrast (the page's own
        // controls are the skin's, which this test does not load).
        for (const legibility::Finding& f : legibility::check(&page, QStringLiteral("decoder-wall"))) {
            if (f.path.endsWith(QLatin1String("/view")))
                ADD_FAILURE() << legibility::describe(f).toStdString();
        }
        const qreal scale = page.view()->transform().m11();
        for (long id : {9, 8, 7}) {
            const CDecoderItem* item = page.scene()->item(id);
            ASSERT_TRUE(item);
            SCOPED_TRACE(item->name().toStdString());
            // Not smaller on the screen than a person reads, and on the wall.
            EXPECT_GE(item->nameFont().pixelSize() * scale, TileIcon::kLegiblePixels - 0.5);
            EXPECT_TRUE(QRectF(0, 0, 2000, 1000).contains(item->mapRectToScene(item->boundingRect())));
        }
        if (size.width() > 905)
            continue;
        // In the small window the decoder in the corner does not hold its
        // name: the name overhangs the block on its plate, kept on the wall;
        // the block alone is clicked and resized.
        const CDecoderItem* narrow = page.scene()->item(8);
        ASSERT_FALSE(narrow->namePlate().isEmpty());
        EXPECT_GT(narrow->namePlate().width(), narrow->blockSize().width());
        EXPECT_EQ(narrow->shape().boundingRect(), QRectF(QPointF(0, 0), narrow->blockSize()));
        EXPECT_TRUE(page.scene()->item(7)->namePlate().isEmpty()) << "a name that fits stands in its block";
    }
}

// A change of the shown scheme in edit mode (a decoder placed, moved or
// removed), left by choosing another scheme, is asked about: "Save" writes
// it, "Don't Save" puts the scheme back as it was, so it is not written
// later with another scheme's save either.
TEST_F(PageTest, ChangesOfTheShownSchemeAreAskedAboutWhenAnotherIsChosen)
{
    const QByteArray text = "<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">"
                            "<WND devID=\"9\" name=\"Dec\" left=\"0\" top=\"0\" right=\"99\" bottom=\"79\"/>"
                            "</PROGRAM><PROGRAM id=\"2\" name=\"B\" used=\"0\"/><GLOBAL index=\"3\"/></PPRPROGRAM>";
    const QString before = QStringLiteral("9@0,0 100x80");
    const struct {
        const char* edit;
        std::function<void(CDecCofingPanel&)> run;
        QString after;
    } edits[] = {
        {"removed",
         [](CDecCofingPanel& page) {
             QMenu* menu = page.buildDecoderMenu(9, 1);
             menu->actions().at(1)->trigger();
             delete menu;
         },
         QString()},
        {"moved", [](CDecCofingPanel& page) { sceneDrag(page.scene(), {50, 40}, {250, 140}); },
         QStringLiteral("9@200,100 100x80")},
        {"placed",
         [this](CDecCofingPanel& page) {
             dropOnScene(page.scene(), {500, 300}, decoderRow(12, QStringLiteral("Dec12")).get());
         },
         QStringLiteral("9@0,0 100x80 12@500,300 100x80")},
    };
    for (const auto& e : edits) {
        for (int button : {1, 0}) { // "Don't Save", "Save"
            SCOPED_TRACE(std::string(e.edit) + (button == 0 ? ", Save" : ", Don't Save"));
            writeSchemes(text);
            CDecCofingPanel page;
            ASSERT_EQ(page.comboBox()->currentText(), "A");
            page.modifyButton()->click();
            e.run(page);
            ASSERT_EQ(windowsOf(page.currentScheme()), e.after);
            EXPECT_TRUE(page.isUnsaved());

            QString question;
            onNextModal<CMessageBox>([&](CMessageBox* box) {
                question = box->text();
                box->buttons().at(button)->click();
            });
            page.comboBox()->setCurrentIndex(1);
            EXPECT_EQ(question, "The current scheme has not been saved. Save it?");
            EXPECT_EQ(page.comboBox()->currentText(), "B");
            const QString kept = button == 0 ? e.after : before;
            EXPECT_EQ(windowsOf(page.schemes()->findSchemeById(1)), kept);
            EXPECT_EQ(fileWindows(1), kept);

            // Back on "A" (nothing left to ask): the wall shows what was kept.
            EXPECT_FALSE(page.isUnsaved());
            page.comboBox()->setCurrentIndex(0);
            EXPECT_EQ(windowsOf(page.currentScheme()), kept);
            EXPECT_EQ(page.scene()->itemCount(), kept.isEmpty() ? 0 : int(kept.count('@')));
            // A later save of any scheme writes what is kept, nothing else.
            page.modifyButton()->click();
            page.saveButton()->click();
            EXPECT_EQ(fileWindows(1), kept);
        }
    }

    // Editing without a change asks nothing.
    writeSchemes(text);
    CDecCofingPanel page;
    page.modifyButton()->click();
    sceneDrag(page.scene(), {50, 40}, {50, 40});
    EXPECT_FALSE(page.isUnsaved());
}

// The scheme chosen last is the one shown at the next start; a scheme made
// and not saved stays out of the file all the same.
TEST_F(PageTest, TheSchemeChosenLastIsShownAtTheNextStart)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\"/><PROGRAM id=\"2\" name=\"B\" used=\"0\"/>"
                 "<GLOBAL index=\"3\"/></PPRPROGRAM>");
    {
        CDecCofingPanel page;
        ASSERT_EQ(page.comboBox()->currentText(), "A");
        const QString made = pressNew(page);
        onNextModal<CMessageBox>([](CMessageBox* box) { box->buttons().at(1)->click(); });
        page.comboBox()->setCurrentIndex(page.comboBox()->findText("B"));
        ASSERT_EQ(page.comboBox()->currentText(), "B");
        EXPECT_FALSE(readFile(file).contains(made.toUtf8()));
    }
    EXPECT_EQ(fileSchemes(), QStringList({"1 A", "2 B used"}));
    CDecCofingPanel page;
    EXPECT_EQ(page.comboBox()->currentText(), "B");
    ASSERT_NE(page.currentScheme(), nullptr);
    EXPECT_EQ(page.currentScheme()->name, "B");
}

TEST_F(PageTest, DecoderMenuOffersDeleteOnlyOnTheWallInEditMode)
{
    writeSchemes("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">"
                 "<WND devID=\"9\" name=\"Dec\" left=\"0\" top=\"0\" right=\"99\" bottom=\"79\"/></PROGRAM>"
                 "<GLOBAL index=\"2\"/></PPRPROGRAM>");
    CDecCofingPanel page;
    auto texts = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->text();
        delete menu;
        return out;
    };
    EXPECT_EQ(texts(page.buildDecoderMenu(9, 0)), QStringList({"Preview"}));
    EXPECT_EQ(texts(page.buildDecoderMenu(9, 1)), QStringList({"Preview"}));
    page.modifyButton()->click();
    EXPECT_EQ(texts(page.buildDecoderMenu(9, 0)), QStringList({"Preview"}));
    QMenu* menu = page.buildDecoderMenu(9, 1);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(1)->text(), "Delete");
    menu->actions().at(1)->trigger();
    delete menu;
    EXPECT_EQ(page.scene()->itemCount(), 0);
    EXPECT_TRUE(page.currentScheme()->wnds.empty());

    // "Preview" of a decoder the core does not know: the box says so and
    // stays hidden.
    menu = page.buildDecoderMenu(9, 0);
    menu->actions().at(0)->trigger();
    delete menu;
    EXPECT_EQ(tip(), "The device no longer exists. Delete this scheme and add the device again.");
    ASSERT_NE(page.displayBox(), nullptr);
    EXPECT_FALSE(page.displayBox()->isVisible());
}

TEST_F(PageTest, RightPressOnADecoderRowOpensThePreviewMenu)
{
    // A decoder row as the shared model lists a connected decoder.
    QStandardItemModel* decoders = model(ModelDecoderRecorders);
    auto* group = new QStandardItem("Group");
    decoders->appendRow(group);
    auto* row = new QStandardItem("Dec");
    row->setData(9, RoleId);
    row->setData(RowKindDevice, RoleKind);
    row->setData(DeviceKind::kDecoder, RoleTreeDeviceType);
    group->appendRow(row);

    CDecCofingPanel page;
    page.resize(1000, 700);
    page.show();
    page.modifyButton()->click();
    CMyFilterTreeView* tree = page.decoderTree();
    tree->show();
    tree->expandAll();
    QApplication::processEvents();
    QStringList shown;
    QString marked; // the tree's row while the menu is open
    auto* timer = new QTimer(&page);
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                shown << a->text();
            marked = tree->currentIndex().data().toString();
            menu->close();
        }
    });
    timer->start(20);
    for (const QString& text : {QStringLiteral("Group"), QStringLiteral("Dec")}) {
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                           Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QPoint at = tree->visualRect(found.first()).center();
        QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
    timer->stop();
    EXPECT_EQ(shown, QStringList({"Preview"})) << "a group row opens no menu; a decoder row only Preview";
    EXPECT_EQ(marked, "Dec") << "the row the menu is for is not the one marked";
}

TEST_F(PageTest, TheDigitalChannelDialogComesBackWithThePage)
{
    CDecCofingPanel page;
    page.show();
    // No menu command leads here; the slot is reached through the meta-object.
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "onShowDigiChlCfg", Q_ARG(long, 3)));
    auto* dialog = page.findChild<CDigiChannelCfgPanel*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    page.hide();
    EXPECT_FALSE(dialog->isVisible());
    page.show();
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
    page.hide();
    page.show();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "onShowDigiChlCfg", Q_ARG(long, 4)));
    EXPECT_EQ(page.findChildren<CDigiChannelCfgPanel*>().size(), 1);
}

TEST_F(PageTest, FunctionThirtySixNeedsTheDeviceConfigurationRight)
{
    ASSERT_GT(logic->addUser("viewer", "pw", 0xffff & ~(1 << RightDeviceConfig)), 0);
    ASSERT_GT(logic->addUser("fitter", "pw", 1 << RightDeviceConfig), 0);
    const CFuncWidgetManager::Function* row = CFuncWidgetManager::function(FuncDecoder);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->need, CFuncWidgetManager::Need::RightBit);
    EXPECT_EQ(row->rightBit, RightDeviceConfig);

    ASSERT_EQ(logic->userLogin("viewer", "pw", 0, QString()), 1);
    CFuncWidgetManager* functions = CFuncWidgetManager::instance();
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    EXPECT_EQ(functions->openFunction(FuncDecoder), nullptr);
    ASSERT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.at(0).at(0).toString(), "Permission denied.");

    ASSERT_EQ(logic->userLogin("fitter", "pw", 0, QString()), 1);
    QWidget* page = functions->openFunction(FuncDecoder);
    EXPECT_NE(qobject_cast<CDecCofingPanel*>(page), nullptr);
    EXPECT_EQ(functions->getFunctionWidget(FuncDecoder), page);
    delete page;
    CFuncWidgetManager::destroy();
}

} // namespace
