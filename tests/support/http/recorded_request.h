#pragma once

#include "support/http/http_headers.h"
#include "support/http/multipart_part.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <utility>

namespace tarvo {

struct WireRequest;

// A request the fake backend received, raw and decoded side by side so tests can check the encoding.
struct RecordedRequest {
    int connection = 0;     // the connection it came on, counted from 1
    QByteArray method;
    QByteArray rawTarget;   // path and query exactly as sent
    QByteArray rawPath;
    QString path;           // percent-decoded
    QByteArray rawQueryString;
    QList<std::pair<QByteArray, QByteArray>> rawQuery;  // in order, exactly as sent ("a+b" stays "a+b")
    QList<std::pair<QString, QString>> query;            // decoded as a web backend does: '+' is a space
    HttpHeaders headers;
    QByteArray body;
    QList<MultipartPart> parts;  // filled for multipart bodies

    // The first decoded value of the key; null when absent.
    QString queryValue(const QString& key) const;
    // The first part of that name; nullptr when absent.
    const MultipartPart* part(const QString& name) const;
};

RecordedRequest recordRequest(const WireRequest& wire, int connection);

}  // namespace tarvo
