#pragma once
// The motion region dialog: a picture of the channel under a cell grid
// (CMotionDetectArea). The region is up to 32 rows of 32-bit masks, bit c
// of mask r marking cell (r, c). setRegion takes the block's region (rows
// and columns clamped to 1-32 when shown; a region outside that range is
// not taken); every show loads the grid from the masks; OK rebuilds the
// masks of the shown rows; Cancel keeps them. GUI thread only.

#include "shell/CFramelessDialog.h"

#include <QByteArray>

class CMotionDetectArea;

class CAreaSelect : public CFramelessDialog {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 32;
    static constexpr int kMaskBytes = 128;

    explicit CAreaSelect(QWidget* parent = nullptr);

    // masks: the 128 bytes of the row masks (a shorter block zeroes them).
    void setRegion(qint16 rows, qint16 columns, const QByteArray& masks);
    QByteArray getRegion() const { return m_masks; }
    void setPicture(const QString& path, const QString& text = QString());

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    quint32 mask(int row) const;
    CMotionDetectArea* area() const { return m_area; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onSelectAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setMask(int row, quint32 value);

    int m_rows = 0;
    int m_columns = 0;
    QByteArray m_masks;
    CMotionDetectArea* m_area = nullptr;
};
