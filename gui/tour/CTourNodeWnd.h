#pragma once
// The picture of a tour node: a dark slate button crossed by the white lines
// of the project's split, laid out as the live view lays out that many cells.

#include <QColor>
#include <QToolButton>

class CTourNodeWnd : public QToolButton {
    Q_OBJECT
public:
    // The picture's ground, under the white lines.
    static inline const QColor kGround{92, 101, 118};

    explicit CTourNodeWnd(QWidget* parent = nullptr);
    ~CTourNodeWnd() override;

    int windowCount() const { return m_windowCount; }
    // The project's split; a count outside 1 to 64 draws no lines.
    void setWindowCount(int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_windowCount = 4;
};
