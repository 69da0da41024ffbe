/*
 * Shows a taken snapshot: the picture on the left, device, channel, time, format and size on the
 * right, and the save folder below. runPreview fills one shared dialog through setCaptureInfo and
 * runs it modally, either with exec or with a runner set through setModalRunner. Save accepts and
 * Cancel rejects; the reason row is built but stays hidden. showEvent scales the picture to the
 * label's width.
 */
#include "CCaptureDialog.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "shell/CFileChooser.h"
#include "shell/WindowPlacement.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

// When set, this replaces exec in runPreview; null means exec.
int (*g_runner)(CCaptureDialog*) = nullptr;

QLabel* centred(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    // The object name is set only when one is given.
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

CCaptureDialog::CCaptureDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CaptureDlg"));
    setFixedSize(731, 460);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Snapshot Information"));

    // Child geometry is absolute, inside the dialog's fixed 731 x 460.
    groupBoxPic = new QGroupBox(this);
    groupBoxPic->setObjectName(QStringLiteral("groupBoxPic"));
    groupBoxPic->setGeometry(10, 0, 491, 411);
    auto* picHolder = new QWidget(groupBoxPic);
    picHolder->setGeometry(10, 20, 471, 381);
    auto* picLayout = new QVBoxLayout(picHolder);
    picLayout->setContentsMargins(0, 0, 0, 0);
    Picture = new QLabel(picHolder);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    picLayout->addWidget(Picture);

    auto* infoHolder = new QWidget(this);
    infoHolder->setGeometry(510, 40, 206, 371);
    auto* grid = new QGridLayout(infoHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    grid->addWidget(centred(tr("Device:"), infoHolder), 0, 0);
    labelDeviceName = centred(QString(), infoHolder, "labelDeviceName");
    grid->addWidget(labelDeviceName, 0, 1);
    grid->addWidget(centred(tr("Channel:"), infoHolder), 1, 0);
    labelChannel = centred(QString(), infoHolder, "labelChannel");
    grid->addWidget(labelChannel, 1, 1);
    grid->addWidget(centred(tr("Time:"), infoHolder), 2, 0);
    labelDateTime = new QLabel(infoHolder);
    labelDateTime->setObjectName(QStringLiteral("labelDateTime"));
    grid->addWidget(labelDateTime, 2, 1);
    grid->addWidget(centred(tr("Format:"), infoHolder), 3, 0);
    labelFormat = centred(QString(), infoHolder, "labelFormat");
    grid->addWidget(labelFormat, 3, 1);
    grid->addWidget(centred(tr("Size:"), infoHolder), 4, 0);
    labelSize = centred(QString(), infoHolder, "labelSize");
    grid->addWidget(labelSize, 4, 1);
    labelReson = centred(tr("Reason:"), infoHolder, "labelReson");
    // The reason sits in rows 9 and 11; rows 5 to 8 hold nothing.
    grid->addWidget(labelReson, 9, 0);
    textEditReason = new QTextEdit(infoHolder);
    textEditReason->setObjectName(QStringLiteral("textEditReason"));
    textEditReason->setMaximumHeight(150);
    grid->addWidget(textEditReason, 11, 0, 1, 2);

    auto* bottom = new QWidget(this);
    bottom->setGeometry(10, 420, 701, 32);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new QLabel(tr("Save Path:"), bottom));
    lineEditSavePath = new QLineEdit(bottom);
    lineEditSavePath->setObjectName(QStringLiteral("lineEditSavePath"));
    lineEditSavePath->setEnabled(false);
    lineEditSavePath->setReadOnly(true);
    lineEditSavePath->setContextMenuPolicy(Qt::NoContextMenu);
    lineEditSavePath->setMinimumWidth(300);
    row->addWidget(lineEditSavePath);
    toolButtonSave = new QToolButton(bottom);
    toolButtonSave->setText(tr("Save"));
    toolButtonSave->setMinimumSize(75, 30);
    toolButtonCancel = new QToolButton(bottom);
    toolButtonCancel->setText(tr("Cancel"));
    toolButtonCancel->setMinimumSize(75, 30);
    row->addWidget(toolButtonSave);
    row->addWidget(toolButtonCancel);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The default reason is selected so that typing replaces it.
    textEditReason->setText(tr("Daily maintenance"));
    textEditReason->selectAll();
    toolButtonSave->setObjectName(QStringLiteral("CommonToolButton"));
    toolButtonCancel->setObjectName(QStringLiteral("CommonToolButton"));
    connect(toolButtonSave, &QToolButton::clicked, this, &CCaptureDialog::onSavePicure);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CCaptureDialog::onCancel);
    labelReson->hide();
    textEditReason->hide();
}

CCaptureDialog::~CCaptureDialog() = default;

int CCaptureDialog::setCaptureInfo(long device, int channel, int, const QString& path)
{
    Tamber_DeviceInfo record;
    // The record is zeroed before the lookup, so any field it does not fill reads as zero.
    std::memset(&record, 0, sizeof record);
    CGlobalLogic::instance()->getDeviceInfo(device, &record);
    labelDeviceName->setText(FixedText::read(record.Name, sizeof record.Name));
    // Shown one-based: channel 0 shows as 1.
    labelChannel->setText(QString::number(channel + 1));
    m_path = path;
    // On failure the device, channel and path are already set, and -1 is returned.
    if (!m_picture.load(path)) {
        m_loaded = false;
        return -1;
    }
    m_loaded = true;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Only '/' splits: "C:/shots/a.jpg" gives the title "a.jpg", and a path with no '/' is used
    // whole.
    groupBoxPic->setTitle(slash < 0 ? path : path.mid(slash + 1));
    labelDateTime->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd,hh:mm:ss")));
    // The format is matched anywhere in the path; when nothing matches, the label keeps its
    // earlier text from the last use of the shared dialog.
    if (path.contains(QLatin1String("bmp")) || path.contains(QLatin1String("BMP")))
        labelFormat->setText(QStringLiteral("BMP"));
    else if (path.contains(QLatin1String("jpg")) || path.contains(QLatin1String("jpeg")))
        labelFormat->setText(QStringLiteral("JPG"));
    else if (path.contains(QLatin1String("png")))
        labelFormat->setText(QStringLiteral("PNG"));
    labelSize->setText(QStringLiteral("%1*%2").arg(m_picture.width()).arg(m_picture.height()));
    // The folder part, "C:/shots" in the example above.
    lineEditSavePath->setText(slash < 0 ? path : path.left(slash));
    return 0;
}

void CCaptureDialog::onSavePicure()
{
    // Accepting ends the modal run with the accepted result.
    accept();
}

void CCaptureDialog::onBrowseSavePath()
{
    const QString folder =
        CFileChooser::existingFolder(this, tr("Open Directory"), lineEditSavePath->text(),
                                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty choice keeps the current path.
    if (!folder.isEmpty())
        lineEditSavePath->setText(folder);
}

void CCaptureDialog::onCancel()
{
    reject();
}

void CCaptureDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The scaling is skipped when nothing is loaded, so no division by a zero width happens.
    if (m_picture.isNull() || !m_loaded || m_picture.width() <= 0)
        return;
    const int w = Picture->width();
    // The height follows the picture's aspect: 1920 x 1080 at a width of 471 gives 264.
    const int h = static_cast<int>(static_cast<double>(m_picture.height()) / m_picture.width() * w);
    Picture->setFixedSize(w, h);
    Picture->setPixmap(QPixmap::fromImage(m_picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

CCaptureDialog* CCaptureDialog::shared()
{
    static QPointer<CCaptureDialog> dialog;
    // One dialog per process with no parent; QPointer turns null if it is deleted, so the next
    // call makes a new one.
    if (!dialog)
        dialog = new CCaptureDialog;
    return dialog;
}

void CCaptureDialog::setModalRunner(int (*runner)(CCaptureDialog*))
{
    g_runner = runner;
}

int CCaptureDialog::runPreview(long device, int channel, int window, const QString& path)
{
    CCaptureDialog* dialog = shared();
    // A picture that fails to load returns -1 and shows nothing.
    if (dialog->setCaptureInfo(device, channel, window, path) < 0)
        return -1;
    // The one dialog of the process belongs to the window in front now (the
    // live page's main window), which a window manager keeps it above.
    ownByWindow(dialog);
    // The result is the runner's or exec's.
    return g_runner ? g_runner(dialog) : dialog->exec();
}
