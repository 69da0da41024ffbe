#pragma once
// A small dialog that asks for a plan name and a description and closes with
// OK or Cancel. No page opens it yet.

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTextEdit;

class CTourSchemeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTourSchemeDlg(QWidget* parent = nullptr);
    ~CTourSchemeDlg() override;

    QPushButton* okButton() const { return btnOK; }
    QPushButton* cancelButton() const { return btnCancel; }

public slots:
    void onOKBtnClicked();

private:
    QWidget* widget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lbPlanName = nullptr;
    QLineEdit* lePlanName = nullptr;
    QLabel* lbDescription = nullptr;
    QTextEdit* teDescription = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
