/*
 * Posts files to the backend's storage and asks it for signed addresses. Each call builds its
 * address and request first, awaiting the token on the way, then hands exchange() a closure that
 * starts the reply; exchange() waits under a deadline and returns status, body and content type.
 * Transport failures leave as BackendApiException, while a status outside 2xx is the caller's
 * matter: upload() and signedUrl() turn it into StateError, postFile() returns it. The members are
 * read before the first suspension, so the coroutines need nothing of the object after it.
 */
#include "core/network/laravel/apis/laravel_storage_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_answer_decoder.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_request_address.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/laravel_transport_policy.h"
#include "core/network/laravel/tokens/token_store.h"
#include "core/network/reply_deadline.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvo {

namespace {

using std::chrono::milliseconds;
using SendRequest = std::function<QNetworkReply*(QNetworkAccessManager&)>;

using StorageAnswer = LaravelStorageApi::FileAnswer;

// An address that cannot be built ends as the same offline error as a lost connection, before any
// token is read.
QUrl storagePathAddress(const QString& baseUrl, const QString& path, const std::optional<QueryParams>& query) {
    const std::optional<QUrl> address = laravelRequestAddress(baseUrl, path, query);
    if (!address) throw BackendApiException::offline();
    return *address;
}

QUrl storageAddress(const QString& baseUrl, const QString& bucket, const char* action,
                    const std::optional<QueryParams>& query = std::nullopt) {
    return storagePathAddress(baseUrl, endpoints::storage.memberAction(bucket, QString::fromLatin1(action)), query);
}

// The address is taken by value because a coroutine's frame can outlive the caller's argument. A
// missing or empty token sends the request without an Authorization header instead of failing.
QCoro::Task<QNetworkRequest> storageRequest(TokenStore& tokenStore, QUrl address) {
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "application/json");
    const std::optional<QString> token = co_await tokenStore.readToken();
    if (token && !token->isEmpty()) request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    applyBackendTransportPolicy(request);
    co_return request;
}

// The file name goes into a quoted header parameter: quotes and backslashes are escaped, and a line
// break, which would end the header, is refused.
QByteArray fileDisposition(const QString& fileName) {
    if (fileName.contains(u'\r') || fileName.contains(u'\n'))
        throw FormatError(u"upload: the file name holds a line break"_s);
    QByteArray quoted = fileName.toUtf8();
    // Backslashes go first: done after the quotes, this would double the backslash just put before
    // a quote and end the name early. The name a"b\c becomes a\"b\\c.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "form-data; name=\"file\"; filename=\"" + quoted + '"';
}

// The form of one part "file", built here rather than by QHttpMultiPart so that it goes as a body that is
// never sent twice.
QByteArray fileFormBody(const QByteArray& boundary, const QByteArray& disposition, const QByteArray& bytes,
                        const LaravelStorageApi::FormFields& fields = {}) {
    QByteArray body;
    // Each field is a part of its own with an empty line between header and value. Names are
    // written as they are, so they must be plain header text; values go as UTF-8.
    for (const auto& [name, value] : fields)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                value.toUtf8() + "\r\n";
    // The file bytes go in unchanged, and the last delimiter carries a trailing "--" that closes
    // the form. Without fields the body starts at this part.
    return body + "--" + boundary + "\r\nContent-Disposition: " + disposition +
           "\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
}

// One exchange on an HTTP client of its own. The answer head must come within `headLimit`; with a
// `bodyLimit` the rest of the answer then gets that long, else the whole exchange ends within `headLimit`.
QCoro::Task<StorageAnswer> exchange(SendRequest send, milliseconds headLimit, std::optional<milliseconds> bodyLimit) {
    auto* network = new QNetworkAccessManager;
    // Deleted later, never here: this frame may be running inside one of the reply's own signals.
    // The reply, its form and its timer go with the client.
    const auto release = qScopeGuard([network] { network->deleteLater(); });
    QNetworkReply* reply = send(*network);

    ReplyDeadline deadline(reply, headLimit);
    // With both upload limits at 30 seconds, a head that arrives after 29 seconds leaves the body
    // until about second 59. A signing request passes no body limit, so its 20 seconds cover
    // everything.
    if (bodyLimit) deadline.restartOnHead(*bodyLimit);
    co_await reply;
    // Expiry is asked first, so a reply that ran out of time is reported as a timeout even if it
    // also counts as lost before an answer.
    if (deadline.expired()) throw BackendApiException::timeout();
    if (lostBeforeAnswer(*reply)) throw BackendApiException::offline();
    // A reply without a status attribute gives 0 here, which succeeded() counts as a failure.
    co_return StorageAnswer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                            reply->rawHeader("Content-Type")};
}

}  // namespace

Json LaravelStorageApi::FileAnswer::dataObject() const {
    const std::optional<Json> decoded = decodeAnswerJson(body, contentType);
    // Only a body that does not decode throws here. JSON without the expected object gives an
    // empty one, which the callers then report as a missing path or url.
    if (!decoded) throw FormatError(u"storage: the answer is not JSON"_s);
    return objectOrEmpty(*decoded);
}

QCoro::Task<QString> LaravelStorageApi::upload(QString bucket, QByteArray bytes, QString fileName) {
    const StorageAnswer answer = co_await postFile(endpoints::storage.memberAction(bucket, u"upload"_s),
                                                   std::move(bytes), std::move(fileName));
    // The status is checked before the body is decoded, so an HTML error page surfaces as a
    // StateError with its status, not as a FormatError. The body is filled in last, so a "%1"
    // inside it stays as it is.
    if (!answer.succeeded())
        throw StateError(u"upload failed: %1 %2"_s.arg(answer.status).arg(QString::fromUtf8(answer.body)));
    const QString path = idField(answer.dataObject(), "path");
    if (path.isEmpty()) throw StateError(u"upload: missing path"_s);
    co_return path;
}

QCoro::Task<LaravelStorageApi::FileAnswer> LaravelStorageApi::postFile(QString path, QByteArray bytes,
                                                                       QString fileName, FormFields fields) {
    // Built before the token is read, so a file name with a line break fails without any request.
    const QByteArray disposition = fileDisposition(fileName);
    const QUrl address = storagePathAddress(backend_.baseUrl(), path, std::nullopt);
    const StorageTimeLimits limits = limits_;
    const QNetworkRequest request = co_await storageRequest(backend_.tokenStore(), address);

    // The captures by reference hold because exchange() runs the closure while this frame is
    // suspended below, keeping the request and the parameters alive.
    SendRequest send = [&request, &disposition, &bytes, &fields](QNetworkAccessManager& network) {
        // The header and the body must carry the same boundary. Id128 gives 32 hex digits without
        // braces or hyphens, so it has 38 characters, within multipart's limit of 70.
        const QByteArray boundary = "tarvo-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        QNetworkRequest form = request;
        form.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
        return sendToBackend(network, form, "POST", fileFormBody(boundary, disposition, bytes, fields));
    };
    co_return co_await exchange(std::move(send), limits.uploadHead, limits.uploadBody);
}

QCoro::Task<QString> LaravelStorageApi::signedUrl(QString bucket, QString path, int expiresSeconds) {
    const QueryParams query{{u"path"_s, path}, {u"expires"_s, QString::number(expiresSeconds)}};
    const QUrl address = storageAddress(backend_.baseUrl(), bucket, "sign", query);
    const milliseconds limit = limits_.sign;
    const QNetworkRequest request = co_await storageRequest(backend_.tokenStore(), address);

    SendRequest send = [&request](QNetworkAccessManager& network) {
        return sendToBackend(network, request, "GET", std::nullopt);
    };
    const StorageAnswer answer = co_await exchange(std::move(send), limit, std::nullopt);
    // Unlike upload(), the error carries the status alone, without the answer's body.
    if (!answer.succeeded()) throw StateError(u"sign failed: %1"_s.arg(answer.status));
    const QString url = idField(answer.dataObject(), "url");
    if (url.isEmpty()) throw StateError(u"sign: missing url"_s);
    co_return url;
}

QCoro::Task<QString> LaravelStorageApi::displayUrl(QString value) {
    // A value that merely begins with "http" is no address to open; it is signed as a stored path.
    const QUrl address(value, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == u"http"_s || scheme == u"https"_s) && !address.host().isEmpty())
        co_return value;
    co_return co_await signedUrl(u"feedback_attachments"_s, std::move(value));
}

}  // namespace tarvo
