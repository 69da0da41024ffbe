#include "CRecordMdl.h"

void CRecordMdl::stopRecordThread() {}
