#pragma once
// The new-map dialog: the picture chosen before it opens (changeable with
// "Browse") and the map's name (at most 16 characters). OK reports both
// through addMap while the dialog is still open, then accepts. GUI thread.

#include <QDialog>

class QLineEdit;
class QPushButton;

class CEditMapSources : public QDialog {
    Q_OBJECT
public:
    explicit CEditMapSources(QWidget* parent = nullptr);
    ~CEditMapSources() override;

    void setPicturePath(const QString& path);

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
