/*
 * Builds and runs the new-map dialog: a read-only picture path with a Browse button, a name field
 * capped at CMapFile::kMaxNameLength, and OK and Cancel. askForMap is the usual entry: it asks for
 * the picture first, opens the dialog only when one was chosen, and passes OK's path and name to
 * the caller's callback before the dialog closes.
 */
#include "emap/CEditMapSources.h"

#include "emap/CMapFile.h"
#include "shell/CFileChooser.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

CEditMapSources::CEditMapSources(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CEditMapSources"));
    setWindowTitle(tr("Add Map"));
    resize(443, 124);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* label = new QLabel(tr("Picture"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0, 1, 1);
    m_filePath = new QLineEdit(this);
    m_filePath->setObjectName(QStringLiteral("filepath"));
    // The path changes only through setPicturePath or Browse.
    m_filePath->setReadOnly(true);
    m_filePath->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_filePath, 0, 1, 1, 3);
    auto* browse = new QPushButton(tr("Browse"), this);
    browse->setObjectName(QStringLiteral("browse"));
    grid->addWidget(browse, 0, 4, 1, 1);

    auto* label2 = new QLabel(tr("Name"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label2, 1, 0, 1, 1);
    m_mapName = new QLineEdit(this);
    m_mapName->setObjectName(QStringLiteral("mapName"));
    m_mapName->setMaxLength(CMapFile::kMaxNameLength);
    m_mapName->setMaximumWidth(150);
    m_mapName->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_mapName, 1, 1, 1, 3);

    auto* box = new QHBoxLayout;
    box->setObjectName(QStringLiteral("horizontalLayout"));
    box->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    box->addWidget(ok);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    box->addWidget(cancel);
    box->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(box, 2, 0, 1, 5);

    // Wires the ok, cancel and browse buttons to their on_<name>_clicked slots by object name, so
    // renaming a button or a slot silently drops its click.
    QMetaObject::connectSlotsByName(this);
}

CEditMapSources::~CEditMapSources() = default;

void CEditMapSources::setPicturePath(const QString& path)
{
    m_filePath->setText(path);
}

void CEditMapSources::on_ok_clicked()
{
    // Both fields are stored before they are checked; an empty one shows a message and leaves the
    // dialog open.
    m_path = m_filePath->text();
    m_name = m_mapName->text();
    if (m_path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Choose a picture file."));
        return;
    }
    if (m_name.isEmpty()) {
        FancyMessageBox::showMessage(tr("Enter a picture name."));
        return;
    }
    // addMap goes out before accept, so its receivers run while the dialog is still open.
    emit addMap(m_path, m_name);
    accept();
}

void CEditMapSources::on_cancel_clicked()
{
    reject();
}

void CEditMapSources::on_browse_clicked()
{
    // A cancelled file dialog returns empty and clears the path.
    m_filePath->setText(choosePicture(this));
}

QString CEditMapSources::choosePicture(QWidget* parent)
{
    return CFileChooser::openFile(parent, tr("Browse"), QString(), QStringLiteral("*.png *.xpm *.jpg *.bmp"));
}

void CEditMapSources::askForMap(QWidget* fileDialogParent, const std::function<void(QString, QString)>& added)
{
    const QString path = choosePicture(fileDialogParent);
    if (path.isEmpty())
        return;
    CEditMapSources dialog;
    dialog.setPicturePath(path);
    // The lambda holds added by reference, which stays valid because exec returns before askForMap
    // does.
    connect(&dialog, &CEditMapSources::addMap, &dialog, [&](QString picture, QString name) { added(picture, name); });
    dialog.exec();
}
