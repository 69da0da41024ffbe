/*
 * An empty 400 by 300 form titled Multicast, with no fields.
 */
#include "CNetMultiCast.h"

CNetMultiCast::CNetMultiCast(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CNetMultiCast"));
    resize(400, 300);
    setWindowTitle(tr("Multicast"));
}
