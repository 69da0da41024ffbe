#pragma once
// The row of buttons under a page's video cells: one button per split count
// and, unless hidden, the tool buttons maximize (0), save view (1) and tour
// (2). It does no work itself: it emits changeWindowMode and triggerFunction.
// The split buttons are checkable and exclusive; the checked one is the
// split in use, which the page reports through showWindowMode (a split that
// came from elsewhere - a restored view, a tour - included).

#include <QWidget>

class QButtonGroup;
class QToolButton;

class CVToolBtnPanel : public QWidget {
    Q_OBJECT
public:
    CVToolBtnPanel(const int* splits, int count, QWidget* parent, int hideTools);
    ~CVToolBtnPanel() override;

    QButtonGroup* splitGroup() const { return m_splitGroup; }
    QButtonGroup* toolGroup() const { return m_toolGroup; }
    QToolButton* tourButton() const { return m_tourButton; }
    // The image file the tour button shows now.
    QString tourIconFile() const { return m_tourIconFile; }

signals:
    void changeWindowMode(int n);
    void triggerFunction(int id);
    void updateTourStatus(bool running);
    void updateRecordStatus(bool recording);

public slots:
    // Checks the button of the split in use; none for a count without one.
    void showWindowMode(int n);
    void onUpdateTourStatus(bool running);
    void onUpdateRecordStatus(bool recording);

private:
    QButtonGroup* m_splitGroup = nullptr;
    QButtonGroup* m_toolGroup = nullptr;
    QToolButton* m_tourButton = nullptr;
    QToolButton* m_recordAllButton = nullptr;
    QString m_tourIconFile;
};
