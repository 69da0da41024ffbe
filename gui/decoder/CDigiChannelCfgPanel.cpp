/*
 * Builds the digital-channel form. A container widget is placed by hand under a skinned title bar.
 * It holds a grid of channel, enable, link-mode and stay-time controls, a configuration list, and
 * a row of five tool buttons that are found later by object name. The constructor lays everything
 * out and enlarges the dialog when the grid needs more room than the fixed geometry gives. It then
 * connects the controls to their slots. Drops on the list or its viewport are caught by the event
 * filter and accepted there instead of by the tree.
 */
#include "CDigiChannelCfgPanel.h"

#include "CTreeGridDelegate.h"

#include "app/SkinLoader.h"
#include "shell/CDialogTitle.h"
#include "shell/FitToText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>


CDigiChannelCfgPanel::CDigiChannelCfgPanel(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("CDigiChannelCfgPanel"));
    // Starting size. The grow step further down can enlarge it but never shrinks it.
    resize(361, 401);
    setWindowTitle(tr("Digital Channels"));
    m_titlebar = new CDialogTitle(this);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    // The bar has a fixed geometry and is in no layout, so its width follows the dialog only
    // through the grow step below.
    m_titlebar->setGeometry(1, 1, 362, 20);
    m_titlebar->setMinimumHeight(20);
    m_titlebar->setSkinPath(skinPath());
    // The dialog's name, in the colour of the skin's texts on the dialog's
    // background (the bar has none of its own).
    m_titlebar->setTitle(tr("Digital Channel"));
    m_titlebar->setTitleColor(getSkinColor(SkinStaticText));
    m_titlebar->hideMaxButton();

    auto* container = new QWidget(this);
    // The container is 10 pixels in from the left and 30 down, below the 20-pixel bar: 10 + 341 +
    // 10 = 361, the dialog's width.
    container->setGeometry(10, 30, 341, 361);
    auto* grid = new QGridLayout(container);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    m_lbChannel = new QLabel(tr("Channel"), container);
    m_lbChannel->setMinimumWidth(85);
    m_cmbChannel = new QComboBox(container);
    m_cmbChannel->setObjectName(QStringLiteral("m_cmbChannel"));
    m_cmbChannel->setMinimumWidth(100);
    m_ckbEnable = new QCheckBox(tr("Enable"), container);
    m_ckbEnable->setObjectName(QStringLiteral("m_ckbEnable"));
    QSizePolicy enablePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    enablePolicy.setHorizontalStretch(2);
    m_ckbEnable->setSizePolicy(enablePolicy);
    m_ckbTimeSyn = new QCheckBox(tr("Time Sync"), container);
    m_ckbTimeSyn->setObjectName(QStringLiteral("m_ckbTimeSyn"));
    m_lbLinkMode = new QLabel(tr("Link Mode"), container);
    m_cmbLinkMode = new QComboBox(container);
    m_cmbLinkMode->setObjectName(QStringLiteral("m_cmbLinkMode"));
    m_cmbLinkMode->setFixedWidth(140);
    m_lbStayTime = new QLabel(tr("Stay Time"), container);
    m_sbTourTime = new QSpinBox(container);
    m_sbTourTime->setObjectName(QStringLiteral("m_sbTourTime"));
    // The stay time is in seconds. Typed values outside 10 to 600 are refused by the spin box, and
    // 10 is shown at first.
    m_sbTourTime->setRange(10, 600);
    m_sbTourTime->setValue(10);
    m_sbTourTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_sbTourTime->setFixedWidth(80);
    m_lbSecond = new QLabel(tr("seconds"), container);
    QSizePolicy secondPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    secondPolicy.setHorizontalStretch(1);
    m_lbSecond->setSizePolicy(secondPolicy);
    m_lbCfgList = new QLabel(tr("Configurations"), container);
    auto* line = new QFrame(container);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_channelList = new QTreeWidget(container);
    m_channelList->setObjectName(QStringLiteral("m_channelList"));
    m_channelList->setColumnCount(3);

    // The grid has five columns: labels in column 0, editors from column 2, and the Enable box in
    // column 4. Only the Channel label's span and the rule reach column 1, so the rule starts
    // right after "Configurations". The list and the button row span all five columns.
    grid->addWidget(m_lbChannel, 0, 0, 1, 2);
    grid->addWidget(m_cmbChannel, 0, 2, 1, 2);
    grid->addWidget(m_ckbEnable, 0, 4);
    grid->addWidget(m_ckbTimeSyn, 1, 2);
    grid->addWidget(m_lbLinkMode, 2, 0);
    grid->addWidget(m_cmbLinkMode, 2, 2, 1, 2);
    grid->addWidget(m_lbStayTime, 3, 0);
    grid->addWidget(m_sbTourTime, 3, 2);
    grid->addWidget(m_lbSecond, 3, 3);
    grid->addWidget(m_lbCfgList, 4, 0);
    grid->addWidget(line, 4, 1, 1, 4);
    grid->addWidget(m_channelList, 5, 0, 1, 5);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    // The expanding spacer pushes the five buttons to the right end of the row.
    buttons->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Each object name lets button() find its button with findChild. QT_TR_NOOP only marks the
    // texts for extraction; the tr() call in the loop translates them at run time.
    const struct {
        const char* name;
        const char* text;
    } buttonTexts[] = {{"m_btnDelete", QT_TR_NOOP("Delete")}, {"m_btnInsert", QT_TR_NOOP("Insert")}, {"m_btnUpdate", QT_TR_NOOP("Update")},
                       {"m_btnSave", QT_TR_NOOP("Save")}, {"m_btnClose", QT_TR_NOOP("Close")}};
    // The buttons are added left to right in table order: Delete, Insert, Update, Save, Close.
    for (const auto& b : buttonTexts) {
        auto* button = new QToolButton(container);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        // 60 by 21, or as large as a longer translation needs.
        setMinimumSizeForText(button, QSize(60, 21));
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 6, 0, 1, 5);
    // The form places the container and the title by hand: a longer
    // translation enlarges the dialog to what the container's layout needs.
    const QSize grow = (grid->minimumSize() - container->size()).expandedTo(QSize(0, 0));
    container->resize(container->size() + grow);
    m_titlebar->resize(m_titlebar->width() + grow.width(), m_titlebar->height());
    resize(size() + grow);

    m_channelList->setHeaderLabels({tr("No"), tr("Configuration Name"), tr("Remote Channel")});
    m_channelList->setItemDelegate(new CTreeGridDelegate(m_channelList));
    // A drop reaches the viewport, or the list itself when the viewport
    // does not take drops.
    m_channelList->viewport()->installEventFilter(this);
    m_channelList->installEventFilter(this);
    // Sections default to 40 pixels, and the first two are set to 40 and 140. The Remote Channel
    // column fills what is left, because a tree view's header stretches its last section by
    // default.
    m_channelList->header()->setDefaultAlignment(Qt::AlignCenter);
    m_channelList->header()->setDefaultSectionSize(40);
    m_channelList->setColumnWidth(0, 40);
    m_channelList->setColumnWidth(1, 140);
    // Rows are flat, so there is no indentation. Items are never edited in place, and the list
    // accepts drops but starts no drags.
    m_channelList->setIndentation(0);
    m_channelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_channelList->setDragDropMode(QAbstractItemView::DropOnly);

    // Neither mode carries data. The slot is called by hand for index 0 because
    // currentIndexChanged is connected only further down, so the first addItem's change is never
    // delivered.
    m_cmbLinkMode->addItem(tr("Single"), QVariant());
    m_cmbLinkMode->addItem(tr("Multiple"), QVariant());
    onLinkModeChanged(0);

    // Transient for the decoder page's main window, which a window manager
    // keeps it above (a plain window falls behind it at the first click
    // there, in the camera tree say).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The frameless flag removes the system frame and title; the CDialogTitle bar stands in for
    // the title, and this style draws a one-pixel black border around the dialog.
    setStyleSheet(QStringLiteral("CDigiChannelCfgPanel{border:1px solid black;}"));
    m_ckbTimeSyn->hide();

    // qOverload selects the int form of currentIndexChanged, because QComboBox also declares other
    // overloads of that signal.
    connect(m_cmbChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDigiChannelCfgPanel::onCurrentChannelChanged);
    connect(m_cmbLinkMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDigiChannelCfgPanel::onLinkModeChanged);
    connect(m_ckbEnable, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onEnableChanged);
    connect(m_ckbTimeSyn, &QCheckBox::clicked, this, &CDigiChannelCfgPanel::onTimeCheckChanged);
    // qOverload picks the QString form of the overloaded onStayTimeChanged; the form with no
    // arguments is the one Save calls.
    connect(m_sbTourTime, &QSpinBox::textChanged, this,
            qOverload<QString>(&CDigiChannelCfgPanel::onStayTimeChanged));
    connect(m_channelList, &QTreeWidget::itemClicked, this, &CDigiChannelCfgPanel::onTreeItemClicked);
    connect(m_channelList, &QTreeWidget::itemDoubleClicked, this, &CDigiChannelCfgPanel::onTreeItemDoubleClicked);
    // Each lookup relies on the object names given in the button loop. An unknown name makes
    // button() return null, and the connect then fails.
    connect(button("m_btnInsert"), &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnInsert);
    connect(button("m_btnDelete"), &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnDelete);
    connect(button("m_btnUpdate"), &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnUpdate);
    connect(button("m_btnSave"), &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnSave);
    connect(button("m_btnClose"), &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnCancel);
}

QToolButton* CDigiChannelCfgPanel::button(const char* objectName) const
{
    // findChild searches recursively, so it reaches the buttons, which are parented to the
    // container rather than to the dialog.
    return findChild<QToolButton*>(QLatin1String(objectName));
}

void CDigiChannelCfgPanel::setDecoderId(const long&)
{
}

void CDigiChannelCfgPanel::onDropEvent(QDropEvent* event)
{
    // Accepting here, together with the filter returning true, ends the drop. QTreeWidget's own
    // drop handling never runs, so no row is added.
    event->accept();
}

bool CDigiChannelCfgPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Both the viewport and the list carry this filter. Only Drop events are taken; every other
    // event goes on to QDialog's filter.
    if ((watched == m_channelList->viewport() || watched == m_channelList) && event->type() == QEvent::Drop) {
        onDropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
