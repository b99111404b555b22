#pragma once

#include <QtCore/QByteArray>
#include <QtNetwork/QNetworkReply>
#include <chrono>

class QNetworkAccessManager;
class QNetworkRequest;

namespace tarvo {

// What a real QNetworkAccessManager saw of one exchange.
struct Fetched {
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    int reads = 0;  // readyRead signals: more than one means the body came in pieces
};

// Sends the request and runs the event loop until the reply finishes (or a generous limit passes).
Fetched fetch(QNetworkAccessManager& manager, const QNetworkRequest& request, const QByteArray& method = "GET",
              const QByteArray& body = {});

}  // namespace tarvo
