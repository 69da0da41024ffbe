/*
 * Shows the version block as a read-only page. The constructor builds a grid of caption and value
 * rows, hides the expansion-channel row and the update button with its progress label, and
 * connects OK to a return to the main panel. fillConfig formats each field from the block: the
 * build time as a zero-padded timestamp, the running time from a minute counter, the record
 * channels as the sum of two counts, and the NAT status from a state number plus a text. The page
 * does not override gatherConfig.
 */
#include "CSystemVersion.h"

#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/LocaleTexts.h"

#include <QDebug>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// Byte offsets into the version block. The version is a 64-byte text at 0, and the identity and
// its test field are 128-byte slots at 376 and 504.
enum Offset {
    Version = 0,
    FirstChannels = 64,
    SecondChannels = 68,
    AlarmIn = 72,
    AlarmOut = 76,
    RunCounter = 80,
    BuildYear = 84,
    BuildMonth = 88,
    BuildDay = 92,
    BuildHour = 100,
    BuildMinute = 104,
    BuildSecond = 108,
    NatState = 116,
    NatText = 120,
    Identity = 376,
    IdentityTest = 504,
};

// A Latin-1 text of a fixed field, never read past it.
QString latin1At(const CBlockView& b, int offset, int width)
{
    const QByteArray field = b.bytes(offset, width);
    // The text stops at the first NUL, or takes the whole width when there is none; for example,
    // "V4.0" followed by NULs gives "V4.0".
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

} // namespace

CSystemVersion::CSystemVersion(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CSystemVersion"));
    setWindowTitle(QStringLiteral("CSystemVersion"));
    initConfig(1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(25);
    auto label = [this](const char* name, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_version = label("labelVersionInfo");
    m_cloudId = label("labelCloudID");
    m_buildTime = label("labelBuilTimeInfo");
    m_runStatus = label("labelRunStatusInfo");
    m_recordChannels = label("labelRecordChansInfo");
    m_extraChannels = label("labelExChansInfo");
    m_alarmIn = label("labelAlarmInChannels");
    m_alarmOut = label("labelAlarmOutChannels");
    m_nat = label("labelNatStatus");
    const struct {
        const char* name;
        const char* caption;
        QLabel* value;
    } rows[] = {
        {"label", QT_TR_NOOP("Version"), m_version},
        {"label_4", QT_TR_NOOP("Cloud ID"), m_cloudId},
        {"label_2", QT_TR_NOOP("Build Time"), m_buildTime},
        {"label_3", QT_TR_NOOP("Running Time"), m_runStatus},
        {"label_6", QT_TR_NOOP("Record Channels"), m_recordChannels},
        {"label_7", QT_TR_NOOP("Expansion Channels"), m_extraChannels},
        {"label_8", QT_TR_NOOP("Alarm In Channels"), m_alarmIn},
        {"label_9", QT_TR_NOOP("Alarm Out Channels"), m_alarmOut},
        {"label_5", QT_TR_NOOP("NAT Status"), m_nat},
    };
    int row = 0;
    QLabel* extraCaption = nullptr;
    // Rows are placed in table order at rows 0 to 8. The expansion caption is picked out by its
    // value label so that both can be hidden together.
    for (const auto& r : rows) {
        QLabel* caption = label(r.name, tr(r.caption));
        if (r.value == m_extraChannels)
            extraCaption = caption;
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.value, row, 1);
        ++row;
    }
    auto* update = new QToolButton(this);
    update->setObjectName(QStringLiteral("BtnUpdate"));
    update->setFixedSize(25, 25);
    update->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/update.png")));
    update->setIconSize(QSize(25, 25));
    auto* progress = label("labelMVProgress");
    grid->addWidget(update, 0, 2);
    grid->addWidget(progress, 0, 3);
    // Row 9 stretches, which pushes the OK button at row 10 to the bottom.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
    auto* ok = makeCommonToolButton(tr("OK"), this);
    grid->addWidget(ok, 10, 4);
    connect(ok, &QToolButton::clicked, this, &CSystemVersion::returnToMainPanel);
    // These four widgets are built and placed but never shown; fillConfig still sets the hidden
    // expansion value to "0".
    for (QWidget* w : {static_cast<QWidget*>(extraCaption), static_cast<QWidget*>(m_extraChannels),
                       static_cast<QWidget*>(update), static_cast<QWidget*>(progress)})
        w->hide();
}

void CSystemVersion::fillConfig()
{
    qDebug() << "Update System Version";
    const CBlockView b = view();
    m_version->setText(latin1At(b, Version, 64));
    m_buildTime->setText(QStringLiteral("%1-%2-%3 %4:%5:%6")
                             .arg(b.i32(BuildYear), 4, 10, QLatin1Char('0'))
                             .arg(b.i32(BuildMonth), 2, 10, QLatin1Char('0'))
                             .arg(b.i32(BuildDay), 2, 10, QLatin1Char('0'))
                             .arg(b.i32(BuildHour), 2, 10, QLatin1Char('0'))
                             .arg(b.i32(BuildMinute), 2, 10, QLatin1Char('0'))
                             .arg(b.i32(BuildSecond), 2, 10, QLatin1Char('0')));
    // The device counts the minutes it has run: shown with its unit, in the
    // largest whole one ("184 h", «184 ч»).
    m_runStatus->setText(LocaleTexts::duration(qint64(qMax(0, b.i32(RunCounter))) * 60));
    // The two counts are added in 64 bits, so two large 32-bit counts cannot overflow.
    m_recordChannels->setText(QString::number(qint64(b.i32(FirstChannels)) + b.i32(SecondChannels)));
    m_extraChannels->setText(QStringLiteral("0"));
    m_alarmIn->setText(QString::number(b.i32(AlarmIn)));
    m_alarmOut->setText(QString::number(b.i32(AlarmOut)));
    // The cloud serial is 64 bytes and may fill them without a NUL.
    if (!b.text(IdentityTest, 128).isEmpty())
        m_cloudId->setText(b.text(Identity, 128));
    else
        m_cloudId->setText(FixedText::read(g_szCurrentCloudID));
    const char* const states[] = {QT_TR_NOOP("Disabled"), QT_TR_NOOP("Detecting DNS"), QT_TR_NOOP("Connecting"),
                                  QT_TR_NOOP("Connected")};
    // States 0 to 3 index the names; any other state gives an empty word.
    const int state = b.i32(NatState);
    const QString word = state >= 0 && state < 4 ? tr(states[state]) : QString();
    // A device whose information text only names a state (in English, such
    // as "connected") shows the state in the present language, once.
    const QString text = latin1At(b, NatText, 256);
    // The text is matched case-insensitively against the English state names. For example, text
    // "CONNECTED" with state 3 shows only the translated "Connected", and with state 9 it shows
    // tr("Connected") from the matched name.
    for (const char* name : states) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            m_nat->setText(word.isEmpty() ? tr(name) : word);
            return;
        }
    }
    // Any other text is shown with the state word after a slash, and with nothing after the slash
    // when the state is out of range.
    m_nat->setText(QStringLiteral("%1/%2").arg(text, word));
}
