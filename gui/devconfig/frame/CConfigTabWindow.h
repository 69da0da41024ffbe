#pragma once
// A tab container of configuration pages with "Apply", "OK" and "Cancel"
// under the tabs, described by a table of tabs {title, offered-if, create,
// wiring}. On every show the tabs are rebuilt from the table: a tab is
// added when its offered-if holds; its page is created on first need (or
// anew on every show when the container is built so) and wired once after
// it is created. Apply saves the current tab's page alone; OK applies and
// returns to the start panel at once; Cancel only returns. Apply is enabled
// while the current tab's page holds a good answer for the current target
// (always for a tab that is no configuration page). GUI thread only.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class CConfigPageBase;
class QTabWidget;
class QToolButton;

class CConfigTabWindow : public QWidget {
    Q_OBJECT

public:
    struct Tab {
        const char* title;                          // untranslated, context of the container
        std::function<bool()> offeredIf;            // empty: always offered
        std::function<QWidget*(QWidget* parent)> create;
        std::function<void(QWidget* page)> wiring;  // may be empty
    };
    enum class PageLife { Kept, NewOnEveryShow };

    CConfigTabWindow(const char* context, QList<Tab> tabs, PageLife life, QWidget* parent = nullptr);

    QTabWidget* tabWidget() const { return m_tabs; }
    // The page of a table row, null until created.
    QWidget* page(int row) const;
    QToolButton* applyButton() const { return m_apply; }
    QToolButton* okButton() const { return m_ok; }
    QToolButton* cancelButton() const { return m_cancel; }

    // Shown again for the same target (its device dropped or came back):
    // the tabs are built again and their pages read again, and the tab that
    // was current stays current while it is still offered.
    void showAgainInPlace();

signals:
    void returnToMainPanel();

public slots:
    void onApply();
    void onOk();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateButtons();

    QString m_context;
    QList<Tab> m_table;
    QList<QWidget*> m_pages;
    PageLife m_life;
    QTabWidget* m_tabs = nullptr;
    QToolButton* m_apply = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
    // The table row whose tab stays current while the window is shown again
    // in place (-1 otherwise).
    int m_keepRow = -1;
};
