/*
 * Sends one request and blocks in the event loop until it ends, gathering the body as it arrives
 * and copying the results out before the reply is deleted.
 */
#include "support_tests/fetch.h"

#include "support/wait_until.h"

#include <QtNetwork/QNetworkAccessManager>

namespace tarvo {

Fetched fetch(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& method,
              const QByteArray& body) {
    Fetched fetched;
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    const auto reading = QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        ++fetched.reads;
        fetched.body += reply->readAll();
    });
    fetched.finished = waitUntil([reply] { return reply->isFinished(); });
    QObject::disconnect(reading);
    // Aborting closes the reply, so the open check below skips reading it.
    if (!fetched.finished) reply->abort();
    // Picks up bytes not yet read.
    if (reply->isOpen()) fetched.body += reply->readAll();
    fetched.error = reply->error();
    fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    fetched.headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return fetched;
}

}  // namespace tarvo
