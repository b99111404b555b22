/*
 * Holds what tile requests need and turns it into a tile address, or into JSON and back. The JSON
 * written here is what fromJson reads, so both must keep the same keys and the expiry in
 * milliseconds. Reading checks the required parts before it builds a session, so a stored value
 * without them gives nothing.
 */
#include "core/services/google_tile_session.h"

#include "core/config/google_tile_service.h"
#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QUrl>
#include <limits>

namespace tarvo {

namespace {

QString textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? QString() : jsonText(*found);
}

// Encodes reserved characters, so "a+b&c" becomes "a%2Bb%26c" and cannot end its query value
// early.
QString queryValue(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

GoogleTileSession::GoogleTileSession(QString key, QString session, QDateTime expiresAt, QString language,
                                     QMap<QString, QString> headers, QString copyright)
    : key_(std::move(key)),
      session_(std::move(session)),
      expiresAt_(std::move(expiresAt)),
      language_(std::move(language)),
      headers_(std::move(headers)),
      copyright_(std::move(copyright)) {}

QString GoogleTileSession::urlTemplate() const {
    return GoogleTileService::baseUrl() + u"/v1/2dtiles/{z}/{x}/{y}?session="_s + queryValue(session_) +
           u"&key="_s + queryValue(key_);
}

bool GoogleTileSession::isFresh(const QDateTime& now) const {
    // With an expiry at 12:00:00 the session is fresh at 10:59:59 and stale from 11:00:00 on.
    return expiresAt_ > now.addSecs(freshnessMarginSeconds);
}

Json GoogleTileSession::toJson() const {
    Json headers = Json::object();
    for (auto header = headers_.cbegin(); header != headers_.cend(); ++header)
        headers[header.key().toStdString()] = header.value();
    return Json{{"key", key_},
                {"session", session_},
                {"expires_at", expiresAt_.toMSecsSinceEpoch()},
                {"language", language_},
                {"headers", std::move(headers)},
                {"copyright", copyright_}};
}

std::optional<GoogleTileSession> GoogleTileSession::fromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    // The contains test goes first because indexing a const object with a missing key is
    // undefined.
    for (const char* key : {"key", "session", "language"})
        if (!json.contains(key) || !json[key].is_string()) return std::nullopt;
    const auto expiresAt = json.find("expires_at");
    if (expiresAt == json.end() || !expiresAt->is_number_integer()) return std::nullopt;
    // Positive numbers parse as unsigned, and one above the qint64 range, such as
    // 9223372036854775808, would turn negative in the conversion below.
    if (expiresAt->is_number_unsigned() && expiresAt->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;

    QMap<QString, QString> headers;
    if (const auto found = json.find("headers"); found != json.end() && found->is_object())
        for (const auto& [name, value] : found->items()) headers.insert(QString::fromStdString(name), jsonText(value));

    return GoogleTileSession(textOf(json, "key"), textOf(json, "session"),
                             QDateTime::fromMSecsSinceEpoch(expiresAt->get<qint64>()),
                             textOf(json, "language"), std::move(headers), textOf(json, "copyright"));
}

}  // namespace tarvo
