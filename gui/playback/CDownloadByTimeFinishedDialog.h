#pragma once
// Offers the next step after a finished download by time: open the folder of
// the written file, download another range of the same record, or nothing.
#include <QDialog>

class CDownloadByTimeFinishedDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { None = 0, OpenFilePath = 1, ContinueDownload = 2, Cancel = 3 };

    explicit CDownloadByTimeFinishedDialog(QWidget* parent = nullptr);

    int choice() const { return m_choice; }

public slots:
    void onOpenFileBtnClick();
    void onContinueDownloadBtnClick();
    void onCancel();

private:
    void choose(int choice);

    int m_choice = None;
};
