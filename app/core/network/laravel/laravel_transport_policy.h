#pragma once

class QNetworkReply;
class QNetworkRequest;

namespace tarvo {

// How every request to the backend travels, whichever HTTP client sends it: redirects only within the
// same origin, so the bearer token never reaches another host, and no cookies, since the token is the
// only credential. TLS keeps Qt's default certificate checks.
void applyBackendTransportPolicy(QNetworkRequest& request);

// True when no complete answer arrived: the connection, TLS, a refused redirect or a cut-off body.
// HTTP error statuses also set an error on the reply; those are answers.
bool lostBeforeAnswer(const QNetworkReply& reply);

}  // namespace tarvo
