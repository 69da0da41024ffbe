// The screen check itself: small windows with one known defect each (or
// none) and what the check finds in their drawn pixels.
#include "Legibility.h"

#include "GuiResources.h"
#include "TempHome.h"
#include "app/SkinLoader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using legibility::Kind;

struct Case {
    const char* name;
    // Builds the content of the window.
    std::function<void(QWidget*)> build;
    // The findings expected, by kind; empty for a clean window.
    QList<Kind> expected;
};

QList<legibility::Finding> checkBuilt(const Case& c)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("window"));
    window->setStyleSheet(QStringLiteral("#window { background: #ffffff; } QWidget { font: 10pt \"Arial\"; }"));
    auto* layout = new QVBoxLayout(window.get());
    c.build(window.get());
    layout->addStretch();
    window->resize(360, 240);
    window->show();
    QApplication::processEvents();
    return legibility::check(window.get(), QString::fromLatin1(c.name));
}

// A large button of the home page's kind: dark text under a drawn icon.
QToolButton* underIcon(const QString& text, int width)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(4, 4, 24, 24), Qt::black);
    p.end();
    auto* b = new QToolButton;
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(QIcon(pm));
    b->setIconSize(QSize(32, 32));
    b->setText(text);
    b->setFixedSize(width, 80);
    b->setStyleSheet(QStringLiteral("border: none; background: #ffffff; color: #202020;"));
    return b;
}

TEST(LegibilityCheck, FindsEachDefectInTheDrawnPixels)
{
    auto add = [](QWidget* window, QWidget* w) { window->layout()->addWidget(w); };
    const QList<Case> cases = {
        {"dark label on white", [&](QWidget* w) { add(w, new QLabel(QStringLiteral("Device Manager"))); }, {}},
        {"white label on pale grey",
         [&](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Device Manager"));
             l->setStyleSheet(QStringLiteral("background: #dcdcdc; color: #ffffff;"));
             add(w, l);
         },
         {Kind::Contrast}},
        {"grey label at 3:1 is too faint for small text",
         [&](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Device Manager"));
             l->setStyleSheet(QStringLiteral("color: #959595;"));
             add(w, l);
         },
         {Kind::Contrast}},
        {"the same grey is enough for large text",
         [&](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Device"));
             l->setStyleSheet(QStringLiteral("color: #888888; font: bold 20pt \"Arial\";"));
             add(w, l);
         },
         {}},
        {"button narrower than its text",
         [&](QWidget* w) {
             auto* b = new QPushButton(QStringLiteral("Add Group"));
             b->setFixedWidth(40);
             add(w, b);
         },
         {Kind::Cut}},
        {"button wide enough", [&](QWidget* w) { add(w, new QPushButton(QStringLiteral("Add Group"))); }, {}},
        {"label too narrow",
         [&](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Motion Detection Sensitivity"));
             l->setFixedWidth(60);
             add(w, l);
         },
         {Kind::Cut}},
        {"empty button",
         [&](QWidget* w) {
             auto* b = new QPushButton;
             b->setFixedSize(32, 32);
             b->setStyleSheet(QStringLiteral("border: none; background: #ffffff;"));
             add(w, b);
         },
         {Kind::Empty}},
        {"button with an icon that draws",
         [&](QWidget* w) {
             QPixmap pm(16, 16);
             pm.fill(Qt::transparent);
             QPainter p(&pm);
             p.fillRect(QRect(3, 3, 10, 10), Qt::black);
             p.end();
             auto* b = new QPushButton;
             b->setIcon(QIcon(pm));
             b->setFixedSize(32, 32);
             b->setStyleSheet(QStringLiteral("border: none; background: #ffffff;"));
             add(w, b);
         },
         {}},
        {"check box whose box cannot be seen",
         [&](QWidget* w) {
             auto* c = new QCheckBox(QStringLiteral("Enable"));
             c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; border: none; "
                                             "background: #ffffff; }"));
             add(w, c);
         },
         {Kind::MarkContrast}},
        {"check box with a dark box",
         [&](QWidget* w) {
             auto* c = new QCheckBox(QStringLiteral("Enable"));
             c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; "
                                             "border: 1px solid #404040; background: #ffffff; }"));
             add(w, c);
         },
         {}},
        {"check box laid out right to left in a wide cell: text against its box",
         [&](QWidget* w) {
             auto* c = new QCheckBox(QStringLiteral("Enable"));
             c->setLayoutDirection(Qt::RightToLeft);
             c->setFixedWidth(200);
             c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; "
                                             "border: 1px solid #404040; background: #ffffff; }"));
             add(w, c);
         },
         {}},
        {"tool button with two lines under its icon, each line fitting",
         [&](QWidget* w) { add(w, underIcon(QStringLiteral("Record\nSettings"), 90)); },
         {}},
        {"tool button whose longer line does not fit",
         [&](QWidget* w) { add(w, underIcon(QStringLiteral("Record\nSettings of the device"), 90)); },
         {Kind::Cut}},
    };
    for (const Case& c : cases) {
        const QList<legibility::Finding> found = checkBuilt(c);
        QList<Kind> kinds;
        QString lines;
        for (const legibility::Finding& f : found) {
            kinds.append(f.kind);
            lines += legibility::describe(f) + QLatin1Char('\n');
        }
        EXPECT_EQ(kinds, c.expected) << c.name << "\n" << lines.toStdString();
    }
}

TEST(LegibilityCheck, HeaderSectionsAndCells)
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("devices"));
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Connection State")});
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Gate")));
    model.setItem(0, 1, new QStandardItem(QStringLiteral("Invalid Password, retrying")));
    view->setModel(&model);
    view->verticalHeader()->hide();
    view->setStyleSheet(QStringLiteral("QHeaderView::section { background: #e0e0e0; color: #ffffff; border: none; }"));
    view->horizontalHeader()->resizeSection(1, 50);
    view->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(view);
    window.resize(400, 200);
    window.show();
    QApplication::processEvents();

    const QList<legibility::Finding> found = legibility::check(&window, QStringLiteral("table"));
    int headerContrast = 0, headerCut = 0, cellCut = 0;
    QString lines;
    for (const legibility::Finding& f : found) {
        lines += legibility::describe(f) + QLatin1Char('\n');
        const bool header = f.path.endsWith(QLatin1String("QHeaderView"));
        if (header && f.kind == Kind::Contrast)
            ++headerContrast;
        if (header && f.kind == Kind::Cut)
            ++headerCut;
        if (!header && f.kind == Kind::Cut)
            ++cellCut;
    }
    // Both column headers white on pale grey; "Connection State" and the
    // long cell do not fit their 50 px column.
    EXPECT_EQ(headerContrast, 2) << lines.toStdString();
    EXPECT_EQ(headerCut, 1) << lines.toStdString();
    EXPECT_EQ(cellCut, 1) << lines.toStdString();
}

TEST(LegibilityCheck, AllowListMatchesPageAndPathWildcards)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("allow.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# comment\n"
                "default/*\t*/CHomeWidget/*/QLabel\tcut\tthe home page elides long names by design\n");
    }
    legibility::AllowList allow;
    QString error;
    ASSERT_TRUE(allow.load(file, &error)) << error.toStdString();
    legibility::Finding f;
    f.page = QStringLiteral("default/en/home");
    f.path = QStringLiteral("COstrelMainWidget/CHomeWidget/frame/QLabel");
    f.kind = Kind::Cut;
    EXPECT_TRUE(allow.allows(f));
    f.kind = Kind::Contrast;
    EXPECT_FALSE(allow.allows(f));
    f.kind = Kind::Cut;
    f.page = QStringLiteral("light/en/home");
    EXPECT_FALSE(allow.allows(f));

    // A line without its reason is refused.
    {
        QFile f2(file);
        ASSERT_TRUE(f2.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f2.write("default/*\t*\tcut\n");
    }
    legibility::AllowList bad;
    EXPECT_FALSE(bad.load(file, &error));
}

// The buttons' texts read clearly in every state a person brings them to
// (under the mouse, pressed, disabled), not only as a page first shows
// them: Latin and Chinese texts (whose thin strokes need the most contrast)
// on the skin's button faces.
TEST(LegibilityCheck, SkinButtonTextsReadInEveryState)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    enum class State { Normal, Hover, Pressed, Disabled };
    const QList<QPair<const char*, State>> states = {
        {"normal", State::Normal}, {"hover", State::Hover}, {"pressed", State::Pressed}, {"disabled", State::Disabled}};
    // Tool buttons of the style sheets by object name, and the plain push
    // button.
    const char* const toolButtons[] = {"CommonToolButton", "EnableToolButton", "toolButtonOk", nullptr};
    const QStringList texts = {QStringLiteral("Browse"), QStringLiteral("\u700f\u89bd")};
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        loadSkinFrom(home.path(), theme);
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(skinStyleSheet());
        auto* grid = new QGridLayout(&window);
        int row = 0;
        for (const char* name : toolButtons) {
            for (const QString& text : texts) {
                int column = 0;
                for (const auto& state : states) {
                    QAbstractButton* b = nullptr;
                    if (name) {
                        b = new QToolButton(&window);
                        b->setObjectName(QLatin1String(name));
                    } else {
                        b = new QPushButton(&window);
                    }
                    b->setText(text);
                    if (state.second == State::Hover)
                        b->setAttribute(Qt::WA_UnderMouse);
                    if (state.second == State::Pressed)
                        b->setDown(true);
                    if (state.second == State::Disabled)
                        b->setEnabled(false);
                    b->setAccessibleName(QStringLiteral("%1 %2").arg(QLatin1String(name ? name : "QPushButton"),
                                                                     QLatin1String(state.first)));
                    grid->addWidget(b, row, column++);
                }
                ++row;
            }
        }
        window.show();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        for (const legibility::Finding& f : legibility::check(&window, QString::fromLatin1(theme))) {
            const QWidget* at = window.childAt(f.rect.center());
            ADD_FAILURE() << (at ? at->accessibleName().toStdString() : std::string()) << ": "
                          << legibility::describe(f).toStdString();
        }
    }
}

} // namespace
