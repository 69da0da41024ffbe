/*
 * Builds the wizard in code: two choices with automatic first, a box that writes the show setting
 * at once, Cancel and OK. The countdown is a separate dialog that the destructor deletes; its
 * timeout adds the nearby devices. OK with the automatic choice asks first. It then records
 * automodifyip in the user's config and switches it on for this run. After that it hides the
 * wizard and runs the countdown modally; every path through onNext ends with
 * sig_action(FuncDeviceManager).
 */
#include "CWizardDlg.h"

#include "CMessageBox.h"
#include "CWaitingWidget.h"
#include "WindowPlacement.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/DataRoot.h"
#include "app/FunctionId.h"
#include "devices/CModelManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolButton>

CWizardDlg::CWizardDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CWizardDlg"));
    setFixedSize(400, 179);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Wizard"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    labelTip = new QLabel(tr("Choose how to add devices."), this);
    labelTip->setObjectName(QStringLiteral("labelTip"));
    labelTip->setAlignment(Qt::AlignCenter);
    grid->addWidget(labelTip, 0, 0, 1, 3);
    radioButtonAutoAdd = new QRadioButton(tr("Add devices automatically"), this);
    radioButtonAutoAdd->setObjectName(QStringLiteral("radioButtonAutoAdd"));
    radioButtonAutoAdd->setChecked(true);
    grid->addWidget(radioButtonAutoAdd, 1, 0);
    radioButtonManualAdd = new QRadioButton(tr("Add devices manually"), this);
    radioButtonManualAdd->setObjectName(QStringLiteral("radioButtonManualAdd"));
    grid->addWidget(radioButtonManualAdd, 2, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    checkBoxDontShow = new QCheckBox(tr("Do not show next time"), this);
    checkBoxDontShow->setObjectName(QStringLiteral("checkBoxDontShow"));
    grid->addWidget(checkBoxDontShow, 4, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setText(tr("Cancel"));
    toolButtonCancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    toolButtonCancel->setMinimumSize(80, 35);
    row->addWidget(toolButtonCancel);
    toolButtonNext = new QToolButton(this);
    toolButtonNext->setText(tr("OK"));
    toolButtonNext->setMinimumSize(80, 35);
    row->addWidget(toolButtonNext);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(row, 6, 0, 1, 3);

    toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    toolButtonNext->setObjectName(QStringLiteral("CommonToolButton"));

    // Made without a parent, so it is a window of its own; the wait in seconds comes from local
    // settings.
    m_waiting = new CWaitingWidget(CLocalSettings::getWizardWaitTime(),
                                   tr("Please wait for the program to automatically add nearby devices"), nullptr);
    connect(m_waiting, &CWaitingWidget::sig_timeout, this, &CWizardDlg::onAddAllNearbyDevice);
    // Cancel accepts the dialog, the same result that No in onNext gives.
    connect(toolButtonCancel, &QToolButton::clicked, this, &QDialog::accept);
    connect(toolButtonNext, &QToolButton::clicked, this, &CWizardDlg::onNext);
    // Beside the main window, not over its home page's buttons; centred on
    // the desktop without one.
    if (parent) {
        placeBesideWindow(this, parent->window());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
    }
    connect(checkBoxDontShow, &QCheckBox::stateChanged, this, &CWizardDlg::onNextDontShowStateChanged);
}

CWizardDlg::~CWizardDlg()
{
    delete m_waiting;
}

void CWizardDlg::setDontShowVisible(bool visible)
{
    checkBoxDontShow->setVisible(visible);
}

void CWizardDlg::onNextDontShowStateChanged(int state)
{
    // Written at each toggle, even if the wizard is then cancelled: checked saves false, unchecked
    // saves true.
    CLocalSettings::setShowWizard(state != Qt::Checked);
}

void CWizardDlg::onNext()
{
    if (radioButtonAutoAdd->isChecked()) {
        const int answer = CMessageBox::warning(
            QApplication::activeWindow(), tr("Confirm"),
            tr("This may change the IP addresses of the devices found. Continue?"), tr("Yes"), tr("No"));
        // Answer 0 is taken as Yes, the first of the two buttons.
        if (answer == 0) {
            const QString file = DataRoot::currentUserFile(QStringLiteral("config.ini"), true);
            // With no config file the setting is not stored, but the address change is still
            // switched on below.
            if (!file.isEmpty()) {
                QSettings user(file, QSettings::IniFormat);
                user.setValue(QStringLiteral("System/automodifyip"), true);
                user.sync();
            }
            // The address change is switched on now, not only at the next start.
            CGlobalLogic::instance()->enableAutoModDeviceIP(true);
            hide();
            // The countdown belongs to the main window the wizard stood by.
            ownByWindow(m_waiting, parentWidget());
            m_waiting->start();
            // Blocks until the countdown hides. On a timeout, the signal reaches
            // onAddAllNearbyDevice inside the tick, before exec() returns.
            m_waiting->exec();
        } else {
            accept();
        }
    } else if (radioButtonManualAdd->isChecked()) {
        hide();
    }
    emit sig_action(FuncDeviceManager);
}

void CWizardDlg::onAddAllNearbyDevice()
{
    CModelManager* models = CModelManager::instance();
    // A search still under way (the main window starts one) has not listed
    // everything it finds: the devices are added when it ends, however long
    // the machine takes over it.
    if (models->searchesUnderway() > 0) {
        // UniqueConnection keeps repeated calls during one search to one connection; the
        // disconnect below stops later searches from adding devices again.
        connect(models, &CModelManager::searchesEnded, this, &CWizardDlg::onAddAllNearbyDevice, Qt::UniqueConnection);
        return;
    }
    disconnect(models, &CModelManager::searchesEnded, this, &CWizardDlg::onAddAllNearbyDevice);
    QStandardItemModel* model = models->getModel(ModelSearchedDevices);
    if (!model)
        return;
    const int groupColumn = models->searchedGroupColumn();
    const int count = model->rowCount();
    for (int row = 0; row < count; ++row) {
        QStandardItem* item = model->item(row, 0);
        if (!item)
            continue;
        const QString address = item->data(RoleAddress).toString();
        const int port = item->data(RolePort).toInt();
        const QString cloud = item->data(RoleCloudId).toString();
        const int vendor = item->data(RoleVendor).toInt();
        const QString user = item->data(RoleUserName).toString();
        const QString password = item->data(RolePassword).toString();
        const QString mac = item->data(RoleMac).toString();
        QStandardItem* groupItem = model->item(row, groupColumn);
        // A row without a group cell goes to group 0.
        const int group = groupItem ? groupItem->data(RoleGroupId).toInt() : 0;
        // The name the row proposes, as the device manager adds it.
        const QStandardItem* nameItem = model->item(row, SearchedColName);
        const QString name = nameItem ? nameItem->text() : CModelManager::proposedName(cloud, address, vendor);
        // Each row is offered once; a result above zero counts as added.
        const int result = CGlobalLogic::instance()->addDevice(group, -1, address, port, CModelManager::rowKey(cloud, mac),
                                                               user, password, name, vendor);
        if (result > 0) {
            // An added row is removed and row steps back, so that the next device, now at the same
            // index, is read. count is not lowered, so the last indices lie past the end, where
            // item() gives null and the row is skipped.
            model->removeRow(row);
            --row;
        }
    }
}
