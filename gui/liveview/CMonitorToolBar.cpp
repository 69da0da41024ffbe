/*
 * Builds a 25-pixel-high tool bar. On the left sit the window buttons and a volume drop-down; on
 * the right sit the split buttons and a More menu holding 25 and 36. All eight split choices are
 * actions in one exclusive group: a trigger emits changePageNum with the cell count stored in the
 * action's data. The four window buttons share one slot, which maps the sender to a Btn_Type_EX
 * and emits wndBtnClicked. SetShowWndNo and setWndBtnState only mirror state reported from
 * outside, checking the matching controls.
 */
#include "CMonitorToolBar.h"

#include "CVoiceControl.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace {

// The cell counts of the six split buttons, in layout order. Each is stored as its action's data
// and matched by SetShowWndNo.
const int kSplitCounts[6] = {1, 4, 6, 8, 9, 16};

} // namespace

CMonitorToolBar::CMonitorToolBar(QWidget* parent)
    : QFrame(parent)
{
    initLiveviewResources();
    // Builds one bold window button: a resource icon with the text beside it, a fixed width, and
    // the bar's height of 25.
    auto text = [this](QToolButton*& b, const char* label, const char* icon, int w, bool checkable) {
        b = new QToolButton(this);
        b->setText(QLatin1String(label));
        b->setIcon(QIcon(QStringLiteral(":/resources/images/") + QLatin1String(icon)));
        b->setFixedSize(w, 25);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(checkable);
    };
    text(m_b.stop, "Stop", "stop.png", 75, false);
    text(m_b.capture, "Capture", "snapshot.png", 80, false);
    text(m_b.record, "Record", "unrecord.png", 75, true);
    text(m_b.audio, "Audio", "audio.png", 75, true);
    QFont bold = m_b.stop->font();
    bold.setBold(true);
    for (QToolButton* b : {m_b.stop, m_b.capture, m_b.record, m_b.audio})
        b->setFont(bold);
    m_b.volume = new QToolButton(this);
    m_b.volume->setFixedSize(15, 25);
    // InstantPopup opens the volume menu on a plain click, with no separate arrow to press.
    m_voice = new CVoiceControl(nullptr);
    m_b.volume->setMenu(m_voice);
    m_b.volume->setPopupMode(QToolButton::InstantPopup);

    m_b.group = new QActionGroup(this);
    m_b.group->setExclusive(true);
    // Each split button shows image k + 1 through its style sheet, swapped for the press image
    // when checked. For example, k = 0 uses "button1 normal.png" and "button1 press.png".
    for (int k = 0; k < 6; ++k) {
        QAction* a = new QAction(m_b.group);
        a->setData(kSplitCounts[k]);
        a->setCheckable(true);
        m_b.splitAction[k] = a;
        auto* b = new QToolButton(this);
        b->setFixedSize(41, 25);
        b->setDefaultAction(a);
        b->setStyleSheet(QStringLiteral("QToolButton{background-image:url(:/resources/images/button%1 normal.png)}"
                                        "QToolButton:checked{background-image:url(:/resources/images/button%1 "
                                        "press.png)}")
                             .arg(k + 1));
        m_b.split[k] = b;
    }
    m_b.more = new QToolButton(this);
    m_b.more->setText(tr("More"));
    m_b.more->setFixedSize(50, 25);
    m_b.more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator {image: None;}"));
    m_moreMenu = new QMenu(this);
    m_b.more25 = m_moreMenu->addAction(QStringLiteral("25"));
    m_b.more36 = m_moreMenu->addAction(QStringLiteral("36"));
    // The data comes from the action text, "25" giving 25. These actions therefore emit the same
    // kind of count as the split buttons, and they join the exclusive group with them.
    for (QAction* a : {m_b.more25, m_b.more36}) {
        a->setData(a->text().toInt());
        a->setCheckable(true);
        m_b.group->addAction(a);
    }
    m_b.more->setMenu(m_moreMenu);
    m_b.more->setPopupMode(QToolButton::InstantPopup);

    auto* layout = new QHBoxLayout(this);
    layout->setMargin(0);
    layout->setSpacing(0);
    for (QToolButton* b : {m_b.stop, m_b.capture, m_b.record, m_b.audio, m_b.volume})
        layout->addWidget(b);
    layout->addStretch(1);
    for (QToolButton* b : m_b.split)
        layout->addWidget(b);
    layout->addWidget(m_b.more);
    setFixedHeight(25);
    setStyleSheet(QStringLiteral(
        "QWidget{border-bottom:1px solid #cccccc;background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
        "stop:0 rgba(249, 249, 249, 255),stop:1 rgba(221, 218, 217, 255));}QToolButton{border-top:0px;border-left:"
        "1px outset #dddddd;border-right:1px outset #cccccc}QToolButton:checked{border-left:1px inset #dddddd;"
        "border-right:1px inset #cccccc}"));

    // Any checked split choice, from a button or from the More menu, reaches onFrameButtonClick.
    connect(m_b.group, &QActionGroup::triggered, this, &CMonitorToolBar::onFrameButtonClick);
    for (QToolButton* b : {m_b.stop, m_b.capture, m_b.record, m_b.audio})
        connect(b, &QToolButton::clicked, this, &CMonitorToolBar::OnWndBtnClicked);
}

CMonitorToolBar::~CMonitorToolBar()
{
    // The volume menu has no parent.
    delete m_voice;
}

void CMonitorToolBar::setWndBtnEnabled(bool enabled)
{
    for (QToolButton* b : {m_b.stop, m_b.capture, m_b.record, m_b.audio, m_b.volume})
        b->setEnabled(enabled);
}

void CMonitorToolBar::SetShowWndNo(int nNum)
{
    // Unchecks the button checked by the previous call before marking the new one.
    if (m_marked)
        m_marked->setChecked(false);
    // Example: 9 matches k = 4, so the fifth action and button are checked and remembered. A count
    // of 25 or 36 matches no button and checks a More action instead, leaving nothing remembered.
    // Any other count checks nothing.
    for (int k = 0; k < 6; ++k) {
        if (kSplitCounts[k] == nNum) {
            m_b.splitAction[k]->setChecked(true);
            m_b.split[k]->setChecked(true);
            m_marked = m_b.split[k];
            return;
        }
    }
    if (nNum == 25)
        m_b.more25->setChecked(true);
    else if (nNum == 36)
        m_b.more36->setChecked(true);
}

void CMonitorToolBar::onFrameButtonClick(QAction* action)
{
    emit changePageNum(action->data().toInt());
}

void CMonitorToolBar::OnWndBtnClicked()
{
    // A direct call has no sender, and nothing is emitted.
    QObject* from = sender();
    if (!from)
        return;
    if (from == m_b.stop)
        emit wndBtnClicked(BTN_STOP);
    else if (from == m_b.capture)
        emit wndBtnClicked(BTN_CAPTURE);
    else if (from == m_b.record)
        emit wndBtnClicked(BTN_RECORD);
    else if (from == m_b.audio)
        emit wndBtnClicked(BTN_AUDIO);
}

void CMonitorToolBar::setWndBtnState(Btn_Type_EX btnType, int nState)
{
    // Any non-zero state checks the button. Only Record and Audio keep a checked state; other
    // types are ignored.
    if (btnType == BTN_RECORD)
        m_b.record->setChecked(nState != 0);
    else if (btnType == BTN_AUDIO)
        m_b.audio->setChecked(nState != 0);
}
