#pragma once
// The cloud account form (function 16): server address, port, user name and
// a masked password with an OK button. Nothing fills or reads it and nothing
// opens it from a main window.

#include <QWidget>

class QLineEdit;
class QToolButton;

class CMyCloudWidget : public QWidget {
    Q_OBJECT

public:
    explicit CMyCloudWidget(QWidget* parent = nullptr);

    QLineEdit* lineEditServerAddr = nullptr;
    QLineEdit* lineEditServerPort = nullptr;
    QLineEdit* lineEditUserName = nullptr;
    QLineEdit* lineEditPassword = nullptr;
    QToolButton* toolButtonOK = nullptr;
};
