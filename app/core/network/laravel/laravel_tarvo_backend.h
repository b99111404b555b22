#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tarvo {

class TokenStore;

// The one gateway to the REST backend. Every request carries the JSON headers, the bearer token of the
// moment, a fresh request id and, for post, an optional idempotency key; the whole exchange must end
// within the time limit. Every answer is a JSON object (a bare JSON value comes back as
// {"data": value}); every failure is a BackendApiException, except a 2xx answer body that is not valid
// text in its character set (FormatError). An answer that grows past the size limit is cut off as it
// arrives and fails as "invalid_response"; an error answer that cannot be read fails with its status.
// Only reads may be sent twice by the HTTP client on its own (sendToBackend); a change whose connection
// closes before its answer fails as offline.
class LaravelTarvoBackend {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit = std::chrono::seconds(20);
    // Room for a page of 10,000 shipments many times over.
    static constexpr qint64 defaultAnswerSizeLimit = qint64(64) * 1024 * 1024;
    // Answers from this size on are decoded on a pool thread; smaller ones cost less than a frame.
    static constexpr qsizetype offThreadAnswerBytes = 64 * 1024;

    LaravelTarvoBackend(QString baseUrl, std::shared_ptr<TokenStore> tokenStore,
                        std::chrono::milliseconds timeLimit = defaultTimeLimit,
                        qint64 answerSizeLimit = defaultAnswerSizeLimit);
    ~LaravelTarvoBackend();
    LaravelTarvoBackend(const LaravelTarvoBackend&) = delete;
    LaravelTarvoBackend& operator=(const LaravelTarvoBackend&) = delete;

    // Paths are absolute on the backend ("/api/v1/..."); the query is merged over the path's own.
    QCoro::Task<Json> get(QString path, std::optional<QueryParams> query = std::nullopt);
    // Without a body an empty object is sent; an empty idempotency key sends no header.
    QCoro::Task<Json> post(QString path, std::optional<Json> body = std::nullopt, QString idempotencyKey = {});
    QCoro::Task<Json> put(QString path, Json body);
    QCoro::Task<Json> patch(QString path, Json body);
    // A 2xx answer's body is not read.
    QCoro::Task<void> deleteResource(QString path);

    // A gateway to the same backend, with the same limits, for the session signed in now: its requests
    // carry the token stored at this call and, once the store holds another or none, fail with
    // staleSession before anything is sent. Nothing when no token is stored; offline when the store
    // cannot be read.
    QCoro::Task<std::shared_ptr<LaravelTarvoBackend>> boundToStoredToken() const;

    const QString& baseUrl() const { return baseUrl_; }
    TokenStore& tokenStore() const { return *tokenStore_; }

private:
    struct Outgoing;
    QCoro::Task<Json> send(Outgoing outgoing);
    // The Authorization value the stored token calls for, none for an absent or empty token. A store
    // that cannot be read fails as offline, one that refuses a stale session as staleSession.
    QCoro::Task<std::optional<QByteArray>> authorizationNow() const;

    QString baseUrl_;
    std::shared_ptr<TokenStore> tokenStore_;
    std::chrono::milliseconds timeLimit_;
    qint64 answerSizeLimit_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // Expires when the backend goes; a request frame resumed after that touches none of its members.
    std::shared_ptr<int> lifetime_;
};

}  // namespace tarvo
