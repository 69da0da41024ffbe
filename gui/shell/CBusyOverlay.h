#pragma once
// The busy overlay of a page or table: a child without a background of its
// own, laid over the whole owner, with the animated busy image in its middle.
// Shown while the owner is disabled. GUI thread only.

#include <QWidget>

class QBoxLayout;
class QLabel;
class QMovie;

class CBusyOverlay : public QWidget {
    Q_OBJECT

public:
    static constexpr int kImageSide = 124;

    CBusyOverlay(QWidget* owner, Qt::Orientation direction);

    QBoxLayout* boxLayout() const { return m_layout; }
    QLabel* imageLabel() const { return m_image; }
    QMovie* movie() const { return m_movie; }

public slots:
    // Shows the overlay and runs the image; hides it and stops the image.
    void showBusy();
    void hideBusy();
    // Follows the owner's size; the overlay stays at the owner's origin.
    void cover();

private:
    QBoxLayout* m_layout = nullptr;
    QLabel* m_image = nullptr;
    QMovie* m_movie = nullptr;
};
