#pragma once

#include "support/http/http_headers.h"

#include <QtCore/QByteArray>
#include <optional>

namespace tarvo {

// One request as it came off the wire, body already de-chunked.
struct WireRequest {
    QByteArray method;
    QByteArray target;   // path and query, still percent-encoded
    QByteArray version;  // "HTTP/1.1"
    HttpHeaders headers;
    QByteArray body;
};

// Incremental HTTP/1.x request parser: bytes go in as they arrive, whole requests come out in order,
// so several requests in one read (or one request over many reads) are handled alike.
class HttpRequestParser {
public:
    void feed(QByteArrayView bytes) { buffer_.append(bytes); }
    // The next complete request, or nothing while it is still incomplete or after a failure.
    std::optional<WireRequest> takeRequest();
    // Set once the bytes cannot be HTTP; the connection can only answer 400 and close.
    const QByteArray& failure() const { return failure_; }

private:
    enum class Framing { none, length, chunked };

    bool takeHead();
    bool parseHead(QByteArrayView head);
    bool takeBody();
    bool fail(QByteArray why);

    QByteArray buffer_;
    std::optional<WireRequest> pending_;  // head parsed, body still coming
    Framing framing_ = Framing::none;
    qsizetype contentLength_ = 0;
    QByteArray failure_;
};

}  // namespace tarvo
