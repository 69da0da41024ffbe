#include "CPointTourDialog.h"

#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPointTourDialog::CPointTourDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Cruise"));
    resize(275, 136);
    layoutWidget = new QWidget(this);
    // The form keeps its place 20 pixels in; the dialog grows where the
    // language's labels and buttons need more than 275 x 136.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 16, 13);
    outer->addWidget(layoutWidget);
    gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(tr("Cruise:"), layoutWidget);
    m_leCruise = new QLineEdit(layoutWidget);
    label_2 = new QLabel(tr("Preset:"), layoutWidget);
    m_cmbPreset = new QComboBox(layoutWidget);
    label_3 = new QLabel(tr("Stay Time"), layoutWidget);
    m_leStayTime = new CStayTimeEdit(kMinStayTime, kMaxStayTime, layoutWidget);
    m_btnAdd = new QPushButton(tr("Add"), layoutWidget);
    m_btnRemove = new QPushButton(tr("Remove"), layoutWidget);
    m_btnClear = new QPushButton(tr("Clear"), layoutWidget);
    gridLayout->addWidget(label, 0, 0);
    gridLayout->addWidget(m_leCruise, 0, 1, 1, 2);
    gridLayout->addWidget(label_2, 1, 0);
    gridLayout->addWidget(m_cmbPreset, 1, 1, 1, 2);
    gridLayout->addWidget(label_3, 2, 0);
    gridLayout->addWidget(m_leStayTime, 2, 1, 1, 2);
    gridLayout->addWidget(m_btnAdd, 3, 0);
    gridLayout->addWidget(m_btnRemove, 3, 1);
    gridLayout->addWidget(m_btnClear, 3, 2);

    m_leCruise->setEnabled(false);
    m_leCruise->setText(QStringLiteral("1"));
    for (int i = 1; i <= 64; ++i)
        m_cmbPreset->addItem(QString::number(i));
    m_cmbPreset->setCurrentIndex(0);
    m_leStayTime->setText(QStringLiteral("5"));
    connect(m_btnAdd, &QPushButton::clicked, this, &CPointTourDialog::onAddPreset);
    connect(m_btnRemove, &QPushButton::clicked, this, &CPointTourDialog::onRemovePreset);
    connect(m_btnClear, &QPushButton::clicked, this, &CPointTourDialog::onClearPreset);
}

void CPointTourDialog::onAddPreset()
{
    const int cruise = m_leCruise->text().toInt();
    const int preset = m_cmbPreset->currentText().toInt();
    int stay = 0;
    if (!m_leStayTime->take(&stay))
        return;
    // Said before the command goes: a device that cannot take it says so in
    // place of this text.
    FancyMessageBox::showMessage(tr("Preset %1 added to cruise %2.").arg(preset).arg(cruise));
    emit cruiseControl(19, cruise, preset, stay);
}

void CPointTourDialog::onRemovePreset()
{
    const int cruise = m_leCruise->text().toInt();
    const int preset = m_cmbPreset->currentText().toInt();
    // The point leaves the cruise; the preset itself stays on the camera. The
    // tip comes first: a device that cannot do it says so over it.
    FancyMessageBox::showMessage(
        tr("Preset %1 was taken out of cruise %2. The preset itself is kept.").arg(preset).arg(cruise));
    // The stay time goes along as the field holds it when within its range,
    // else 0: the command packs it above the cruise and preset numbers, and
    // a device finds the point by its preset.
    const int stay = m_leStayTime->text().toInt();
    emit cruiseControl(20, cruise, preset, stay >= kMinStayTime && stay <= kMaxStayTime ? stay : 0);
}

void CPointTourDialog::onClearPreset()
{
    // The cruise's points go; its presets stay on the camera.
    const int cruise = m_leCruise->text().toInt();
    FancyMessageBox::showMessage(tr("Cruise %1 cleared. Its presets are kept.").arg(cruise));
    emit cruiseControl(21, cruise, 0, 0);
}
