#pragma once
// The serial port page (type 63): the port's function and its line
// settings. Built for function 21, which has no button; values without an
// item are left as read.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QComboBox;

class cuartconfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit cuartconfig(QWidget* parent = nullptr);

signals:
    void returnToMainPanel();

public slots:
    void onOK();
    void onApply();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QComboBox* m_function = nullptr;
    QComboBox* m_baud = nullptr;
    QList<CFieldBinding> m_rows;
};
