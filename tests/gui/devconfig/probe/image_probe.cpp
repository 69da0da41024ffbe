// The image, encoding and channel pages on an X display, for screenshots:
// logs the administrator in, adds one simulated recorder, shows function
// window 13 and grabs the overlay page over a snapshot of channel 1, the
// encode page with its bit-rate lists, the digital channel page, and the
// remote channel dialog of the first digital channel after a device search with the address dialog
// over it. Arguments: device address,
// port, folder of the pictures. The data root comes from OSTREL_HOME. Ends
// with 0 when all five pictures are written.
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/image/CChannelManagerConfig.h"
#include "devconfig/image/CDigitalChannelConfig.h"
#include "devconfig/image/CEncodeConfig.h"
#include "devconfig/image/CEncodeMediaConfig.h"
#include "devconfig/image/COutputModeConfig.h"
#include "devconfig/image/CRemoteChannelDlg.h"
#include "devconfig/image/CRemoteNetSetDlg.h"
#include "devices/CDeviceTreeWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "ConfigWindowProbe.h"

using screenprobe::fail;
using screenprobe::filled;
using screenprobe::grab;
using screenprobe::waitFor;

int main(int argc, char** argv)
{
    return screenprobe::runConfigProbe(argc, argv, 1, [](CDeviceConfigWidget& window, int id, const QString& folder) {
        int result = 0;
        auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());

        // The overlay page over the channel's snapshot.
        window.onFunctionSelected(33);
        auto* overlay = qobject_cast<COutputModeConfig*>(window.page(33));
        if (!overlay || !filled(overlay) ||
            !waitFor([&] { return !overlay->picture()->pixmap(Qt::ReturnByValue).isNull(); }, 15000))
            return fail("overlay page not filled");
        if (!grab(folder + QStringLiteral("/image_overlay_page.png")))
            result = fail("overlay page not saved");

        // The encode page with the lists the core sent after the read.
        window.onFunctionSelected(18);
        auto* encode = qobject_cast<CEncodeConfig*>(window.page(18));
        CEncodeMediaConfig* media = encode ? encode->mediaPage() : nullptr;
        auto* rates = media ? media->findChild<QComboBox*>(QStringLiteral("comboBoxBitRateExtra")) : nullptr;
        if (!media || !filled(media) || !rates || !waitFor([&] { return rates->count() > 0; }, 15000))
            return fail("encode page not filled");
        if (!grab(folder + QStringLiteral("/image_encode_page.png")))
            result = fail("encode page not saved");

        // The remote channel dialog of the first digital channel after a search.
        emit tree->channelClicked(id, 0);
        waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
        window.onFunctionSelected(32);
        auto* channels = qobject_cast<CChannelManagerConfig*>(window.page(32));
        CDigitalChannelConfig* digital = channels ? channels->digitalPage() : nullptr;
        if (!digital || !filled(digital))
            return fail("digital channel page not filled");
        if (!grab(folder + QStringLiteral("/image_digital_channel_page.png")))
            result = fail("digital channel page not saved");
        bool searched = false;
        QTimer::singleShot(0, [&] {
            CRemoteChannelDlg* dlg = digital->dialog();
            auto* protocols = dlg->findChild<QComboBox*>(QStringLiteral("comboBoxProtocol"));
            waitFor([&] { return dlg->isVisible() && protocols->count() > 2; }, 15000);
            dlg->findChild<QToolButton*>(QStringLiteral("toolButtonSearch"))->click();
            searched = waitFor([&] { return !dlg->searchRunning() && dlg->deviceModel()->rowCount() > 0; }, 15000);
            if (searched) {
                dlg->onClickedRow(dlg->deviceModel()->index(0, 1));
                if (!grab(folder + QStringLiteral("/image_remote_channel_dialog.png")))
                    result = fail("remote channel dialog not saved");
                // The address dialog over it, as "NetConfig" opens it for the found device.
                QTimer::singleShot(0, [&] {
                    CRemoteNetSetDlg* net = dlg->netDialog();
                    waitFor([&] { return net->isVisible(); }, 30000);
                    net->onBtnAuto();
                    if (!grab(folder + QStringLiteral("/image_remote_address_dialog.png")))
                        result = fail("address dialog not saved");
                    net->onbtnCancel();
                });
                dlg->findChild<QToolButton*>(QStringLiteral("toolButtonNetCommonConfig"))->click();
            }
            dlg->onbtnCancel();
        });
        digital->onBtnAdd();
        if (!searched)
            result = fail("search not answered");
        return result;
    });
}
