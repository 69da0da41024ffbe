#pragma once
// An empty form that stands for a page to come: 400 x 300 pixels, its class
// name as title. It has no configuration type and asks for nothing.

#include <QWidget>

class CNetMultiCast : public QWidget {
    Q_OBJECT

public:
    explicit CNetMultiCast(QWidget* parent = nullptr);
};
