#pragma once
// A tool bar for a grid of video cells: stop, capture, record and audio with
// a volume drop-down, and the split buttons 1, 4, 6, 8, 9, 16 with 25 and 36
// under "More". The decoder wall keeps one, hidden.

#include "CVideoWidget.h"

#include <QFrame>

class CVoiceControl;
class QAction;
class QActionGroup;
class QMenu;
class QToolButton;

class CMonitorToolBar : public QFrame {
    Q_OBJECT
public:
    explicit CMonitorToolBar(QWidget* parent = nullptr);
    ~CMonitorToolBar() override;

    void setWndBtnEnabled(bool enabled);

    struct Buttons {
        QToolButton* stop;
        QToolButton* capture;
        QToolButton* record;
        QToolButton* audio;
        QToolButton* volume;
        QToolButton* split[6];
        QToolButton* more;
        QAction* more25;
        QAction* more36;
        QActionGroup* group;
        QAction* splitAction[6];
    };
    const Buttons& buttons() const { return m_b; }
    CVoiceControl* voiceControl() const { return m_voice; }

signals:
    void changePageNum(int n);
    void stopPlay();
    void capture();
    void record(bool on);
    void wndBtnClicked(Btn_Type_EX btnType);

public slots:
    void SetShowWndNo(int nNum);
    void onFrameButtonClick(QAction* action);
    void OnWndBtnClicked();
    void setWndBtnState(Btn_Type_EX btnType, int nState);

private:
    Buttons m_b{};
    QToolButton* m_marked = nullptr;
    QMenu* m_moreMenu = nullptr;
    CVoiceControl* m_voice = nullptr;
};
