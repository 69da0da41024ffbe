#pragma once
// A small white tile with two numbers one above the other and a close button
// that is connected to nothing.

#include <QWidget>

class QLabel;
class QToolButton;

class CDeviceSetListWidget : public QWidget {
    Q_OBJECT

public:
    CDeviceSetListWidget(long first, int second, QWidget* parent = nullptr);

    QLabel* firstLabel() const { return m_firstLabel; }
    QLabel* secondLabel() const { return m_secondLabel; }
    QToolButton* closeButton() const { return m_close; }

private:
    QLabel* m_firstLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
    long m_first;
    int m_second;
    QToolButton* m_close = nullptr;
};
