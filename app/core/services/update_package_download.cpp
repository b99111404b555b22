/*
 * Downloads an update package into an open file and reports progress as the bytes arrive. Signal
 * handlers write the chunks, judge redirects and note in a shared record why they aborted the
 * reply. The coroutine waits for the reply and then turns that record, the cancellation, the
 * deadline and the reply's own error into one result or exception.
 */
#include "core/services/update_package_download.h"

#include "core/network/reply_deadline.h"
#include "core/services/update_address_rule.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

namespace tarvo {

UpdateDownloadStatusError::UpdateDownloadStatusError(int status)
    : std::runtime_error("Update download answered with status " + std::to_string(status)), status_(status) {}

void UpdateCancellation::cancel() {
    // Set before the abort, which emits finished at once and can resume the waiting download
    // inside this call; the download must then see the flag.
    cancelled_ = true;
    if (reply_) reply_->abort();
}

void UpdateCancellation::throwIfCancelled() const {
    if (cancelled_) throw UpdateCancelledError();
}

void UpdateCancellation::watch(QNetworkReply* reply) { reply_ = reply; }

namespace {

// What the reply's signal handlers found, shared with the coroutine that waits for the reply.
struct DownloadTransfer {
    UpdateDownloadProgress progress;
    bool redirectRefused = false;
    bool writeFailed = false;
};

int downloadStatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void takeDownloadChunk(QNetworkReply& reply, QFile& file, DownloadTransfer& transfer,
               const std::function<void(UpdateDownloadProgress)>& onProgress) {
    if (!reply.isOpen()) return;  // aborted
    // Read before the status is looked at, so that the bytes of an unwanted body are drained and
    // dropped instead of piling up in the reply.
    const QByteArray chunk = reply.readAll();
    if (downloadStatusOf(reply) != 200 || transfer.writeFailed) return;  // an error page is not kept
    // Without a Content-Length header the total stays empty, and no shortfall can be computed from
    // it.
    if (!transfer.progress.total) {
        const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) transfer.progress.total = length.toLongLong();
    }
    if (chunk.isEmpty()) return;
    // A short write counts as a failure too, as the file would then have a gap before the next
    // chunk.
    if (file.write(chunk) != chunk.size()) {
        transfer.writeFailed = true;
        reply.abort();
        return;
    }
    transfer.progress.received += chunk.size();
    if (onProgress) onProgress(transfer.progress);
}

}  // namespace

QCoro::Task<UpdateDownloadProgress> downloadUpdatePackage(QUrl address, QFile& file,
                                                          std::function<void(UpdateDownloadProgress)> onProgress,
                                                          UpdateDownloadLimits limits,
                                                          std::shared_ptr<UpdateCancellation> cancellation) {
    cancellation->throwIfCancelled();
    // Its own client, so every connection it opened closes with it; deleted later, never from inside one
    // of the reply's own signals.
    auto* network = new QNetworkAccessManager();
    // The reply is a child of this manager and is deleted together with it.
    const auto closeClient = qScopeGuard([network] { network->deleteLater(); });
    QNetworkRequest request(address);
    // Under this policy a redirect is followed only after redirectAllowed is emitted, which gives
    // the handler below its say on every hop.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* const reply = network->get(request);
    cancellation->watch(reply);
    // Shared because the handlers live as long as the reply, which is deleted only after this
    // frame has ended.
    auto transfer = std::make_shared<DownloadTransfer>();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, transfer](const QUrl& target) {
        if (isAllowedUpdateAddress(target.toString())) {
            emit reply->redirectAllowed();
        } else {
            transfer->redirectRefused = true;
            reply->abort();
        }
    });
    ReplyDeadline deadline(reply, limits.answer);
    deadline.restartOnData(limits.idle);
    // The file is captured by reference, so the caller must keep it open until the task ends.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &file, transfer, onProgress] {
        takeDownloadChunk(*reply, file, *transfer, onProgress);
    });
    co_await reply;
    // Takes what arrived after the last readyRead, before the result is judged.
    takeDownloadChunk(*reply, file, *transfer, onProgress);
    // The causes known here are tested before the reply's own error: an abort leaves a general
    // cancelled error on the reply, which would hide the actual reason.
    cancellation->throwIfCancelled();
    if (transfer->redirectRefused) throw std::runtime_error("Redirect to an address that is not allowed for updates");
    if (deadline.expired()) throw std::runtime_error("The update server stopped answering in time");
    if (transfer->writeFailed) throw std::runtime_error("The update package could not be written: " +
                                                        file.errorString().toStdString());
    const int status = downloadStatusOf(*reply);
    // Status 0 means that no HTTP status arrived; that case falls through to the reply's error
    // below.
    if (status != 0 && status != 200) throw UpdateDownloadStatusError(status);
    if (reply->error() != QNetworkReply::NoError) {
        const UpdateDownloadProgress& got = transfer->progress;
        // A connection lost after 700 of 1000 announced bytes is reported with both numbers;
        // otherwise the reply's own text is used.
        if (got.total && got.received < *got.total)
            throw std::runtime_error("Incomplete download (" + std::to_string(got.received) + " / " +
                                     std::to_string(*got.total) + ")");
        throw std::runtime_error(reply->errorString().toStdString());
    }
    co_return transfer->progress;
}

}  // namespace tarvo
