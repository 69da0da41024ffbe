/*
 * Builds the remote-configuration form inside a frameless dialog. A vertical layout stacks the
 * skinned title bar above a widget whose grid holds labelled editors and an OK and Cancel row. The
 * device-type, protocol and stream lists get fixed entries, the protocol label and list are
 * hidden, and the channel and port edits get regular-expression validators. Return and Enter run
 * the OK slot before the base dialog handles the key.
 */
#include "CRemoteChannelCfgPanel.h"

#include "app/SkinLoader.h"
#include "shell/CDialogTitle.h"
#include "shell/FitToText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

CRemoteChannelCfgPanel::CRemoteChannelCfgPanel(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("CRemoteChannelCfgPanel"));
    resize(300, 280);
    setWindowTitle(tr("Remote Channels"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    // The one-pixel margin leaves room for the black border the style sheet draws around the
    // dialog.
    outer->setContentsMargins(1, 1, 1, 1);
    m_titlebar = new CDialogTitle(this);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_titlebar->setMinimumHeight(20);
    // The title bar stays between 20 and 22 pixels high while the grid below takes the rest of the
    // height.
    m_titlebar->setMaximumHeight(22);
    outer->addWidget(m_titlebar);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto* grid = new QGridLayout(widget);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);

    // Creates a label in the given cell and returns it, so the Protocal label can be kept for
    // hiding.
    auto label = [&](const QString& text, int row, int column) {
        auto* l = new QLabel(text, widget);
        grid->addWidget(l, row, column);
        return l;
    };
    label(tr("Configuration Name"), 0, 0);
    m_leCfgName = new QLineEdit(widget);
    // The grid has four columns. Editors with nothing beside them span columns 1 and 2; paired
    // rows put a second label in column 2 and its list in column 3.
    grid->addWidget(m_leCfgName, 0, 1, 1, 2);
    label(tr("Device Type"), 1, 0);
    m_cmbDevType = new QComboBox(widget);
    grid->addWidget(m_cmbDevType, 1, 1);
    m_lbProtocal = label(tr("Protocal"), 1, 2);
    m_cmbProtocol = new QComboBox(widget);
    grid->addWidget(m_cmbProtocol, 1, 3);
    label(tr("Remote Channel"), 2, 0);
    m_leChannel = new QLineEdit(widget);
    grid->addWidget(m_leChannel, 2, 1);
    label(tr("Stream"), 2, 2);
    m_cmbStreamType = new QComboBox(widget);
    grid->addWidget(m_cmbStreamType, 2, 3);
    label(tr("IP"), 3, 0);
    m_leIp = new QLineEdit(widget);
    grid->addWidget(m_leIp, 3, 1, 1, 2);
    label(tr("Port"), 4, 0);
    m_lePort = new QLineEdit(widget);
    grid->addWidget(m_lePort, 4, 1, 1, 2);
    label(tr("User Name"), 5, 0);
    m_leUserName = new QLineEdit(widget);
    grid->addWidget(m_leUserName, 5, 1, 1, 2);
    label(tr("Password"), 6, 0);
    m_lePassword = new QLineEdit(widget);
    m_lePassword->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_lePassword, 6, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QToolButton(widget);
    m_btnOk->setText(tr("OK"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnCancel = new QToolButton(widget);
    m_btnCancel->setText(tr("Cancel"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    // 60 by 21, or as large as a longer translation needs.
    for (QToolButton* b : {m_btnOk, m_btnCancel})
        setMinimumSizeForText(b, QSize(60, 21));
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    grid->addLayout(buttons, 7, 0, 1, 4);

    m_titlebar->setSkinPath(skinPath());
    // The dialog's name, in the colour of the skin's texts on the dialog's
    // background (the bar has none of its own).
    m_titlebar->setTitle(tr("Remote Channel Config"));
    m_titlebar->setTitleColor(getSkinColor(SkinStaticText));
    m_titlebar->hideMaxButton();

    m_cmbDevType->addItems({QStringLiteral("IPC"), QStringLiteral("DVR"), QStringLiteral("HVR")});
    m_cmbProtocol->addItems({QStringLiteral("NETIP"), QStringLiteral("ONVIF")});
    // Hidden but still filled, so the protocol list keeps NETIP as its current item.
    m_lbProtocal->hide();
    m_cmbProtocol->hide();
    m_cmbStreamType->addItems({tr("Main Stream"), tr("Extern Stream")});

    // Whole numbers from 1 to 32; a larger one cannot even be typed.
    m_leChannel->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9]|[12][0-9]|3[0-2]")), this));
    // QRegExpValidator matches the whole text against the pattern, so only digits can be typed. An
    // empty field counts as intermediate, so it can be cleared while editing.
    m_lePort->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$"), Qt::CaseSensitive), this));

    // Transient for the decoder page's main window, which a window manager
    // keeps it above (a plain window falls behind it at the first click
    // there, in the camera tree say).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The style sheet draws a one-pixel black border in place of the frame the frameless flag
    // removes.
    setStyleSheet(QStringLiteral("QDialog{border:1px solid black;}"));
    connect(m_btnOk, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onOk);
    connect(m_btnCancel, &QToolButton::clicked, this, &CRemoteChannelCfgPanel::onCancel);
}

void CRemoteChannelCfgPanel::keyPressEvent(QKeyEvent* event)
{
    // After onOk the event still goes to QDialog's handler, which is where Escape rejects the
    // dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onOk();
    QDialog::keyPressEvent(event);
}
