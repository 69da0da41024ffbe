/*
 * Fills the title bar of a live cell. It holds an information label, the fish-eye and proportion
 * choosers, and six buttons. Each button click first emits sig_activWnd with the cell's handle,
 * then the action's own signal. The choosers feed their index to CVideoWidget's slots. The label
 * is shared by two writers: text coming from the video surface and the brief record note.
 * Whichever writes last decides its text and visibility.
 */
#include "CMonitorWidget.h"

#include "CToolButtonPainter.h"
#include "QSubWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

namespace {

// Sets a chooser of the title bar to the width its current choice needs.
void fitCombo(QComboBox* combo)
{
    // The size is measured from the current text only. The style adds the frame and arrow around
    // it, and the result is capped at 80, the width of the drop-down list.
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QFontMetrics metrics(combo->font());
    const QSize text(metrics.horizontalAdvance(combo->currentText()), metrics.height());
    const int width = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
    combo->setFixedWidth(qMin(width, 80));
}

QComboBox* makeCombo(QWidget* parent, const QString& tip)
{
    auto* combo = new QComboBox(parent);
    combo->setToolTip(tip);
    combo->view()->setFixedWidth(80);
    // As wide as its current choice, which stays whole on the narrow bar of
    // a small cell (the title gives way instead): little padding, a narrow
    // arrow.
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    combo->setFocusPolicy(Qt::NoFocus);
    combo->setStyleSheet(QStringLiteral("QComboBox{background-color:transparent;color:rgb(0,255,0);"
                                        "border:none;padding:0px 1px 0px 2px;}"
                                        "QComboBox::drop-down{width:10px;border:none;}"));
    // Each change of choice refits the width. The combo itself is the receiver, so the connection
    // ends with it.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo, [combo] { fitCombo(combo); });
    return combo;
}

QString img(const char* name)
{
    return QStringLiteral(":/resources/images/") + QLatin1String(name);
}

} // namespace

CMonitorWidget::CMonitorWidget(QWidget* parent, int index, int styleLevel)
    : CVideoWidget(parent, index, styleLevel)
{
    QWidget* bar = titleBar();
    m_info = new QLabel(bar);
    m_info->setMaximumWidth(200);
    m_info->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Shown only while it has a text: empty, it takes no room from the title.
    m_info->hide();
    // An empty text from the surface hides the label. This can also hide a record note shown
    // there.
    connect(surface(), &QSubWidget::sig_setText, m_info, [this](const QString& text) {
        m_info->setText(text);
        m_info->setVisible(!text.isEmpty());
    });

    m_fishCombo = makeCombo(bar, tr("Fisheye Mode"));
    m_fishCombo->hide();
    m_proportionCombo = makeCombo(bar, tr("Video Proportion"));
    // slot_OnChangeProtortion receives the index in this order: 0 Auto, 1 Original, 2 4:3, 3 16:9.
    m_proportionCombo->addItems({tr("Auto"), tr("Original"), tr("4:3"), tr("16:9")});
    m_proportionCombo->setCurrentIndex(0);
    fitCombo(m_proportionCombo);

    m_record = makeButton(tr("Record"), true);
    m_snapshot = makeButton(tr("Snapshot"), false);
    m_audio = makeButton(tr("Audio"), true);
    m_ptz = makeButton(tr("PTZ"), false);
    m_color = makeButton(tr("Video Color"), false);
    m_close = makeButton(tr("Close"), false);

    QIcon record;
    // On the checkable buttons the checked (On) state swaps the icon, for example record.png while
    // idle and unrecord.png while checked.
    record.addFile(img("record.png"), QSize(20, 20), QIcon::Normal, QIcon::Off);
    record.addFile(img("unrecord.png"), QSize(), QIcon::Normal, QIcon::On);
    m_record->setIcon(record);
    QIcon snapshot;
    snapshot.addFile(img("snapshot.png"), QSize(), QIcon::Normal, QIcon::On);
    snapshot.addFile(img("snapshot2.png"), QSize(20, 20), QIcon::Selected, QIcon::On);
    m_snapshot->setIcon(snapshot);
    QIcon audio;
    audio.addFile(img("audio.png"), QSize(20, 20), QIcon::Normal, QIcon::Off);
    audio.addFile(img("unaudio.png"), QSize(), QIcon::Normal, QIcon::On);
    m_audio->setIcon(audio);
    QIcon ptz;
    ptz.addFile(img("ptz.png"), QSize(), QIcon::Normal, QIcon::On);
    ptz.addFile(img("ptz2.png"), QSize(20, 20), QIcon::Selected, QIcon::On);
    m_ptz->setIcon(ptz);
    QIcon color;
    color.addFile(img("color.png"), QSize(), QIcon::Normal, QIcon::On);
    color.addFile(img("color2.png"), QSize(20, 20), QIcon::Selected, QIcon::On);
    m_color->setIcon(color);
    QIcon close;
    close.addFile(img("close.png"), QSize(), QIcon::Normal, QIcon::On);
    m_close->setIcon(close);
    // The close button keeps the default painting; the other five are drawn through the shared
    // painter filter.
    for (QToolButton* b : {m_record, m_snapshot, m_audio, m_ptz, m_color})
        b->installEventFilter(CToolButtonPainter::instance());

    QHBoxLayout* layout = titleLayout();
    layout->addWidget(m_info);
    layout->addWidget(m_fishCombo);
    layout->addWidget(m_proportionCombo);
    for (QToolButton* b : {m_record, m_snapshot, m_audio, m_ptz, m_color, m_close})
        layout->addWidget(b);
    // Raising keeps the bar above its sibling widgets, such as the video surface.
    bar->setFixedHeight(QSubWidget::kTitleHeight);
    bar->raise();

    connect(m_record, &QToolButton::clicked, this, &CMonitorWidget::slot_onRecordClick);
    connect(m_snapshot, &QToolButton::clicked, this, &CMonitorWidget::slot_onCaptureClick);
    connect(m_audio, &QToolButton::clicked, this, &CMonitorWidget::slot_onAudioClick);
    connect(m_ptz, &QToolButton::clicked, this, &CMonitorWidget::onPtzClick);
    connect(m_color, &QToolButton::clicked, this, &CMonitorWidget::onColorClick);
    connect(m_close, &QToolButton::clicked, this, &CMonitorWidget::slot_onStopClick);
    connect(m_proportionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeProtortion);
    connect(m_fishCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeFishMode);
}

QToolButton* CMonitorWidget::makeButton(const QString& tip, bool checkable)
{
    auto* b = new QToolButton(titleBar());
    b->setToolTip(tip);
    b->setMaximumSize(18, 18);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCheckable(checkable);
    return b;
}

void CMonitorWidget::OnActive(bool bActive, bool)
{
    // The bShow argument is dropped: the base always receives false.
    CVideoWidget::OnActive(bActive, false);
}

void CMonitorWidget::setFishEyeEnable(bool enable, int mode)
{
    m_fishCombo->setVisible(enable);
    // The slot is disconnected while the list is cleared and refilled. Otherwise clear(),
    // addItem() and setCurrentIndex() would report index changes as fish-eye mode requests.
    disconnect(m_fishCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CVideoWidget::slot_OnChangeFishMode);
    m_fishCombo->clear();
    // A mode of -1 hides the combo even when enable is true. Modes 0 to 3 choose among four
    // ceiling entries, for example mode 2 selecting "Ceiling 2P". Mode 4 gives the single wall
    // entry. Any other mode leaves the list empty.
    if (mode == -1) {
        m_fishCombo->hide();
    } else if (mode >= 0 && mode <= 3) {
        for (const char* text : {"1O+3R", "4R", "2P", "1O"})
            m_fishCombo->addItem(tr("Ceiling %1").arg(QLatin1String(text)));
        m_fishCombo->setCurrentIndex(mode);
    } else if (mode == 4) {
        m_fishCombo->addItem(tr("Wall %1").arg(QStringLiteral("P180")));
        m_fishCombo->setCurrentIndex(0);
    }
    connect(m_fishCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVideoWidget::slot_OnChangeFishMode);
}

void CMonitorWidget::onShowPtzWidget(bool show)
{
    // Only a request to show emits; hiding does nothing here.
    if (show)
        emit sig_ptzBtnClicked();
}

void CMonitorWidget::slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck)
{
    if (btnType == BTN_AUDIO)
        m_audio->setChecked(bCheck);
    else if (btnType == BTN_RECORD)
        m_record->setChecked(bCheck);
}

void CMonitorWidget::setRecordNote(const QString& note, const QString& brief)
{
    m_recordNote = note;
    // The full note goes on a second line of the Record tip. The label shows the brief text with
    // the full note as its tip, and it hides when the brief is empty.
    m_record->setToolTip(note.isEmpty() ? tr("Record") : tr("Record") + QLatin1Char('\n') + note);
    m_info->setText(brief);
    m_info->setToolTip(note);
    m_info->setVisible(!brief.isEmpty());
}

// A hidden label counts as no note, whatever text it still holds.
QString CMonitorWidget::titleNote() const { return m_info->isHidden() ? QString() : m_info->text(); }

void CMonitorWidget::slot_resetWnd()
{
    // The sound button is unchecked and the record note cleared before the base reset runs.
    m_audio->setChecked(false);
    // What the window showed before said why it did not record.
    setRecordNote(QString(), QString());
    CVideoWidget::slot_resetWnd();
}

void CMonitorWidget::slot_onRecordClick()
{
    // Activation is emitted before the click, both with the same handle; every button slot below
    // keeps this order.
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_RECORD);
}

void CMonitorWidget::slot_onCaptureClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_CAPTURE);
}

void CMonitorWidget::slot_onAudioClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_AUDIO);
}

void CMonitorWidget::onPtzClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_onPtzClicked();
}

void CMonitorWidget::onColorClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_colorBtnClicked();
}

void CMonitorWidget::slot_onStopClick()
{
    emit sig_activWnd(wndHandle());
    emit sig_OnBtnClick(wndHandle(), BTN_STOP);
}

void CMonitorWidget::showEvent(QShowEvent* event)
{
    CVideoWidget::showEvent(event);
    // The title bar reappears on show only while the cell is playing.
    if (isPlaying())
        titleBar()->show();
}

void CMonitorWidget::hideEvent(QHideEvent* event)
{
    // This goes straight to QFrame's handler, passing over CVideoWidget's.
    QFrame::hideEvent(event);
}
