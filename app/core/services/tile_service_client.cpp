/*
 * Sends one HTTP request to the tile service and turns its outcome into a status and a body, so a
 * lost request comes back as status 0. Both public methods hand over to one coroutine, which
 * builds the address, puts a time limit and a size cap on the reply, waits for it and then reads
 * the result. The requests share one network manager, which owns their replies.
 */
#include "core/services/tile_service_client.h"

#include "core/network/capped_reply_body.h"
#include "core/network/laravel/laravel_request_address.h"
#include "core/network/laravel/laravel_transport_policy.h"
#include "core/network/reply_deadline.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

namespace tarvo {

TileServiceClient::TileServiceClient(QString baseUrl)
    : baseUrl_(std::move(baseUrl)), network_(std::make_unique<QNetworkAccessManager>()) {}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
TileServiceClient::~TileServiceClient() = default;

QCoro::Task<TileServiceAnswer> TileServiceClient::get(QString path, QueryParams query, TileServiceHeaders headers,
                                                      std::chrono::milliseconds limit) {
    return send("GET", std::move(path), std::move(query), std::move(headers), std::nullopt, limit);
}

QCoro::Task<TileServiceAnswer> TileServiceClient::post(QString path, QueryParams query, TileServiceHeaders headers,
                                                       QByteArray body, std::chrono::milliseconds limit) {
    return send("POST", std::move(path), std::move(query), std::move(headers), std::move(body), limit);
}

QCoro::Task<TileServiceAnswer> TileServiceClient::send(QByteArray verb, QString path, QueryParams query,
                                                       TileServiceHeaders headers, std::optional<QByteArray> body,
                                                       std::chrono::milliseconds limit) {
    const std::optional<QUrl> address = laravelRequestAddress(baseUrl_, path, query);
    if (!address) co_return TileServiceAnswer{};

    QNetworkRequest request(*address);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    // The key travels in the query: it must not follow a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    // An empty body still counts as a body: a post with zero bytes takes the first call, and only
    // the nullopt from get takes the second.
    QNetworkReply* reply = body ? network_->sendCustomRequest(request, verb, *body)
                                : network_->sendCustomRequest(request, verb);
    // Deleted later, never here: this frame may be running inside one of the reply's own signals.
    const auto release = qScopeGuard([guarded = QPointer<QNetworkReply>(reply)] {
        // The reply may be gone already, as the manager deletes its replies when it is destroyed.
        if (guarded) guarded->deleteLater();
    });
    const ReplyDeadline deadline(reply, limit);
    const std::shared_ptr<CappedReplyBody> answerBody = CappedReplyBody::collect(reply, tileServiceAnswerCapBytes);
    co_await reply;

    if (answerBody->tooLarge() || lostBeforeAnswer(*reply)) co_return TileServiceAnswer{};
    // An HTTP error such as 404 is still an answer, so it goes back with its own status and body.
    co_return TileServiceAnswer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                answerBody->take(*reply)};
}

}  // namespace tarvo
