#pragma once
// One tab of the title tab bar: a checkable tool button with the tab's text
// and icon, and a close button shown while the mouse is over a closable tab.
// The current closable tab can be dragged: the drag carries the mime entry
// "Type" = "278018" and, as its image, a screen grab of the page's area (the
// page may show video drawn into native cells, which only the screen holds).
// A drag that ends with the move action (a page built on CDropWidget took it)
// or with none (nobody took it) closes the tab and emits dropWidget(type 0),
// so that the main window tears the page off into a new window.
// GUI thread only.

#include "sTabInfo.h"

#include <QPoint>
#include <QWidget>

class QToolButton;

class CMainTab : public QWidget {
    Q_OBJECT

public:
    explicit CMainTab(QWidget* parent = nullptr);

    void setTabInfo(const sTabInfo& info, bool wrapped);
    sTabInfo tabInfo() const { return m_info; }
    QToolButton* button() const { return m_button; }
    QToolButton* closeButton() const { return m_closeButton; }
    void setChecked(bool checked);
    // The page of the tab, once its window has it.
    void setPage(QWidget* page) { m_info.page = page; }

    // The drag image: the page's area grabbed from the screen and scaled to
    // 400 x 250, or the button's icon at 50 x 50 without a page.
    QPixmap dragImage() const;

    // The drag of this tab as mouseMoveEvent starts it, with the drop action
    // it ended with given (tests end drags without a real one).
    void finishDrag(Qt::DropAction action);

signals:
    void clicked(bool checked);
    void closed(QToolButton* button);
    void dropWidget(sTabInfo tab, int type);

public slots:
    void onClosed();
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_button = nullptr;
    QToolButton* m_closeButton = nullptr;
    QPoint m_pressPos;
    sTabInfo m_info;
};
