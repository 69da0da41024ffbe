#include "CDevCtrlHandle.h"

void CDevCtrlHandle::onNotice(const RequestMsg&) {}
