/*
 * Shows the first `count` entries of a fixed table of channel names as labelled line edits, two
 * per grid row, and gives back a copy of that table with the edits' text written in.
 * setChannelNames must run before the dialog is shown, since it copies the table and builds every
 * row and the OK/Cancel buttons. names() then writes each edit over its entry through CBlockView.
 * Entries past the count stay as received. Text changes are only checked for length, with a
 * message box as the tip, and the text itself is kept.
 */
#include "CChannelNameSet.h"

#include "devconfig/frame/CBlockView.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

CChannelNameSet::CChannelNameSet(QWidget* parent)
    : CFramelessDialog(parent)
{
    setTitleBand(dialogBand());
    setWindowTitle(tr("Channel Name Setting"));
}

CFramelessDialog::TitleBand CChannelNameSet::dialogBand()
{
    TitleBand band = greyBand();
    band.gradientEnd = QColor(151, 151, 151);
    return band;
}

bool CChannelNameSet::setChannelNames(const QByteArray& table, int count)
{
    // The held table is always 64 × 64 = 4096 bytes. A shorter input is padded with zero bytes and
    // a longer one is cut, so every entry read or written below lies inside it.
    m_table = QByteArray(kEntries * kEntrySize, '\0');
    m_table.replace(0, qMin(table.size(), m_table.size()), table.left(m_table.size()));
    // Example: a count of 70 becomes 64 and a count of -1 becomes 0, which builds no name rows and
    // leaves only the buttons.
    m_count = qBound(0, count, kEntries);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 60, 40, 20);
    grid->setSpacing(10);
    const CBlockView view = CBlockView::reader(m_table);
    for (int i = 0; i < m_count; ++i) {
        auto* label = new QLabel(tr("Channel Name %1").arg(i + 1), this);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->setFixedSize(120, 25);
        auto* edit = new QLineEdit(view.text(i * kEntrySize, kEntrySize), this);
        edit->setFixedSize(120, 25);
        m_edits << edit;
        connect(edit, &QLineEdit::textChanged, this, &CChannelNameSet::onChannelNameChanged);
        // Even entries take columns 0–1 and odd ones columns 3–4 of row i / 2. For example, i = 0
        // and i = 1 share row 0, and i = 2 starts row 1. The 30-pixel gap in column 2 is added
        // once per row, by the even entry.
        const int col = i % 2 == 0 ? 0 : 3;
        grid->addWidget(label, i / 2, col);
        grid->addWidget(edit, i / 2, col + 1);
        if (i % 2 == 0) {
            auto* gap = new QWidget(this);
            gap->setFixedSize(30, 25);
            grid->addWidget(gap, i / 2, 2);
        }
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    auto filler = [this] {
        auto* w = new QWidget(this);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        w->setFixedHeight(30);
        return w;
    };
    auto* ok = new QToolButton(this);
    ok->setText(tr("OK"));
    ok->setFixedSize(75, 30);
    auto* cancel = new QToolButton(this);
    cancel->setText(tr("Cancel"));
    cancel->setFixedSize(75, 30);
    row->addWidget(filler());
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(filler());
    // The buttons go one row below the last name row and span all five columns. For example, a
    // count of 5 fills rows 0–2 and puts the buttons in row (5 + 1) / 2 = 3, while a count of 4
    // puts them in row 2.
    grid->addLayout(row, (m_count + 1) / 2, 0, 1, 5);
    connect(ok, &QToolButton::clicked, this, &CChannelNameSet::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &CChannelNameSet::onBtnCancel);
    return true;
}

QByteArray CChannelNameSet::names() const
{
    // Works on a copy, so m_table keeps the received bytes. Only the first m_edits.size() entries
    // are overwritten.
    QByteArray table = m_table;
    CBlockView view(&table);
    for (int i = 0; i < m_edits.size(); ++i)
        view.setText(i * kEntrySize, kEntrySize, m_edits.at(i)->text());
    return table;
}

void CChannelNameSet::onChannelNameChanged(const QString& text)
{
    // Counts local 8-bit bytes up to the first NUL. A 64-byte entry holds at most 63 of them plus
    // the NUL, so 64 or more gives the tip.
    if (qstrlen(text.toLocal8Bit().constData()) >= kEntrySize)
        FancyMessageBox::showMessage(tr("The channel name is too long!"));
}

void CChannelNameSet::onBtnOk()
{
    accept();
}

void CChannelNameSet::onBtnCancel()
{
    reject();
}
