#pragma once
// The overlay page (type 38): the channel title and the time as draggable
// labels over a snapshot of the channel, up to four privacy-mask
// rectangles, transparency, three device-wide switches and the channel's
// name. Positions are kept in device units (8192 across the picture).
// The name slot is written only when the operator changed the name here or
// in the channel name dialog. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QList>

class COverplayOSDWidget;
class CRegionalCoverageWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

class COutputModeConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit COutputModeConfig(QWidget* parent = nullptr);

    static constexpr int kUnits = 8192;
    // The time text of the general settings inside the block.
    static QString timeText(int year, int month, int day, int hour, int minute, int second, int order,
                            int separator, int format);

    QRect pictureRect() const;
    COverplayOSDWidget* textLabel(int kind) const { return kind == 0 ? m_title : m_time; }
    CRegionalCoverageWidget* mask(int i) const { return m_masks.value(i); }
    QLabel* picture() const { return m_video; }
    int channel() const { return m_channel; }

signals:
    void returnToMainPanel();
    void saveBuf(int type, QByteArray block);
    void capture();

public slots:
    void onUpdateCapturePic(QString path);
    void onDeviceChanged(long lDeviceID, int nChannel);
    void onApply();
    void onOK();
    void onCancel();
    void onSliderValueChanged(int value);
    void onChannelStateChanegd(int state);
    void onTimeStateChanged(int state);
    void onReginMaskStateChanged(int state);
    void onAddReginMask();
    void onChannelNameChanged(const QString& text);
    void onChannelNameSetting();

protected:
    void showEvent(QShowEvent* event) override;
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int overlay() const; // offset of the channel's overlay record
    COverplayOSDWidget* ensureLabel(int kind);
    void placeLabel(int kind, int area, const QString& text);
    void resizeLabel(COverplayOSDWidget* label, const QString& text);
    int toPicture(int v, bool horizontal) const;
    int toDevice(int p, bool horizontal) const;
    void writeTitleImage();

    QLabel* m_video = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_nameLabel2 = nullptr;
    QToolButton* m_nameSetting = nullptr;
    QCheckBox* m_enableChannel = nullptr;
    QCheckBox* m_enableTime = nullptr;
    QSlider* m_transparency = nullptr;
    QLabel* m_transparencyValue = nullptr;
    QCheckBox* m_record = nullptr;
    QCheckBox* m_alarm = nullptr;
    QCheckBox* m_antiShake = nullptr;
    QCheckBox* m_maskOverlay = nullptr;
    QToolButton* m_addMask = nullptr;
    COverplayOSDWidget* m_title = nullptr;
    COverplayOSDWidget* m_time = nullptr;
    QList<CRegionalCoverageWidget*> m_masks;
    QString m_acceptedName;
    bool m_filling = false;
    bool m_nameEdited = false;
    // The labels' places and the masks' rectangles (empty: hidden) as filled.
    QPoint m_filledAnchors[2];
    QList<QRect> m_filledMasks;
    int m_channel = 0;
};
