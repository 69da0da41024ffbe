/*
 * Edits a channel's on-screen display over a captured preview picture: draggable title and time
 * labels, up to four region masks, status check boxes and the transparency slider. Each
 * non-spontaneous show emits capture, and onUpdateCapturePic paints the returned image. fillConfig
 * reads the channel's overlay record at overlay(), converts device positions into picture pixels,
 * and then records what it filled: widget marks, label anchors and mask rectangles. gatherConfig
 * compares against that record and writes only what changed, converting positions back with
 * toDevice. When the title's text, switch or place changes, it redraws the title bitmap into the
 * block. Channel-name edits are validated before they count.
 */
#include "COutputModeConfig.h"

#include <climits>

#include "CChannelNameSet.h"
#include "COverplayOSDWidget.h"
#include "CRegionalCoverageWidget.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"
#include "app/CGlobalLogic.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>
#include <QSlider>
#include <QToolButton>

#include <cstring>

namespace {

constexpr int kCount1 = 8;
constexpr int kCount2 = 12;
constexpr int kOverlays = 16;
constexpr int kOverlaySize = 360;
constexpr int kNames = 23056;
constexpr int kNameSize = 64;
constexpr int kTransparency = 27152;
constexpr int kAlarmStatus = 27158;
constexpr int kRecordStatus = 27159;
constexpr int kAntiShake = 27166;
constexpr int kImageWidth = 78472;
constexpr int kImageHeight = 78476;
constexpr int kImageBits = 78480;
constexpr int kImageRoom = 115344 - kImageBits;
constexpr int kGeneral = 1367824;
constexpr int kTitleArea = 224;
constexpr int kTimeArea = 252;
constexpr int kTitleText = 280;
constexpr int kAreaSize = 28;
constexpr int kLeft = 8, kTop = 12, kRight = 16, kBottom = 20, kEnable = 25;
constexpr int kMaxName = 42;
constexpr int kLabelHeight = 24;

// Length in the local 8-bit encoding. It sets label width (8 pixels per byte) and the 42-byte name
// limit, which can be exceeded by fewer than 42 multibyte characters.
int byteLength(const QString& text)
{
    return text.toLocal8Bit().size();
}

} // namespace

COutputModeConfig::COutputModeConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("COutputModeConfig"));
    setMouseTracking(true);
    // Page type 38.
    initConfig(38);
    auto* page = new QGridLayout(this);
    page->setSpacing(10);
    page->setContentsMargins(0, 0, 0, 0);
    auto* form = new QGridLayout;
    form->setSpacing(10);
    form->setContentsMargins(50, 50, 20, 20);
    page->addLayout(form, 0, 0, 4, 12);
    m_video = new QLabel(tr("Video"), this);
    m_video->setObjectName(QStringLiteral("Video"));
    m_video->setFixedSize(500, 350);
    m_video->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_video->setAlignment(Qt::AlignCenter);
    form->addWidget(m_video, 0, 0, 10, 1);

    auto* nameLabel = new QLabel(tr("Channel Name"), this);
    nameLabel->setObjectName(QStringLiteral("label"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditChannelName"));
    m_name->setMinimumWidth(50);
    m_name->setMaximumWidth(150);
    m_name->setFixedHeight(25);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    m_name->setMaxLength(kMaxName);
    form->addWidget(nameLabel, 0, 1);
    form->addWidget(m_name, 0, 2);
    m_nameLabel2 = new QLabel(tr("Channel Name"), this);
    m_nameLabel2->setObjectName(QStringLiteral("label_2"));
    m_nameSetting = new QToolButton(this);
    m_nameSetting->setObjectName(QStringLiteral("toolButtonChannelNameSetting"));
    m_nameSetting->setText(tr("Setting"));
    m_nameSetting->setFixedSize(75, 25);
    form->addWidget(m_nameLabel2, 1, 1);
    form->addWidget(m_nameSetting, 1, 2);
    auto check = [&](const char* name, const char* text, int row) {
        auto* box = new QCheckBox(tr(text), this);
        box->setObjectName(QLatin1String(name));
        form->addWidget(box, row, 1, 1, 2);
        return box;
    };
    m_enableChannel = check("checkBoxEnableChannel", QT_TR_NOOP("Channel Display"), 2);
    m_enableTime = check("checkBoxEnableTime", QT_TR_NOOP("Time Display"), 3);
    auto* row4 = new QHBoxLayout;
    row4->addWidget(new QLabel(tr("Transparency"), this));
    m_transparency = new QSlider(Qt::Horizontal, this);
    m_transparency->setObjectName(QStringLiteral("horizontalSliderTransparency"));
    // Opacity runs 128–255. The label beside the slider shows 175 only until the first fill.
    m_transparency->setRange(128, 255);
    m_transparency->setMaximumWidth(150);
    row4->addWidget(m_transparency);
    m_transparencyValue = new QLabel(QStringLiteral("175"), this);
    m_transparencyValue->setObjectName(QStringLiteral("label_5"));
    row4->addWidget(m_transparencyValue);
    form->addLayout(row4, 4, 1, 1, 2);
    m_record = check("checkBoxRecordStatus", QT_TR_NOOP("Record Status"), 5);
    m_alarm = check("checkBoxAlarmStatus", QT_TR_NOOP("Alarm Status"), 6);
    m_antiShake = check("checkBoxAntiShake", QT_TR_NOOP("Anti Shake"), 7);
    m_maskOverlay = new QCheckBox(tr("Region Mask Overlay"), this);
    m_maskOverlay->setObjectName(QStringLiteral("checkBoxReginMaskOverLay"));
    m_addMask = new QToolButton(this);
    m_addMask->setObjectName(QStringLiteral("toolButtonAddReginMask"));
    m_addMask->setText(QStringLiteral("+"));
    m_addMask->setMaximumSize(25, 25);
    form->addWidget(m_maskOverlay, 8, 1);
    form->addWidget(m_addMask, 8, 2);
    form->setRowStretch(9, 1);
    form->setColumnStretch(3, 1);
    PageButtons buttons;
    page->addLayout(makePageButtons(this, &buttons), 7, 0, 1, 12);
    page->setRowStretch(5, 1);

    connect(buttons.apply, &QToolButton::clicked, this, &COutputModeConfig::onApply);
    connect(buttons.ok, &QToolButton::clicked, this, &COutputModeConfig::onOK);
    connect(buttons.cancel, &QToolButton::clicked, this, &COutputModeConfig::onCancel);
    connect(m_addMask, &QToolButton::clicked, this, &COutputModeConfig::onAddReginMask);
    connect(m_maskOverlay, &QCheckBox::stateChanged, this, &COutputModeConfig::onReginMaskStateChanged);
    connect(m_enableChannel, &QCheckBox::stateChanged, this, &COutputModeConfig::onChannelStateChanegd);
    connect(m_enableTime, &QCheckBox::stateChanged, this, &COutputModeConfig::onTimeStateChanged);
    connect(m_name, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);
    connect(m_nameSetting, &QToolButton::clicked, this, &COutputModeConfig::onChannelNameSetting);
    connect(m_transparency, &QSlider::valueChanged, this, &COutputModeConfig::onSliderValueChanged);
}

// Builds the preview of the device's clock. Order 0, 1 and 2 put year, month or day first (Y-M-D,
// M-D-Y, D-M-Y), and any other order leaves the date empty. Separators 0, 1 and 2 are '.', '-' and
// '/', and any other value joins the parts with nothing.
QString COutputModeConfig::timeText(int year, int month, int day, int hour, int minute, int second, int order,
                                    int separator, int format)
{
    const QString sep = separator == 0 ? QStringLiteral(".")
                        : separator == 1 ? QStringLiteral("-")
                        : separator == 2 ? QStringLiteral("/")
                                         : QString();
    // A clock's fields below the year in two digits, as the device draws
    // them (09:33:09, not 9:33:9); the 12-hour clock runs 12, 01, ... 11
    // with the language's own marks for morning and afternoon.
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString date;
    if (order == 0)
        date = QString::number(year) + sep + two(month) + sep + two(day);
    else if (order == 1)
        date = two(month) + sep + two(day) + sep + QString::number(year);
    else if (order == 2)
        date = two(day) + sep + two(month) + sep + QString::number(year);
    // Format 0 is the 24-hour clock and 1 the 12-hour clock. Any other format leaves the time
    // empty but keeps the joining space.
    QString time;
    if (format == 0) {
        time = QStringLiteral("%1:%2:%3").arg(two(hour), two(minute), two(second));
    } else if (format == 1) {
        // Midnight is 12 AM, noon 12 PM.
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        // For example, hour 13 gives hour12 1, shown as "01:mm:ss" with the locale's PM mark.
        time = QStringLiteral("%1:%2:%3 %4")
                   .arg(two(hour12), two(minute), two(second), hour >= 12 ? QLocale().pmText() : QLocale().amText());
    }
    return date + QLatin1Char(' ') + time;
}

QRect COutputModeConfig::pictureRect() const
{
    return m_video->geometry();
}

// Each of the 64 channel records is 360 bytes, starting at offset 16.
int COutputModeConfig::overlay() const
{
    return kOverlays + kOverlaySize * m_channel;
}

// Maps a device coordinate to an offset from the picture's own corner, scaled so that kUnits spans
// the picture. On the 500-pixel-wide picture, a value of half kUnits gives 250.
int COutputModeConfig::toPicture(int v, bool horizontal) const
{
    const QRect r = pictureRect();
    const int size = horizontal ? r.width() : r.height();
    // A position from the device may lie far outside the picture: no int overflow on the way.
    return int(qBound<double>(INT_MIN, double(size) * v / double(kUnits), INT_MAX));
}

// Inverse of toPicture, but it takes a page coordinate and subtracts the picture's left or top
// first. A zero-sized picture maps everything to 0.
int COutputModeConfig::toDevice(int p, bool horizontal) const
{
    const QRect r = pictureRect();
    const int size = horizontal ? r.width() : r.height();
    if (size <= 0)
        return 0;
    // 64 bits: a label or mask dragged far off the picture does not overflow.
    const qint64 units = (qint64(p) - (horizontal ? r.left() : r.top())) * kUnits / size;
    return int(qBound<qint64>(INT_MIN, units, INT_MAX));
}

void COutputModeConfig::showEvent(QShowEvent* event)
{
    // Only a show the program itself triggers asks for a fresh capture. One the window system
    // sends, such as restoring a minimized window, keeps the current picture.
    if (!event->spontaneous())
        emit capture();
    CConfigPageBase::showEvent(event);
}

void COutputModeConfig::onUpdateCapturePic(QString path)
{
    QPixmap pixmap;
    // A path that fails to load keeps the previous picture.
    if (!pixmap.load(path))
        return;
    m_video->setPixmap(pixmap.scaled(m_video->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void COutputModeConfig::onDeviceChanged(long lDeviceID, int nChannel)
{
    // A negative channel is treated as channel 0.
    m_channel = nChannel < 0 ? 0 : nChannel;
    // Region masks exist only on analog channels: the mask row shows for a
    // device that has some.
    Tamber_DeviceInfo record;
    std::memset(&record, 0, sizeof record);
    // If the device lookup fails, the mask row keeps its current visibility.
    if (CGlobalLogic::instance()->getDeviceInfo(lDeviceID, &record) >= 0) {
        const bool analog = record.AnalogChan > 0;
        m_maskOverlay->setVisible(analog);
        m_addMask->setVisible(analog);
    }
}

COverplayOSDWidget* COutputModeConfig::ensureLabel(int kind)
{
    // Kind 0 is the title label and any other kind the time label. The reference lets the first
    // call create the label and store it in its member, so each label exists at most once.
    COverplayOSDWidget*& label = kind == 0 ? m_title : m_time;
    if (!label)
        label = new COverplayOSDWidget(this, kind);
    return label;
}

void COutputModeConfig::resizeLabel(COverplayOSDWidget* label, const QString& text)
{
    // Keeps the label's position and fits its width to the new text at 8 pixels per byte.
    label->resize(8 * byteLength(text), kLabelHeight);
    const QRect r = pictureRect();
    label->setBoundsAndText(r.x(), r.y(), r.width(), r.height(), text);
}

void COutputModeConfig::placeLabel(int kind, int area, const QString& text)
{
    COverplayOSDWidget* label = ensureLabel(kind);
    const CBlockView b = CBlockView::reader(configBlock());
    const QRect r = pictureRect();
    const int width = 8 * byteLength(text);
    // Negative device positions clamp to the picture's edge. Positions past the right or bottom
    // are pulled back so the whole label stays inside. For example, a 10-byte text is 80 wide, so
    // on a 500-wide picture an x of 460 becomes 420.
    int x = qMax(0, toPicture(b.i32(area + kLeft), true));
    int y = qMax(0, toPicture(b.i32(area + kTop), false));
    if (x > r.width() - width)
        x = r.width() - width;
    if (y > r.height() - kLabelHeight)
        y = r.height() - kLabelHeight;
    label->resize(width, kLabelHeight);
    label->move(r.x() + x, r.y() + y);
    label->setBoundsAndText(r.x(), r.y(), r.width(), r.height(), text);
    // Visibility follows the matching check box, and raise keeps the label above the preview and
    // the masks.
    label->setVisible((kind == 0 ? m_enableChannel : m_enableTime)->isChecked());
    label->raise();
}

void COutputModeConfig::fillConfig()
{
    m_channel = heldChannel() < 0 ? 0 : heldChannel();
    // A channel outside the block's 64 records fills nothing.
    if (m_channel > 63)
        return;
    const CBlockView b = CBlockView::reader(configBlock());
    const int rec = overlay();
    // Suppresses onChannelNameChanged while the edit is set from the block, so a fill never counts
    // as an operator edit.
    m_filling = true;
    m_enableChannel->setChecked(b.u8(rec + kTitleArea + kEnable) != 0);
    // The title over the picture is the channel's name, as the name field,
    // the device tree and the live title show it, and as a save draws it
    // into the title image; the device's title text stands only for a
    // channel without a name.
    const QString name = b.text(kNames + kNameSize * m_channel, kNameSize);
    placeLabel(0, rec + kTitleArea, name.isEmpty() ? b.text(rec + kTitleText, kOverlaySize - kTitleText) : name);
    m_enableTime->setChecked(b.u8(rec + kTimeArea + kEnable) != 0);
    // Date parts, clock parts, date order, separator and clock format from the general section, in
    // the argument order timeText expects.
    const int g = kGeneral;
    placeLabel(1, rec + kTimeArea,
               timeText(b.i32(g + 8620), b.i32(g + 8624), b.i32(g + 8628), b.i32(g + 8636), b.i32(g + 8640),
                        b.i32(g + 8644), b.i32(g + 8744), b.i32(g + 8748), b.i32(g + 8752)));
    // The device's name is taken as it is: the check is for the operator's
    // edits, and a name the edit cannot hold whole is never written back
    // unless the operator changes it.
    m_acceptedName = name;
    m_name->setText(m_acceptedName);
    m_nameEdited = false;
    m_filling = false;
    m_nameLabel2->hide();
    m_nameSetting->hide();
    m_transparency->setValue(b.i32(kTransparency));
    m_transparencyValue->setText(QString::number(b.i32(kTransparency)));
    m_record->setChecked(b.u8(kRecordStatus) != 0);
    m_alarm->setChecked(b.u8(kAlarmStatus) != 0);
    m_antiShake->setChecked(b.u8(kAntiShake) != 0);
    // The overlay box is checked when any of the four mask areas is enabled, and the add button is
    // usable only then.
    bool anyMask = false;
    for (int i = 0; i < 4; ++i)
        anyMask = anyMask || b.u8(rec + kAreaSize * i + kEnable) != 0;
    m_maskOverlay->setChecked(anyMask);
    m_addMask->setEnabled(anyMask);
    const QRect r = pictureRect();
    for (int i = 0; i < 4; ++i) {
        // The four mask widgets are created on the first fill and reused afterwards, so m_masks
        // never grows past four.
        if (m_masks.size() <= i)
            m_masks << new CRegionalCoverageWidget(r, this);
        CRegionalCoverageWidget* mask = m_masks.at(i);
        const int area = rec + kAreaSize * i;
        if (b.u8(area + kEnable) != 0) {
            const int l = toPicture(b.i32(area + kLeft), true);
            const int t = toPicture(b.i32(area + kTop), false);
            const int rr = toPicture(b.i32(area + kRight), true);
            const int bb = toPicture(b.i32(area + kBottom), false);
            // The device stores edges, so width and height are right minus left and bottom minus
            // top in picture pixels.
            mask->setRect(QRect(r.x() + l, r.y() + t, rr - l, bb - t));
            mask->show();
            mask->raise();
        } else {
            mask->hide();
        }
    }
    // A save writes only what the person changes from here: the check
    // boxes, the slider, a label moved or a mask drawn, moved or removed.
    for (QWidget* w : {static_cast<QWidget*>(m_enableChannel), static_cast<QWidget*>(m_enableTime),
                       static_cast<QWidget*>(m_transparency), static_cast<QWidget*>(m_record),
                       static_cast<QWidget*>(m_alarm), static_cast<QWidget*>(m_antiShake),
                       static_cast<QWidget*>(m_maskOverlay)})
        CFieldBinding::markFilled(w);
    // Snapshot for gatherConfig: label anchors and mask rectangles as filled. Hidden masks are
    // recorded as an empty rectangle, so hiding a shown mask counts as a change.
    m_filledAnchors[0] = m_title ? m_title->anchor() : QPoint();
    m_filledAnchors[1] = m_time ? m_time->anchor() : QPoint();
    m_filledMasks.clear();
    for (CRegionalCoverageWidget* mask : qAsConst(m_masks))
        m_filledMasks << (mask->isVisibleTo(this) ? mask->geometry() : QRect());
}

void COutputModeConfig::writeTitleImage()
{
    if (!m_title)
        return;
    const QImage drawn = m_title->render();
    // The bitmap has twice the rendered width at one bit per pixel. An 80×24 render gives 160×24,
    // which is 480 bytes.
    const int w = drawn.width() * 2;
    const int h = drawn.height();
    const int bytes = (w * h) / 8;
    // A bitmap larger than the 36864 bytes between the image bits and the next field is not
    // written, and the block keeps its old image.
    if (w <= 0 || h <= 0 || bytes > kImageRoom)
        return;
    const QImage image = drawn.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QByteArray bits(bytes, '\0');
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++n) {
            if (n / 8 >= bytes)
                break;
            // Black pixels set bits, most significant bit first within each byte, row by row.
            if (image.pixel(x, y) == qRgb(0, 0, 0))
                bits[n / 8] = char(quint8(bits.at(n / 8)) | (0x80 >> (n % 8)));
        }
    }
    CBlockView b = view();
    // Width, height and bits are written together, so the stored size always describes the stored
    // bits.
    b.setI32(kImageWidth, w);
    b.setI32(kImageHeight, h);
    b.setBytes(kImageBits, bits);
}

bool COutputModeConfig::gatherConfig()
{
    // Matches fillConfig, which fills nothing for channels above 63, and refuses the save.
    if (m_channel > 63)
        return false;
    CBlockView b = view();
    const int rec = overlay();
    // True when the widget no longer shows the value marked at the end of fillConfig.
    auto edited = [](const QWidget* w) { return !CFieldBinding::showsFilled(w); };
    const bool titleMoved = m_title && m_title->anchor() != m_filledAnchors[0];
    // The title's picture follows the title: drawn again only when its
    // text, its switch or its place changed.
    if (m_nameEdited || edited(m_enableChannel) || titleMoved)
        writeTitleImage();
    // The name is written only after an accepted edit, so a device name the edit cannot hold whole
    // stays as it was.
    if (m_nameEdited)
        b.setText(kNames + kNameSize * m_channel, kNameSize, m_name->text());
    struct TextArea {
        QCheckBox* box;
        COverplayOSDWidget* label;
        int area;
    };
    const QPoint filledAnchors[] = {m_filledAnchors[0], m_filledAnchors[1]};
    int which = 0;
    for (const TextArea& t : {TextArea{m_enableChannel, m_title, kTitleArea}, TextArea{m_enableTime, m_time, kTimeArea}}) {
        const QPoint filledAnchor = filledAnchors[which++];
        if (edited(t.box))
            b.setU8(rec + t.area + kEnable, t.box->isChecked() ? 1 : 0);
        // A position is written only for a shown label whose anchor moved since the fill. A hidden
        // label keeps the device's stored position.
        if (t.box->isChecked() && t.label && t.label->anchor() != filledAnchor) {
            b.setI32(rec + t.area + kLeft, toDevice(t.label->anchor().x(), true));
            b.setI32(rec + t.area + kTop, toDevice(t.label->anchor().y(), false));
        }
    }
    if (edited(m_transparency))
        b.setI32(kTransparency, m_transparency->value());
    if (edited(m_record))
        b.setU8(kRecordStatus, m_record->isChecked() ? 1 : 0);
    if (edited(m_alarm))
        b.setU8(kAlarmStatus, m_alarm->isChecked() ? 1 : 0);
    if (edited(m_antiShake))
        b.setU8(kAntiShake, m_antiShake->isChecked() ? 1 : 0);
    // Each mask is compared with its filled rectangle. Unchanged masks keep the device's values, a
    // hidden one is disabled, and a shown one is enabled with its four edges.
    for (int i = 0; i < m_masks.size() && i < 4; ++i) {
        const int area = rec + kAreaSize * i;
        CRegionalCoverageWidget* mask = m_masks.at(i);
        const QRect shown = mask->isVisibleTo(this) ? mask->geometry() : QRect();
        if (i < m_filledMasks.size() && shown == m_filledMasks.at(i))
            continue; // as the device sent it
        if (!mask->isVisibleTo(this)) {
            b.setU8(area + kEnable, 0);
            continue;
        }
        const QRect g = mask->geometry();
        b.setU8(area + kEnable, 1);
        b.setI32(area + kLeft, toDevice(g.left(), true));
        // Right and bottom are computed from left plus width and top plus height, the inverse of
        // how fillConfig built the rectangle.
        b.setI32(area + kRight, toDevice(g.left() + g.width(), true));
        b.setI32(area + kTop, toDevice(g.top(), false));
        b.setI32(area + kBottom, toDevice(g.top() + g.height(), false));
    }
    // Unchecking the overlay box clears all four enable bytes, whatever the loop above wrote.
    if (!m_maskOverlay->isChecked() && edited(m_maskOverlay)) {
        for (int i = 0; i < 4; ++i)
            b.setU8(rec + kAreaSize * i + kEnable, 0);
    }
    return true;
}

void COutputModeConfig::onApply()
{
    onSaveConfig();
}

void COutputModeConfig::onOK()
{
    // Saves, then leaves. Cancel leaves without saving.
    onSaveConfig();
    emit returnToMainPanel();
}

void COutputModeConfig::onCancel()
{
    emit returnToMainPanel();
}

void COutputModeConfig::onSliderValueChanged(int value)
{
    m_transparencyValue->setText(QString::number(value));
}

void COutputModeConfig::onChannelStateChanegd(int state)
{
    // Creates the label if no fill has made it yet, so toggling before a fill still leaves a label
    // to show or hide.
    ensureLabel(0)->setVisible(state != 0);
}

void COutputModeConfig::onTimeStateChanged(int state)
{
    ensureLabel(1)->setVisible(state != 0);
}

void COutputModeConfig::onReginMaskStateChanged(int state)
{
    m_addMask->setEnabled(state != 0);
    // Unchecking hides every mask. Checking shows none, and masks return one at a time through the
    // add button.
    if (state == 0) {
        for (CRegionalCoverageWidget* mask : m_masks)
            mask->hide();
    }
}

void COutputModeConfig::onAddReginMask()
{
    // Shows the first hidden mask. With all four shown, or before the first fill has created any,
    // nothing happens.
    for (CRegionalCoverageWidget* mask : m_masks) {
        if (!mask->isVisibleTo(this)) {
            mask->show();
            mask->raise();
            return;
        }
    }
}

void COutputModeConfig::onChannelNameChanged(const QString& text)
{
    if (m_filling)
        return;
    // A rejected text puts back the last accepted name. That setText re-enters this slot, which
    // returns at the equality check below.
    if (text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char('"'))) {
        FancyMessageBox::showMessage(tr("Unsupported character"));
        m_name->setText(m_acceptedName);
        return;
    }
    // Over 42 bytes the text is rejected silently.
    if (byteLength(text) > kMaxName) {
        m_name->setText(m_acceptedName);
        return;
    }
    if (text == m_acceptedName)
        return;
    m_acceptedName = text;
    m_nameEdited = true;
    if (m_title)
        resizeLabel(m_title, text);
}

void COutputModeConfig::onChannelNameSetting()
{
    CBlockView b = view();
    // The sum of the two counts is clamped to zero or more and to int range, so corrupt counts
    // cannot overflow.
    const int count = int(qBound<qint64>(0, qint64(b.i32(kCount1)) + b.i32(kCount2), INT_MAX));
    CChannelNameSet dialog;
    dialog.setChannelNames(b.bytes(kNames, CChannelNameSet::kEntries * kNameSize), count);
    const int shown = qBound(0, count, CChannelNameSet::kEntries);
    // Two names per 35-pixel row plus 100 pixels. For example, 16 names give 8 × 35 + 100 = 380.
    dialog.resize(550, shown / 2 * 35 + 100);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The names reach the device with the page's next save.
    b.setBytes(kNames, dialog.names());
    m_acceptedName = b.text(kNames + kNameSize * m_channel, kNameSize);
    // The edit is refreshed from the names just written without marking an edit, so gatherConfig
    // does not overwrite them.
    m_filling = true;
    m_name->setText(m_acceptedName);
    m_filling = false;
}
