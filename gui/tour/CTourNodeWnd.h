#pragma once
// The picture of a tour node: a gray button crossed by the white lines of a
// split (2 by 2 for every node).

#include <QToolButton>

class CTourNodeWnd : public QToolButton {
    Q_OBJECT
public:
    explicit CTourNodeWnd(QWidget* parent = nullptr);
    ~CTourNodeWnd() override;

    int windowCount() const { return m_windowCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_windowCount = 4;
};
