#include "CPlaybackHandle.h"

void CPlaybackHandle::onAnswer(const RequestMsg&, const RequestMsg&) {}
void CPlaybackHandle::onNotice(const RequestMsg&) {}
