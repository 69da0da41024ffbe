/*
 * Builds and runs the floating colour panel. setupUi lays out four rows in a grid, each with a
 * name, a slider and a number, plus a centred pair of buttons, and the widget places that form
 * under a title bar. Each slider drives its number label directly. Through its own slot, each
 * slider also sends a colorChanged signal carrying all four current values. The m_emitting flag
 * mutes those signals while setColor or onDefault move the sliders from code, so only the
 * operator's moves are reported one by one.
 */
#include "CColorControlWidget.h"

#include "app/SkinLoader.h"
#include "shell/FitToText.h"
#include "shell/CDialogTitle.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

void Ui_CColorControl::setupUi(QWidget* form)
{
    form->resize(249, 117);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(2);
    gridLayout->setVerticalSpacing(0);
    gridLayout->setContentsMargins(10, 6, 6, 6);
    // The form's texts, in the context of the colour panel.
    auto tr = [](const char* text) { return QCoreApplication::translate("CColorControl", text); };
    // Puts one setting on grid row r: the name in column 0, the slider across columns 1 and 2, and
    // the number in column 3. Every slider gets the range 1 to 128, and every number label starts
    // with the text 64 before any value is set.
    auto row = [&](int r, QLabel*& name, const char* nameText, const char* objectName, QSlider*& slider,
                   const char* sliderName, QLabel*& value, const char* valueName) {
        name = new QLabel(tr(nameText), form);
        name->setObjectName(QLatin1String(objectName));
        slider = new QSlider(Qt::Horizontal, form);
        slider->setObjectName(QLatin1String(sliderName));
        slider->setRange(1, 128);
        value = new QLabel(QStringLiteral("64"), form);
        value->setObjectName(QLatin1String(valueName));
        gridLayout->addWidget(name, r, 0);
        gridLayout->addWidget(slider, r, 1, 1, 2);
        gridLayout->addWidget(value, r, 3);
    };
    // The grid order is brightness, hue, contrast, saturation, which differs from the order of the
    // signal arguments. The brightness row's slider and number are m_chromaSlider and
    // m_chromaValue. QT_TRANSLATE_NOOP only marks the names for translation; the tr lambda
    // translates them at run time.
    row(0, m_brightness, QT_TRANSLATE_NOOP("CColorControl", "Brightness"), "m_brightness", m_chromaSlider,
        "m_chromaSlider", m_chromaValue, "m_chromaValue");
    row(1, m_hue, QT_TRANSLATE_NOOP("CColorControl", "Hue"), "m_hue", m_hueSlider, "m_hueSlider", m_hueValue,
        "m_hueValue");
    row(2, m_contrast, QT_TRANSLATE_NOOP("CColorControl", "Contrast"), "m_contrast", m_contrastSlider,
        "m_contrastSlider", m_contrastValue, "m_contrastValue");
    row(3, m_saturation, QT_TRANSLATE_NOOP("CColorControl", "Saturation"), "m_saturation", m_saturationSlider,
        "m_saturationSlider", m_saturationValue, "m_saturationValue");
    // The two buttons sit between expanding spacers, so they stay centred on row 4, which spans
    // all four columns.
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnDefalut = new QToolButton(form);
    m_btnDefalut->setObjectName(QStringLiteral("m_btnDefalut"));
    m_btnDefalut->setText(QCoreApplication::translate("CColorControl", "Reset"));
    m_btnDefalut->setMinimumSize(70, 21);
    m_btnSetDefalut = new QToolButton(form);
    m_btnSetDefalut->setObjectName(QStringLiteral("m_btnSetDefalut"));
    m_btnSetDefalut->setText(QCoreApplication::translate("CColorControl", "Default"));
    m_btnSetDefalut->setMinimumSize(85, 21);
    horizontalLayout->addWidget(m_btnDefalut);
    horizontalLayout->addWidget(m_btnSetDefalut);
    horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 4, 0, 1, 4);
}

CColorControlWidget::CColorControlWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("ColorControlWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setMargin(0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    m_title = new CDialogTitle(this);
    m_title->setMinButtonHidden(true);
    // The title in the colour of the skin's texts on the panel's background.
    m_title->setTitleColor(getSkinColor(SkinStaticText));
    m_title->setSkinPath(skinPath());
    m_title->hideMaxButton();
    m_title->setFixedHeight(20);
    m_title->setTitle(tr("Video Color"));
    layout->addWidget(m_title);
    m_content = new QWidget(this);
    // setupUi builds the form into m_content, which sits under the title in the vertical layout.
    setupUi(m_content);
    layout->addWidget(m_content);
    // Only the first number label gets a fixed width, and that width sets the shared column 3 for
    // all four rows.
    m_chromaValue->setFixedWidth(25);
    m_btnDefalut->setFixedHeight(21);

    // Each number label follows its slider through setNum, whether the slider was moved by hand or
    // by setColor or onDefault.
    connect(m_chromaSlider, &QSlider::valueChanged, m_chromaValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_hueSlider, &QSlider::valueChanged, m_hueValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_contrastSlider, &QSlider::valueChanged, m_contrastValue, QOverload<int>::of(&QLabel::setNum));
    connect(m_saturationSlider, &QSlider::valueChanged, m_saturationValue, QOverload<int>::of(&QLabel::setNum));
    // This second set of connections reports changes; each slot sends nothing while m_emitting is
    // off.
    connect(m_chromaSlider, &QSlider::valueChanged, this, &CColorControlWidget::onBrightnessChanged);
    connect(m_hueSlider, &QSlider::valueChanged, this, &CColorControlWidget::onHueChanged);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &CColorControlWidget::onContrastChanged);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &CColorControlWidget::onSaturationChanged);
    // After this both buttons carry the same object name, so a style rule or lookup by that name
    // finds both; the names setupUi gave them no longer apply.
    m_btnDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    m_btnSetDefalut->setObjectName(QStringLiteral("ColorToolButton"));
    // 70 wide, or as wide as a longer translation needs.
    setMinimumSizeForText(m_btnDefalut, QSize(70, 0));
    connect(m_btnDefalut, &QToolButton::clicked, this, &CColorControlWidget::onDefault);
    connect(m_btnSetDefalut, &QToolButton::clicked, this, &CColorControlWidget::onSetDefault);

    // A tool window of the live page's main window, which a window manager
    // keeps it above; the grid places it over the cell it colours.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(200, 100);
    // With the Default button hidden, colorDefault only comes from a direct call of onSetDefault.
    m_btnSetDefalut->hide();
    m_emitting = true;
}

CColorControlWidget::~CColorControlWidget() = default;

// Moves all four sliders without reporting: m_emitting stays off until the last one is set, while
// the number labels still follow. QSlider keeps each value in 1 to 128, so setColor(0, 64, 64,
// 200) shows 1, 64, 64 and 128.
void CColorControlWidget::setColor(int brightness, int contrast, int saturation, int hue)
{
    m_emitting = false;
    m_chromaSlider->setValue(brightness);
    m_contrastSlider->setValue(contrast);
    m_saturationSlider->setValue(saturation);
    m_hueSlider->setValue(hue);
    m_emitting = true;
}

// Each of the four slots sends the whole set in the order brightness, contrast, saturation, hue.
// It takes its own setting from the argument and the other three from their sliders.
void CColorControlWidget::onBrightnessChanged(int value)
{
    if (m_emitting)
        emit colorChanged(value, m_contrastSlider->value(), m_saturationSlider->value(), m_hueSlider->value());
}

void CColorControlWidget::onContrastChanged(int value)
{
    if (m_emitting)
        emit colorChanged(m_chromaSlider->value(), value, m_saturationSlider->value(), m_hueSlider->value());
}

void CColorControlWidget::onSaturationChanged(int value)
{
    if (m_emitting)
        emit colorChanged(m_chromaSlider->value(), m_contrastSlider->value(), value, m_hueSlider->value());
}

void CColorControlWidget::onHueChanged(int value)
{
    if (m_emitting)
        emit colorChanged(m_chromaSlider->value(), m_contrastSlider->value(), m_saturationSlider->value(), value);
}

// Reports the current four values as the new default. The guard is down while the signal is
// delivered, so a directly connected receiver that moves the sliders causes no colorChanged.
void CColorControlWidget::onSetDefault()
{
    m_emitting = false;
    emit colorDefault(m_chromaSlider->value(), m_contrastSlider->value(), m_saturationSlider->value(),
                      m_hueSlider->value());
    m_emitting = true;
}

// Resets all four sliders to 64 with reports muted, then sends one colorChanged(64, 64, 64, 64)
// instead of four partial ones, followed by defaultColor.
void CColorControlWidget::onDefault()
{
    m_emitting = false;
    m_chromaSlider->setValue(64);
    m_contrastSlider->setValue(64);
    m_saturationSlider->setValue(64);
    m_hueSlider->setValue(64);
    emit colorChanged(64, 64, 64, 64);
    emit defaultColor();
    m_emitting = true;
}

void CColorControlWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}
