/*
 * Splits a location string into decoded parts and finds the route whose pattern fits them.
 * parseLocation cuts the text at its delimiters before decoding each part, so an escaped delimiter
 * stays data. The RouteMatcher constructor flattens the route tree into a list of full patterns,
 * each with its chain of routes, and match walks that list segment by segment. The chains point
 * into routes_, so that table must not change after construction.
 */
#include "framework/routing/route_matcher.h"

#include <QtCore/QByteArray>

namespace tarvo {

namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Unlike QUrl's decoder, a malformed escape ("%zz", a lone "%") stays as written.
QString decode(const QString& raw) {
    const QByteArray bytes = raw.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Both hex digits must lie inside the array: for "%4" at the end, i + 2 equals the size
        // and the percent sign is copied.
        const bool escape = bytes[i] == '%' && i + 2 < bytes.size();
        const int high = escape ? hexValue(bytes[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(bytes[i + 2]) : -1;
        if (low >= 0) {
            // "2B" gives 2 * 16 + 11 = 43, a plus. Bytes are gathered first because one UTF-8
            // character may span several escapes.
            decoded.append(char(high * 16 + low));
            i += 2;
        } else {
            decoded.append(bytes[i]);
        }
    }
    return QString::fromUtf8(decoded);
}

QString decodeQueryPart(QString raw) {
    // Replacing comes before decoding, or a plus decoded from "%2B" would also turn into a space.
    return decode(raw.replace(QLatin1Char('+'), QLatin1Char(' ')));
}

QStringList rawSegments(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QueryItems parseQuery(const QString& query) {
    QueryItems items;
    for (const QString& piece : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Only the first "=" splits, so "a=b=c" gives "a" and "b=c"; a piece without one becomes a
        // key with an empty value.
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        if (equals < 0)
            items.append({decodeQueryPart(piece), QString()});
        else
            items.append({decodeQueryPart(piece.left(equals)), decodeQueryPart(piece.mid(equals + 1))});
    }
    return items;
}

bool isParameter(const QString& patternSegment) {
    return patternSegment.size() > 1 && patternSegment.startsWith(QLatin1Char(':'));
}
}  // namespace

ParsedLocation parseLocation(const QString& location) {
    ParsedLocation parsed;
    QString rest = location;
    // The fragment is cut off first, so a "?" after the "#" belongs to it and starts no query.
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        parsed.fragment = decode(rest.mid(hash + 1));
        rest.truncate(hash);
    }
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        parsed.query = parseQuery(rest.mid(question + 1));
        rest.truncate(question);
    }
    const QStringList raw = rawSegments(rest);
    parsed.path = QLatin1Char('/') + raw.join(QLatin1Char('/'));
    for (const QString& segment : raw) parsed.segments << decode(segment);
    return parsed;
}

RouteMatcher::RouteMatcher(std::vector<Route> routes) : routes_(std::move(routes)) {
    addEntries(routes_, {}, {});
}

void RouteMatcher::addEntries(const std::vector<Route>& routes, const QStringList& parentPattern,
                              const std::vector<const Route*>& parentChain) {
    for (const Route& route : routes) {
        const bool absolute = route.path.startsWith(QLatin1Char('/'));
        Entry entry{absolute ? rawSegments(route.path) : parentPattern + rawSegments(route.path), parentChain};
        entry.chain.push_back(&route);
        entries_.push_back(entry);
        addEntries(route.children, entry.pattern, entry.chain);
    }
}

std::optional<RouteMatch> RouteMatcher::match(const ParsedLocation& location) const {
    for (const Entry& entry : entries_) {
        // Equal counts rule out prefix matches and keep the index below valid for both lists.
        if (entry.pattern.size() != location.segments.size()) continue;
        QMap<QString, QString> parameters;
        bool fits = true;
        for (qsizetype i = 0; fits && i < entry.pattern.size(); ++i) {
            const QString& expected = entry.pattern[i];
            if (isParameter(expected))
                parameters.insert(expected.mid(1), location.segments[i]);
            else
                fits = expected == location.segments[i];
        }
        if (fits)
            return RouteMatch{entry.chain, QLatin1Char('/') + entry.pattern.join(QLatin1Char('/')), parameters};
    }
    return std::nullopt;
}

}  // namespace tarvo
