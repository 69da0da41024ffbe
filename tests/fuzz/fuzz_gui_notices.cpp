// What devices report, into the widgets that show it: device log records
// into the log tab's texts, alarm notices into the alarm list, face notices
// into the face widgets, local-network search answers into the device
// manager's table. Every text any record gives is read back from the models
// and widgets (a cell's display text and tool tip), and the lists are
// emptied again as the program does.
//
// Input: a list of [kind] record... until the input ends.
#include "GuiFuzz.h"

#include "admin/CLogInfoDevice.h"
#include "alarms/CAIFaceTipWidget.h"
#include "alarms/CAiFaceLeftInfoWidget.h"
#include "alarms/CAiFaceRightInfoWidget.h"
#include "alarms/CAlarmInfoWidget.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"

#include <TamberClient.h>

#include <QApplication>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

template <typename T> T record(fuzz::Input& in)
{
    T r;
    std::memset(&r, 0, sizeof r);
    const QByteArray b = in.bytes(sizeof r);
    std::memcpy(&r, b.constData(), size_t(b.size()));
    return r;
}

// Reads every cell's texts, as a view does when it paints.
void readModel(QAbstractItemModel* m)
{
    if (!m)
        return;
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            (void)m->data(i, Qt::DisplayRole).toString();
            (void)m->data(i, Qt::ToolTipRole).toString();
        }
    }
}

struct Widgets {
    CLogInfoDevice log;
    CAlarmInfoWidget alarms;
    CAiFaceLeftInfoWidget facesLeft;
    CAiFaceRightInfoWidget facesRight;
    CAIFaceTipWidget faceTip{0};
};

Widgets& widgets()
{
    static Widgets* w = new Widgets;
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initGui();
    Widgets& w = widgets();
    CModelManager* models = CModelManager::instance();
    fuzz::Input in(data, size);
    int steps = 0;
    while (in.left() > 0 && ++steps < 64) {
        switch (in.u8() % 6) {
        case 0: { // a device log record
            const auto log = record<Tamber_LogInfo>(in);
            w.log.translateLogInfo(log.SubLogType, log.Status, FixedText::read(log.Info));
            (void)w.log.typeText().size();
            (void)w.log.eventText().size();
            (void)w.log.remarkText().size();
            break;
        }
        case 1: { // an alarm notice
            models->onAlarmInfo(record<Tamber_LogInfo>(in));
            break;
        }
        case 2: { // a search answer
            models->onDeviceSearched(record<Tamber_LanDeviceInfo>(in));
            break;
        }
        case 3: { // a face batch
            const int count = int(in.u8()) - 1;
            const int n = std::max(0, std::min(count, int(CGlobalLogic::kAiFaceBatch)));
            QByteArray faces(n * int(sizeof(Tamber_AIFaceInfo_CV_Face)), '\0');
            for (int i = 0; i < n; ++i) {
                const auto f = record<Tamber_AIFaceInfo_CV_Face>(in);
                std::memcpy(faces.data() + i * int(sizeof f), &f, sizeof f);
            }
            const int width = in.u8() + 1, height = in.u8() + 1;
            const QByteArray frame = in.bytes(size_t(width) * size_t(height) * 3);
            w.facesLeft.SetAllAiFaceInfo(count, faces, frame, width, height);
            w.facesRight.SetAllAiFaceInfo(count, faces, frame, width, height);
            if (n > 0 && frame.size() == width * height * 3) {
                std::vector<Tamber_AIFaceInfo_CV_Face> batch(static_cast<size_t>(CGlobalLogic::kAiFaceBatch));
                std::memcpy(batch.data(), faces.constData(), size_t(faces.size()));
                const QImage face = CAiFaceRightInfoWidget::saveFaceImage(
                    in.u8() % n, batch.data(), reinterpret_cast<const unsigned char*>(frame.constData()), width,
                    height);
                w.faceTip.setFaceInfo(batch[0].CV_Attribute_glasses, batch[0].CV_Attribute_male,
                                      batch[0].CV_Attribute_smiling, batch[0].CV_Attribute_hat,
                                      batch[0].CV_Attribute_age, 0, 0, face.isNull() ? nullptr : &face);
            }
            break;
        }
        case 4: { // a face tip alone
            const auto f = record<Tamber_AIFaceInfo_CV_Face>(in);
            w.faceTip.setFaceInfo(f.CV_Attribute_glasses, f.CV_Attribute_male, f.CV_Attribute_smiling,
                                  f.CV_Attribute_hat, f.CV_Attribute_age, f.CV_Attribute_glasses_count,
                                  f.CV_Attribute_male_count);
            break;
        }
        case 5: // a new search and a cleared list, as the pages start them
            models->onStartSearchDevice();
            models->onClearList();
            break;
        }
    }
    readModel(models->getModel(ModelSearchedDevices));
    readModel(models->getModel(ModelAlarmInfo));
    QApplication::processEvents();
    models->onStartSearchDevice();
    models->onClearList();
    return 0;
}
