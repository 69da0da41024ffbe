#pragma once
// The motion detection page (type 43, 2720 bytes): enable byte 28,
// sensitivity at 32, region rows and columns at 20 and 24 with 32 row masks
// at 36 (valid when byte 2716 is set), the event linkage from byte 164 with
// its interval. The region dialog opens over a snapshot of the channel,
// asked for with catchPicture(). Saved by its tab container. GUI thread only.

#include "CVDDetectPage.h"

class CAreaSelect;
class QComboBox;
class QToolButton;

class CVDMotionDetect : public CVDDetectPage {
    Q_OBJECT

public:
    static constexpr int kRows = 20;
    static constexpr int kColumns = 24;
    static constexpr int kMasks = 36;
    static constexpr int kRegionValid = 2716;

    explicit CVDMotionDetect(QWidget* parent = nullptr);

    CAreaSelect* areaSelect() const { return m_area; }
    QComboBox* sensitivity() const { return m_sensitivity; }
    QToolButton* regionButton() const { return m_regionButton; }

signals:
    void catchPicture();

public slots:
    void onBtnRegionSetting();
    void onUpdateCapturePic(QString path);
    void onEnableCheckStatusChanged(int state) override;

protected:
    void fillOwn() override;
    void gatherOwn() override;

private:
    bool regionOffered() const;

    QComboBox* m_sensitivity = nullptr;
    QToolButton* m_regionButton = nullptr;
    CAreaSelect* m_area = nullptr;
    bool m_regionTaken = false;
    // The region button asked for a picture that has not come yet.
    bool m_pictureAsked = false;
    QByteArray m_filledRegion; // the region's masks as the fill showed them
};
