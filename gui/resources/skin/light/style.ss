/* Style sheet of the skin. Colour names (#Border, ...) come from skin.xml;
   @skinpath is this skin's folder. */
QWidget {
    color: #StaticText;
    font-family: "Arial";
    font-size: 12px;
}
QDialog, QMainWindow, QStackedWidget {
    background-color: #WindowBack;
}
QLabel {
    background: transparent;
}
/* A tool button that no rule below names is drawn by the style in the
   palette's button colour: its text in the button text colour. */
QToolButton {
    color: #ButtonText;
}
QToolButton:disabled {
    color: #DisabledText;
}
QPushButton {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
    min-height: 18px;
}
QPushButton:hover {
    background-color: #Border;
    border-color: #Accent;
}
QPushButton:pressed {
    background-color: #TitleBackEnd;
}
QPushButton:disabled {
    color: #DisabledText;
    background-color: #WindowBack;
}
QLineEdit, QComboBox, QSpinBox, QDateTimeEdit, QTextEdit, QPlainTextEdit {
    background-color: #EditBack;
    border: 1px solid #DarkBorder;
    border-radius: 2px;
    padding: 2px 4px;
    /* Selected text, and the highlighted entry of a drop-down list: light
       on the dark accent, readable at 4.5:1. */
    selection-background-color: #Accent;
    selection-color: #ButtonText;
}
QLineEdit:focus, QComboBox:focus, QSpinBox:focus {
    border-color: #Border;
}
QComboBox::down-arrow {
    image: url(@skinpath/icons/arrow_down.png);
}
/* Check and radio boxes (also in tables and trees) drawn by the skin, so that
   the empty box and its mark stand out on either skin's background. */
QCheckBox::indicator, QRadioButton::indicator, QGroupBox::indicator, QAbstractItemView::indicator {
    width: 14px;
    height: 14px;
    border: 1px solid #MarkBorder;
    border-radius: 2px;
    background-color: #EditBack;
}
QRadioButton::indicator {
    border-radius: 8px;
}
QCheckBox::indicator:checked, QGroupBox::indicator:checked, QAbstractItemView::indicator:checked {
    background-color: #Accent;
    image: url(@skinpath/icons/check_mark.png);
}
QCheckBox::indicator:indeterminate, QAbstractItemView::indicator:indeterminate {
    background-color: #Accent;
}
QRadioButton::indicator:checked {
    background-color: #Accent;
    image: url(@skinpath/icons/radio_mark.png);
}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled, QAbstractItemView::indicator:disabled {
    border-color: #DisabledText;
}
/* The step arrows of spin, time and date boxes. */
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border;
    width: 16px;
    border-left: 1px solid #DarkBorder;
    background: transparent;
}
QAbstractSpinBox::up-button {
    subcontrol-position: top right;
}
QAbstractSpinBox::down-button {
    subcontrol-position: bottom right;
}
QAbstractSpinBox::up-arrow {
    image: url(@skinpath/icons/spin_up.png);
    width: 9px;
    height: 6px;
}
QAbstractSpinBox::down-arrow {
    image: url(@skinpath/icons/spin_down.png);
    width: 9px;
    height: 6px;
}
QTableView, QTreeView, QListView {
    background-color: #EditBack;
    alternate-background-color: #WindowBack;
    border: 1px solid #DarkBorder;
    selection-background-color: #Border;
    selection-color: #ButtonText;
}
QHeaderView::section {
    color: #TitleTextColor;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #MainTitleBackBegin, stop:1 #MainTitleBackEnd);
    border: 0px;
    border-right: 1px solid #DarkBorder;
    padding: 3px;
}
QTabBar::tab {
    color: #StaticText;
    background-color: #D3DCE6;
    padding: 5px 14px;
    border: 1px solid #DarkBorder;
}
QTabBar::tab:selected {
    color: #StaticText;
    background-color: #WindowBack;
    border-top: 3px solid #VideoWidgetSelected;
    border-bottom-color: #WindowBack;
}
QTabWidget::pane {
    border: 1px solid #DarkBorder;
}
QScrollBar:vertical, QScrollBar:horizontal {
    background-color: #WindowBack;
    border: 0px;
}
QScrollBar:vertical {
    width: 12px;
}
QScrollBar:horizontal {
    height: 12px;
}
QScrollBar::handle {
    background-color: #DarkBorder;
    border-radius: 3px;
    margin: 2px;
}
QScrollBar::handle:vertical {
    min-height: 24px;
}
QScrollBar::handle:horizontal {
    min-width: 24px;
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0px;
    height: 0px;
    border: 0px;
    background: none;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}
QToolTip {
    color: #StaticText;
    background-color: #LoginBack;
    border: 1px solid #Border;
}
QMenu {
    background-color: #LoginBack;
    border: 1px solid #Border;
}
QMenu::item:selected {
    background-color: #Hover;
}
/* Main windows, their tab bar and home page, the login dialog. */
QDialog[objectName="CWizardDlg"], QDialog[objectName="CWaitingWidget"] {
    border: 1px solid #Border;
}
QDialog[objectName="CWaitingWidget"] {
    background-color: #WindowBack;
}
QWidget[objectName="MainWindow"], QWidget[objectName="HomeWidget"], QDialog[objectName="LoginDlg"], QDialog[objectName="CWizardDlg"], QWidget[objectName="CMyCloudWidget"],
QWidget[objectName="DeviceConfigWidget"] {
    background-color: #WindowBack;
}
QToolButton[objectName="CommonToolButton"], QToolButton[objectName="toolButtonCancel"],
QToolButton[objectName="EnableToolButton"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
}
QToolButton[objectName="EnableToolButton"] {
    padding: 2px 2px;
}
/* The colour panel's small buttons: the common face, a narrow padding. */
QToolButton[objectName="ColorToolButton"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 1px 6px;
}
QToolButton[objectName="ColorToolButton"]:hover {
    background-color: #Border;
}
QToolButton[objectName="EnableToolButton"]:disabled {
    color: #DisabledText;
    background-color: #WindowBack;
}
QToolButton[objectName="CommonToolButton"]:hover, QToolButton[objectName="EnableToolButton"]:hover {
    background-color: #Border;
    border-color: #Accent;
}
/* The buttons of the small configuration dialogs and the digital channel page. */
QToolButton[objectName="toolButtonOk"], QToolButton[objectName="toolButtonOK"], QToolButton[objectName="toolButtonAuto"],
QToolButton[objectName="toolButtonSearch"], QToolButton[objectName="toolButtonNetCommonConfig"],
QToolButton[objectName="toolButtonAdd"], QToolButton[objectName="toolButtonDelete"],
QToolButton[objectName="SoundToolButton"], QToolButton[objectName="toolButtonRegionSetting"],
QToolButton[objectName="toolButtonChannelNameSetting"], QToolButton[objectName="m_btnNew"],
QToolButton[objectName="m_btnModify"], QToolButton[objectName="m_btnDelete"], QToolButton[objectName="m_btnSave"],
QToolButton[objectName="m_btnInsert"], QToolButton[objectName="m_btnUpdate"], QToolButton[objectName="m_btnClose"],
QToolButton[objectName="m_btnOk"], QToolButton[objectName="m_btnCancel"], QToolButton[objectName="m_btnPrevious"],
QToolButton[objectName="m_btnNext"],
QToolButton[objectName="toolButtonPeriodSetting"], QToolButton[objectName="toolButtoPeriodSetting"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
}
QToolButton[objectName="toolButtonOk"]:disabled, QToolButton[objectName="toolButtonOK"]:disabled,
QToolButton[objectName="toolButtonAuto"]:disabled, QToolButton[objectName="toolButtonSearch"]:disabled,
QToolButton[objectName="toolButtonNetCommonConfig"]:disabled, QToolButton[objectName="toolButtonAdd"]:disabled,
QToolButton[objectName="toolButtonDelete"]:disabled, QToolButton[objectName="toolButtonCancel"]:disabled,
QToolButton[objectName="SoundToolButton"]:disabled, QToolButton[objectName="toolButtonRegionSetting"]:disabled,
QToolButton[objectName="toolButtonChannelNameSetting"]:disabled, QToolButton[objectName="m_btnNew"]:disabled,
QToolButton[objectName="m_btnModify"]:disabled, QToolButton[objectName="m_btnDelete"]:disabled,
QToolButton[objectName="m_btnSave"]:disabled, QToolButton[objectName="toolButtonPeriodSetting"]:disabled,
QToolButton[objectName="m_btnInsert"]:disabled, QToolButton[objectName="m_btnUpdate"]:disabled,
QToolButton[objectName="m_btnClose"]:disabled, QToolButton[objectName="m_btnOk"]:disabled,
QToolButton[objectName="m_btnCancel"]:disabled, QToolButton[objectName="m_btnPrevious"]:disabled,
QToolButton[objectName="m_btnNext"]:disabled,
QToolButton[objectName="toolButtoPeriodSetting"]:disabled,
QToolButton[objectName="CommonToolButton"]:disabled {
    color: #DisabledText;
    background-color: #WindowBack;
}
QToolButton[objectName="MainTapButton"] {
    color: #TitleTextColor;
    background: transparent;
    border: 0px;
    min-width: 84px;
    padding: 2px 6px;
}
QToolButton[objectName="MainTapButton"]:checked {
    background-color: #Accent;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
}
QToolButton[objectName="MainTapButton"]:hover:!checked {
    background-color: rgba(0, 0, 0, 50);
}
QToolButton[objectName="UserRemoveButton"], QToolButton[objectName="BtnHidenTabs"], QToolButton[objectName="BtnSkin"], QToolButton[objectName="BtnUpdate"],
QToolButton[objectName="SysMin"], QToolButton[objectName="SysMax"], QToolButton[objectName="SysClose"] {
    background: transparent;
    border: 0px;
}
QToolButton[objectName="BtnAbout"] {
    color: #TitleTextColor;
    background: transparent;
    border: 0px;
}
QGroupBox[objectName="ButtonPanelGroup"] {
    color: #StaticText;
    font-size: 14px;
    font-weight: bold;
    border: 1px solid #DarkBorder;
    border-radius: 6px;
    margin-top: 12px;
}
QGroupBox[objectName="ButtonPanelGroup"]::title {
    subcontrol-origin: margin;
    left: 12px;
    padding: 0px 4px;
}
QToolButton[objectName="PannelButton"] {
    color: #StaticText;
    background: transparent;
    border: 1px solid transparent;
    border-radius: 6px;
}
QToolButton[objectName="PannelButton"]:hover {
    background-color: #Hover;
    border-color: #Border;
}
QToolButton[objectName="AddUserButton"] {
    background: transparent;
    border: 2px dashed #Border;
    border-radius: 6px;
    image: url(@skinpath/buttons/adduser.png);
    padding: 25px;
}
QToolButton[objectName="AddUserButton"]:hover {
    background-color: #Hover;
}
QToolButton[objectName="AddTourNodeButton"] {
    background: transparent;
    border: 2px dashed #Border;
    border-radius: 6px;
    image: url(@skinpath/buttons/AddTourNode.png);
    padding: 30px;
}
QToolButton[objectName="AddTourNodeButton"]:hover {
    background-color: #Hover;
}
QLabel[objectName="Licence"] {
    color: #StaticText;
}
QWidget[objectName="DesktopInfoTipWidget"] {
    background-color: #F0F2F4;
}
/* The question box is drawn light in both skins: its text is dark. */
QLabel[objectName="qt_msgbox_label"] {
    color: #202830;
}
QToolButton[objectName="toolButtonDSTSetting"], QToolButton[objectName="toolButtonBrowse"],
QToolButton[objectName="toolButtonLocalUpgrade"], QToolButton[objectName="toolButtonOnlineUpgrade"],
QToolButton[objectName="toolButtonImportConfig"], QToolButton[objectName="toolButtonExportConfig"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
}
QToolButton[objectName="toolButtonDSTSetting"]:disabled {
    color: #DisabledText;
    background-color: #WindowBack;
}
/* The device manager's tables keep their light header band (the page's own
   style sheet); its texts are dark on it. */
QWidget[objectName="DeviceManagerWidget"] QHeaderView::section {
    color: #202830;
}
/* The side bar's titles over the device tree and the view list. */
QToolButton[objectName="DeviceTreeTitleButton"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
}
/* The drawer's section buttons (decoder page). */
QToolButton[objectName="DrawerBoxItem"] {
    color: #ButtonText;
}
/* The strip that shows and hides the side bar: its arrow on the window's
   background. */
QToolButton[objectName="ToggleButton"] {
    background-color: #WindowBack;
    border: 1px solid #DarkBorder;
}
/* The split and tool buttons below the video: the icon fills the button. */
QToolButton[objectName="VToolBtn"] {
    background: transparent;
    border: 0px;
    padding: 0px;
}
/* The split in use is filled; the button under the pointer is only
   outlined, so that it never looks like the split in use. */
QToolButton[objectName="VToolBtn"]:hover {
    border: 1px solid #Border;
}
QToolButton[objectName="VToolBtn"]:checked {
    background-color: #Hover;
    border: 1px solid #Border;
}
/* A user's picture and its tick on the account page. */
QToolButton[objectName="UserButton"], QToolButton[objectName="ButtonUserTag"] {
    background: transparent;
    border: 0px;
}
QToolButton[objectName="PtzButtons"] {
    background-color: #Border;
    border: 0px;
}
/* The PTZ panel's preset and cruise buttons: their blue icons on a light
   face. */
QToolButton[objectName="PtzIconButton"] {
    background-color: #EditBack;
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 2px;
}
QToolButton[objectName="PtzIconButton"]:hover {
    background-color: #Hover;
}
QToolButton[objectName="PtzButtons"]:hover {
    background-color: #VideoWidgetSelected;
}
QToolButton[objectName="PtzButtons"]:pressed {
    background-color: #Hover;
}
QToolButton[objectName="PtzButtons"]:disabled {
    background-color: #VideoWidgetUnSelected;
}
/* The cross that closes a tab (shown while the pointer is over the tab) and
   the one that deletes a tour project. */
QToolButton[objectName="TabCloseButton"], QToolButton[objectName="TourDeleteButton"] {
    background: transparent;
    border: 0px;
    border-radius: 3px;
}
QToolButton[objectName="TabCloseButton"] {
    image: url(@skinpath/buttons/TabClose.png);
}
QToolButton[objectName="TourDeleteButton"] {
    image: url(@skinpath/buttons/NodeDelete.png);
}
QToolButton[objectName="TabCloseButton"]:hover, QToolButton[objectName="TourDeleteButton"]:hover {
    background-color: rgba(128, 128, 128, 90);
}
