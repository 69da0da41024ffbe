/*
 * The pause pollUntil takes between polls: it handles waiting events for at most 5 ms.
 */
#include "PollUntil.h"

#include <QCoreApplication>

void turnEventLoopOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }
