#include "core/network/laravel/laravel_tarvo_backend.h"

#include "core/network/capped_reply_body.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_answer_decoder.h"
#include "core/network/laravel/laravel_request_address.h"
#include "core/network/laravel/laravel_transport_policy.h"
#include "core/network/laravel/map_laravel_error.h"
#include "core/network/laravel/tokens/session_bound_token_store.h"
#include "core/network/laravel/tokens/token_store.h"
#include "core/network/reply_deadline.h"
#include "core/utils/format_error.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

namespace tarvo {

struct LaravelTarvoBackend::Outgoing {
    QByteArray verb;
    QString path;
    std::optional<QueryParams> query;
    std::optional<QByteArray> body;
    QString idempotencyKey;
    bool readsSuccessBody = true;
};

namespace {

QByteArray jsonBytes(const Json& value) { return QByteArray::fromStdString(value.dump()); }

QNetworkRequest requestFor(const QUrl& address, const std::optional<QByteArray>& authorization,
                           const QString& idempotencyKey) {
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    if (authorization) request.setRawHeader("Authorization", *authorization);
    request.setRawHeader("X-Request-ID", QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    if (!idempotencyKey.isEmpty()) request.setRawHeader("Idempotency-Key", idempotencyKey.toUtf8());
    applyBackendTransportPolicy(request);
    return request;
}

std::optional<QString> headerRequestId(const QNetworkReply& reply) {
    const QByteArray value = reply.rawHeader("X-Request-ID");
    if (value.isEmpty()) return std::nullopt;
    return QString::fromUtf8(value);
}

// An error answer's body as mapLaravelError reads it: an empty object when it is not JSON, or not even
// text in its character set, so the status and its default message always come through.
Json errorAnswerBody(const QByteArray& body, const QByteArray& contentType) {
    try {
        return decodeAnswerJson(body, contentType).value_or(Json::object());
    } catch (const FormatError&) {
        return Json::object();
    }
}

// Its last holder may let go inside a signal of one of its replies, which deleting it now would free.
void deleteOnALaterTurn(LaravelTarvoBackend* backend) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        delete backend;
        return;
    }
    QMetaObject::invokeMethod(application, [backend] { delete backend; }, Qt::QueuedConnection);
}

}  // namespace

LaravelTarvoBackend::LaravelTarvoBackend(QString baseUrl, std::shared_ptr<TokenStore> tokenStore,
                                         std::chrono::milliseconds timeLimit, qint64 answerSizeLimit)
    : baseUrl_(std::move(baseUrl)),
      tokenStore_(std::move(tokenStore)),
      timeLimit_(timeLimit),
      answerSizeLimit_(answerSizeLimit),
      network_(std::make_unique<QNetworkAccessManager>()),
      lifetime_(std::make_shared<int>()) {}

LaravelTarvoBackend::~LaravelTarvoBackend() {
    lifetime_.reset();
    // Answers still awaited end now as cancelled, so their callers finish instead of waiting for ever.
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->abort();
}

QCoro::Task<Json> LaravelTarvoBackend::get(QString path, std::optional<QueryParams> query) {
    return send({"GET", std::move(path), std::move(query), std::nullopt, {}});
}

QCoro::Task<Json> LaravelTarvoBackend::post(QString path, std::optional<Json> body, QString idempotencyKey) {
    return send({"POST", std::move(path), std::nullopt, jsonBytes(body.value_or(Json::object())),
                 std::move(idempotencyKey)});
}

QCoro::Task<Json> LaravelTarvoBackend::put(QString path, Json body) {
    return send({"PUT", std::move(path), std::nullopt, jsonBytes(body), {}});
}

QCoro::Task<Json> LaravelTarvoBackend::patch(QString path, Json body) {
    return send({"PATCH", std::move(path), std::nullopt, jsonBytes(body), {}});
}

QCoro::Task<void> LaravelTarvoBackend::deleteResource(QString path) {
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    Outgoing outgoing{"DELETE", std::move(path), std::nullopt, std::nullopt, {}, false};
    co_await send(std::move(outgoing));
}

QCoro::Task<std::optional<QByteArray>> LaravelTarvoBackend::authorizationNow() const {
    // Held by the frame: the store must outlive a read the backend's end interrupts.
    const std::shared_ptr<TokenStore> store = tokenStore_;
    std::optional<QString> token;
    try {
        token = co_await store->readToken();
    } catch (const BackendApiException&) {
        throw;
    } catch (...) {
        throw BackendApiException::offline();
    }
    if (!token || token->isEmpty()) co_return std::nullopt;
    co_return "Bearer " + token->toUtf8();
}

QCoro::Task<std::shared_ptr<LaravelTarvoBackend>> LaravelTarvoBackend::boundToStoredToken() const {
    // Copied first: this object may go while the read waits.
    const QString baseUrl = baseUrl_;
    const std::shared_ptr<TokenStore> store = tokenStore_;
    const std::chrono::milliseconds timeLimit = timeLimit_;
    const qint64 answerSizeLimit = answerSizeLimit_;
    std::optional<QString> token;
    try {
        token = co_await store->readToken();
    } catch (...) {
        throw BackendApiException::offline();
    }
    if (!token || token->isEmpty()) co_return std::shared_ptr<LaravelTarvoBackend>();
    auto* bound = new LaravelTarvoBackend(baseUrl, std::make_shared<SessionBoundTokenStore>(store, *token), timeLimit,
                                          answerSizeLimit);
    co_return std::shared_ptr<LaravelTarvoBackend>(bound, deleteOnALaterTurn);
}

QCoro::Task<Json> LaravelTarvoBackend::send(Outgoing outgoing) {
    // Each resumption checks this first: the backend may have gone while the frame waited.
    const std::weak_ptr<int> alive = lifetime_;
    if (alive.expired()) throw BackendApiException::offline();
    const std::optional<QByteArray> authorization = co_await authorizationNow();
    if (alive.expired()) throw BackendApiException::offline();
    const std::optional<QUrl> address = laravelRequestAddress(baseUrl_, outgoing.path, outgoing.query);
    if (!address) throw BackendApiException::offline();

    const QNetworkRequest request = requestFor(*address, authorization, outgoing.idempotencyKey);
    QNetworkReply* reply = sendToBackend(*network_, request, outgoing.verb, std::move(outgoing.body));
    // Deleted later, never here: this frame may be running inside one of the reply's own signals.
    const auto release = qScopeGuard([guarded = QPointer<QNetworkReply>(reply)] {
        if (guarded) guarded->deleteLater();
    });

    const ReplyDeadline deadline(reply, timeLimit_);
    // Read as it arrives, so an endless answer never fills the memory.
    const std::shared_ptr<CappedReplyBody> answerBody = CappedReplyBody::collect(reply, answerSizeLimit_);
    co_await reply;
    if (alive.expired()) throw BackendApiException::offline();
    if (deadline.expired()) throw BackendApiException::timeout();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::optional<QString> requestId = headerRequestId(*reply);
    if (answerBody->tooLarge()) throw BackendApiException::invalidResponse(status, requestId);
    if (lostBeforeAnswer(*reply)) throw BackendApiException::offline();

    // An answer meant for the account that was signed in when the request left is thrown away.
    const std::optional<QByteArray> authorizationAfter = co_await authorizationNow();
    if (alive.expired()) throw BackendApiException::offline();
    if (authorizationAfter != authorization) throw BackendApiException::staleSession();

    const bool success = status >= 200 && status <= 299;
    if (success && !outgoing.readsSuccessBody) co_return Json::object();

    const QByteArray body = answerBody->take(*reply);
    const QByteArray contentType = reply->rawHeader("Content-Type");
    if (!success) throw mapLaravelError(errorAnswerBody(body, contentType), requestId, status);
    std::optional<Json> answer;
    if (body.size() < offThreadAnswerBytes) {
        answer = decodeAnswerJson(body, contentType);
    } else {
        // A large answer takes the window's thread for tens of milliseconds to decode.
        answer = co_await runOffThread([body, contentType] { return decodeAnswerJson(body, contentType); });
        if (alive.expired()) throw BackendApiException::offline();
    }
    if (!answer) throw BackendApiException::invalidResponse(status, requestId);
    co_return std::move(*answer);
}

}  // namespace tarvo
