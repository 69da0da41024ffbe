#pragma once
// Remarks of the client log's rows that carry a value (%1). logs.db keeps
// them in English as the program writes them; the log page matches the
// stored text against these forms and shows it in the language of the
// moment (context "CLogInfoClient"). The page reads at most 64 bytes of a
// remark: a form with its value stays within that.

#include <QtGlobal>

namespace ClientLogRemarks {

// A "Download Record" row of a download by file that failed; %1 is the
// recording's range ("yyyy-MM-dd hh:mm:ss-hh:mm:ss", 28 bytes).
// The download folder takes no file (missing or not writable).
constexpr const char* kDownloadFolderFailed = QT_TRANSLATE_NOOP("CLogInfoClient", "Failed, folder not writable: %1");
// The device cannot download.
constexpr const char* kDownloadNotSupported = QT_TRANSLATE_NOOP("CLogInfoClient", "Failed, not supported: %1");
// The channel downloads already: this download did not start.
constexpr const char* kDownloadChannelBusy = QT_TRANSLATE_NOOP("CLogInfoClient", "Failed, channel busy: %1");
// The device sent no more data: the download was ended.
constexpr const char* kDownloadStalled = QT_TRANSLATE_NOOP("CLogInfoClient", "Failed, download stalled: %1");
// Any other reason.
constexpr const char* kDownloadFailed = QT_TRANSLATE_NOOP("CLogInfoClient", "Failed: %1");

constexpr const char* kDownloadForms[] = {kDownloadFolderFailed, kDownloadNotSupported, kDownloadChannelBusy,
                                          kDownloadStalled, kDownloadFailed};

} // namespace ClientLogRemarks
