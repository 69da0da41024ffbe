#include "CVDMotionDetect.h"

#include "CAreaSelect.h"
#include "SensitivityCombo.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

CVDMotionDetect::CVDMotionDetect(QWidget* parent)
    : CVDDetectPage({43, 28, 164, "CVDMotionDetect", "toolButtonPeriodSetting", true}, parent)
{
    setWindowTitle(tr("Motion Detection"));
    m_sensitivity = DetectionPage::makeSensitivityCombo(this);
    auto* label = new QLabel(tr("Sensitivity"), this);
    label->setObjectName(QStringLiteral("label"));
    auto* regionLabel = new QLabel(tr("Region"), this);
    regionLabel->setObjectName(QStringLiteral("label_3"));
    m_regionButton = new QToolButton(this);
    m_regionButton->setObjectName(QStringLiteral("toolButtonRegionSetting"));
    m_regionButton->setText(tr("Setting"));
    m_regionButton->setMinimumSize(80, 25);
    addRowWidget(label, 1, 0);
    addRowWidget(m_sensitivity, 1, 1);
    addRowWidget(regionLabel, 1, 3);
    addRowWidget(m_regionButton, 1, 4);
    setFields({DetectionPage::sensitivityBinding(32, m_sensitivity)});
    m_area = new CAreaSelect(this);
    m_area->hide();
    keepEnabledState(m_area);
    connect(m_regionButton, &QToolButton::clicked, this, &CVDMotionDetect::onBtnRegionSetting);
}

bool CVDMotionDetect::regionOffered() const
{
    const CBlockView b = CBlockView::reader(configBlock());
    return b.i32(kRows) >= 1 && b.i32(kColumns) >= 1;
}

void CVDMotionDetect::onEnableCheckStatusChanged(int state)
{
    CVDDetectPage::onEnableCheckStatusChanged(state);
    m_regionButton->setEnabled(state == Qt::Checked && regionOffered());
}

void CVDMotionDetect::fillOwn()
{
    const CBlockView b = CBlockView::reader(configBlock());
    m_regionTaken = false;
    if (b.u8(kRegionValid) != 0 && regionOffered()) {
        // The masks hold 32 rows of 32 columns.
        const qint16 rows = static_cast<qint16>(qMin(b.i32(kRows), CAreaSelect::kMaxRows));
        const qint16 columns = static_cast<qint16>(qMin(b.i32(kColumns), CAreaSelect::kMaxRows));
        m_area->setRegion(rows, columns, b.bytes(kMasks, CAreaSelect::kMaskBytes));
        m_filledRegion = m_area->getRegion();
        m_regionTaken = true;
    }
}

void CVDMotionDetect::gatherOwn()
{
    // Without a region of this block, or with the region as filled, the
    // masks go back as read.
    if (m_regionTaken && m_area->getRegion() != m_filledRegion)
        view().setBytes(kMasks, m_area->getRegion());
}

void CVDMotionDetect::onBtnRegionSetting()
{
    m_pictureAsked = true;
    emit catchPicture();
}

void CVDMotionDetect::onUpdateCapturePic(QString path)
{
    // Only the picture the region button asked for opens the region dialog:
    // another page's snapshot (the overlay page takes one when it shows)
    // can arrive late, while this page shows, and must not open a modal
    // dialog nobody asked for.
    if (!m_pictureAsked || !isVisible() || m_area->isVisible())
        return;
    m_pictureAsked = false;
    m_area->setPicture(path, QString());
    m_area->exec();
}
