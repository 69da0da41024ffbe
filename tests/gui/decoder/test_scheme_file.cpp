// The scheme file "DecoderXml.xml": reading, writing, ids, names, and what
// happens to damaged elements and to the file they came from.

#include "decoder/CXmlDecoderPreProgramManager.h"

#include "TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <tinyxml.h>

namespace {

// Writes the bytes exactly as given and replaces any earlier content. A failed open stops only
// this helper, because ASSERT_TRUE returns from the enclosing void function.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Returns an empty array when the file cannot be opened. A missing .bak then fails the comparison
// instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists each scheme as "id:name" in the order getSchemes() yields them. The tests expect ascending
// ids, e.g. "3:Lobby" before "7:Hall".
QStringList names(const CXmlDecoderPreProgramManager& m)
{
    QStringList out;
    for (const auto& e : m.getSchemes())
        out << QStringLiteral("%1:%2").arg(e.first).arg(e.second->name);
    return out;
}

// This text is compared byte for byte with what saveFile() writes, so its four-space indent and "
// />" endings match the writer's layout. Windows store inclusive corners: left 10 and right 109
// give width 100.
const char* const kTwoSchemes = R"(<?xml version="1.0" encoding="UTF-8" ?>
<PPRPROGRAM>
    <PROGRAM id="3" name="Lobby" used="1">
        <WND devID="5" name="Dec A" left="10" top="20" right="109" bottom="99" />
        <WND devID="6" name="Dec B" left="300" top="40" right="399" bottom="119" />
    </PROGRAM>
    <PROGRAM id="7" name="Hall" used="0" />
    <GLOBAL index="8" />
</PPRPROGRAM>
)";

// Each test gets its own TempHome, so the scheme file and its .bak start absent.
class SchemeFileTest : public ::testing::Test {
protected:
    QString file() const { return home.file("DecoderXml.xml"); }
    TempHome home;
};

TEST_F(SchemeFileTest, ReadsAndWritesTheSameElements)
{
    writeFile(file(), kTwoSchemes);
    CXmlDecoderPreProgramManager m;
    ASSERT_EQ(m.loadFile(file()), 0);
    EXPECT_FALSE(m.readIncompletely());
    EXPECT_EQ(names(m), QStringList({"3:Lobby", "7:Hall"}));
    const sPreProgram* lobby = m.getSchemes().at(3).get();
    EXPECT_TRUE(lobby->used);
    EXPECT_FALSE(m.getSchemes().at(7)->used);
    ASSERT_EQ(lobby->wnds.size(), 2u);
    // Rect is built from inclusive corners. Height is bottom 99 minus top 20 plus 1, which gives
    // 80.
    EXPECT_EQ(lobby->wnds[0]->rect, QRect(10, 20, 100, 80));
    EXPECT_EQ(lobby->wnds[0]->devID, 5);
    EXPECT_EQ(lobby->wnds[1]->name, "Dec B");

    ASSERT_EQ(m.saveFile(), 0);
    EXPECT_EQ(QString::fromUtf8(readFile(file())), QString::fromUtf8(kTwoSchemes));
    // A backup appears only when loading dropped elements or failed.
    EXPECT_FALSE(QFile::exists(file() + ".bak")) << "a file read completely is not kept";
    // The highest id read is 7 and GLOBAL holds 8, so both rules give the next id 8.
    EXPECT_EQ(m.addScheme("Yard")->id, 8u);
}

TEST_F(SchemeFileTest, DamagedElementsAreLeftOutAndTheFileIsKeptOnce)
{
    struct Case {
        const char* what;
        const char* middle;
        QStringList schemes;
        int windowsOfFirst;
    };
    // Scheme 1 always keeps its one valid window. Each case appends a damaged element after it,
    // and scheme 3 plus GLOBAL 4 follow.
    const char* head = R"(<?xml version="1.0" encoding="UTF-8" ?><PPRPROGRAM>
<PROGRAM id="1" name="First" used="0"><WND devID="5" name="A" left="0" top="0" right="99" bottom="79"/>)";
    // Only the damaged element is dropped: a PROGRAM element is dropped whole, and a WND element
    // is dropped without its scheme. Id 2 never survives. A second window with the same devID in
    // one scheme counts as damaged.
    const Case cases[] = {
        {"empty name", R"(</PROGRAM><PROGRAM id="2" name="" used="0"/>)", {"1:First", "3:Last"}, 1},
        {"no id", R"(</PROGRAM><PROGRAM name="X" used="0"/>)", {"1:First", "3:Last"}, 1},
        {"no used", R"(</PROGRAM><PROGRAM id="2" name="X"/>)", {"1:First", "3:Last"}, 1},
        {"id not a number", R"(</PROGRAM><PROGRAM id="two" name="X" used="0"/>)", {"1:First", "3:Last"}, 1},
        {"window without top", R"(<WND devID="6" name="B" left="0" right="9" bottom="9"/></PROGRAM>)",
         {"1:First", "3:Last"}, 1},
        {"window without devID", R"(<WND name="B" left="0" top="0" right="9" bottom="9"/></PROGRAM>)",
         {"1:First", "3:Last"}, 1},
        {"decoder twice", R"(<WND devID="5" name="A again" left="200" top="0" right="299" bottom="79"/></PROGRAM>)",
         {"1:First", "3:Last"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The .bak from the previous case is removed so that this case's first save makes a new
        // one.
        QFile::remove(file() + ".bak");
        const QByteArray text = QByteArray(head) + c.middle
                                + R"(<PROGRAM id="3" name="Last" used="1"/><GLOBAL index="4"/></PPRPROGRAM>)";
        writeFile(file(), text);
        CXmlDecoderPreProgramManager m;
        // A negative result together with readIncompletely() marks a partial read, as opposed to
        // an unreadable file.
        EXPECT_LT(m.loadFile(file()), 0);
        EXPECT_TRUE(m.readIncompletely());
        EXPECT_EQ(names(m), c.schemes);
        EXPECT_EQ(int(m.getSchemes().at(1)->wnds.size()), c.windowsOfFirst);
        // GLOBAL gives 4 and the highest surviving id 3 plus 1 also gives 4.
        EXPECT_EQ(m.nextIndex(), 4u);
        ASSERT_EQ(m.saveFile(), 0);
        // The first save after a partial read copies the untouched original, damaged element
        // included, before writing.
        EXPECT_EQ(readFile(file() + ".bak"), text) << "the file as it was is kept";
        // Only the first save keeps it.
        writeFile(file() + ".bak", "kept");
        // A later save from the same manager does not replace the backup. The planted "kept" text
        // must survive.
        ASSERT_EQ(m.saveFile(), 0);
        EXPECT_EQ(readFile(file() + ".bak"), QByteArray("kept"));
        CXmlDecoderPreProgramManager again;
        // The saved file holds no damaged element, so it loads with result 0 and lists the same
        // schemes.
        EXPECT_EQ(again.loadFile(file()), 0);
        EXPECT_EQ(names(again), c.schemes);
    }
}

TEST_F(SchemeFileTest, AFileThatIsNoDocumentIsKeptBeforeTheFirstSave)
{
    // The document is cut off inside a start tag, so parsing fails as a whole and no scheme is
    // kept.
    writeFile(file(), "<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">\xC3");
    CXmlDecoderPreProgramManager m;
    EXPECT_EQ(m.loadFile(file()), CXmlDecoderPreProgramManager::FileError);
    EXPECT_TRUE(m.getSchemes().empty());
    m.addScheme("New");
    ASSERT_EQ(m.saveFile(), 0);
    EXPECT_TRUE(readFile(file() + ".bak").startsWith("<PPRPROGRAM>"));

    // A missing file is simply made.
    QFile::remove(file());
    QFile::remove(file() + ".bak");
    CXmlDecoderPreProgramManager fresh;
    // A missing file also returns FileError, but readIncompletely() stays false. This is why no
    // backup is made below.
    EXPECT_EQ(fresh.loadFile(file()), CXmlDecoderPreProgramManager::FileError);
    EXPECT_FALSE(fresh.readIncompletely());
    ASSERT_EQ(fresh.saveFile(), 0);
    EXPECT_FALSE(QFile::exists(file() + ".bak"));
    // With no scheme added, the next index written is 1.
    EXPECT_TRUE(readFile(file()).contains("<GLOBAL index=\"1\" />"));
}

TEST_F(SchemeFileTest, NewIdsLieAboveEveryIdReadAndAboveGlobal)
{
    struct Case {
        const char* global;
        quint32 next;
    };
    // The next id is the larger of the highest id read plus 1 and GLOBAL's index. Ids 9 and 4 give
    // 10, so GLOBAL 3 changes nothing, while GLOBAL 15 wins. Listing 9 before 4 shows the maximum
    // is used, not the last id read.
    const Case cases[] = {{"", 10}, {"<GLOBAL index=\"3\"/>", 10}, {"<GLOBAL index=\"15\"/>", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.global);
        writeFile(file(), QByteArray("<PPRPROGRAM><PROGRAM id=\"9\" name=\"A\" used=\"0\"/>"
                                     "<PROGRAM id=\"4\" name=\"B\" used=\"0\"/>")
                              + c.global + "</PPRPROGRAM>");
        CXmlDecoderPreProgramManager m;
        ASSERT_EQ(m.loadFile(file()), 0);
        EXPECT_EQ(m.nextIndex(), c.next);
        sPreProgram* made = m.addScheme("C");
        EXPECT_EQ(made->id, c.next);
        EXPECT_EQ(names(m).size(), 3) << "no loaded scheme is replaced";
    }
}

TEST_F(SchemeFileTest, NamesIdsAndRemoval)
{
    CXmlDecoderPreProgramManager m;
    // No file path is known before loadFile(), so saving is refused.
    EXPECT_EQ(m.saveFile(), CXmlDecoderPreProgramManager::InvalidArgument);
    // Even a failed load records the path, so the saves below write to it.
    EXPECT_EQ(m.loadFile(file()), CXmlDecoderPreProgramManager::FileError);
    EXPECT_EQ(m.addScheme("Lobby")->name, "Lobby");
    // A taken name gets " 1", then " 2", and so on. The comparison is case-sensitive, as the next
    // checks show.
    EXPECT_EQ(m.addScheme("Lobby")->name, "Lobby 1");
    EXPECT_EQ(m.addScheme("Lobby")->name, "Lobby 2");
    EXPECT_TRUE(m.isNameExist("Lobby 1"));
    EXPECT_FALSE(m.isNameExist("lobby"));
    EXPECT_EQ(m.findSchemeByName("Lobby 2")->id, 3u);
    EXPECT_EQ(m.findSchemeById(2)->name, "Lobby 1");
    EXPECT_EQ(m.findSchemeById(9), nullptr);

    // Names with markup and non-ASCII text come back as they were.
    sPreProgram* odd = m.addScheme(QString::fromUtf8("Halle <A> & \"B\" Zürich"));
    auto wnd = std::make_unique<sPreProgramWnd>();
    wnd->devID = 12;
    wnd->name = QString::fromUtf8("Décodeur 'Nord'");
    wnd->rect = QRect(10, 20, 100, 80);
    odd->wnds.push_back(std::move(wnd));
    // This window keeps its default rect, which stands for never placed.
    auto unplaced = std::make_unique<sPreProgramWnd>();
    unplaced->devID = 13;
    odd->wnds.push_back(std::move(unplaced));
    ASSERT_EQ(m.saveFile(), 0);
    CXmlDecoderPreProgramManager back;
    ASSERT_EQ(back.loadFile(file()), 0);
    const sPreProgram* read = back.findSchemeById(odd->id);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, odd->name);
    ASSERT_EQ(read->wnds.size(), 1u) << "a window never placed is not written";
    EXPECT_EQ(read->wnds[0]->name, QString::fromUtf8("Décodeur 'Nord'"));
    EXPECT_EQ(read->wnds[0]->rect, QRect(10, 20, 100, 80));

    // Each removal rewrites the file, which is read back below without reloading.
    for (quint32 id : {1u, 2u, 3u})
        EXPECT_TRUE(back.removeScheme(id));
    EXPECT_FALSE(back.removeScheme(1));
    EXPECT_TRUE(back.removeScheme(odd->id));
    const QByteArray left = readFile(file());
    EXPECT_FALSE(left.contains("PROGRAM id"));
    // The odd scheme had id 4, so the written next index is 5.
    EXPECT_TRUE(left.contains("<GLOBAL index=\"5\" />"));
    CXmlDecoderPreProgramManager empty;
    EXPECT_EQ(empty.loadFile(file()), 0);
    EXPECT_TRUE(empty.getSchemes().empty());
    EXPECT_EQ(empty.nextIndex(), 1u);
}

TEST_F(SchemeFileTest, AFailedWriteLeavesTheFileAndTheSchemes)
{
    // A path below a regular file cannot be written, even by root.
    writeFile(home.file("plain"), "x");
    CXmlDecoderPreProgramManager m;
    // The load fails, but the unwritable path is still recorded for saveFile().
    m.loadFile(home.file("plain/DecoderXml.xml"));
    m.addScheme("A");
    // The failed write leaves the in-memory schemes as they were.
    EXPECT_EQ(m.saveFile(), CXmlDecoderPreProgramManager::FileError);
    EXPECT_EQ(names(m), QStringList({"1:A"}));
}

TEST_F(SchemeFileTest, StringsAndBuffers)
{
    CXmlDecoderPreProgramManager m;
    // Every failure also sets errorText(), which is checked right after each call.
    EXPECT_EQ(m.parseString(nullptr), CXmlDecoderPreProgramManager::InvalidArgument);
    EXPECT_EQ(m.errorText(), "Invalid Param");
    EXPECT_EQ(m.parseString("<PPRPROGRAM><PROGRAM"), CXmlDecoderPreProgramManager::FileError);
    EXPECT_EQ(m.errorText(), "Document Parse Data Failed, Maybe Invalid XML Format");
    EXPECT_EQ(m.parseString("<OTHER/>"), CXmlDecoderPreProgramManager::NoRoot);
    EXPECT_EQ(m.parseString(kTwoSchemes), 0);
    char small[16];
    int written = -1;
    // The serialized document does not fit in 16 bytes, so nothing is reported as written.
    EXPECT_EQ(m.packetToBuffer(small, sizeof small, &written), CXmlDecoderPreProgramManager::FileError);
    EXPECT_EQ(m.errorText(), "Document to String Failed");
    std::vector<char> big(4096);
    ASSERT_EQ(m.packetToBuffer(big.data(), int(big.size()), &written), 0);
    // The buffer is NUL-terminated and written counts the characters before the terminator.
    EXPECT_EQ(int(strlen(big.data())), written);
    EXPECT_NE(QByteArray(big.data()).indexOf("<WND devID=\"6\""), -1);
}

} // namespace
