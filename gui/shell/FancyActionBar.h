/*
 * Buttons sit in an inner layout that buttonLayout() exposes. The minimum size hint equals the
 * size hint, so a layout never shrinks the bar below it.
 */
#pragma once
// A horizontal bar of large FancyToolButtons, one per action.

#include <QWidget>

class QAction;
class QHBoxLayout;

class FancyActionBar : public QWidget {
    Q_OBJECT

public:
    explicit FancyActionBar(QWidget* parent = nullptr);

    void addActionButton(QAction* action);
    void insertActionButton(int index, QAction* action);
    QHBoxLayout* buttonLayout() const { return m_buttonLayout; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_buttonLayout = nullptr;
};
