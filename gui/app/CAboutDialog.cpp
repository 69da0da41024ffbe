/*
 * Builds a fixed-size about box in code and fills it from an AppVersionRecord, which is the
 * running program's record for the one-argument constructor or any given record for the other.
 * setupUi centres a logo row and label pairs of a tag and a value in a grid and sets the tag
 * texts. fill then writes the values and hides each pair whose value is empty.
 */
#include "CAboutDialog.h"

#include "CAppVersionInfo.h"
#include "SkinLoader.h"
#include "shell/LocaleTexts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QSpacerItem>

namespace {

// The parent owns the label, so the dialog deletes it.
QLabel* makeLabel(QWidget* parent, const char* objectName, bool centred)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent)
    : CAboutDialog(CAppVersionInfo::instance()->info(), parent)
{
}

CAboutDialog::CAboutDialog(const AppVersionRecord& record, QWidget* parent)
    : QDialog(parent)
{
    // setupUi must come first, because fill writes into the labels it creates.
    setupUi();
    fill(record);
}

void CAboutDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CAboutDialog"));
    // Equal minimum and maximum sizes pin the box at 316 by 279 pixels, so it cannot be resized.
    resize(316, 279);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(316, 279);
    setMaximumSize(316, 279);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    auto* logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("horizontalLayout"));
    logoRow->setSpacing(6);
    m_labelLogo = makeLabel(this, "labelLogo", true);
    m_labelLogo->setMinimumSize(0, 80);
    logoRow->addWidget(m_labelLogo);
    grid->addLayout(logoRow, 0, 1, 1, 2);

    // Columns 0 and 3 hold expanding spacers that centre the tags (column 1) and the values
    // (column 2). The logo spans both of these columns in row 0.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_label = makeLabel(this, "label", false);
    m_labelName = makeLabel(this, "labelName", true);
    grid->addWidget(m_label, 1, 1);
    grid->addWidget(m_labelName, 1, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);

    m_labelVersionTag = makeLabel(this, "labelVersionTag", false);
    m_labelVersion = makeLabel(this, "labelVersion", true);
    grid->addWidget(m_labelVersionTag, 2, 1);
    grid->addWidget(m_labelVersion, 2, 2);
    m_labelReleaseDateTag = makeLabel(this, "labelReleaseDateTag", false);
    m_labelReleaseDate = makeLabel(this, "labelReleaseDate", true);
    grid->addWidget(m_labelReleaseDateTag, 3, 1);
    grid->addWidget(m_labelReleaseDate, 3, 2);
    m_labelEmailTag = makeLabel(this, "labelEmailTag", false);
    m_labelEmail = makeLabel(this, "labelEmail", true);
    grid->addWidget(m_labelEmailTag, 4, 1);
    grid->addWidget(m_labelEmail, 4, 2);
    m_labelHomePageTag = makeLabel(this, "labelHomePageTag", false);
    m_labelHomePage = makeLabel(this, "labelHomePage", true);
    grid->addWidget(m_labelHomePageTag, 5, 1);
    grid->addWidget(m_labelHomePage, 5, 2);

    // Only the tag texts are set here; the window title and all values are set in fill.
    retranslateUi();
}

void CAboutDialog::retranslateUi()
{
    m_label->setText(tr("Name:"));
    m_labelVersionTag->setText(tr("Version:"));
    m_labelReleaseDateTag->setText(tr("Release Date:"));
    m_labelEmailTag->setText(tr("Email:"));
    m_labelHomePageTag->setText(tr("Home Page:"));
}

void CAboutDialog::fill(const AppVersionRecord& record)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_labelName->setText(record.appName);
    setWindowTitle(tr("About"));

    const QPixmap logo(skinPath() + QLatin1String("/icons/ostrel.png"));
    if (!logo.isNull())
        m_labelLogo->setPixmap(logo);

    // An invalid date, from a missing or malformed info/releasedate, gives empty text, and that
    // hides the release date pair below.
    const QString releaseDate =
        record.releaseDate.isValid() ? QLocale().toString(record.releaseDate.date(), LocaleTexts::dateFormat()) : QString();
    m_labelVersion->setText(record.versionText);
    m_labelEmail->setText(record.email);
    m_labelEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The home page is shown as plain link text: the value comes from a file
    // and is escaped so that it cannot add markup of its own.
    const QString homePage = record.homePage.toHtmlEscaped();
    m_labelHomePage->setTextFormat(Qt::RichText);
    // The escaped value serves as both the link target and the shown text, so a value such as
    // "a<b" becomes "a&lt;b" in both.
    m_labelHomePage->setText(QStringLiteral("<a href=\"%1\">%1").arg(homePage));
    m_labelHomePage->setOpenExternalLinks(true);
    m_labelReleaseDate->setText(releaseDate);

    // Each pair's visibility follows its own value. The date uses the formatted text, and the home
    // page uses the unescaped value, which is empty exactly when its escaped form is.
    const bool hasVersion = !record.versionText.isEmpty();
    m_labelVersionTag->setVisible(hasVersion);
    m_labelVersion->setVisible(hasVersion);
    m_labelReleaseDateTag->setVisible(!releaseDate.isEmpty());
    m_labelReleaseDate->setVisible(!releaseDate.isEmpty());
    m_labelEmailTag->setVisible(!record.email.isEmpty());
    m_labelEmail->setVisible(!record.email.isEmpty());
    m_labelHomePageTag->setVisible(!record.homePage.isEmpty());
    m_labelHomePage->setVisible(!record.homePage.isEmpty());
}
