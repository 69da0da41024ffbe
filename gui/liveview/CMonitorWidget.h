#pragma once
// The live cell: a video cell with the proportion and fish-eye choosers and
// the buttons record, snapshot, sound, PTZ, colour and close in its title bar.
// Every control becomes a signal for the container.

#include "CVideoWidget.h"

class QComboBox;
class QLabel;
class QToolButton;

class CMonitorWidget : public CVideoWidget {
    Q_OBJECT
public:
    CMonitorWidget(QWidget* parent, int index, int styleLevel);

    void OnActive(bool bActive, bool bShow) override;
    void setFishEyeEnable(bool enable, int mode) override;

    QComboBox* fishCombo() const { return m_fishCombo; }
    QComboBox* proportionCombo() const { return m_proportionCombo; }
    QToolButton* recordButton() const { return m_record; }
    QToolButton* snapshotButton() const { return m_snapshot; }
    QToolButton* audioButton() const { return m_audio; }
    QToolButton* ptzButton() const { return m_ptz; }
    QToolButton* colorButton() const { return m_color; }
    QToolButton* closeButton() const { return m_close; }
    // Why the window stopped recording or could not start, kept until it
    // records again: in a few words in the title bar, in full on the Record
    // button (its tool tip); empty: none.
    void setRecordNote(const QString& note, const QString& brief);
    QString recordNote() const { return m_recordNote; }
    QString titleNote() const;

signals:
    void sig_onPtzClicked();
    void sig_onSetRender(int window, bool on);

public slots:
    void onShowPtzWidget(bool show);
    void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck) override;
    void slot_resetWnd() override;
    void slot_onRecordClick();
    void slot_onCaptureClick();
    void slot_onAudioClick();
    void onPtzClick();
    void onColorClick();
    void slot_onStopClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* makeButton(const QString& tip, bool checkable);

    QLabel* m_info = nullptr;
    QComboBox* m_fishCombo = nullptr;
    QComboBox* m_proportionCombo = nullptr;
    QToolButton* m_record = nullptr;
    QToolButton* m_snapshot = nullptr;
    QToolButton* m_audio = nullptr;
    QToolButton* m_ptz = nullptr;
    QToolButton* m_color = nullptr;
    QToolButton* m_close = nullptr;
    QString m_recordNote;
};
