#pragma once
// The floating PTZ panel: direction pad, zoom, iris and focus buttons, the
// speed slider, presets and cruise. Every control ends in ptzContral (a panel
// code and a value) or, from the cruise editor, cruiseControl.

#include <QDialog>

class CCommandButton;
class CDialogTitle;
class CPTZButtons;
class CPointTourDialog;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

class CPtzCtrlPanel : public QDialog {
    Q_OBJECT
public:
    explicit CPtzCtrlPanel(QWidget* parent = nullptr);
    ~CPtzCtrlPanel() override;

    void setPtzEnabled(bool enabled);
    // Marks the presets set on the channel that the panel steers (a dot
    // beside their number); the others show their number only.
    void showPresets(const QList<int>& presets);
    QList<int> shownPresets() const;

    CPTZButtons* pad() const { return m_pad; }
    // The lens button of a panel code (8 to 13), or null.
    CCommandButton* lensButton(int code) const;
    QSlider* speedSlider() const { return m_speed; }
    QLabel* speedLabel() const { return m_speedValue; }
    QComboBox* presetCombo() const { return m_preset; }
    QComboBox* cruiseCombo() const { return m_cruise; }
    QToolButton* gotoButton() const { return m_goto; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* startButton() const { return m_start; }
    QToolButton* stopButton() const { return m_stop; }
    QToolButton* editButton() const { return m_edit; }
    CPointTourDialog* cruiseEditor() const { return m_editor; }
    CDialogTitle* title() const { return m_title; }

signals:
    void ptzContral(int code, int value);
    void cruiseControl(int code, int cruise, int preset, int stayTime);

public slots:
    void onSpeedValueChange(int value);
    void onGotoBtnClicked();
    void onAddBtnClicked();
    void onDelBtnClicked();
    void onStartBtnClicked();
    void onStopBtnClicked();
    void onEditBtnClicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CDialogTitle* m_title = nullptr;
    CPTZButtons* m_pad = nullptr;
    CCommandButton* m_lens[6] = {};
    QSlider* m_speed = nullptr;
    QLabel* m_speedValue = nullptr;
    QComboBox* m_preset = nullptr;
    QComboBox* m_cruise = nullptr;
    QToolButton* m_goto = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_start = nullptr;
    QToolButton* m_stop = nullptr;
    QToolButton* m_edit = nullptr;
    CPointTourDialog* m_editor = nullptr;
};
