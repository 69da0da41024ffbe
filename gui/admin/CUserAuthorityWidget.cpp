/*
 * Shows one user's rights as a two-column table whose checkable number column stands for one bit
 * each of the user's rights mask. onShowUserAuthority copies the user in and builds the rows,
 * Select All checks or clears all rows, and OK turns the checks back into a mask and emits
 * setUserInfo. Each copy of the user holds a clear password and is wiped with zeros after use.
 */
#include "CUserAuthorityWidget.h"

#include "LogPageParts.h"
#include "shell/CentredItem.h"
#include "shell/FitToText.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <cstring>

namespace {

// Entry i names table row i and bit i of the mask; the constructor translates them.
const char* const kRightNames[CUserAuthorityWidget::kRights] = {
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Live View"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Playback"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "PTZ"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Device Settings"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Device Manager"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Client Log"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Alarm Settings"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "E-Map"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Client Settings"),
    QT_TRANSLATE_NOOP("CUserAuthorityWidget", "Record"),
};

} // namespace

CUserAuthorityWidget::CUserAuthorityWidget(QWidget* parent)
    : CFramelessDialog(parent)
{
    std::memset(&m_user, 0, sizeof m_user);
    setTitleBand(greyBand());
    setObjectName(QStringLiteral("UserAuthorityDlg"));
    setWindowTitle(tr("User Rights"));
    resize(450, 434);

    m_selectAll = new QCheckBox(tr("Select All"), this);
    m_selectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    m_selectAll->setGeometry(40, 70, 91, 16);
    growToText(m_selectAll);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRight"));
    m_table->setGeometry(40, 90, 361, 301);
    m_ok = new QToolButton(this);
    m_ok->setText(tr("OK"));
    m_ok->setGeometry(120, 400, 60, 22);
    m_cancel = new QToolButton(this);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setGeometry(230, 400, 60, 22);
    for (QToolButton* b : {m_ok, m_cancel}) {
        b->setObjectName(QStringLiteral("EnableToolButton"));
        b->setMinimumSize(60, 22);
        growToText(b);
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, width(), height());
    // Centres on the primary screen's free area: a 1920 by 1080 area at the origin puts the 450 by
    // 434 dialog at 735, 323.
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);

    for (int i = 0; i < kRights; ++i)
        m_rightNames[i] = tr(kRightNames[i]);
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 70);
    m_table->setColumnWidth(1, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    connect(m_ok, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnOk);
    connect(m_cancel, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnCancel);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserAuthorityWidget::onStateChangded);
}

CUserAuthorityWidget::~CUserAuthorityWidget()
{
    std::memset(&m_user, 0, sizeof m_user); // holds a password in clear
}

void CUserAuthorityWidget::onShowUserAuthority(Tamber_UserInfo user)
{
    m_user = user;
    // The by-value parameter is another copy of the password, so it is wiped once m_user has it.
    std::memset(&user, 0, sizeof user);
    // Rows are rebuilt on every show, so a previous user's checks never carry over.
    m_model->removeRows(0, m_model->rowCount());
    for (int i = 0; i < kRights; ++i) {
        QStandardItem* number = centredItem(QStringLiteral("%1").arg(i + 1));
        number->setCheckable(true);
        // Bit i of Right checks row i: a mask of 5 (binary 101) checks Live View and PTZ.
        number->setCheckState((static_cast<quint32>(m_user.Right) >> i) & 1u ? Qt::Checked : Qt::Unchecked);
        m_model->appendRow({number, centredItem(m_rightNames[i])});
    }
    // Type 0 is an administrator: the table, Select All and OK are disabled, leaving only Cancel.
    const bool editable = m_user.Type != 0;
    m_selectAll->setEnabled(editable);
    m_table->setEnabled(editable);
    m_ok->setEnabled(editable);
}

void CUserAuthorityWidget::onStateChangded(int state)
{
    // Any state other than Checked clears every row.
    const Qt::CheckState to = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->item(i, 0)->setCheckState(to);
}

void CUserAuthorityWidget::onBtnOk()
{
    quint32 mask = 0;
    // The mask is rebuilt from the checks alone, so bits above the tenth come back cleared; rows 1
    // and 3 checked give 5.
    for (int i = 0; i < m_model->rowCount() && i < kRights; ++i)
        if (m_model->item(i, 0)->checkState() == Qt::Checked)
            mask |= 1u << i;
    m_user.Right = static_cast<decltype(m_user.Right)>(mask);
    emit setUserInfo(m_user);
    accept();
}

void CUserAuthorityWidget::onBtnCancel()
{
    // Closes without emitting setUserInfo, so the user's rights stay as they were.
    reject();
}
