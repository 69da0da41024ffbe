#pragma once
// A small frameless pop-up over a face in a video cell: the face's attribute
// picture (or a given image) and its age. In mode 0 it holds at 0.7 opacity
// for 50 ticks of 10 ms after new content or the pointer leaving, then fades
// out; the fade runs on a GUI-thread timer.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QTimer;

class CAIFaceTipWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 10;
    static constexpr int kHoldTicks = 50;
    static constexpr double kStartOpacity = 0.7;
    static constexpr double kFadeStep = 0.005;

    CAIFaceTipWidget(int mode, int unused = 0, QWidget* parent = nullptr);
    ~CAIFaceTipWidget() override;

    // glasses, male, smiling, hat, age and two counts (not read); with an
    // image, that image is shown instead of the attribute picture.
    void setFaceInfo(int glasses, int male, int smiling, int hat, int age, int glassesCount, int maleCount,
                     const QImage* image = nullptr);

    double opacity() const { return m_opacity; }
    bool fading() const;
    QLabel* faceLabel() const { return m_face; }
    QLabel* ageLabel() const { return m_age; }
    // One tick of the fade (the timer's step).
    void fadeTick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onBtnClose();
    void changeSkin();

private:
    void initData();
    void initForm();
    void showFace(const QImage& image, int age);

    int m_mode = 0;
    double m_opacity = 1.0;
    bool m_hovered = false;
    int m_ticks = 0;
    QPoint m_dragOffset;
    QPixmap m_background;
    QImage m_image;
    QLabel* m_face = nullptr;
    QLabel* m_ageTitle = nullptr;
    QLabel* m_age = nullptr;
    QTimer* m_fade = nullptr;
};
