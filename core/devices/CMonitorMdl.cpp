#include "CMonitorMdl.h"

int CMonitorMdl::isRecording(int, int) const { return 0; }
