/*
 * Turns a growing byte buffer into whole requests. A call to takeRequest first cuts a head off the
 * buffer and keeps it in `pending_` with its framing, then waits for the body, so a call made too
 * early loses nothing and the next one resumes where it stopped. Malformed input records a failure
 * that ends parsing for good. One feed can complete several requests, so callers should take until
 * nothing comes back.
 */
#include "support/http/http_request_parser.h"

namespace tarvo {

namespace {

constexpr qsizetype maxHeadBytes = 64 * 1024;

enum class ChunkedResult { incomplete, complete, malformed };

// Decodes a chunked body from the front of `bytes`; on success `consumed` covers the trailers too.
ChunkedResult decodeChunked(const QByteArray& bytes, QByteArray& body, qsizetype& consumed) {
    // Decoding restarts at the first chunk on every call, so what an earlier incomplete attempt
    // left in the body has to go.
    body.clear();
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lineEnd = bytes.indexOf("\r\n", pos);
        if (lineEnd < 0) return ChunkedResult::incomplete;
        QByteArray sizeField = bytes.mid(pos, lineEnd - pos);
        // Chunk extensions are ignored: `1a;x=y` leaves `1a`, read as hex 26.
        if (const qsizetype extension = sizeField.indexOf(';'); extension >= 0) sizeField.truncate(extension);
        bool ok = false;
        const qsizetype size = sizeField.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) return ChunkedResult::malformed;
        pos = lineEnd + 2;
        if (size == 0) break;
        // The chunk's own line end must be there too: 4 data bytes starting at position 3 need 9
        // bytes in the buffer.
        if (bytes.size() < pos + size + 2) return ChunkedResult::incomplete;
        if (bytes.mid(pos + size, 2) != "\r\n") return ChunkedResult::malformed;
        body.append(bytes.mid(pos, size));
        pos += size + 2;
    }
    // Trailer fields up to an empty line; they carry nothing the log needs.
    for (;;) {
        const qsizetype lineEnd = bytes.indexOf("\r\n", pos);
        if (lineEnd < 0) return ChunkedResult::incomplete;
        const bool emptyLine = lineEnd == pos;
        pos = lineEnd + 2;
        if (emptyLine) break;
    }
    // Set only on success, so the caller removes nothing while the body is incomplete. For
    // `4\r\nWiki\r\n0\r\n\r\n` it is 14.
    consumed = pos;
    return ChunkedResult::complete;
}

}  // namespace

std::optional<WireRequest> HttpRequestParser::takeRequest() {
    if (!failure_.isEmpty()) return std::nullopt;
    // A pending head means an earlier call parsed it and only the body is missing.
    if (!pending_ && !takeHead()) return std::nullopt;
    if (!takeBody()) return std::nullopt;
    // Moving alone would leave the optional engaged, and the next call would skip parsing a new
    // head.
    return std::exchange(pending_, std::nullopt);
}

bool HttpRequestParser::takeHead() {
    while (buffer_.startsWith("\r\n")) buffer_.remove(0, 2);  // stray line ends between requests are allowed
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) {
        // Bounds the buffer for a peer that never ends its head.
        if (buffer_.size() > maxHeadBytes) fail("request head too large");
        return false;
    }
    const QByteArray head = buffer_.left(end);
    buffer_.remove(0, end + 4);
    return parseHead(head);
}

bool HttpRequestParser::parseHead(QByteArrayView head) {
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    // Splitting on single spaces makes a doubled space yield a fourth piece, which is refused
    // below, as are targets that do not start with a slash.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || !requestLine[1].startsWith('/') ||
        !requestLine[2].startsWith("HTTP/1."))
        return fail("bad request line: " + lines.first().trimmed());

    WireRequest request{requestLine[0], requestLine[1], requestLine[2], {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The last line has no `\r`, because takeHead cut the head just before its final line end.
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).contains(' ')) return fail("bad header line: " + line);
        request.headers.add(line.left(colon), line.mid(colon + 1).trimmed());
    }

    // The parser is reused across requests, so the previous framing must not carry over. Chunked
    // is tested first and wins over a Content-Length.
    framing_ = Framing::none;
    if (request.headers.value("Transfer-Encoding").toLower().trimmed().endsWith("chunked")) {
        framing_ = Framing::chunked;
    } else if (const QList<QByteArray> lengths = request.headers.values("Content-Length"); !lengths.isEmpty()) {
        bool ok = false;
        contentLength_ = lengths.first().toLongLong(&ok);
        // Repeated lengths pass only when identical: `5` and `5` are fine, `5` and `6` fail.
        if (!ok || contentLength_ < 0 || lengths.count(lengths.first()) != lengths.size())
            return fail("bad Content-Length");
        framing_ = Framing::length;
    }
    pending_ = std::move(request);
    return true;
}

bool HttpRequestParser::takeBody() {
    switch (framing_) {
    case Framing::none:
        return true;
    case Framing::length:
        // Bytes beyond the length stay in the buffer as the start of the next request.
        if (buffer_.size() < contentLength_) return false;
        pending_->body = buffer_.left(contentLength_);
        buffer_.remove(0, contentLength_);
        return true;
    case Framing::chunked: {
        qsizetype consumed = 0;
        switch (decodeChunked(buffer_, pending_->body, consumed)) {
        case ChunkedResult::incomplete:
            return false;
        case ChunkedResult::malformed:
            return fail("bad chunked body");
        case ChunkedResult::complete:
            buffer_.remove(0, consumed);
            return true;
        }
    }
    }
    return false;
}

// Returns false so that callers can report and leave in one statement. `why` must not be empty,
// since takeRequest recognises a failed parser by its text.
bool HttpRequestParser::fail(QByteArray why) {
    failure_ = std::move(why);
    pending_.reset();
    buffer_.clear();
    return false;
}

}  // namespace tarvo
