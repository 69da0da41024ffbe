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
QPushButton {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
    min-height: 18px;
}
QPushButton:hover {
    background-color: #Hover;
    border-color: #Border;
}
QPushButton:pressed {
    background-color: #TitleBackEnd;
}
QPushButton:disabled {
    color: #DarkBorder;
}
QLineEdit, QComboBox, QSpinBox, QDateTimeEdit, QTextEdit, QPlainTextEdit {
    background-color: #EditBack;
    border: 1px solid #DarkBorder;
    border-radius: 2px;
    padding: 2px 4px;
    selection-background-color: #Border;
}
QLineEdit:focus, QComboBox:focus, QSpinBox:focus {
    border-color: #Border;
}
QComboBox::down-arrow {
    image: url(@skinpath/icons/arrow_down.png);
}
QCheckBox::indicator, QRadioButton::indicator {
    width: 14px;
    height: 14px;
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
    color: #TitleTextColor;
    background-color: #MainTitleBackEnd;
    padding: 5px 14px;
    border: 1px solid #DarkBorder;
}
QTabBar::tab:selected {
    background-color: #Border;
}
QScrollBar:vertical, QScrollBar:horizontal {
    background-color: #WindowBack;
}
QScrollBar::handle {
    background-color: #DarkBorder;
    border-radius: 3px;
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
QToolButton[objectName="CommonToolButton"], QToolButton[objectName="toolButtonCancel"] {
    color: #ButtonText;
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #TitleBackBegin, stop:1 #TitleBackEnd);
    border: 1px solid #DarkBorder;
    border-radius: 3px;
    padding: 4px 12px;
}
QToolButton[objectName="CommonToolButton"]:hover {
    background-color: #Hover;
    border-color: #Border;
}
QToolButton[objectName="MainTapButton"] {
    color: #TitleTextColor;
    background: transparent;
    border: 0px;
    min-width: 84px;
    padding: 2px 6px;
}
QToolButton[objectName="MainTapButton"]:checked {
    background-color: #Border;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
}
QToolButton[objectName="MainTapButton"]:hover:!checked {
    background-color: #Hover;
}
QToolButton[objectName="TabCloseButton"], QToolButton[objectName="BtnHidenTabs"], QToolButton[objectName="BtnSkin"], QToolButton[objectName="BtnUpdate"],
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
QLabel[objectName="ButtonPannelTip"], QLabel[objectName="Licence"] {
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
    color: #DarkBorder;
}
