#pragma once
// The device panel other pages embed: one device tree, the saved view
// projects below a second title button, and the channels checked in the
// checkable tree. The embedding page picks the behaviour with a Tree_Type:
//   0 live view, 1 playback search on devices, 2 playback of local
//   recordings, 3-5 alarm plan pages, 6 tour editor, 7 device configuration
//   window, 8 device set of the local record plan.
// GUI thread only.
#include "devices/CDeviceTree.h"

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPair>

class CMyListView;
class QAction;
class QSignalMapper;
class QToolButton;

class CDeviceTreeWidget : public QFrame {
    Q_OBJECT
public:
    // A checked channel: (device id, channel).
    typedef QPair<int, int> CheckedChannel;

    CDeviceTreeWidget(QWidget* parent, Tree_Type treeType);
    ~CDeviceTreeWidget() override;

    QList<CheckedChannel> getCheckedChannels() const;
    void selectDevice(long deviceId);

    CDeviceTree* tree() const { return m_tree; }
    CMyListView* viewList() const { return m_viewList; }
    QToolButton* devicesButton() const { return m_devicesButton; }
    QToolButton* viewButton() const { return m_viewButton; }
    QAction* removeViewAction() const { return m_removeViewAction; }

signals:
    void realPlay(long lDeviceID, int nChannel, int nStream, int nSource);
    void stopRealPlay(long lDeviceID, int nChannel);
    void playDevice(long lDeviceID, int nStream);
    void stopDevice(long lDeviceID);
    void rebootDevice(long lDeviceID);
    void synDeviceTime(long lDeviceID);
    void syncDeviceTimeByGroup(long lGroupID);
    void talk(long lDeviceID);
    void removeGroup(long lGroupID);
    void renameGroup(long lGroupID);
    void channelSelected(long lDeviceID, int nChannel);
    void noticeHasSelectedChannels(bool has);
    void changedChannelCheck(long lDeviceID, int nChannel);
    void channelClicked(long lDeviceID, int nChannel);
    void doubleClickedChannel(long lDeviceID, int nChannel);
    void clearSourcetable();
    void doubleClickedView(int projectId);
    void addDeviceToRecordPlan(long lDeviceID, int nChannel, QString strName);

public slots:
    void onGetSelectedChannels();
    void onChangedCheck(const QModelIndex& index);
    void onChangeDeviceTreeStatue(int state);
    void onViewRowDoubleClicked(const QModelIndex& index);
    void onViewRowClicked(const QModelIndex& index);
    void onViewRightClicked(const QModelIndex& index);
    void onViewCommand(int command);
    void onSelectDeviceChannel(long deviceId, int channel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The checked channels in walk order; a checked group takes all its
    // devices when groupsDecide is set.
    QList<CheckedChannel> walkChecked(bool groupsDecide) const;
    void reportChecked(const QList<CheckedChannel>& channels, bool changed);

    CDeviceTree* m_tree = nullptr;
    Tree_Type m_treeType;
    CMyListView* m_viewList = nullptr;
    QToolButton* m_devicesButton = nullptr;
    QToolButton* m_viewButton = nullptr;
    QAction* m_removeViewAction = nullptr;
    QSignalMapper* m_viewMapper = nullptr;
    QPersistentModelIndex m_lastViewIndex;
};
