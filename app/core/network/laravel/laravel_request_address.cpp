/*
 * Joins base and path into a checked URL and, when a query is given, rewrites the URL's whole
 * query: the path's own entries are decoded, merged with the given ones and encoded again.
 * formEncodedLength uses the same encoder, so its count matches what is written.
 */
#include "core/network/laravel/laravel_request_address.h"

#include "core/network/laravel/laravel_query_encoding.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {

QString formDecode(QByteArray encoded) {
    // Must come before percent-decoding, after which a literal plus could not be told from a
    // space: "a+b%2Bc" becomes "a b+c".
    encoded.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

// Our own encoding, so a "+" in a value travels as %2B and is never read back as a space.
QByteArray formEncode(const QString& text) { return text.toUtf8().toPercentEncoding().replace("%20", "+"); }

// The entries of a query as written, in order; a repeated key stays repeated here.
QueryParams formEntries(const QByteArray& query) {
    QueryParams entries;
    for (const QByteArray& pair : query.split('&')) {
        if (pair.isEmpty()) continue;
        // Only the first "=" splits, so "a=b=c" is key "a" with value "b=c".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            entries.append({formDecode(pair), QString()});
        else
            entries.append({formDecode(pair.left(equals)), formDecode(pair.mid(equals + 1))});
    }
    return entries;
}

}  // namespace

qsizetype formEncodedLength(const QString& text) { return formEncode(text).size(); }

std::optional<QUrl> laravelRequestAddress(const QString& baseUrl, const QString& path,
                                          const std::optional<QueryParams>& query) {
    QString base = baseUrl;
    if (base.endsWith(u'/')) base.chop(1);
    QUrl address(base + path);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https") || address.host().isEmpty())
        return std::nullopt;
    if (!query || query->isEmpty()) return address;

    QueryParams merged;
    // The path's entries go in first and so keep their places: "?a=1&b=2" merged with a=9 is
    // written "a=9&b=2".
    for (const auto& [key, value] : formEntries(address.query(QUrl::FullyEncoded).toLatin1()))
        setQueryValue(merged, key, value);
    for (const auto& [key, value] : *query) setQueryValue(merged, key, value);
    QByteArray encoded;
    for (const auto& [key, value] : merged) {
        if (!encoded.isEmpty()) encoded += '&';
        encoded += formEncode(key) + '=' + formEncode(value);
    }
    address.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return address;
}

}  // namespace tarvo
