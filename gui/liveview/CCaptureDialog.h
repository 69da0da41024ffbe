#pragma once
// The preview of a snapshot the core wrote: picture, device, channel, time,
// format, size and folder; "Save" keeps the file (accepted), "Cancel" or
// closing discards it (rejected). The dialog itself deletes nothing.

#include <QDialog>
#include <QImage>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

class CCaptureDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCaptureDialog(QWidget* parent = nullptr);
    ~CCaptureDialog() override;

    int setCaptureInfo(long device, int channel, int window, const QString& path);
    QString filePath() const { return m_path; }
    bool isLoaded() const { return m_loaded; }

    // The function-window manager's preview of a captured picture: fills the
    // one dialog and runs it; the dialog's result, or -1 when the picture
    // could not be loaded. A test can answer for the operator.
    static int runPreview(long device, int channel, int window, const QString& path);
    static CCaptureDialog* shared();
    static void setModalRunner(int (*runner)(CCaptureDialog*));

    QGroupBox* groupBoxPic;
    QLabel* Picture;
    QLabel* labelDeviceName;
    QLabel* labelChannel;
    QLabel* labelDateTime;
    QLabel* labelFormat;
    QLabel* labelSize;
    QLabel* labelReson;
    QTextEdit* textEditReason;
    QLineEdit* lineEditSavePath;
    QToolButton* toolButtonSave;
    QToolButton* toolButtonCancel;

public slots:
    void onSavePicure();
    void onBrowseSavePath();
    void onCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QImage m_picture;
    QString m_path;
    bool m_loaded = false;
};
