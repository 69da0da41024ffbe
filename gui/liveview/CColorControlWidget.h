#pragma once
// The floating colour panel: brightness, hue, contrast and saturation
// sliders (1 to 128, 64 by default) and "Reset". It shows what its owner
// gives it and reports every change as the four values in the order
// brightness, contrast, saturation, hue.

#include <QFrame>

class CDialogTitle;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

class Ui_CColorControl {
public:
    QGridLayout* gridLayout;
    QLabel* m_brightness;
    QSlider* m_chromaSlider;
    QLabel* m_chromaValue;
    QLabel* m_hue;
    QSlider* m_hueSlider;
    QLabel* m_hueValue;
    QLabel* m_contrast;
    QSlider* m_contrastSlider;
    QLabel* m_contrastValue;
    QLabel* m_saturation;
    QSlider* m_saturationSlider;
    QLabel* m_saturationValue;
    QHBoxLayout* horizontalLayout;
    QToolButton* m_btnDefalut;
    QToolButton* m_btnSetDefalut;

    void setupUi(QWidget* form);
};

namespace Ui {
class CColorControl : public Ui_CColorControl {};
} // namespace Ui

class CColorControlWidget : public QFrame, public Ui::CColorControl {
    Q_OBJECT
public:
    explicit CColorControlWidget(QWidget* parent = nullptr);
    ~CColorControlWidget() override;

    void setColor(int brightness, int contrast, int saturation, int hue);
    CDialogTitle* title() const { return m_title; }

signals:
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);
    void colorChanged(int brightness, int contrast, int saturation, int hue);

public slots:
    void onBrightnessChanged(int value);
    void onContrastChanged(int value);
    void onSaturationChanged(int value);
    void onHueChanged(int value);
    void onSetDefault();
    void onDefault();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CDialogTitle* m_title = nullptr;
    QWidget* m_content = nullptr;
    bool m_emitting = true;
};
