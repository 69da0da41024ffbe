// The screen check itself: small windows with one known defect each (or
// none) and what the check finds in their drawn pixels.
#include "Legibility.h"

#include "GuiResources.h"
#include "TempHome.h"
#include "app/SkinLoader.h"
#include "decoder/CDecoderItem.h"
#include "decoder/PreProgram.h"
#include "devices/CItemProcessbarDelegate.h"
#include "emap/CMapLabelItem.h"
#include "liveview/CColorControlWidget.h"
#include "liveview/CPtzCtrlPanel.h"
#include "playback/CTimeAxle.h"
#include "playback/CTimePanelItem.h"
#include "shell/FancyMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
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

// Shows the window and fails for each finding in it (`what` names it).
using ExpectClean = std::function<void(QWidget* window, const char* what)>;

// Runs `body` in each skin the program ships, its palette and style sheet
// loaded, with a check that a window reads clean.
void inEachSkin(const std::function<void(const ExpectClean&)>& body)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const QPalette before = QApplication::palette();
    for (const char* theme : {"default", "light"}) {
        SCOPED_TRACE(theme);
        loadSkinFrom(home.path(), theme);
        QApplication::setPalette(skinPalette(QApplication::style()->standardPalette()));
        qApp->setStyleSheet(skinStyleSheet());
        body([&](QWidget* window, const char* what) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << what;
            QApplication::processEvents();
            for (const legibility::Finding& f : legibility::check(window, QString::fromLatin1(what)))
                ADD_FAILURE() << theme << ": " << legibility::describe(f).toStdString();
        });
    }
    qApp->setStyleSheet(QString());
    QApplication::setPalette(before);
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

// A bar that paints its own title (no label): black on dark grey.
class PaintedTitle : public QWidget {
public:
    PaintedTitle()
    {
        setFixedHeight(24);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(58, 58, 58));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Colour"));
    }
};

// A delegate that paints its cells' texts itself, always black.
class BlackTextDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setPen(Qt::black);
        painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override { return option.rect.size(); }
};

// A map label: a see-through dark plate over a light picture, its text red.
class PlateItem : public QGraphicsItem {
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 24); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setOpacity(0.6);
        painter->fillRect(boundingRect(), Qt::black);
        painter->setOpacity(1);
        painter->setPen(Qt::red);
        painter->drawText(boundingRect(), Qt::AlignCenter, QStringLiteral("Gate:Channel1"));
    }
};

// A video cell's text as the idle cells drew it: white, over the light skin's
// idle picture whose camera outline draws through the letters.
class IdleCellText : public QWidget {
public:
    IdleCellText() { setFixedSize(300, 120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(220, 226, 232));
        painter.setPen(QPen(QColor(40, 110, 160), 4));
        painter.drawRect(rect().adjusted(90, 30, -90, -30));
        painter.drawEllipse(rect().center(), 25, 25);
        QFont font = painter.font();
        font.setPointSize(20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("GATE0001 - CAM1"));
    }
};

// A time ruler as it drew its day: on the same line as the hours, over the
// middle one (or, `apart`, on a line of its own).
class RulerWithDay : public QWidget {
public:
    explicit RulerWithDay(bool apart) : m_apart(apart) { setFixedSize(360, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(130, m_apart ? 14 : 30, QStringLiteral("2026-12-14"));
        for (int i = 0; i < 5; ++i)
            painter.drawText(10 + i * 70, 30, QStringLiteral("%1:00").arg(8 + 2 * i));
    }

private:
    bool m_apart;
};

// A small button whose only content is an icon: a cross in `ink` on a face of
// `face`.
QToolButton* crossButton(const QColor& ink, const QColor& face)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(ink, 2));
    p.drawLine(4, 4, 11, 11);
    p.drawLine(4, 11, 11, 4);
    p.end();
    auto* b = new QToolButton;
    b->setIcon(QIcon(pm));
    b->setFixedSize(20, 20);
    b->setStyleSheet(QStringLiteral("border: none; background: %1;").arg(face.name()));
    return b;
}

// A box whose list opens in the screen's top-left corner (as the Edit Device
// dialog's lists did the first time), far from the box.
class CornerCombo : public QComboBox {
public:
    CornerCombo()
    {
        addItems({QStringLiteral("Default Group"), QStringLiteral("Hall")});
        setStyleSheet(QStringLiteral("QComboBox { color: #202020; background: #ffffff; "
                                     "selection-background-color: #1B467A; selection-color: #FFFFFF; }"));
    }
    void showPopup() override
    {
        QComboBox::showPopup();
        view()->window()->move(0, 0);
    }
};

// A drop-down list of groups, its highlighted entry in `selection` on
// `highlight`.
QComboBox* groupCombo(const char* highlight, const char* selection)
{
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Default Group"), QStringLiteral("Hall"), QStringLiteral("Yard")});
    combo->setCurrentIndex(1);
    // As the skins give it: the box's selection colours draw its list's
    // highlighted entry.
    combo->setStyleSheet(QStringLiteral("QComboBox { color: #202020; background: #ffffff; "
                                        "selection-background-color: %1; selection-color: %2; }")
                             .arg(QLatin1String(highlight), QLatin1String(selection)));
    return combo;
}

// An edit of dark text on white with its first two characters selected:
// white on `selection` (a focused edit shows its selected part in the
// selection colours, drawn again clipped to the selection on its own fill).
QLineEdit* selectedEdit(const QString& text, const char* selection)
{
    auto* e = new QLineEdit(text);
    e->setStyleSheet(QStringLiteral("QLineEdit { color: #202020; background: #ffffff; "
                                    "selection-background-color: %1; selection-color: #ffffff; }")
                         .arg(QLatin1String(selection)));
    e->setSelection(0, 2);
    return e;
}

QTableView* tableOf(const QString& header, const QString& cell, const QString& style)
{
    auto* view = new QTableView;
    auto* model = new QStandardItemModel(1, 1, view);
    model->setHorizontalHeaderLabels({header});
    model->setItem(0, 0, new QStandardItem(cell));
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setStyleSheet(style);
    view->setFixedHeight(80);
    return view;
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
        // A focused edit shows its selected part in the selection colours:
        // that part is drawn again, clipped to the selection, on its own fill.
        {"time edit with its hours selected", [&](QWidget* w) { add(w, selectedEdit(QStringLiteral("00:00"), "#1f4f99")); }, {}},
        {"time edit with its morning mark selected", [&](QWidget* w) { add(w, selectedEdit(QStringLiteral("\u4e0a\u5348" "12:00"), "#1f4f99")); }, {}},
        {"selected part pale on pale", [&](QWidget* w) { add(w, selectedEdit(QStringLiteral("00:00"), "#dcdcdc")); }, {Kind::Contrast}},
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
        // What the style draws and the widget's properties do not tell.
        {"tool button whose style sheet padding leaves its text no room",
         [&](QWidget* w) {
             auto* b = new QToolButton;
             b->setText(QStringLiteral("\u041f\u0440\u0438\u043c\u0435\u043d\u0438\u0442\u044c"));
             b->setStyleSheet(QStringLiteral("border: 1px solid #404040; padding: 4px 12px;"));
             b->setFixedSize(80, 35);
             add(w, b);
         },
         {Kind::Cut}},
        {"the same padding around a short text",
         [&](QWidget* w) {
             auto* b = new QToolButton;
             b->setText(QStringLiteral("OK"));
             b->setStyleSheet(QStringLiteral("border: 1px solid #404040; padding: 4px 12px;"));
             b->setFixedSize(80, 35);
             add(w, b);
         },
         {}},
        {"two lines under an icon in a button too low for them",
         [&](QWidget* w) {
             QToolButton* b = underIcon(QStringLiteral("Record\nSettings"), 90);
             b->setFixedHeight(56);
             add(w, b);
         },
         // The first line runs under the icon, the second off the bottom.
         {Kind::Cut, Kind::Cut}},
        {"a title a widget paints itself, black on dark grey",
         [&](QWidget* w) { add(w, new PaintedTitle); },
         {Kind::Contrast}},
        {"a cell a delegate paints itself, black on a dark table",
         [&](QWidget* w) {
             QTableView* view = tableOf(QStringLiteral("Length"), QStringLiteral("30 min"),
                                        QStringLiteral("QTableView { background: #262626; color: #e0e0e0; } "
                                                       "QHeaderView::section { background: #e0e0e0; color: #202020; }"));
             view->setItemDelegateForColumn(0, new BlackTextDelegate(view));
             add(w, view);
         },
         {Kind::Contrast}},
        {"a header section narrower than its text, drawn centred by the style sheet",
         [&](QWidget* w) {
             QTableView* view = tableOf(QStringLiteral("Operation"), QString(),
                                        QStringLiteral("QHeaderView::section { background: #f0f0f0; color: #202020; "
                                                       "padding-left: 4px; border: 1px solid gray; }"));
             view->horizontalHeader()->setStretchLastSection(false);
             view->setColumnWidth(0, 40);
             add(w, view);
         },
         {Kind::Cut}},
        // A picture drawn through a text is no ink of the text: white on
        // light grey stays unreadable over a blue outline.
        {"a white cell text over a light idle picture that draws through it",
         [&](QWidget* w) { add(w, new IdleCellText); },
         {Kind::Contrast}},
        // Two texts over each other: neither reads.
        {"a ruler's day drawn over its middle hour", [&](QWidget* w) { add(w, new RulerWithDay(false)); },
         {Kind::Overlap}},
        {"a ruler's day on a line of its own", [&](QWidget* w) { add(w, new RulerWithDay(true)); }, {}},
        // An icon alone must stand out as a mark (3:1), not merely be there.
        {"a small button whose cross is faint on its face",
         [&](QWidget* w) { add(w, crossButton(QColor(150, 150, 150), QColor(255, 255, 255))); },
         {Kind::Empty}},
        {"a small button whose cross stands out",
         [&](QWidget* w) { add(w, crossButton(QColor(40, 48, 58), QColor(255, 255, 255))); },
         {}},
        // A drop-down list is read open, with its entry highlighted.
        {"a drop-down list whose highlighted entry is dark on mid blue",
         [&](QWidget* w) { add(w, groupCombo("#2763A8", "#26303A")); },
         {Kind::Contrast}},
        {"a drop-down list whose highlighted entry is white on dark blue",
         [&](QWidget* w) { add(w, groupCombo("#1B467A", "#FFFFFF")); },
         {}},
        {"a drop-down list that opens at its box", [&](QWidget* w) { add(w, groupCombo("#1B467A", "#FFFFFF")); }, {}},
        {"a drop-down list that opens in the screen's corner",
         [&](QWidget* w) {
             w->move(300, 300);
             add(w, new CornerCombo);
         },
         {Kind::Misplaced}},
        {"a red label on a see-through plate over a light map",
         [&](QWidget* w) {
             auto* view = new QGraphicsView;
             auto* scene = new QGraphicsScene(view);
             scene->setBackgroundBrush(QColor(225, 228, 232));
             scene->addItem(new PlateItem);
             view->setScene(scene);
             view->setFixedSize(200, 60);
             add(w, view);
         },
         {Kind::Contrast}},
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

// Pop-up menus are windows of their own; their entries are read like any
// other text.
TEST(LegibilityCheck, PopupMenuEntries)
{
    for (const auto& c : {std::make_pair("QMenu { background: #ffffff; color: #c8c8c8; }", 2),
                          std::make_pair("QMenu { background: #ffffff; color: #202020; }", 0)}) {
        QMenu menu;
        menu.setStyleSheet(QString::fromLatin1(c.first));
        menu.addAction(QStringLiteral("Open the configuration"));
        menu.addAction(QStringLiteral("Hide"));
        menu.popup(QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        int contrast = 0;
        QString lines;
        for (const legibility::Finding& f : legibility::check(&menu, QStringLiteral("menu"))) {
            lines += legibility::describe(f) + QLatin1Char('\n');
            contrast += f.kind == Kind::Contrast;
        }
        EXPECT_EQ(contrast, c.second) << c.first << "\n" << lines.toStdString();
        menu.close();
    }
}

// What the program shows for a moment or on top, as a person met it: the
// fading notice, the PTZ and colour panels' titles, a map camera's name in
// its alarm colours on a light and a dark map, the progress cell of the
// playback list on the dark table; in each skin.
TEST(LegibilityCheck, NoticesPanelsMapLabelsAndProgressCellsReadInEachSkin)
{
    inEachSkin([&](const ExpectClean& expectClean) {
        {
            FancyMessageBox tip;
            tip.slot_message(QStringLiteral("The device is restarting."));
            // Held where the tip is fully shown.
            tip.fadeAnimation()->pause();
            tip.fadeAnimation()->setCurrentTime(FancyMessageBox::kFadeInEndMs);
            expectClean(&tip, "notice");
        }
        {
            CPtzCtrlPanel ptz;
            expectClean(&ptz, "PTZ panel");
            CColorControlWidget colour;
            expectClean(&colour, "colour panel");
        }
        for (const QColor& map : {QColor(225, 228, 232), QColor(60, 64, 70)}) {
            QGraphicsView view;
            QGraphicsScene scene;
            scene.setBackgroundBrush(map);
            auto* camera = new CMapLabelItem(QStringLiteral("Gate:Channel1"), false);
            scene.addItem(camera);
            view.setScene(&scene);
            view.resize(240, 80);
            // White, then the alarm's green and red.
            for (int step = 0; step < 3; ++step) {
                if (step > 0)
                    camera->blinkStep();
                SCOPED_TRACE(QColor(camera->textColor()).name().toStdString());
                expectClean(&view, "map label");
            }
        }
        {
            QTableView table;
            QStandardItemModel model(1, 1);
            model.setHorizontalHeaderLabels({QStringLiteral("Record Length")});
            model.setItem(0, 0, new QStandardItem(QStringLiteral("30 min 109.9 MB")));
            table.setModel(&model);
            table.setColumnWidth(0, 200);
            table.setItemDelegateForColumn(0, new CItemProcessbarDelegate(&table));
            table.resize(260, 100);
            expectClean(&table, "record length");
        }
    });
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

// Texts a person met cut or faint where the walk over the program did not
// see them: the play position over the time view's coloured spans (3.2:1 on
// red, 2.2:1 on olive), and a decoder's block on a wall shown smaller than
// 1:1 (its name cut to "WAL...", white on blue at 3.9:1, which the check took
// for large text as the item's font is enlarged by the scale it undoes);
// and the PTZ panel's preset list with its marks. Each is read as the walk
// reads a window, in each skin.
TEST(LegibilityCheck, PresetListTimePositionAndDecoderBlocksReadInEachSkin)
{
    inEachSkin([&](const ExpectClean& expectClean) {
        {
            // As a channel with PTZ gives it: enabled (the walk met it
            // disabled, and a disabled box's list is not opened).
            CPtzCtrlPanel ptz;
            ptz.setPtzEnabled(true);
            ptz.showPresets({1, 12, 40});
            ptz.presetCombo()->setCurrentIndex(11);
            expectClean(&ptz, "PTZ preset list");
        }
        {
            // The row alone, over the width of its ruler (which the page
            // draws on a ground of its own, above the rows).
            QWidget window;
            auto* ruler = new CTimeAxle(&window);
            ruler->setGeometry(0, 0, 700, 30);
            ruler->hide();
            auto* row = new CTimePanelItem(ruler, 0, &window);
            row->setGeometry(0, 0, 700, CTimePanelItem::kHeight);
            window.resize(700, CTimePanelItem::kHeight);
            const QDate day = QDate::currentDate();
            ruler->setDate(day);
            // A recording (red) and motion (olive) under the position.
            row->addTime(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(12, 0)), QColor(255, 0, 0));
            row->addTime(QDateTime(day, QTime(12, 0)), QDateTime(day.addDays(1), QTime(0, 0)), QColor(128, 128, 0));
            for (const QTime& at : {QTime(6, 0), QTime(18, 0)}) {
                row->setCurrentTime(QDateTime(day, at));
                SCOPED_TRACE(at.toString().toStdString());
                expectClean(&window, "time position");
            }
        }
        for (const QRgb fill : {CDecoderItem::kConnected, CDecoderItem::kDisconnected}) {
            QGraphicsView view;
            QGraphicsScene scene(0, 0, CDecoderItem::kWallWidth, CDecoderItem::kWallHeight);
            // A large block, and one about 50 by 30 pixels on the screen.
            sPreProgramWnd wide, small;
            wide.name = small.name = QStringLiteral("WALL NVR");
            wide.rect = QRect(100, 100, 500, 250);
            small.rect = QRect(1200, 100, 250, 150);
            for (sPreProgramWnd* wnd : {&wide, &small}) {
                auto* block = new CDecoderItem;
                block->setWnd(wnd);
                block->setColor(fill);
                scene.addItem(block);
            }
            view.setScene(&scene);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // The restored window shows the wall at about a fifth.
            view.resize(420, 220);
            view.setTransform(QTransform::fromScale(0.2, 0.2));
            SCOPED_TRACE(QColor(fill).name().toStdString());
            expectClean(&view, "decoder block");
        }
    });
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
