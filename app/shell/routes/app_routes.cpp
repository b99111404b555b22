/*
 * Turns the declared page rows into the router's route tree and into a flat list of the declared
 * pages. Both start from one row list that is built on first use and kept for the life of the
 * program. appRoutes() makes new routes on each call with the factory it is given, while
 * declaredPages() builds its list once.
 */
#include "core/router/app_routes.h"

#include "core/router/admin_area_pages.h"
#include "core/router/app_page.h"
#include "core/router/route_rows.h"
#include "features/fulfillment/presentation/fulfillment_pages.h"
#include "features/platform/presentation/platform_pages.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

const std::vector<PageRow>& appPageRows() {
    static const std::vector<PageRow> rows = [] {
        std::vector<PageRow> all = publicAndDeskRows();
        // The public and desk rows come first, and the order is kept in both results.
        for (PageRow& row : administrationAndFinanceRows()) all.push_back(std::move(row));
        return all;
    }();
    return rows;
}

// A row's route: its own path, a redirect or a page from the one screen factory, and its nested rows.
Route routeOf(const PageRow& row, const ScreenPageFactory& factory) {
    const AppPage& page = *row.page;
    Route route{.path = page.path, .name = page.path, .redirect = page.redirect, .kind = page.kind};
    if (!page.redirect) {
        // A page without its own chooser gets one that returns its fixed screen, so the builder
        // below has a single path.
        const ScreenChoice choose =
            page.chooses ? page.chooses : [opens = page.opens](const RouteState&) { return opens; };
        // The factory and the chooser are captured by value because the builder runs after this
        // call has returned.
        route.builder = [factory, choose](const RouteState& state) {
            ScreenRequest request = choose(state);
            request.state = state;
            return factory(request);
        };
    }
    for (const PageRow& child : row.children) route.children.push_back(routeOf(child, factory));
    return route;
}

void addPages(const std::vector<PageRow>& rows, std::vector<const AppPage*>& pages) {
    for (const PageRow& row : rows) {
        // A parent is listed before its nested pages.
        pages.push_back(row.page);
        addPages(row.children, pages);
    }
}

}  // namespace

std::vector<Route> appRoutes(const ScreenPageFactory& factory) {
    std::vector<Route> routes;
    for (const PageRow& row : appPageRows()) routes.push_back(routeOf(row, factory));
    return routes;
}

const std::vector<const AppPage*>& declaredPages() {
    static const std::vector<const AppPage*> pages = [] {
        std::vector<const AppPage*> all;
        addPages(appPageRows(), all);
        for (const AppPage* area : {&adminArea, &platformArea, &adminFulfillmentArea, &merchantFulfillmentArea})
            all.push_back(area);
        return all;
    }();
    return pages;
}

}  // namespace tarvo
