#pragma once
// A painted tab with three icon buttons that ask for saving the decoder
// scheme, saving it under a new name and adding a tour plan.

#include <QFrame>

class QToolButton;

class CDecoderFuncBar : public QFrame {
    Q_OBJECT
public:
    explicit CDecoderFuncBar(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QToolButton* saveButton() const { return m_save; }
    QToolButton* saveAsButton() const { return m_saveAs; }
    QToolButton* tourPlanButton() const { return m_tourPlan; }
    // The outline of the painted tab, in widget coordinates.
    static QPainterPath tabOutline();

signals:
    void savePreProgram();
    void saveAsPreProgram();
    void addTourPlan();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_save = nullptr;
    QToolButton* m_saveAs = nullptr;
    QToolButton* m_tourPlan = nullptr;
};
