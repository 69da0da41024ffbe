/*
 * Builds the floating PTZ dialog top to bottom: title, direction pad beside three lens rows, the
 * step slider, then the preset and cruise rows. Controls speak in panel codes through ptzContral.
 * The pad sends its own codes 0 to 7 and the lens buttons 8 to 13, each with its state; the preset
 * buttons send 14 to 16 and the cruise buttons 17 and 18 with the chosen number; the slider sends
 * 24 with its value. The modal cruise editor's messages pass on as cruiseControl, and showPresets
 * keeps each preset's mark in the combo's item data, which shownPresets reads back.
 */
#include "CPtzCtrlPanel.h"

#include "CCommandButton.h"
#include "CPTZButtons.h"
#include "CPointTourDialog.h"
#include "app/SkinLoader.h"
#include "shell/FitToText.h"
#include "shell/CDialogTitle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QAbstractItemView>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each entry of the list whole beside its mark: the list at least as wide
// as its widest entry with its scroll bar.
void fitListToEntries(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    // Example: a widest entry of 40 pixels, a 16-pixel scroll bar and a 1-pixel frame give a list
    // at least 58 wide, even when the closed combo is narrower.
    list->setMinimumWidth(list->sizeHintForColumn(0) + box->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                          + 2 * list->frameWidth());
}

// The preset items' mark: true for a preset set on the channel.
constexpr int kPresetSetRole = Qt::UserRole + 1;

QToolButton* iconButton(QWidget* parent, const char* image)
{
    auto* b = new QToolButton(parent);
    // The skin gives the preset and cruise buttons a face their icons show
    // on.
    b->setObjectName(QStringLiteral("PtzIconButton"));
    // The icon path is the skin folder plus the given image, e.g. skinPath() +
    // "/buttons/plus.png".
    b->setIcon(QIcon(skinPath() + QLatin1String(image)));
    return b;
}

} // namespace

CPtzCtrlPanel::CPtzCtrlPanel(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    auto* main = new QVBoxLayout(this);
    main->setMargin(0);
    main->setSpacing(0);
    // SetMinAndMaxSize ties the dialog to its layout's minimum and maximum, so the resize(200,
    // 100) at the end only takes effect within them.
    main->setSizeConstraint(QLayout::SetMinAndMaxSize);
    main->setAlignment(Qt::AlignTop);

    m_title = new CDialogTitle(this);
    m_title->setTitle(tr("PTZ"));
    // The title in the colour of the skin's texts on the panel's background.
    m_title->setTitleColor(getSkinColor(SkinStaticText));
    m_title->setMinButtonHidden(true);
    m_title->hideMaxButton();
    m_title->setFixedHeight(20);
    m_title->setSkinPath(skinPath());
    main->addWidget(m_title);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 3, 0, 3);
    top->setSpacing(2);
    m_pad = new CPTZButtons(this);
    top->addWidget(m_pad);
    auto* lens = new QGridLayout;
    lens->setMargin(0);
    lens->setHorizontalSpacing(2);
    lens->setVerticalSpacing(5);
    struct Row {
        int leftCode;
        const char* leftTip;
        const char* leftIcon;
        const char* label;
        int rightCode;
        const char* rightTip;
        const char* rightIcon;
    };
    // Each lens row pairs a narrowing code on the left with its opposite on the right: zoom 8 and
    // 9, iris 13 and 12, focus 10 and 11.
    const Row rows[3] = {
        {8, QT_TR_NOOP("Zoom Out"), "/icons/image_narrow.png", QT_TR_NOOP("Zoom"), 9, QT_TR_NOOP("Zoom In"),
         "/icons/image_enlarg.png"},
        {13, QT_TR_NOOP("Close Iris"), "/icons/iris_narrow.png", QT_TR_NOOP("Iris"), 12, QT_TR_NOOP("Open Iris"),
         "/icons/iris_enlarg.png"},
        {10, QT_TR_NOOP("Focus Near"), "/icons/focus_narrow.png", QT_TR_NOOP("Focus"), 11, QT_TR_NOOP("Focus Far"),
         "/icons/focus_enlarg.png"},
    };
    for (int r = 0; r < 3; ++r) {
        auto make = [this](int code, const char* tip, const char* icon, bool left) {
            auto* b = new CCommandButton(this);
            b->setCommand(code);
            b->setToolTip(tr(tip));
            b->setIcon(QIcon(skinPath() + QLatin1String(icon)));
            b->setIconSize(QSize(16, 16));
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(26, 24);
            // Left buttons round only their left corners and right ones only their right corners,
            // so each pair reads as one control around its label.
            b->setStyleSheet(left ? QStringLiteral("CCommandButton{border-radius:0px;border-top-left-radius:3px;"
                                                   "border-bottom-left-radius:3px;}")
                                  : QStringLiteral("CCommandButton{border-radius:0px;border-top-right-radius:3px;"
                                                   "border-bottom-right-radius:3px;}"));
            return b;
        };
        CCommandButton* left = make(rows[r].leftCode, rows[r].leftTip, rows[r].leftIcon, true);
        CCommandButton* right = make(rows[r].rightCode, rows[r].rightTip, rows[r].rightIcon, false);
        // These are per-row size overrides. Zoom Out becomes 24 x 24, and Focus Near may shrink to
        // nothing and grow to 26 x 24, since setMinimumSize undoes the fixed size.
        if (rows[r].leftCode == 8)
            left->setFixedSize(24, 24);
        if (rows[r].leftCode == 10) {
            left->setMinimumSize(0, 0);
            left->setMaximumSize(26, 24);
        }
        // m_lens holds the left then the right button of each row, indices 0 to 5, which
        // lensButton searches by command.
        m_lens[2 * r] = left;
        m_lens[2 * r + 1] = right;
        auto* label = new QLabel(tr(rows[r].label), this);
        // 40 wide, or as wide as a longer translation needs (the panel
        // takes its content's size).
        label->setFixedHeight(24);
        setMinimumSizeForText(label, QSize(40, 24));
        label->setAlignment(Qt::AlignCenter);
        lens->addWidget(left, r, 0);
        lens->addWidget(label, r, 1);
        lens->addWidget(right, r, 2);
    }
    top->addLayout(lens);
    main->addLayout(top);

    auto* speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(6, 0, 6, 4);
    speedRow->setSpacing(3);
    speedRow->addWidget(new QLabel(tr("Step"), this));
    m_speed = new QSlider(Qt::Horizontal, this);
    // The slider steps from 1 to 8 and starts at 5. The value is set before the connections below,
    // so no code 24 goes out during construction.
    m_speed->setRange(1, 8);
    m_speed->setPageStep(1);
    m_speed->setValue(5);
    m_speedValue = new QLabel(QStringLiteral("5"), this);
    speedRow->addWidget(m_speed);
    speedRow->addWidget(m_speedValue);
    main->addLayout(speedRow);

    auto* gap = new QFrame(this);
    gap->setFixedHeight(20);
    main->addWidget(gap);

    auto* block = new QVBoxLayout;
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(tr("Preset:"), this));
    m_preset = new QComboBox(this);
    m_preset->setFixedHeight(20);
    // Items hold the numbers 1 to 64 as text; every preset command reads the number back from the
    // current text.
    for (int i = 1; i <= 64; ++i)
        m_preset->addItem(QString::number(i));
    m_preset->setCurrentIndex(0);
    m_preset->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fitListToEntries(m_preset);
    presetRow->addWidget(m_preset);
    m_goto = iconButton(this, "/buttons/preset_jump.png");
    m_add = iconButton(this, "/buttons/plus.png");
    m_delete = iconButton(this, "/buttons/reduce.png");
    presetRow->addWidget(m_goto);
    presetRow->addWidget(m_add);
    presetRow->addWidget(m_delete);
    auto* cruiseRow = new QHBoxLayout;
    cruiseRow->addWidget(new QLabel(tr("Cruise:"), this));
    m_cruise = new QComboBox(this);
    m_cruise->setFixedHeight(20);
    // There is a single cruise, number 1.
    m_cruise->addItem(QStringLiteral("1"));
    cruiseRow->addWidget(m_cruise);
    m_start = iconButton(this, "/buttons/ptz_start.png");
    m_stop = iconButton(this, "/buttons/ptz_stop.png");
    m_edit = iconButton(this, "/buttons/config.png");
    cruiseRow->addWidget(m_start);
    cruiseRow->addWidget(m_stop);
    cruiseRow->addWidget(m_edit);
    block->addLayout(presetRow);
    block->addLayout(cruiseRow);
    main->addLayout(block);

    // One editor is created hidden and reused; onEditBtnClicked shows it modally each time.
    m_editor = new CPointTourDialog(this);
    m_editor->hide();

    connect(m_speed, &QSlider::valueChanged, m_speedValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_speed, &QSlider::valueChanged, this, &CPtzCtrlPanel::onSpeedValueChange);
    // The pad's and the lens buttons' (command, state) pairs go out unchanged as (code, value).
    connect(m_pad, &CPTZButtons::clicked, this, &CPtzCtrlPanel::ptzContral);
    for (CCommandButton* b : m_lens)
        connect(b, QOverload<int, int>::of(&CCommandButton::clicked), this, &CPtzCtrlPanel::ptzContral);
    connect(m_goto, &QToolButton::clicked, this, &CPtzCtrlPanel::onGotoBtnClicked);
    connect(m_add, &QToolButton::clicked, this, &CPtzCtrlPanel::onAddBtnClicked);
    connect(m_delete, &QToolButton::clicked, this, &CPtzCtrlPanel::onDelBtnClicked);
    connect(m_start, &QToolButton::clicked, this, &CPtzCtrlPanel::onStartBtnClicked);
    connect(m_stop, &QToolButton::clicked, this, &CPtzCtrlPanel::onStopBtnClicked);
    connect(m_edit, &QToolButton::clicked, this, &CPtzCtrlPanel::onEditBtnClicked);
    connect(m_editor, &CPointTourDialog::cruiseControl, this, &CPtzCtrlPanel::cruiseControl);

    setObjectName(QStringLiteral("PtzCtrlPanel"));
    // A tool window of the live page's main window: a window manager keeps
    // it above that window (a plain window would fall behind it at the first
    // click there). The grid places it over the cell it steers.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(200, 100);
}

CPtzCtrlPanel::~CPtzCtrlPanel() = default;

CCommandButton* CPtzCtrlPanel::lensButton(int code) const
{
    for (CCommandButton* b : m_lens) {
        if (b->command() == code)
            return b;
    }
    return nullptr;
}

void CPtzCtrlPanel::setPtzEnabled(bool enabled)
{
    // Only the pad, the lens buttons and the slider follow; the preset and cruise rows keep their
    // state.
    m_pad->setEnabled(enabled);
    for (CCommandButton* b : m_lens)
        b->setEnabled(enabled);
    m_speed->setEnabled(enabled);
}

void CPtzCtrlPanel::showPresets(const QList<int>& presets)
{
    // These are function statics: both icons are drawn once, on the first call, and shared by
    // every panel.
    static const QIcon mark = [] {
        QPixmap dot(10, 10);
        dot.fill(Qt::transparent);
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0, 100, 0));
        painter.setBrush(QColor(40, 170, 60));
        painter.drawEllipse(QRectF(1, 1, 8, 8));
        return QIcon(dot);
    }();
    // An empty icon keeps the numbers of all items in one column.
    static const QIcon none = [] {
        QPixmap blank(10, 10);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    for (int i = 0; i < m_preset->count(); ++i) {
        // Numbers in the list that match no item, such as those outside 1 to 64, are ignored, and
        // an empty list clears every mark. Example: {3, 70} marks item 3 only, and shownPresets
        // then returns {3}.
        const bool set = presets.contains(m_preset->itemText(i).toInt());
        m_preset->setItemIcon(i, set ? mark : none);
        m_preset->setItemData(i, set, kPresetSetRole);
    }
    // The list is refitted because the icons widen each entry.
    fitListToEntries(m_preset);
}

QList<int> CPtzCtrlPanel::shownPresets() const
{
    QList<int> presets;
    // Items are read in list order, so the result is ascending whatever order showPresets got.
    for (int i = 0; i < m_preset->count(); ++i) {
        if (m_preset->itemData(i, kPresetSetRole).toBool())
            presets << m_preset->itemText(i).toInt();
    }
    return presets;
}

void CPtzCtrlPanel::onSpeedValueChange(int value)
{
    // Code 24 carries the new step, 1 to 8.
    emit ptzContral(24, value);
}

void CPtzCtrlPanel::onGotoBtnClicked()
{
    // Goto, add and delete (codes 14, 15 and 16) carry the preset number, read in base 10.
    emit ptzContral(14, m_preset->currentText().toInt(nullptr, 10));
}

void CPtzCtrlPanel::onAddBtnClicked()
{
    emit ptzContral(15, m_preset->currentText().toInt(nullptr, 10));
}

void CPtzCtrlPanel::onDelBtnClicked()
{
    emit ptzContral(16, m_preset->currentText().toInt(nullptr, 10));
}

void CPtzCtrlPanel::onStartBtnClicked()
{
    // Start and stop (codes 17 and 18) carry the cruise number.
    emit ptzContral(17, m_cruise->currentText().toInt(nullptr, 10));
}

void CPtzCtrlPanel::onStopBtnClicked()
{
    emit ptzContral(18, m_cruise->currentText().toInt(nullptr, 10));
}

void CPtzCtrlPanel::onEditBtnClicked()
{
    // exec blocks until the editor closes; its Add, Remove and Clear messages arrive meanwhile
    // through cruiseControl.
    m_editor->exec();
}

bool CPtzCtrlPanel::event(QEvent* event)
{
    // Plain widget handling: the dialog's own (Escape closes it, as in any
    // dialog, through keyPressEvent) stays.
    return QDialog::event(event);
}

void CPtzCtrlPanel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}
