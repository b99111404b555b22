/*
 * Copies a parsed request into the record that tests read, keeping the sent bytes next to their
 * decoded form. The target is split at the first `?`, then at `&` and `=`, and decoded only
 * afterwards, so an encoded `%26` or `%3D` never acts as a separator.
 */
#include "support/http/recorded_request.h"

#include "support/http/http_request_parser.h"
#include "support/http/multipart_parser.h"

namespace tarvo {

namespace {

QString decodeFormComponent(QByteArray raw) {
    // Plus signs go first: `a+b%2Bc` becomes `a b+c`, whereas decoding first would turn the
    // encoded plus into a space too.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(raw.replace('+', ' ')));
}

}  // namespace

QString RecordedRequest::queryValue(const QString& key) const {
    // A key sent without a value yields an empty but non-null string, so null is left to mean
    // absent.
    for (const auto& [name, value] : query)
        if (name == key) return value.isNull() ? u""_s : value;
    return {};
}

const MultipartPart* RecordedRequest::part(const QString& name) const {
    // The pointer refers into `parts` and is valid only while this record lives and its list is
    // unchanged.
    for (const MultipartPart& candidate : parts)
        if (candidate.name == name) return &candidate;
    return nullptr;
}

RecordedRequest recordRequest(const WireRequest& wire, int connection) {
    RecordedRequest request;
    request.connection = connection;
    request.method = wire.method;
    request.rawTarget = wire.target;
    const qsizetype question = wire.target.indexOf('?');
    request.rawPath = question < 0 ? wire.target : wire.target.left(question);
    request.path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.rawPath));
    if (question >= 0) {
        request.rawQueryString = wire.target.mid(question + 1);
        for (const QByteArray& item : request.rawQueryString.split('&')) {
            if (item.isEmpty()) continue;
            const qsizetype equals = item.indexOf('=');
            // Only the first `=` separates: `a=b=c` gives `a` and `b=c`, and a bare `flag` gets a
            // null value.
            const QByteArray key = equals < 0 ? item : item.left(equals);
            const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
            request.rawQuery.append({key, value});
            request.query.append({decodeFormComponent(key), decodeFormComponent(value)});
        }
    }
    request.headers = wire.headers;
    request.body = wire.body;
    request.parts = parseMultipart(wire.headers.value("Content-Type"), wire.body);
    return request;
}

}  // namespace tarvo
