/*
 * Fixes the redirect and cookie rules of a backend request, sends it, and judges from a finished
 * reply whether an answer came through. The policy has to be applied before sending, since the
 * request is handed over as it stands.
 */
#include "core/network/laravel/laravel_transport_policy.h"

#include "core/network/single_send_body.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace tarvo {

void applyBackendTransportPolicy(QNetworkRequest& request) {
    // Redirects are followed only within the same scheme, host and port, so the request's headers
    // are not carried to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // No cookie of one account may ride along with the next.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
}

QNetworkReply* sendToBackend(QNetworkAccessManager& network, const QNetworkRequest& request, const QByteArray& verb,
                             std::optional<QByteArray> body) {
    const bool read = verb == "GET" || verb == "HEAD";
    if (read) return body ? network.sendCustomRequest(request, verb, *body) : network.sendCustomRequest(request, verb);
    // Made even when there is no body, so every verb other than GET and HEAD goes out through a
    // SingleSendBody.
    auto* once = new SingleSendBody(std::move(body).value_or(QByteArray()));
    QNetworkReply* reply = network.sendCustomRequest(request, verb, once);
    // The reply reads from this device while sending, so it becomes the parent and the two are
    // destroyed together.
    once->setParent(reply);
    return reply;
}

bool lostBeforeAnswer(const QNetworkReply& reply) {
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError) return false;
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return true;
    // A connection can break after the status has arrived. RemoteHostClosedError (2) lies below
    // ContentAccessDenied (201) and counts as lost, while a 404 gives ContentNotFoundError (203)
    // and counts as an answer.
    return error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure;
}

}  // namespace tarvo
