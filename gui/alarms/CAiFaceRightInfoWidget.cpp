/*
 * Cuts faces out of the latest frame and lists them newest first, each with sex and age.
 * setFaceData can be called from any thread; it copies a batch into mutex-guarded buffers and
 * raises a flag. The worker thread started by the constructor polls that flag every millisecond
 * and passes the buffers to the bridge. The bridge's signal comes back to SetAllAiFaceInfo here
 * and in the left-hand list. SetAllAiFaceInfo keeps faces with an age, cuts each one from the
 * stored frame under the same mutex and inserts the pictures at the top, trimmed to the rows that
 * fit.
 */
#include "CAiFaceRightInfoWidget.h"

#include "app/CGlobalLogic.h"

#include <QIcon>
#include <QListWidget>
#include <QMutexLocker>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstring>

CAiFaceRightInfoWidget::CAiFaceRightInfoWidget(QWidget* parent)
    : QWidget(parent), m_faces(CGlobalLogic::kAiFaceBatch), m_frame(size_t(kFrameBytes), 0)
{
    // Zeroed so that a face read before the first batch has an empty rectangle and age 0.
    std::memset(m_faces.data(), 0, m_faces.size() * sizeof(Tamber_AIFaceInfo_CV_Face));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setMovement(QListView::Static);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(85, 85));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list);
    m_female = tr("Female");
    m_male = tr("Male");
    connect(CGlobalLogic::instance(), &CGlobalLogic::emitSetAiFaceInfo, this,
            &CAiFaceRightInfoWidget::SetAllAiFaceInfo);
    // The worker runs from construction until the destructor's stopWorker joins it.
    startWorker();
}

CAiFaceRightInfoWidget::~CAiFaceRightInfoWidget()
{
    // Joining here keeps the worker from touching the buffers after they are destroyed.
    stopWorker();
}

bool CAiFaceRightInfoWidget::setFaceData(int count, const Tamber_AIFaceInfo_CV_Face* faces,
                                         const unsigned char* frame, int width, int height, int newData)
{
    // Example: 1920 x 1080 needs 6,220,800 bytes, within kFrameBytes of 25,165,824; the 64-bit
    // product keeps this check from overflowing.
    if (!faces || !frame || width <= 0 || height <= 0 || width > kMaxFrameWidth || height > kMaxFrameHeight
        || qint64(width) * height * 3 > kFrameBytes)
        return false;
    QMutexLocker lock(&m_mutex);
    m_newData = newData != 0;
    m_count = count;
    // A full kAiFaceBatch of records is copied whatever count is, so faces must point to that
    // many.
    std::memcpy(m_faces.data(), faces, m_faces.size() * sizeof(Tamber_AIFaceInfo_CV_Face));
    m_width = width;
    m_height = height;
    // The tail is cleared so that a smaller frame leaves no pixels of an earlier, larger one.
    std::fill(m_frame.begin(), m_frame.end(), 0);
    std::memcpy(m_frame.data(), frame, size_t(width) * size_t(height) * 3);
    return true;
}

QImage CAiFaceRightInfoWidget::saveFaceImage(int index, const Tamber_AIFaceInfo_CV_Face* faces,
                                             const unsigned char* frame, int width, int height)
{
    if (!faces || !frame || index < 0 || index >= CGlobalLogic::kAiFaceBatch || width <= 0 || height <= 0)
        return QImage();
    const Tamber_AIFaceInfo_CV_Face& face = faces[index];
    // Only what lies inside the frame is cut out.
    const int left = std::clamp(face.CV_Rect_left, 0, width);
    const int top = std::clamp(face.CV_Rect_top, 0, height);
    const int right = std::clamp(face.CV_Rect_right, 0, width);
    const int bottom = std::clamp(face.CV_Rect_bottom, 0, height);
    // Example: left 10 and right 27 give 17, which is cut down to 16, so the picture is 16 pixels
    // wide.
    const int w = (right - left) / 4 * 4;
    const int h = bottom - top;
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* out = image.scanLine(y);
        const unsigned char* in = frame + 3 * (size_t(top + y) * size_t(width) + size_t(left));
        for (int x = 0; x < w; ++x) {
            // The first and third byte of each 3-byte pixel trade places while copying.
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    const QString folder = CGlobalLogic::instance()->getCapturePath();
    // With no capture folder the picture is still returned, only not saved; the file name depends
    // only on the index, so each batch overwrites the files of the one before.
    if (!folder.isEmpty())
        image.save(folder + QStringLiteral("/face_image_%1.png").arg(index));
    return image;
}

void CAiFaceRightInfoWidget::startWorker()
{
    // A second start while the thread runs does nothing.
    if (m_worker.joinable())
        return;
    m_stop.store(false);
    m_worker = std::thread([this] { workerLoop(); });
}

void CAiFaceRightInfoWidget::stopWorker()
{
    m_stop.store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void CAiFaceRightInfoWidget::workerLoop()
{
    while (!m_stop.load()) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_newData) {
                // The flag is cleared and the notify made while the lock is held, so setFaceData
                // waits until the bridge has copied the buffers, and each batch is sent once.
                m_newData = false;
                // The bridge copies the buffers into its signal.
                CGlobalLogic::instance()->notifyAiFaceInfo(m_count, m_faces.data(), m_frame.data(), m_width,
                                                           m_height);
            }
        }
        // The 1 ms sleep happens outside the lock, which gives setFaceData its chance to store the
        // next batch.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CAiFaceRightInfoWidget::onGetMaxShowFaceInfoNum(int height)
{
    // Example: a height of 500 gives 4 rows; any height below 110 gives 0, and then nothing is
    // inserted.
    m_maxShow = height / kRowHeight;
}

void CAiFaceRightInfoWidget::SetAllAiFaceInfo(int count, QByteArray faces, QByteArray, int, int)
{
    if (count <= 0 || count >= CGlobalLogic::kAiFaceBatch)
        return;
    const int recordBytes = int(sizeof(Tamber_AIFaceInfo_CV_Face));
    if (faces.size() < count * recordBytes)
        return;
    std::vector<Tamber_AIFaceInfo_CV_Face> batch(static_cast<size_t>(CGlobalLogic::kAiFaceBatch));
    std::memset(batch.data(), 0, batch.size() * sizeof(Tamber_AIFaceInfo_CV_Face));
    // At most kAiFaceBatch records are copied; a shorter array leaves the remaining records
    // zeroed.
    std::memcpy(batch.data(), faces.constData(), size_t(std::min(faces.size(), int(batch.size()) * recordBytes)));
    QList<int> shown;
    for (int i = 0; i < count; ++i) {
        // Faces with an age of 0 or less are skipped; if none are left, the list is unchanged.
        if (batch[size_t(i)].CV_Attribute_age > 0)
            shown << i;
    }
    if (shown.isEmpty())
        return;
    QList<QImage> pictures;
    {
        // The faces are cut out of this widget's own buffers, laid out by
        // the size they hold (the signal's size is that of the same batch).
        QMutexLocker lock(&m_mutex);
        for (int i : shown)
            pictures << saveFaceImage(i, batch.data(), m_frame.data(), m_width, m_height);
    }
    // Recomputed for each batch from the current height, so a resized widget shows more or fewer
    // rows from then on.
    onGetMaxShowFaceInfoNum(this->height());
    for (int n = 0; n < shown.size() && n < m_maxShow; ++n) {
        // Before each insert the list is trimmed from the bottom to m_maxShow - 1 rows, so it
        // never exceeds m_maxShow. Example: with 4 rows full and 2 new faces, the two oldest rows
        // go, and the batch's last face ends up on top.
        while (m_list->count() >= m_maxShow)
            delete m_list->takeItem(m_maxShow - 1);
        const Tamber_AIFaceInfo_CV_Face& face = batch[size_t(shown.at(n))];
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(pictures.at(n))),
            tr("%1, %2", "gender, age").arg(face.CV_Attribute_male > 0 ? m_male : m_female).arg(face.CV_Attribute_age));
        item->setSizeHint(QSize(98, 105));
        // Inserting at row 0 puts each new face above the ones before it.
        m_list->insertItem(0, item);
    }
}
