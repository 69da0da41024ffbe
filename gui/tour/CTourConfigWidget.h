#pragma once
// Function window 10: one node per stored tour project, six to a row, and an
// add button after the last node. It mirrors the core's projects through the
// bridge's signals and changes them only through the bridge and the editor.

#include <TamberClient.h>

#include <QMap>
#include <QWidget>

class CTourNodeWidget;
class CTourProjectConfig;
class QGridLayout;
class QToolButton;

class CTourConfigWidget : public QWidget {
    Q_OBJECT
public:
    explicit CTourConfigWidget(QWidget* parent = nullptr);
    ~CTourConfigWidget() override;

    // For tests and the skin: the nodes by tour index, the grid and the editor.
    QMap<int, CTourNodeWidget*> nodes() const { return m_nodes; }
    QGridLayout* nodeGrid() const { return m_grid; }
    QToolButton* addButton() const { return m_addButton; }
    CTourProjectConfig* editor() const { return m_editor; }

public slots:
    void onAddProject();
    void onEditProject(int tourIndex);
    void onRemoveProject(int tourIndex);
    void onProjectAdded(Tamber_ProjectInfo project);
    void onProjectRemoved(int tourIndex);
    void onProjectEdited(Tamber_ProjectInfo project);

private:
    void placeAddButton();

    QMap<int, CTourNodeWidget*> m_nodes;
    CTourProjectConfig* m_editor = nullptr;
    QGridLayout* m_grid = nullptr;
    QToolButton* m_addButton = nullptr;
};
