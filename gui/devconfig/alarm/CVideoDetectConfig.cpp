/*
 * Builds the video detection tab container from three table rows. Each row holds a title, a test
 * of one ability byte that decides whether the tab is offered, a factory for its page, and
 * optional wiring that runs once when the page is made. Only the motion page is wired: its
 * catchPicture goes out through the container's catchPicture, and the container's updateCapturePic
 * reaches its onUpdateCapturePic.
 */
#include "CVideoDetectConfig.h"

#include "CVDBlindDetect.h"
#include "CVDMotionDetect.h"
#include "CVDVideoLoss.h"
#include "devconfig/frame/ConfigContext.h"

CVideoDetectConfig::CVideoDetectConfig(QWidget* parent)
    : CConfigTabWindow(
          "CVideoDetectConfig",
          {
              {QT_TRANSLATE_NOOP("CVideoDetectConfig", "Motion Detect"),
               [] { return DeviceConfig::systemFunctionByte(7) != 0; },
               [](QWidget* p) -> QWidget* { return new CVDMotionDetect(p); },
               [this](QWidget* page) {
                   // The cast holds because this wiring belongs to the row whose factory makes a
                   // CVDMotionDetect.
                   auto* motion = static_cast<CVDMotionDetect*>(page);
                   connect(motion, &CVDMotionDetect::catchPicture, this, &CVideoDetectConfig::catchPicture);
                   connect(this, &CVideoDetectConfig::updateCapturePic, motion, &CVDMotionDetect::onUpdateCapturePic);
               }},
              {QT_TRANSLATE_NOOP("CVideoDetectConfig", "Camera Masking"),
               [] { return DeviceConfig::systemFunctionByte(8) != 0; },
               [](QWidget* p) -> QWidget* { return new CVDBlindDetect(p); }, nullptr},
              {QT_TRANSLATE_NOOP("CVideoDetectConfig", "Video Loss"),
               [] { return DeviceConfig::systemFunctionByte(9) != 0; },
               [](QWidget* p) -> QWidget* { return new CVDVideoLoss(p); }, nullptr},
          },
          PageLife::Kept, parent)
{
}
