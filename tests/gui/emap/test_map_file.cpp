// The map file: the skeleton of a new user, maps added with their picture
// copies, names that could leave the "maps" folder, a failed save leaving
// nothing behind, files repaired or refused on reading, signed positions.

#include "EMapFixture.h"

#include "emap/CMapFile.h"

#include <QFileInfo>

#include <tinyxml.h>

#include <sys/stat.h>

namespace {

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST_F(EMapTest, ANewUserGetsTheEmptyFileAndThePictureFolder)
{
    openPage();
    EXPECT_EQ(mapXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                       "<MapInfo>\n"
                                       "    <Maps />\n"
                                       "    <NextMap id=\"1\" />\n"
                                       "</MapInfo>\n"));
    EXPECT_TRUE(QFileInfo(userFolder() + "/maps").isDir());
    EXPECT_EQ(CModelManager::instance()->getModel(ModelEMapChannels)->rowCount(), 0);
}

TEST_F(EMapTest, AddMapCopiesThePictureAndStoresTheMap)
{
    openPage();
    const QString source = picture("plan.old.png");
    // A picture every account may read: its copy is the account's alone.
    ASSERT_TRUE(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    page->onMapAdded(source, QStringLiteral("Lobby"));

    const QString folder = QDir(userFolder() + "/maps").canonicalPath();
    EXPECT_TRUE(QFileInfo(folder + "/Lobby.png").isFile());
    EXPECT_TRUE(QFileInfo(source).isFile());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder + "/Lobby.png").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QString xml = mapXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%1/Lobby.png\" />")
                                 .arg(folder)))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<NextMap id=\"2\" />"));
    // The new row is selected and its map shown.
    QStandardItem* row = topRow("Lobby");
    ASSERT_TRUE(row);
    EXPECT_EQ(page->mapTree()->currentIndex(), row->index());
    ASSERT_TRUE(view->m_currentScene);
    EXPECT_EQ(view->m_currentScene->m_id, "1");
    EXPECT_EQ(view->m_center, QPoint(320, 240));

    // The same name and extension again: refused, nothing changes.
    page->onMapAdded(picture("other.png"), QStringLiteral("Lobby"));
    EXPECT_EQ(tip(), "Invalid file name, or the file already exists.");
    EXPECT_TRUE(mapXml().contains("<NextMap id=\"2\" />"));
    EXPECT_EQ(filesIn(folder), QStringList{"Lobby.png"});

    // The same name with another extension is another file.
    FancyMessageBox::instance()->setText(QString());
    page->onMapAdded(picture("plan.jpg"), QStringLiteral("Lobby"));
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(mapXml().contains("<NextMap id=\"3\" />"));
    EXPECT_TRUE(QFileInfo(folder + "/Lobby.jpg").isFile());
}

TEST_F(EMapTest, NamesThatWouldLeaveTheMapsFolderAreRefused)
{
    openPage();
    const QString source = picture("plan.png");
    const QString before = mapXml();
    const char* names[] = {"../x", "..", ".hidden", "a/b", "a\\b", "tab\tname", "../../../../tmp/evil"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        FancyMessageBox::instance()->setText(QString());
        page->onMapAdded(source, QString::fromLatin1(name));
        EXPECT_EQ(tip(), "Invalid file name, or the file already exists.");
    }
    // A file without a dot takes its path from the folder's dot on as the
    // extension: a name with a folder in it, refused as well.
    QDir().mkpath(home.file("pics/dir.d"));
    FancyMessageBox::instance()->setText(QString());
    page->onMapAdded(picture("dir.d/plan"), QStringLiteral("Up"));
    EXPECT_EQ(tip(), "Invalid file name, or the file already exists.");

    EXPECT_EQ(mapXml(), before);
    EXPECT_TRUE(filesIn(userFolder() + "/maps").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/x.png"));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/maps/../x.png"));
    EXPECT_EQ(CModelManager::instance()->getModel(ModelEMapChannels)->rowCount(), 0);
}

TEST_F(EMapTest, AMapThatCannotBeStoredLeavesNoPictureBehind)
{
    const QString folder = home.file("user");
    QDir().mkpath(folder + "/maps");
    CMapFile file;
    file.setPaths(folder + "/map.xml", folder + "/maps");
    ASSERT_TRUE(file.load());

    // A sub-map of a map that does not exist: checked before any copy.
    EXPECT_EQ(file.addMap(QStringLiteral("5"), picture("a.png"), QStringLiteral("Sub"), QPoint(1, 2)), nullptr);
    EXPECT_TRUE(filesIn(folder + "/maps").isEmpty());

    // The file cannot be written (its folder is a regular file): the copy,
    // the element and the counter go back.
    QFile blocker(home.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    file.setPaths(home.file("blocker/map.xml"), folder + "/maps");
    EXPECT_EQ(file.addMap(QString(), picture("a.png"), QStringLiteral("Lobby"), QPoint()), nullptr);
    EXPECT_TRUE(filesIn(folder + "/maps").isEmpty());
    EXPECT_EQ(file.mapsElement()->FirstChildElement(), nullptr);
    EXPECT_STREQ(file.nextMapElement()->Attribute("id"), "1");

    // Written again where it can be, the same map is stored.
    file.setPaths(folder + "/map.xml", folder + "/maps");
    TiXmlElement* map = file.addMap(QString(), picture("a.png"), QStringLiteral("Lobby"), QPoint());
    ASSERT_TRUE(map);
    EXPECT_STREQ(map->Attribute("id"), "1");
    EXPECT_EQ(filesIn(folder + "/maps"), QStringList{"Lobby.png"});
}

TEST_F(EMapTest, FilesWithoutMapsOrCounterAreCompletedAndIdsStayUnique)
{
    writeMapXml("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo>\n    <Maps>\n"
                "        <Map id=\"4\" pos=\"0:0\" name=\"A\" image=\"/none/a.png\" />\n"
                "        <Map id=\"9\" pos=\"0:0\" name=\"B\" image=\"/none/b.png\">\n"
                "            <Map id=\"12\" pos=\"5:6\" name=\"C\" image=\"/none/c.png\" />\n"
                "        </Map>\n    </Maps>\n</MapInfo>\n");
    openPage();
    EXPECT_EQ(CModelManager::instance()->getModel(ModelEMapChannels)->rowCount(), 2);
    page->onMapAdded(picture("d.png"), QStringLiteral("D"));
    EXPECT_TRUE(mapXml().contains("name=\"D\"")) << mapXml().toStdString();
    EXPECT_TRUE(mapXml().contains("<Map id=\"13\" pos=\"0:0\" name=\"D\""));
    EXPECT_TRUE(mapXml().contains("<NextMap id=\"14\" />"));

    // A counter below the ids present is raised as well; a file with a root
    // and nothing else gets both elements.
    page.reset();
    writeMapXml("<MapInfo><NextMap id=\"2\" /><Maps><Map id=\"7\" name=\"A\" /></Maps></MapInfo>");
    CMapFile raised;
    raised.setPaths(userFolder() + "/map.xml", userFolder() + "/maps");
    ASSERT_TRUE(raised.load());
    EXPECT_STREQ(raised.nextMapElement()->Attribute("id"), "8");
    writeMapXml("<MapInfo />");
    ASSERT_TRUE(raised.load());
    ASSERT_TRUE(raised.mapsElement());
    EXPECT_STREQ(raised.nextMapElement()->Attribute("id"), "1");
}

TEST_F(EMapTest, AFileThatCannotBeReadShowsNoMapsAndStaysAsItWas)
{
    const QByteArray damaged("<MapInfo><Maps><Map id=\"1\" name=\"\xc3");
    writeMapXml(damaged);
    openPage();
    EXPECT_EQ(CModelManager::instance()->getModel(ModelEMapChannels)->rowCount(), 0);
    EXPECT_EQ(view->sceneIds().size(), 0);
    QFile f(userFolder() + "/map.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    page->onMapAdded(picture("a.png"), QStringLiteral("A"));
    EXPECT_EQ(tip(), "Invalid file name, or the file already exists.");
    EXPECT_TRUE(filesIn(userFolder() + "/maps").isEmpty());
}

TEST(MapFilePositions, ReadSigned)
{
    struct Case {
        const char* pos;
        QPoint expected;
    } cases[] = {
        {"-12:40", QPoint(-12, 40)}, {"300:40", QPoint(300, 40)}, {"", QPoint(0, 0)},
        {"abc:5", QPoint(0, 5)},     {"7", QPoint(7, 0)},         {"3:-9:1", QPoint(3, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        TiXmlElement e("Camera");
        e.SetAttribute("pos", c.pos);
        EXPECT_EQ(CMapFile::readPos(&e), c.expected);
    }
    TiXmlElement none("Camera");
    EXPECT_EQ(CMapFile::readPos(&none), QPoint(0, 0));
    EXPECT_EQ(CMapFile::posText(QPoint(-12, 40)), "-12:40");
}

TEST_F(EMapTest, ANonAsciiNameIsKeptAsUtf8AndFoundAgain)
{
    openPage();
    page->onMapAdded(picture("p.png"), QString::fromUtf8("Café Nord"));
    const QString folder = QDir(userFolder() + "/maps").canonicalPath();
    EXPECT_TRUE(QFileInfo(folder + QString::fromUtf8("/Café Nord.png")).isFile());
    page.reset();
    CModelManager::instance()->getModel(ModelEMapChannels)->clear();
    openPage();
    ASSERT_TRUE(topRow(QString::fromUtf8("Café Nord")));
    ASSERT_TRUE(view->sceneById("1"));
    EXPECT_EQ(view->sceneById("1")->picture()->width(), 640);
}
