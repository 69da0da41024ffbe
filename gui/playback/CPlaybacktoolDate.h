#pragma once
// A small panel with one date edit. No page creates it.
#include <QWidget>

class QDateEdit;

class CPlaybacktoolDate : public QWidget {
    Q_OBJECT
public:
    explicit CPlaybacktoolDate(QWidget* parent = nullptr);

    QDateEdit* dateEdit() const { return m_date; }

private:
    QDateEdit* m_date = nullptr;
};
