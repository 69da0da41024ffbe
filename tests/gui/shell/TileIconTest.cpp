// The function tiles at each size they are shown at (the home page's and the
// panels' tiles, the tabs), in every language: each label is drawn in a font
// a person reads, inside the tile's frame; none is left out (a blank tile is
// an empty square).
#include "ShellSkin.h"

#include "shell/TileIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tiles' labels of one language, read from the translation table
// (gui/translations/texts.tsv), so that the test needs no compiled catalogue.
class TileLabels : public QTranslator {
public:
    // column: 3 Simplified Chinese, 4 Traditional Chinese, 5 Russian (the
    // order of languages.txt after the context, source and disambiguation).
    explicit TileLabels(int column)
    {
        QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/gui/translations/texts.tsv"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'));
            if (fields.size() > column && fields.at(0) == QLatin1String("TileIcon"))
                m_labels.insert(fields.at(1) + QLatin1Char('|') + fields.at(2), fields.at(column));
        }
        EXPECT_GE(m_labels.size(), 20);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (qstrcmp(context, "TileIcon") != 0)
            return QString();
        return m_labels.value(QString::fromUtf8(source) + QLatin1Char('|') + QString::fromUtf8(disambiguation));
    }

private:
    QHash<QString, QString> m_labels;
};

// The rows where the label was drawn: pixels that differ from the blank tile
// by more than anti-aliasing's faint edge.
QRect ink(const QImage& drawn, const QImage& blank)
{
    QRect box;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = blank.pixel(x, y);
            const int apart = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qAbs(qBlue(a) - qBlue(b)));
            if (apart > 64)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The height of the label's ink in the smallest legible face.
int legibleInkHeight(const QString& text)
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(TileIcon::kLegiblePixels);
    const QFontMetrics metrics(font);
    QImage blank(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(drawn.rect(), Qt::AlignCenter, text);
    painter.end();
    return ink(drawn, blank).height();
}

// The skin's pictures that carry a tile label: every function tile.
QStringList labelledPictures(const QString& skinFolder)
{
    QStringList pictures;
    for (const QString& file : QDir(skinFolder + QStringLiteral("/buttons")).entryList({QStringLiteral("*.png")})) {
        const QString path = QStringLiteral("/buttons/") + file;
        if (!TileIcon::label(path).isEmpty())
            pictures << path;
    }
    return pictures;
}

} // namespace

TEST(TileIconTest, AtEverySizeShownEveryLanguagesLabelIsLegible)
{
    SkinnedHome home;
    QPixmap blankTile;
    ASSERT_TRUE(blankTile.load(home.home.path() + QStringLiteral("/skin/default/buttons/tile.png")));
    const QStringList pictures = labelledPictures(home.home.path() + QStringLiteral("/skin/default"));
    ASSERT_GE(pictures.size(), 30);

    const struct {
        const char* language;
        int column; // 0: English, the source texts
    } languages[] = {{"English", 0}, {"SimpChinese", 3}, {"TradChinese", 4}, {"Russian", 5}};
    // The home page and the panels show the tile at kPanelSide (a 100 px
    // button's icon), the tabs at kTabSide.
    for (int side : {TileIcon::kPanelSide, TileIcon::kTabSide}) {
        const QImage blank =
            blankTile.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage().convertToFormat(
                QImage::Format_ARGB32);
        const QRect frame(side / 6, side / 6, side - 2 * (side / 6), side - 2 * (side / 6));
        for (const auto& language : languages) {
            std::unique_ptr<TileLabels> labels;
            if (language.column > 0) {
                labels = std::make_unique<TileLabels>(language.column);
                QCoreApplication::installTranslator(labels.get());
            }
            for (const QString& path : pictures) {
                const QString text = TileIcon::label(path);
                const std::string where = std::string(language.language) + " " + std::to_string(side) + " px " +
                                          path.toStdString() + " «" + text.toStdString() + "»";
                ASSERT_FALSE(text.isEmpty()) << where;
                const QPixmap shown = TileIcon::icon(path).pixmap(QSize(side, side));
                ASSERT_EQ(shown.size(), QSize(side, side)) << where;
                const QRect drawn = ink(shown.toImage().convertToFormat(QImage::Format_ARGB32), blank);
                // A tile without its label is an empty square.
                if (drawn.isEmpty()) {
                    ADD_FAILURE() << where << ": the label was left out";
                    continue;
                }
                EXPECT_TRUE(frame.contains(drawn)) << where << ": the label runs out of the frame";
                EXPECT_GE(drawn.height(), legibleInkHeight(text))
                    << where << ": the label is " << drawn.height() << " px high, smaller than a "
                    << TileIcon::kLegiblePixels << " px face";
            }
            if (labels)
                QCoreApplication::removeTranslator(labels.get());
        }
    }
}
