#pragma once

#include "framework/routing/route.h"
#include "framework/routing/route_state.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

namespace tarvo {

struct ParsedLocation {
    QString path;          // "/" + non-empty raw segments, so "/a//b/" is "/a/b"
    QStringList segments;  // decoded
    QueryItems query;      // decoded; "+" is a space, "%2B" a plus
    QString fragment;      // decoded
};

// Splits a location into path, query and fragment. Pure, never fails: malformed escapes stay as written.
ParsedLocation parseLocation(const QString& location);

struct RouteMatch {
    std::vector<const Route*> chain;  // outermost route first, the matched one last
    QString routePath;
    QMap<QString, QString> parameters;
};

// Matches paths against a route table in declaration order (a parent before its children);
// the first route whose whole pattern fits wins.
class RouteMatcher {
public:
    explicit RouteMatcher(std::vector<Route> routes);
    RouteMatcher(const RouteMatcher&) = delete;  // entries point into routes_
    RouteMatcher& operator=(const RouteMatcher&) = delete;

    std::optional<RouteMatch> match(const ParsedLocation& location) const;

private:
    struct Entry {
        QStringList pattern;
        std::vector<const Route*> chain;
    };

    void addEntries(const std::vector<Route>& routes, const QStringList& parentPattern,
                    const std::vector<const Route*>& parentChain);

    std::vector<Route> routes_;
    std::vector<Entry> entries_;
};

}  // namespace tarvo
