#pragma once
// The new-map dialog: the picture chosen before it opens (changeable with
// "Browse") and the map's name (at most 16 characters). OK reports both
// through addMap while the dialog is still open, then accepts. GUI thread.

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

class CEditMapSources : public QDialog {
    Q_OBJECT
public:
    explicit CEditMapSources(QWidget* parent = nullptr);
    ~CEditMapSources() override;

    void setPicturePath(const QString& path);

    // The file dialog for a map picture (caption "Browse", the process's
    // current folder, the picture types); empty when cancelled.
    static QString choosePicture(QWidget* parent);
    // "Add Map": asks for a picture, then runs the dialog (without parent)
    // with it; OK hands path and name to added while the dialog is open.
    static void askForMap(QWidget* fileDialogParent, const std::function<void(QString, QString)>& added);

signals:
    void addMap(QString path, QString name);

public slots:
    void on_ok_clicked();
    void on_cancel_clicked();
    void on_browse_clicked();

private:
    QString m_path;
    QString m_name;
    QLineEdit* m_filePath = nullptr;
    QLineEdit* m_mapName = nullptr;
};
