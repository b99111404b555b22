#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <optional>

namespace tarvo {

// Query items in the order they were written; a key may repeat.
using QueryItems = QList<QPair<QString, QString>>;

// NotFound is kept apart from the redirect errors so the app can show its own not-found view.
enum class RouterErrorKind { NotFound, RedirectLimit, RedirectLoop, Failure };

struct RouterError {
    RouterErrorKind kind = RouterErrorKind::NotFound;
    QString message;
    QString location;  // the unknown location, or the one whose navigation failed
};

// What a navigation resolved to; given to redirects and page builders.
struct RouteState {
    QString location;                        // as navigated to, with query and fragment
    QString path;                            // normalised path, still percent-encoded: "/shipments/a%20b"
    QMap<QString, QString> pathParameters;   // decoded
    QueryItems query;                        // decoded
    QString fragment;                        // decoded
    QVariant extra;
    QString routePath;                       // full pattern of the matched route: "/shipments/:id"
    QString routeName;
    std::optional<RouterError> error;        // set on the error page's state

    QString queryValue(const QString& key) const {
        for (const auto& item : query)
            if (item.first == key) return item.second;
        return {};
    }

    QStringList queryValues(const QString& key) const {
        QStringList values;
        for (const auto& item : query)
            if (item.first == key) values << item.second;
        return values;
    }
};

}  // namespace tarvo
