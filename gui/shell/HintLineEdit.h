#pragma once
// The line edit of FilterWidget. With focus refused it takes the focus only
// from a mouse press on itself, never from a window activation or a closing
// popup while the cursor lies elsewhere.

#include <QLineEdit>

class HintLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit HintLineEdit(QWidget* parent = nullptr);

    void setFocusRefused(bool refused);
    bool focusRefused() const { return m_focusRefused; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Qt::FocusPolicy m_initialFocusPolicy;
    bool m_focusRefused = false;
};
