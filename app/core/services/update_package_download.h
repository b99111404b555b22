#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QFile;
class QNetworkReply;

namespace tarvo {

struct UpdateDownloadLimits {
    // From the request to the first bytes of the answer: connecting, then opening and sending the request.
    std::chrono::milliseconds answer = std::chrono::seconds(40);
    // Between two chunks of the body.
    std::chrono::milliseconds idle = std::chrono::seconds(300);
};

struct UpdateDownloadProgress {
    qint64 received = 0;
    std::optional<qint64> total;  // the answer's content length, when it gives one
};

// The download server's final answer was not 200.
class UpdateDownloadStatusError : public std::runtime_error {
public:
    explicit UpdateDownloadStatusError(int status);
    int status() const noexcept { return status_; }

private:
    int status_;
};

// The attempt was called off before anything was started.
class UpdateCancelledError : public std::runtime_error {
public:
    UpdateCancelledError() : std::runtime_error("The update was cancelled") {}
};

// Shared by an update attempt and whoever may call it off: cancel() aborts the running download at once,
// and the attempt starts nothing afterwards.
class UpdateCancellation {
public:
    void cancel();
    bool cancelled() const noexcept { return cancelled_; }
    // Throws UpdateCancelledError once cancelled.
    void throwIfCancelled() const;
    void watch(QNetworkReply* reply);

private:
    bool cancelled_ = false;
    QPointer<QNetworkReply> reply_;
};

// Streams the body of a GET of `address` into `file` (open for writing) chunk by chunk, never holding the
// whole package in memory; every hop of a redirect must be an allowed update address. `onProgress` is
// called after each chunk. Returns what arrived. Throws UpdateDownloadStatusError for a final status other
// than 200, UpdateCancelledError once cancelled, and a plain error with the reason for a refused redirect,
// a time limit, a body cut short or a file that cannot be written.
QCoro::Task<UpdateDownloadProgress> downloadUpdatePackage(QUrl address, QFile& file,
                                                          std::function<void(UpdateDownloadProgress)> onProgress,
                                                          UpdateDownloadLimits limits,
                                                          std::shared_ptr<UpdateCancellation> cancellation);

}  // namespace tarvo
