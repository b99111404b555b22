#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tarvo {

struct RouteState;

// How the page host brings a route's page in: at once, or with the standard short transition.
enum class PageKind { Instant, Standard };

using PageBuilder = std::function<QWidget*(const RouteState&)>;
// Returns a new location to go to instead, or nullopt to stay.
using RouteRedirect = std::function<std::optional<QString>(const RouteState&)>;

// One entry of the route table. A child's path is relative to its parent's ("/shipments" + ":id"
// is "/shipments/:id") unless it starts with "/". A segment ":name" captures a path parameter.
// A parent's redirect also runs for its children, outermost first.
struct Route {
    QString path;
    QString name;
    PageBuilder builder;  // may be empty for a route that only redirects or only groups children
    RouteRedirect redirect;
    std::vector<Route> children;
    PageKind kind = PageKind::Standard;
};

}  // namespace tarvo
