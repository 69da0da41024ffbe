#pragma once
// One tour project on the tour configuration page: its name and stay time, a
// picture that opens it in the editor and a close button that removes it.

#include <TamberClient.h>

#include <QWidget>

class CTourNodeWnd;
class QLabel;
class QToolButton;

class CTourNodeWidget : public QWidget {
    Q_OBJECT
public:
    explicit CTourNodeWidget(QWidget* parent = nullptr);
    ~CTourNodeWidget() override;

    void setProject(int tourIndex, const Tamber_ProjectInfo& project);
    int tourIndex() const { return m_tourIndex; }
    QLabel* summaryLabel() const { return m_summary; }
    CTourNodeWnd* picture() const { return m_picture; }
    QToolButton* closeButton() const { return m_close; }

signals:
    void edit(int tourIndex);
    void remove(int tourIndex);

public slots:
    void onClose();
    void onEdit();

private:
    QLabel* m_summary = nullptr;
    CTourNodeWnd* m_picture = nullptr;
    QToolButton* m_close = nullptr;
    int m_tourIndex = -1;
};
