#pragma once
// The new alarm plan wizard: name, description and enable switch above
// three steps (Source, Linkage, Time) walked with Previous and Next. It
// keeps nothing of what is entered and stores no plan.

#include "shell/CFramelessDialog.h"

class CNewPlanSource;
class QTabWidget;
class QToolButton;

class CAlarmConfigNewPlanWidget : public CFramelessDialog {
    Q_OBJECT
public:
    explicit CAlarmConfigNewPlanWidget(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    CNewPlanSource* sourcePage() const { return m_source; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* cancelButton() const { return m_cancel; }
    int pageCounter() const { return m_page; }

signals:
    void changeTabShow(int index);

public slots:
    void onCancel();
    void onchangeBtnShow(int index);
    void onPreChangeTabShow();
    void onNextChangeTabShow();

private:
    int m_page = 0;
    QTabWidget* m_tabs = nullptr;
    CNewPlanSource* m_source = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_cancel = nullptr;
};
