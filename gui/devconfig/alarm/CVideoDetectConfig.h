#pragma once
// The video detection tab container: "Motion Detect", "Camera Masking" and
// "Video Loss", each offered by byte 7, 8 or 9 of the target's ability
// block; pages are made on first need and kept. It passes the motion page's
// snapshot request to the window and the snapshot's path back. GUI thread only.

#include "devconfig/frame/CConfigTabWindow.h"

class CVDMotionDetect;

class CVideoDetectConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CVideoDetectConfig(QWidget* parent = nullptr);

signals:
    void catchPicture();
    void updateCapturePic(QString path);
};
