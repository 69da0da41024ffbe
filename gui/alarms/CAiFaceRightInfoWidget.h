#pragma once
// Cut-out face pictures with sex and age, newest first, as many as fit the
// height at 110 pixels a row. Owns the worker that hands each batch given
// to setFaceData on to both face lists through the bridge (as copies).

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QWidget>

#include <atomic>
#include <thread>
#include <vector>

#include <TamberClient.h>

class QListWidget;

class CAiFaceRightInfoWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxFrameWidth = 4096;
    static constexpr int kMaxFrameHeight = 2048;
    static constexpr int kFrameBytes = kMaxFrameWidth * kMaxFrameHeight * 3;
    static constexpr int kRowHeight = 110;

    explicit CAiFaceRightInfoWidget(QWidget* parent = nullptr);
    ~CAiFaceRightInfoWidget() override;

    // Takes a batch (any thread): 30 records and a width x height frame of
    // 3-byte pixels. A frame larger than the buffer, or of no size, is
    // refused (false) and nothing changes.
    bool setFaceData(int count, const Tamber_AIFaceInfo_CV_Face* faces, const unsigned char* frame, int width,
                     int height, int newData);
    // Cuts one face out of a frame (clamped to the frame; width rounded down
    // to a multiple of 4) and saves it as capture folder +
    // "/face_image_<index>.png". A null image when nothing of it lies in the
    // frame.
    static QImage saveFaceImage(int index, const Tamber_AIFaceInfo_CV_Face* faces, const unsigned char* frame,
                                int width, int height);

    void startWorker();
    // Asks the worker to stop and waits until it has ended.
    void stopWorker();

    QListWidget* list() const { return m_list; }
    int maxShowFaceInfoNum() const { return m_maxShow; }

public slots:
    void onGetMaxShowFaceInfoNum(int height);
    void SetAllAiFaceInfo(int count, QByteArray faces, QByteArray frame, int width, int height);

private:
    void workerLoop();

    QListWidget* m_list = nullptr;
    QString m_female;
    QString m_male;
    int m_maxShow = 0;
    QMutex m_mutex;
    bool m_newData = false;
    std::vector<Tamber_AIFaceInfo_CV_Face> m_faces;
    int m_count = -1;
    std::vector<unsigned char> m_frame;
    int m_width = kMaxFrameWidth;
    int m_height = kMaxFrameHeight;
    std::thread m_worker;
    std::atomic<bool> m_stop{true};
};
