#pragma once
// A titled row of large icon buttons, each with its hint as a tool tip, shown
// at the pointer while it rests on the button. Buttons added without an id
// take the next value of one counter shared by every panel of the process.
// GUI thread only.

#include <QIcon>
#include <QSize>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QToolButton;

class CButtonPanel : public QWidget {
    Q_OBJECT

public:
    explicit CButtonPanel(QWidget* parent = nullptr);

    int addButton(const QString& text, const QString& whatsThis, QIcon icon, int id, QSize size);
    void setButtonHidden(int id, bool hidden);
    void setTitle(const QString& title);
    QString title() const;
    QToolButton* button(int id) const;
    QList<QToolButton*> buttons() const;

    // A text longer than maxOneLine characters breaks in front of its first
    // blank at index 5 or later (buttons: 14; the title tab bar's tabs: 15).
    static QString wrapText(const QString& text, int maxOneLine = 14);

signals:
    void btnClicked(int id);

private:
    QButtonGroup* m_group = nullptr;
    QHBoxLayout* m_row = nullptr;
    QGroupBox* m_box = nullptr;
    QFrame* m_filler = nullptr;
};
