/*
 * Builds the device search panel and the widgets both search panels share, and turns a press of
 * "Search" into one queryRecord per checked channel. onSearch asks through isDownloading, a
 * reference that stays false unless a slot sets it, and refuses while a download runs. It then
 * checks the range, advances the search number, emits the type and preSearchRecord, and finally
 * sends the channels. m_viewType, set by onChangeRecordPannelType, makes the range check hold a
 * search to one day in the time view.
 */
#include "CPlaybackSearchDevice.h"

#include "app/SkinLoader.h"
#include "devices/CDeviceTreeWidget.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

QLabel* CPlaybackSearchDevice::fixedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setFixedWidth(45);
    return label;
}

// setCurrentSection puts the edit's cursor on the day, so the arrow keys step whole days.
QDateTimeEdit* CPlaybackSearchDevice::dayEdit(const QTime& time, QWidget* parent)
{
    auto* edit = new QDateTimeEdit(QDateTime(QDate::currentDate(), time), parent);
    edit->setCurrentSection(QDateTimeEdit::DaySection);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return edit;
}

QToolButton* CPlaybackSearchDevice::makeSearchButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(tr("Search"));
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(30);
    return button;
}

bool CPlaybackSearchDevice::checkRange(QDateTimeEdit* begin, QDateTimeEdit* end, int viewType)
{
    // Equal begin and end times pass.
    if (end->dateTime().toSecsSinceEpoch() < begin->dateTime().toSecsSinceEpoch()) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return false;
    }
    // In the time view a range over two days is refused and the end is pulled to the begin date,
    // keeping its time; the user has to press Search again.
    if (viewType == 1 && begin->date() != end->date()) {
        FancyMessageBox::showMessage(tr("In time mode, one day of recordings can be searched at a time."));
        end->setDate(begin->date());
        return false;
    }
    return true;
}

// Each item's data is its index 0 to 4, and onSearch sends the combo's current index as the record
// type.
void CPlaybackSearchDevice::fillTypeCombo(QComboBox* combo)
{
    // Colour ids of the skin: regular 15, motion 16, I/O alarm 17, manual 14.
    struct Type {
        const char* text;
        int colour; // -1: transparent
    };
    static const Type types[] = {{QT_TR_NOOP("All"), -1},
                                 {QT_TR_NOOP("IO Alarm"), 17},
                                 {QT_TR_NOOP("Motion Alarm"), 16},
                                 {QT_TR_NOOP("Regular"), 15},
                                 {QT_TR_NOOP("Manual"), 14}};
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    combo->setIconSize(QSize(20, 20));
    // Only the pixmap's size is used, with 20 by 20 when the skin file does not load; each icon is
    // filled whole with the type's colour.
    QPixmap shape(skinPath() + QStringLiteral("/buttons/skin.png"));
    if (shape.isNull())
        shape = QPixmap(20, 20);
    // Five is the length of types.
    for (int i = 0; i < 5; ++i) {
        QPixmap icon(shape.size());
        icon.fill(types[i].colour < 0 ? QColor(0, 0, 0, 0) : getSkinColor(types[i].colour));
        combo->addItem(QIcon(icon), tr(types[i].text), i);
    }
    combo->setCurrentIndex(0);
}

CPlaybackSearchDevice::CPlaybackSearchDevice(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackSearchDevice"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tree = new CDeviceTreeWidget(this, 1);
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tree->setMinimumWidth(220);
    layout->addWidget(m_tree, 0, 0, 1, 2);
    m_type = new QComboBox(this);
    fillTypeCombo(m_type);
    layout->addWidget(fixedLabel(tr("Type"), this), 2, 0);
    layout->addWidget(m_type, 2, 1);
    m_begin = dayEdit(QTime(0, 0, 0), this);
    m_end = dayEdit(QTime(23, 59, 59), this);
    layout->addWidget(fixedLabel(tr("Begin"), this), 3, 0);
    layout->addWidget(m_begin, 3, 1);
    layout->addWidget(fixedLabel(tr("End"), this), 4, 0);
    layout->addWidget(m_end, 4, 1);
    m_search = makeSearchButton(this);
    layout->addWidget(m_search, 5, 0, 1, 2);

    connect(m_search, &QToolButton::clicked, this, &CPlaybackSearchDevice::onSearch);
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this,
            &CPlaybackSearchDevice::noticeHasSelectedChannels);
}

void CPlaybackSearchDevice::onSearch()
{
    bool downloading = false;
    emit isDownloading(downloading);
    if (downloading) {
        FancyMessageBox::showMessage(tr("A recording is downloading. Please wait."));
        return;
    }
    if (!checkRange(m_begin, m_end, m_viewType))
        return;
    // The number is advanced and recordTypeSearch and preSearchRecord are emitted before the
    // channel count is checked, so a refused selection still emits them.
    ++m_searchNumber;
    emit recordTypeSearch(m_type->currentIndex());
    emit preSearchRecord();
    const QList<CDeviceTreeWidget::CheckedChannel> channels = m_tree->getCheckedChannels();
    // At most 32 checked channels are searched at once.
    if (channels.size() > kMaxChannels) {
        FancyMessageBox::showMessage(tr("Too many channels selected: select at most 32."));
        return;
    }
    if (channels.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select one or more channels."));
        return;
    }
    for (const CDeviceTreeWidget::CheckedChannel& c : channels)
        onGetedSearchedChannel(c.first, c.second);
    emit noticeHasSelectedChannels(true);
}

void CPlaybackSearchDevice::onGetedSearchedChannel(long lDevID, int nChannel)
{
    // Search numbers cycle 0 to 9: after 9 the next increment gives 10, which the first channel
    // sends back to 0.
    if (m_searchNumber == 10)
        m_searchNumber = 0;
    emit queryRecord(lDevID, nChannel, m_begin->dateTime(), m_end->dateTime(), m_type->currentIndex(),
                     m_searchNumber);
}

void CPlaybackSearchDevice::onChangeRecordPannelType(int type)
{
    m_viewType = type;
    // Entering the time view pulls the end date to the begin date, keeping the end time.
    if (type == 1)
        m_end->setDate(m_begin->date());
}
