#pragma once
// The decoder wall page (function 36): the connected decoders and the
// cameras in two trees, the current scheme on the 2000 x 1000 wall, a combo
// of the user's schemes and the buttons that create, edit, save and delete
// schemes. Schemes are layouts kept in "DecoderXml.xml" in the user's data
// folder; the page sends nothing to devices itself. A decoder's output box,
// opened from its menu ("Preview") or by a double click on the wall, binds
// camera channels to the decoder's outputs.
//
// GUI thread only; the bridge's connection signals arrive queued.

#include "CXmlDecoderPreProgramManager.h"

#include <QFrame>

#include <memory>
#include <vector>

class CDecoderDisplayBox;
class CDigiChannelCfgPanel;
class CDrawerBox;
class CMyFilterTreeView;
class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidgetItem;
class QTVWallScene;

class CDecCofingPanel : public QFrame {
    Q_OBJECT
public:
    explicit CDecCofingPanel(QWidget* parent = nullptr);
    ~CDecCofingPanel() override;

    // True when a scheme of the page has exactly this name.
    bool isSchemeNameExist(const QString& name) const;
    // The default name that "New" offers.
    QString defaultSchemeName() const;
    // The decoder menu: "Preview" (command 0) and, with nAuto in edit mode,
    // "Delete" (command 2). The caller owns it.
    QMenu* buildDecoderMenu(long decId, int nAuto);

    void setVisible(bool visible) override;

    // A scheme made or changed and not saved: ending the program asks
    // about it (Save, Don't Save, Cancel); false when the person stays.
    Q_INVOKABLE bool hasUnsavedWork() const { return m_unsaved; }
    Q_INVOKABLE bool confirmLeave();

    // For the tests and the probe.
    CXmlDecoderPreProgramManager* schemes() const { return m_manager.get(); }
    QTVWallScene* scene() const { return m_scene; }
    QGraphicsView* view() const { return m_view; }
    QComboBox* comboBox() const { return m_comboBox; }
    QToolButton* newButton() const { return m_btnNew; }
    QToolButton* modifyButton() const { return m_btnModify; }
    QToolButton* deleteButton() const { return m_btnDelete; }
    QToolButton* saveButton() const { return m_btnSave; }
    CMyFilterTreeView* decoderTree() const { return m_decoderTree; }
    CMyFilterTreeView* cameraTree() const { return m_cameraTree; }
    CDecoderDisplayBox* displayBox() const { return m_box; }
    sPreProgram* currentScheme() const { return m_current; }
    bool isEditing() const { return m_editing; }
    bool isUnsaved() const { return m_unsaved; }
    QString schemeFile() const { return m_manager->path(); }

public slots:
    void onShowDecoderDisplay(long decId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onTreeItemPressed(QTreeWidgetItem* item);
    void onTreeDecoderShow();
    void onTreeDecoderConfig();
    void onRemoveWnd();
    void onMenuTriggered(QAction* action);
    void onNewScheme();
    void onModify(bool bModify);
    void onModify() { onModify(true); }
    void onRemoveScheme();
    void onSaveLayout();
    void onSavePreProgram(bool bHandle);
    void onSavePreProgram() { onSavePreProgram(true); }
    void onComboScheme(int nIndex);
    void onShowDigiChlCfg(long decId);
    void onShowDecRightMenu(long decId, int nAuto);
    void onShowDecRightMenu(long decId) { onShowDecRightMenu(decId, 1); }

private:
    void buildForm();
    void initTrees();
    void initSchemeCombo();
    sPreProgram* schemeAt(int index) const;
    // The decoders of the shown scheme as they were when editing began, and
    // putting them back when its changes are not kept.
    void keepBeforeEditing();
    void dropEdits();
    void forgetBeforeEditing();
    void onSchemeEdited();
    // The question about unsaved changes: saved, dropped (a scheme made and
    // never saved goes with them) or stay (nothing changes).
    enum class EditsAnswer { Saved, Dropped, Stay };
    EditsAnswer askAboutEdits();
    void discardEdits();
    void showInCombo(quint32 schemeId);
    // The whole wall in the view, at most 1:1.
    void fitWall();

    CDrawerBox* m_drawer = nullptr;
    QLabel* m_lbScheme = nullptr;
    QComboBox* m_comboBox = nullptr;
    QGraphicsView* m_view = nullptr;
    QToolButton* m_btnNew = nullptr;
    QToolButton* m_btnModify = nullptr;
    QToolButton* m_btnDelete = nullptr;
    QToolButton* m_btnSave = nullptr;

    CMyFilterTreeView* m_decoderTree = nullptr;
    CMyFilterTreeView* m_cameraTree = nullptr;
    QTVWallScene* m_scene = nullptr;
    CDecoderDisplayBox* m_box = nullptr;
    bool m_dlgWasVisible = false;
    CDigiChannelCfgPanel* m_digiDlg = nullptr;
    std::unique_ptr<CXmlDecoderPreProgramManager> m_manager;
    long m_menuDecoder = -1;
    sPreProgram* m_current = nullptr;
    // A scheme was created, or the shown one changed in edit mode, and not
    // saved since.
    bool m_unsaved = false;
    // The scheme made by "New" and not saved since (0 for none).
    quint32 m_unsavedNewId = 0;
    // The decoders of the scheme being edited (by id) before editing began.
    quint32 m_editedId = 0;
    std::vector<sPreProgramWnd> m_beforeEditing;
    bool m_editing = false;
    bool m_newPending = false;
    // The combo is being filled from the file (nothing is written then).
    bool m_starting = false;
};
