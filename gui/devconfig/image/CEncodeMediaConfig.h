#pragma once
// The stream encode page (type 37): compression, resolution, quality, frame
// rate, bit-rate control, bit rate, I-frame interval, video and audio of the
// main and extra streams of the target channel, and the encoding profile.
// The bit-rate lists come from the core library: one per stream after a
// read, and one in answer to each request the page sends when the operator
// changes resolution, quality, frame rate or control. After the answer to a
// resolution change the page fits the extra stream into what the device
// can still encode and rebuilds the extra lists. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class QCheckBox;
class QComboBox;
class QLabel;

class CEncodeMediaConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CEncodeMediaConfig(QWidget* parent = nullptr);

    // The channel whose record the page shows; -1 before a fill.
    int channel() const { return m_channel; }
    bool resolutionChangePending() const { return m_resolutionPending; }

signals:
    void returnToMainPanel();
    // Copies of the block and of the request area (128 bytes, element 7
    // set when the page chose the extra resolution itself).
    void getCodeStearmValue(QByteArray block, int channel, int stream, QByteArray area);
    // After a frame-rate change; previous is the stream's 28-byte format as
    // loaded or last saved.
    void getCodeStreamValueByFrameChanged(QByteArray block, int channel, QByteArray previous, int stream,
                                          QByteArray area);

public slots:
    void onUpdateQualifiedRate(int stream, QByteArray list);
    void onUpdateEncodeBitRateValue(int stream, QByteArray list, int value);
    void onChangeCurrentIndexResolutionMain(int index);
    void onChangeCurrentIndexQualityMain(int index);
    void onChangeCurrentIndexFPSMain(int index);
    void onChangeCurrentIndexStreamCtrlMain(int index);
    void onChangeCurrentIndexResolutionExtra(int index);
    void onChangeCurrentIndexQualityExtra(int index);
    void onChangeCurrentIndexFPSExtra(int index);
    void onChangeCurrentIndexStreamCtrlExtra(int index);
    void onExtraVideoCheckStateChanged(int state);

protected:
    void showEvent(QShowEvent* event) override;
    void fillConfig() override;
    bool gatherConfig() override;

private:
    struct Stream {
        QComboBox* compression = nullptr;
        QComboBox* resolution = nullptr;
        QComboBox* quality = nullptr;
        QComboBox* fps = nullptr;
        QComboBox* control = nullptr;
        QComboBox* bitRate = nullptr;
        QComboBox* interval = nullptr;
        QCheckBox* video = nullptr;
        QCheckBox* audio = nullptr;
    };

    int streamAt(int stream) const; // offset of a stream record of the page's channel
    bool channelValid() const { return m_channel >= 0 && m_channel < 64; }
    void fillBitRates(int stream, const QList<int>& rates, int reference);
    void requestRates(int stream, bool ownSelection = false);
    void requestByFrame(int stream);
    void onResolution(int stream, int index);
    void onSimple(int stream, int field, int value);
    void onControl(int stream, int index);
    void fitExtraStream();
    static void setIndexIfValid(QComboBox* combo, qint64 index);

    Stream m_s[2];
    QComboBox* m_profile = nullptr;
    QLabel* m_profileLabel = nullptr;
    QByteArray m_saved; // the channel record as loaded or last saved
    int m_channel = -1;
    bool m_loaded = false;
    bool m_ownSelection = false;
    bool m_resolutionPending = false;
    bool m_profileShown = false;
    bool m_extraAudio = false;
};
