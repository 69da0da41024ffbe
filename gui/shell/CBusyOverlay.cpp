/*
 * Builds the overlay as a child of its owner. A box layout in the given direction centres one
 * fixed 124-pixel label that plays the skin's loading animation. showBusy and hideBusy switch the
 * visibility and the animation together, and cover sizes the overlay to the owner.
 */
#include "CBusyOverlay.h"

#include "app/SkinLoader.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>

CBusyOverlay::CBusyOverlay(QWidget* owner, Qt::Orientation direction) : QWidget(owner)
{
    raise();
    m_layout = direction == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                         : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    m_layout->setAlignment(Qt::AlignCenter);

    m_image = new QLabel(this);
    m_image->setObjectName("PageDisabledForwordPic");
    m_image->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_image->setFixedSize(kImageSide, kImageSide);
    m_image->setBaseSize(kImageSide, kImageSide);
    m_movie = new QMovie(skinPath() + "/image/loading_124_124.gif", QByteArray(), this);
    // A file that does not load leaves the label empty; showBusy checks the movie again before
    // starting it.
    if (m_movie->isValid()) {
        m_image->setMovie(m_movie);
        m_movie->start();
    }
    m_layout->addWidget(m_image);
    cover();
}

void CBusyOverlay::showBusy()
{
    show();
    // Raising again puts the overlay above siblings created after it.
    raise();
    if (m_movie->isValid())
        m_movie->start();
}

void CBusyOverlay::hideBusy()
{
    hide();
    m_movie->stop();
}

void CBusyOverlay::cover()
{
    if (QWidget* owner = parentWidget())
        setGeometry(0, 0, owner->width(), owner->height());
}
