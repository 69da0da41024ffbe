#pragma once
// A combo box that ignores the mouse wheel: a turn over it changes neither
// the choice nor the scroll position of the area around it.

#include <QComboBox>

class CMyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CMyComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
