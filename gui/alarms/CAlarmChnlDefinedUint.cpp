/*
 * Builds one drawer item holding the alarm arm settings of a device unit. The constructor reads
 * the record from the core, and one CAlarmDefinedUnit per entry edits the arm state inside that
 * record in place. saveArmConfig sends the whole record back. paintEvent draws the caption and a
 * bottom line itself.
 */
#include "CAlarmChnlDefinedUint.h"

#include "CAlarmDefinedUnit.h"
#include "app/CGlobalLogic.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionToolButton>

#include <cstring>

CAlarmChnlDefinedUint::CAlarmChnlDefinedUint(int device, int kind, int channel)
    : CDrawerBoxItem(nullptr), m_device(device), m_kind(kind), m_channel(channel)
{
    std::memset(&m_record, 0, sizeof m_record);
    // When the record cannot be read, the item is left with no caption, layout or rows, and its
    // record stays zeroed.
    if (CGlobalLogic::instance()->getAlarmArmConfig(device, channel, kind, &m_record, sizeof m_record) <= 0)
        return;
    setFixedHeight(30);
    setText(kind == AlarmUnitVideo ? tr("Video Channel %1").arg(channel + 1)
                                   : tr("IO Alarm Channel %1").arg(channel + 1));
    auto* layout = new QHBoxLayout(this);
    // The 240-pixel left margin keeps the rows clear of the caption, which is painted from x 60
    // and is 182 pixels wide.
    layout->setContentsMargins(240, 0, 9, 0);
    layout->setAlignment(Qt::AlignLeft);
    struct Row { int type; int entry; };
    const Row video[] = {{ArmRowMotion, ArmEntryMotion}, {ArmRowMasking, ArmEntryMasking},
                         {ArmRowVideoLoss, ArmEntryVideoLoss}};
    const Row io[] = {{ArmRowIO, ArmEntryIO}};
    const Row* rows = kind == AlarmUnitIO ? io : video;
    // Video units get the motion, masking and video-loss rows; IO units get the single IO row.
    // m_rows is keyed by entry index.
    const int count = kind == AlarmUnitIO ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        auto* row = new CAlarmDefinedUnit(rows[i].type, this);
        // Each row gets a pointer into m_record, so its edits land in the record that
        // saveArmConfig writes.
        row->setArmState(reinterpret_cast<unsigned char*>(&m_record.Entries[rows[i].entry].ArmState));
        m_rows.insert(rows[i].entry, row);
        layout->addWidget(row);
    }
    setStyleSheet(QStringLiteral("QComboBox{border-radius:0px;background:rgba(0,0,0,0)}QComboBox:hover{border:1px "
                                 "solid rgb(0,183,238);background:white;}QComboBox QAbstractItemView{border:1px solid "
                                 "rgb(176,176,176);}"));
}

bool CAlarmChnlDefinedUint::saveArmConfig()
{
    return CGlobalLogic::instance()->setAlarmArmConfig(m_device, m_channel, m_kind, &m_record, sizeof m_record) > 0;
}

void CAlarmChnlDefinedUint::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    QPainter painter(this);
    painter.setPen(QColor(180, 191, 193).lighter(130));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    const QRect textRect(rect().left() + 60, rect().top(), 182, rect().height());
    // A caption longer than 182 pixels loses its middle to an ellipsis.
    const QString caption = fontMetrics().elidedText(text(), Qt::ElideMiddle, 182);
    style()->drawItemText(&painter, textRect, int(textAlignment()), option.palette, isEnabled(), caption);
}
