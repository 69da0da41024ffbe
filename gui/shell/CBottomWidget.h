#pragma once
// The main window's status strip ("User:", "Time:" and their values). The
// main window creates it hidden and never shows it; its texts are fixed.

#include <QWidget>

class QLabel;

class CBottomWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBottomWidget(QWidget* parent = nullptr);

    QLabel* labelUserTag = nullptr;
    QLabel* labelUser = nullptr;
    QLabel* labelTimeTag = nullptr;
    QLabel* labelTime = nullptr;
};
