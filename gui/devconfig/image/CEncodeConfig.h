#pragma once
// The encode container (function 18): the stream encode page as the one
// tab "Media" under "Apply", "OK" and "Cancel". It carries the page's
// bit-rate requests to the core library for the page's device and channel,
// and hands the page the bit-rate lists of the bridge that belong to the
// block the page holds (same device and channel). GUI thread only.

#include "devconfig/frame/CConfigTabWindow.h"

#include <QByteArray>

class CEncodeMediaConfig;
class CEncodeSnapShotConfig;

class CEncodeConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CEncodeConfig(QWidget* parent = nullptr);

    CEncodeMediaConfig* mediaPage() const;
    CEncodeSnapShotConfig* snapshotPage() const { return m_snapshot; }

signals:
    void updateEncodeBitRateValue(int stream, QByteArray list, int value);
    void updateQualifiedRate(int stream, QByteArray list);

public slots:
    void ongetCodeStearmValue(QByteArray block, int channel, int stream, QByteArray area);
    void ongetCodeStearmValueByFrameChanged(QByteArray block, int channel, QByteArray previous, int stream,
                                            QByteArray area);

private:
    bool forMediaPage(long device, int channel) const;

    CEncodeSnapShotConfig* m_snapshot = nullptr;
};
