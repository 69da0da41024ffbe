/*
 * Builds the monitor page's tool strip: one checkable split button per entry of the given split
 * list, keyed by its count, and, unless tools are hidden, a maximize button beside them plus
 * save-view and tour buttons in a box of their own. Clicks leave as changeWindowMode with the
 * split count or as triggerFunction with tool id 0 to 2. showWindowMode checks the button for a
 * count, and the tour status signal swaps the tour icon between its start and stop pictures from
 * the skin path.
 */
#include "CVToolBtnPanel.h"

#include "app/SkinLoader.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace {

// A fixed 30 by 10 blank frame, used as padding at both ends of the split row and between the two
// boxes.
QFrame* spacer(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFixedSize(30, 10);
    return f;
}

QIcon toolIcon(const QString& file)
{
    QIcon icon;
    icon.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

CVToolBtnPanel::CVToolBtnPanel(const int* splits, int count, QWidget* parent, int hideTools)
    : QWidget(parent)
{
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 5, 0, 5);
    m_splitGroup = new QButtonGroup(this);
    m_toolGroup = new QButtonGroup(this);

    auto* splitBox = new QGroupBox(this);
    splitBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
    splitBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* splitLayout = new QHBoxLayout(splitBox);
    splitLayout->setContentsMargins(0, 4, 0, 4);
    splitLayout->addWidget(spacer(splitBox));
    // Each count n becomes its button's id in the group, so a click reports n itself; the entry 9,
    // say, loads split9.png and has id 9. splits must hold count entries.
    for (int i = 0; i < count; ++i) {
        const int n = splits[i];
        auto* b = new QToolButton(splitBox);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The picture whole inside the one-pixel outline that the split in
        // use and the button under the pointer draw.
        b->setFixedSize(32, 28);
        b->setObjectName(QStringLiteral("VToolBtn"));
        b->setIcon(QIcon(skinPath() + QStringLiteral("/buttons/split%1.png").arg(n)));
        b->setIconSize(QSize(30, 26));
        // Passing n as the count picks the translation's plural form for the tip.
        b->setToolTip(tr("%n Split", nullptr, n));
        b->setCheckable(true);
        splitLayout->addWidget(b);
        m_splitGroup->addButton(b, n);
    }
    main->addWidget(splitBox);

    // Any nonzero hideTools leaves out the tool buttons, the tool group's click connection and the
    // tour icon link.
    if (hideTools == 0) {
        auto* gap = spacer(this);
        gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        main->addWidget(gap);
        auto* toolBox = new QGroupBox(this);
        toolBox->setObjectName(QStringLiteral("VToolBtnPanelGroup"));
        toolBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* toolLayout = new QHBoxLayout(toolBox);
        toolLayout->setContentsMargins(20, 4, 20, 4);
        struct Tool {
            int id;
            const char* tip;
            const char* image;
        };
        // The tips are translated in this class's context where they are set.
        const Tool tools[3] = {{0, QT_TR_NOOP("Maximize Window"), "MaximazeWindow"},
                               {1, QT_TR_NOOP("Save View"), "SaveView"},
                               {2, QT_TR_NOOP("Tour"), "StartTour"}};
        for (const Tool& t : tools) {
            // Maximize (id 0) sits in the split box after the split buttons yet belongs to the
            // tool group, so it fires triggerFunction, not changeWindowMode.
            auto* b = new QToolButton(t.id == 0 ? static_cast<QWidget*>(splitBox) : toolBox);
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            b->setFixedSize(32, 32);
            b->setObjectName(QStringLiteral("VToolBtn"));
            b->setToolTip(tr(t.tip));
            const QString file = skinPath() + QStringLiteral("/buttons/") + QLatin1String(t.image) + ".png";
            b->setIcon(toolIcon(file));
            b->setIconSize(QSize(30, 30));
            m_toolGroup->addButton(b, t.id);
            if (t.id == 0) {
                splitLayout->addWidget(b);
            } else {
                toolLayout->addWidget(b);
            }
            if (t.id == 2) {
                m_tourButton = b;
                m_tourIconFile = file;
                // The panel links its own signal to its own slot, so emitting updateTourStatus
                // swaps the icon; with tools hidden this link is never made.
                connect(this, &CVToolBtnPanel::updateTourStatus, this, &CVToolBtnPanel::onUpdateTourStatus);
            }
        }
        main->addWidget(toolBox);
        connect(m_toolGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::triggerFunction);
    }
    // Added after the tool loop, so this closing padding follows the maximize button when it
    // exists.
    splitLayout->addWidget(spacer(splitBox));
    auto* fill = new QFrame(this);
    fill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    main->addWidget(fill);
    connect(m_splitGroup, &QButtonGroup::idClicked, this, &CVToolBtnPanel::changeWindowMode);
}

CVToolBtnPanel::~CVToolBtnPanel() = default;

void CVToolBtnPanel::showWindowMode(int n)
{
    // Split ids are the counts themselves, so button(n) finds the matching button directly.
    if (QAbstractButton* b = m_splitGroup->button(n)) {
        b->setChecked(true);
        return;
    }
    // A count without a button: none is checked.
    if (QAbstractButton* checked = m_splitGroup->checkedButton()) {
        // An exclusive group will not uncheck its checked button, so exclusivity is dropped around
        // the uncheck and then restored.
        m_splitGroup->setExclusive(false);
        checked->setChecked(false);
        m_splitGroup->setExclusive(true);
    }
}

void CVToolBtnPanel::onUpdateTourStatus(bool running)
{
    // m_tourButton stays null when tools were hidden.
    if (!m_tourButton)
        return;
    // The chosen file is kept in m_tourIconFile as well as set on the button.
    m_tourIconFile = skinPath() + (running ? QStringLiteral("/buttons/StopTour.png")
                                           : QStringLiteral("/buttons/StartTour.png"));
    m_tourButton->setIcon(toolIcon(m_tourIconFile));
}

void CVToolBtnPanel::onUpdateRecordStatus(bool)
{
    // No record-all button is offered.
}
