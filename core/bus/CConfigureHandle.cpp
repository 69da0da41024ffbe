#include "CConfigureHandle.h"

void CConfigureHandle::onAnswer(const RequestMsg&, const RequestMsg&) {}
void CConfigureHandle::onNotice(const RequestMsg&) {}
void CConfigureHandle::startNextBatchUpgrade() {}
