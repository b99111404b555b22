/*
 * Joins two route lists built over one RouteRows: the second is moved behind the first, keeping
 * each list's order.
 */
#include "core/router/app_routes.h"

#include "core/router/route_rows.h"

namespace tarvo {

std::vector<Route> appRoutes(const ScreenPageFactory& factory) {
    const RouteRows rows(factory);
    std::vector<Route> routes = publicAndDeskRoutes(rows);
    for (Route& route : administrationAndFinanceRoutes(rows)) routes.push_back(std::move(route));
    return routes;
}

}  // namespace tarvo
