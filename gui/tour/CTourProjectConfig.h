#pragma once
// The tour project editor: a name, a stay time, a split, and one device
// channel and stream per window, bound from the device tree to a grid of tour
// cells that show as text what each window is bound to. Saving stores the
// project through the bridge as a new project or over the loaded one.

#include "liveview/CVideoWidget.h"
#include "shell/CStayTimeEdit.h"

#include <TamberClient.h>

#include <QDialog>

class CDeviceTreeWidget;
class CVToolBtnPanel;
class CVideoWnd;
class QLineEdit;
class QToolButton;

class CTourProjectConfig : public QDialog {
    Q_OBJECT
public:
    explicit CTourProjectConfig(QWidget* parent = nullptr);
    ~CTourProjectConfig() override;

    // Fills the dialog with the stored project of that index, or with a new
    // project for -1.
    void loadProject(int tourIndex);
    // The one place that binds a window; false when the device is unknown or
    // the channel is bound to another window.
    bool bindChannel(int cell, long device, int channel, int stream);

    // For tests.
    int editedIndex() const { return m_editedIndex; }
    const Tamber_ProjectInfo& project() const { return m_project; }
    QString cellText(int cell) const;
    CVideoWnd* cellGrid() const { return m_grid; }
    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    CVToolBtnPanel* toolBar() const { return m_toolBar; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    CStayTimeEdit* stayTimeEdit() const { return m_stayEdit; }
    QToolButton* saveButton() const { return m_saveButton; }
    QToolButton* continueButton() const { return m_continueButton; }
    QToolButton* cancelButton() const { return m_cancelButton; }

signals:
    void projectEdited(Tamber_ProjectInfo project);

public slots:
    void onSave();
    void onContinue();
    void onBindChannel(long device, int channel, int stream, int source);
    void onUnBindWindow(int cell);
    void onBindView(int viewId);
    void onVideoOpration(void* hWnd, Btn_Type_EX button);

private:
    void setCellText(int cell, const QString& text);
    void clearWindow(int cell);
    // Checks the texts and stores the project; true when the core took it.
    bool store();

    QLineEdit* m_nameEdit = nullptr;
    CStayTimeEdit* m_stayEdit = nullptr;
    CVideoWnd* m_grid = nullptr;
    CDeviceTreeWidget* m_tree = nullptr;
    CVToolBtnPanel* m_toolBar = nullptr;
    QToolButton* m_continueButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_cancelButton = nullptr;
    int m_editedIndex = -1;
    Tamber_ProjectInfo m_project;
};
