/*
 * Shows each face of a batch from the global face signal as one icon-mode list row: the picture
 * chosen by its four attributes, labelled with its age. Records are copied out of the signal's
 * byte array one at a time. Existing rows are reused in order and new ones appended, while rows
 * past the batch are hidden, so the list keeps the largest batch's length. showItemWidget and
 * hideItemWidget only attach or detach item widgets taken from the two pools.
 */
#include "CAiFaceLeftInfoWidget.h"

#include "app/CGlobalLogic.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstring>

CAiFaceLeftInfoWidget::CAiFaceLeftInfoWidget(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(75, 75));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list);
    // Each batch the bridge emits reaches this slot; the same signal also feeds the right-hand
    // face list.
    connect(CGlobalLogic::instance(), &CGlobalLogic::emitSetAiFaceInfo, this,
            &CAiFaceLeftInfoWidget::SetAllAiFaceInfo);
}

CAiFaceLeftInfoWidget::~CAiFaceLeftInfoWidget() = default;

QString CAiFaceLeftInfoWidget::attributePicture(int male, int glasses, int smiling, int hat)
{
    // Example: male 1, glasses 0, smiling 3, hat -1 gives "/face/1010.png"; any value above 0
    // counts as 1, so there are 16 possible pictures.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/face/%1%2%3%4.png")
                                                         .arg(male > 0 ? 1 : 0)
                                                         .arg(glasses > 0 ? 1 : 0)
                                                         .arg(smiling > 0 ? 1 : 0)
                                                         .arg(hat > 0 ? 1 : 0);
}

void CAiFaceLeftInfoWidget::SetAllAiFaceInfo(int count, QByteArray faces, QByteArray, int, int)
{
    // count must lie between 1 and kAiFaceBatch - 1, and the array must hold count whole records;
    // otherwise the batch is dropped and the list stays as it was.
    if (count <= 0 || count >= CGlobalLogic::kAiFaceBatch)
        return;
    if (faces.size() < count * int(sizeof(Tamber_AIFaceInfo_CV_Face)))
        return;
    const int rows = m_list->count();
    for (int i = 0; i < count; ++i) {
        Tamber_AIFaceInfo_CV_Face face;
        // memcpy moves record i into an aligned local rather than reading it in place from the
        // array's bytes.
        std::memcpy(&face, faces.constData() + i * int(sizeof face), sizeof face);
        QListWidgetItem* item = i < rows ? m_list->item(i) : nullptr;
        if (!item) {
            item = new QListWidgetItem;
            item->setSizeHint(QSize(90, 90));
            m_list->addItem(item);
        }
        item->setIcon(QIcon(attributePicture(face.CV_Attribute_male, face.CV_Attribute_glasses,
                                             face.CV_Attribute_smiling, face.CV_Attribute_hat)));
        item->setText(QStringLiteral("%1").arg(face.CV_Attribute_age));
        item->setHidden(false);
    }
    // Rows from count onward belong to an earlier, larger batch; e.g. a batch of 8 followed by one
    // of 3 leaves rows 3 to 7 hidden but kept for reuse.
    for (int r = count; r < m_list->count(); ++r)
        m_list->item(r)->setHidden(true);
}

// The pools are never filled: an index they do not hold does nothing.
void CAiFaceLeftInfoWidget::showItemWidget(int index)
{
    if (index < 0 || index >= CGlobalLogic::kAiFaceBatch || index < m_list->count() || index >= m_poolItems.size()
        || index >= m_poolWidgets.size())
        return;
    QListWidgetItem* item = m_poolItems.at(index);
    // An item that already carries a widget is left as it is, so a repeated call adds no second
    // row.
    if (m_list->itemWidget(item))
        return;
    item->setSizeHint(QSize(110, 110));
    m_list->addItem(item);
    m_list->setItemWidget(item, m_poolWidgets.at(index));
}

void CAiFaceLeftInfoWidget::hideItemWidget(int index)
{
    if (index < 0 || index >= CGlobalLogic::kAiFaceBatch || index < m_list->count() || index >= m_poolItems.size())
        return;
    QListWidgetItem* item = m_poolItems.at(index);
    if (m_list->itemWidget(item))
        m_list->removeItemWidget(item);
}
