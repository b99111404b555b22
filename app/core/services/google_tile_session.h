#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// An opened session of the map tile service: what every tile request of it needs, and how long it lasts.
class GoogleTileSession {
public:
    // Less time left than this and the session counts as stale, so no map runs into its end.
    static constexpr qint64 freshnessMarginSeconds = 3600;

    GoogleTileSession(QString key, QString session, QDateTime expiresAt, QString language,
                      QMap<QString, QString> headers, QString copyright);

    const QString& key() const { return key_; }
    const QString& session() const { return session_; }
    const QDateTime& expiresAt() const { return expiresAt_; }
    // "en-US" or "ar-EG".
    const QString& language() const { return language_; }
    const QMap<QString, QString>& headers() const { return headers_; }
    const QString& copyright() const { return copyright_; }

    // The tile address with "{z}", "{x}" and "{y}" for the tile layer to fill.
    QString urlTemplate() const;
    bool isFresh(const QDateTime& now) const;

    Json toJson() const;
    // Nothing unless "key", "session" and "language" are texts and "expires_at" is an integer.
    static std::optional<GoogleTileSession> fromJson(const Json& json);

    bool operator==(const GoogleTileSession&) const = default;

private:
    QString key_;
    QString session_;
    QDateTime expiresAt_;
    QString language_;
    QMap<QString, QString> headers_;
    QString copyright_;
};

}  // namespace tarvo
