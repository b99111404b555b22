#pragma once

#include <QtCore/QByteArray>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace tarvo {

// How every request to the backend travels, whichever HTTP client sends it: redirects only within the
// same origin, so the bearer token never reaches another host, and no cookies, since the token is the
// only credential. TLS keeps Qt's default certificate checks.
void applyBackendTransportPolicy(QNetworkRequest& request);

// Sends a request to the backend. A read (GET, HEAD) goes as Qt sends it, and Qt may send it once more
// by itself when its connection closes before any answer. Every other method may move money or record
// a delivery, so it goes once: a connection that closes after the request left ends it as a lost
// answer (lostBeforeAnswer), and a retry is the user's. A request of another method without a body
// goes with an empty one.
QNetworkReply* sendToBackend(QNetworkAccessManager& network, const QNetworkRequest& request, const QByteArray& verb,
                             std::optional<QByteArray> body);

// True when no complete answer arrived: the connection, TLS, a refused redirect or a cut-off body.
// HTTP error statuses also set an error on the reply; those are answers.
bool lostBeforeAnswer(const QNetworkReply& reply);

}  // namespace tarvo
