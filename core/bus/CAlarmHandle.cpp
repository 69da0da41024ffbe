#include "CAlarmHandle.h"

void CAlarmHandle::onNotice(const RequestMsg&) {}
