#pragma once
// The desktop alarm tip (function 34): a small always-on-top window outside
// the main window with the number of unprocessed alarms (deep red, large and
// bold, with the alarm image running, while there are any; "0" in black
// otherwise). Dragged with
// the left button; a double click asks for the alarm information (12); its
// context menu and the tray entry hide and show it.
// GUI thread only.

#include <QColor>
#include <QWidget>

class QLabel;
class QMenu;
class QMovie;

class CDesktopInfoTipWidget : public QWidget {
    Q_OBJECT

public:
    // Room left and right inside the rounded ends.
    static constexpr int kSideMargin = 12;
    // The count's colour while alarms wait.
    static QColor alarmColour() { return QColor(200, 0, 0); }

    explicit CDesktopInfoTipWidget(QWidget* parent = nullptr);
    ~CDesktopInfoTipWidget() override;

    QLabel* movieLabel() const { return m_movieLabel; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QMovie* movie() const { return m_movie; }
    bool isShownFlag() const { return m_shown; }
    QMenu* contextMenu() const { return m_menu; }

signals:
    void showFunction(int id);
    void setActionText(QString text);

public slots:
    void onUpdateUnprocessedInfoNum(int total, int unprocessed);
    void onSetAlarmTipWidget();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_movieLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    QMenu* m_menu = nullptr;
    QMovie* m_movie = nullptr;
    bool m_shown = true;
};
