#include "CMonitorHandle.h"

void CMonitorHandle::onAnswer(const RequestMsg&, const RequestMsg&) {}
void CMonitorHandle::onNotice(const RequestMsg&) {}
