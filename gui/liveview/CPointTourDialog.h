#pragma once
// Edits the cruise of a PTZ camera: adds a preset point with a stay time,
// removes one, or clears the cruise; each button sends one cruise message.

#include "shell/CStayTimeEdit.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CPointTourDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPointTourDialog(QWidget* parent = nullptr);

    QWidget* layoutWidget;
    QGridLayout* gridLayout;
    QLabel* label;
    QLineEdit* m_leCruise;
    QLabel* label_2;
    QComboBox* m_cmbPreset;
    QLabel* label_3;
    CStayTimeEdit* m_leStayTime;
    QPushButton* m_btnAdd;
    QPushButton* m_btnRemove;
    QPushButton* m_btnClear;

    // The stay times a cruise point takes, in seconds.
    static constexpr int kMinStayTime = 5;
    static constexpr int kMaxStayTime = 99;

signals:
    void cruiseControl(int code, int cruise, int preset, int stayTime);

public slots:
    void onAddPreset();
    void onRemovePreset();
    void onClearPreset();
};
