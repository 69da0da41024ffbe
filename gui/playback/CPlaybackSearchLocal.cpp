#include "CPlaybackSearchLocal.h"

#include "devices/CDeviceTreeWidget.h"
#include "playback/CPlaybackSearchDevice.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

CPlaybackSearchLocal::CPlaybackSearchLocal(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaybackSearchLocal"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tree = new CDeviceTreeWidget(this, 2);
    m_tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tree->setMinimumWidth(220);
    layout->addWidget(m_tree, 0, 0, 1, 3);
    using Parts = CPlaybackSearchDevice;
    m_type = new QComboBox(this);
    CPlaybackSearchDevice::fillTypeCombo(m_type);
    layout->addWidget(Parts::fixedLabel(tr("Type"), this), 2, 0);
    layout->addWidget(m_type, 2, 1);
    m_begin = Parts::dayEdit(QTime(0, 0, 0), this);
    m_end = Parts::dayEdit(QTime(23, 59, 59), this);
    layout->addWidget(Parts::fixedLabel(tr("Begin"), this), 3, 0);
    layout->addWidget(m_begin, 3, 1, 1, 2);
    layout->addWidget(Parts::fixedLabel(tr("End"), this), 4, 0);
    layout->addWidget(m_end, 4, 1, 1, 2);
    m_search = Parts::makeSearchButton(this);
    layout->addWidget(m_search, 5, 0, 1, 3);

    connect(this, &CPlaybackSearchLocal::getSelectedChannels, m_tree, &CDeviceTreeWidget::onGetSelectedChannels);
    connect(m_tree, &CDeviceTreeWidget::channelSelected, this, &CPlaybackSearchLocal::onGetedSearchedChannel);
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this,
            &CPlaybackSearchLocal::noticeHasSelectedChannels);
    connect(m_search, &QToolButton::clicked, this, &CPlaybackSearchLocal::onSearch);
}

void CPlaybackSearchLocal::onSearch()
{
    if (!CPlaybackSearchDevice::checkRange(m_begin, m_end, m_viewType))
        return;
    emit preSearchRecord();
    emit getSelectedChannels();
}

void CPlaybackSearchLocal::onGetedSearchedChannel(long lDevID, int nChannel)
{
    emit queryRecord(lDevID, nChannel, m_begin->dateTime(), m_end->dateTime(), m_type->currentIndex());
}

void CPlaybackSearchLocal::onChangeRecordPannelType(int type)
{
    m_viewType = type;
    if (type == 1)
        m_end->setDate(m_begin->date());
}
