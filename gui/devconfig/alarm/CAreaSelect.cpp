/*
 * Keeps the motion region as a 128-byte block of little-endian row masks and moves it to and from
 * the CMotionDetectArea grid. showEvent copies the mask bits into the cells each time the dialog
 * shows. OK packs the cells of the shown rows and columns back into masks before accepting. Cancel
 * leaves the masks as they were.
 */
#include "CAreaSelect.h"

#include "CMotionDetectArea.h"
#include "shell/FitToText.h"

#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QtEndian>

CAreaSelect::CAreaSelect(QWidget* parent)
    : CFramelessDialog(parent)
{
    setObjectName(QStringLiteral("CAreaSelect"));
    setWindowTitle(tr("Area Selection Setting"));
    setTitleBand(greyBand());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(710, 520);
    // All 32 masks start at zero, so mask() reads 0 for every row until setRegion loads one.
    m_masks = QByteArray(kMaskBytes, '\0');
    // The grid starts at the dialog's left edge so that every column is whole.
    m_area = new CMotionDetectArea(this, 690, 401);
    m_area->move(10, 50);
    auto* all = new QToolButton(this);
    all->setObjectName(QStringLiteral("toolButtonSelectAll"));
    all->setText(tr("Select All"));
    all->setGeometry(30, 460, 70, 25);
    growToText(all);
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("labelSelectColor"));
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(143,197,254);}"));
    swatch->setGeometry(570, 460, 41, 20);
    auto* legend = new QLabel(tr("Select"), this);
    legend->setObjectName(QStringLiteral("labelSelect"));
    legend->setGeometry(620, 460, 71, 21);
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("toolButtonOK"));
    ok->setText(tr("OK"));
    ok->setGeometry(237, 470, 101, 31);
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setGeometry(377, 470, 101, 31);
    connect(ok, &QToolButton::clicked, this, &CAreaSelect::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CAreaSelect::onbtnCancel);
    connect(all, &QToolButton::clicked, this, &CAreaSelect::onSelectAll);
}

quint32 CAreaSelect::mask(int row) const
{
    if (row < 0 || row >= kMaxRows)
        return 0;
    // Row r is bytes 4r to 4r+3: for row 2, bytes 8 to 11 are read as one little-endian value.
    return qFromLittleEndian<quint32>(m_masks.constData() + row * 4);
}

void CAreaSelect::setMask(int row, quint32 value)
{
    if (row >= 0 && row < kMaxRows)
        qToLittleEndian<quint32>(value, m_masks.data() + row * 4);
}

void CAreaSelect::setRegion(qint16 rows, qint16 columns, const QByteArray& masks)
{
    // Rows and columns outside 1-32 are no region: the dialog keeps its own.
    if (rows < 1 || rows > kMaxRows || columns < 1 || columns > kMaxRows)
        return;
    // The block is zeroed first, then only the first rows * 4 bytes of masks are copied, fewer if
    // masks is shorter: with rows 3 only bytes 0 to 11 come in and rows 3 to 31 stay zero.
    m_masks = QByteArray(kMaskBytes, '\0');
    m_masks.replace(0, qMin(masks.size(), rows * 4), masks.left(rows * 4));
    m_rows = rows;
    m_columns = columns;
}

void CAreaSelect::setPicture(const QString& path, const QString&)
{
    m_area->setPicture(path);
}

void CAreaSelect::showEvent(QShowEvent* event)
{
    // Before any accepted setRegion, rows and columns are 0, which the grid refuses. It then keeps
    // its own size and the loops below set no cell.
    m_area->setGridSize(static_cast<qint16>(m_rows), static_cast<qint16>(m_columns));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c)
            m_area->setCell(r, c, (mask(r) >> c) & 1u);
    }
    CFramelessDialog::showEvent(event);
}

void CAreaSelect::onbtnOK()
{
    for (int r = 0; r < m_rows; ++r) {
        // Bits past the shown columns stay clear, and rows past m_rows are not touched.
        quint32 value = 0;
        for (int c = 0; c < m_columns; ++c) {
            if (m_area->cell(r, c))
                value |= 1u << c;
        }
        setMask(r, value);
    }
    accept();
}

void CAreaSelect::onbtnCancel()
{
    reject();
}

void CAreaSelect::onSelectAll()
{
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c)
            m_area->setCell(r, c, true);
    }
    m_area->update();
}
