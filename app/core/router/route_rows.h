#pragma once

#include "core/router/screen_factory.h"
#include "core/router/screen_request.h"
#include "framework/routing/route.h"

#include <functional>
#include <vector>

namespace tarvo {

using ScreenRequestBuilder = std::function<ScreenRequest(const RouteState&)>;

// Shorthands for the rows of the route table; every page goes through the one screen factory.
class RouteRows {
public:
    explicit RouteRows(ScreenPageFactory factory) : factory_(std::move(factory)) {}

    // A screen whose request does not depend on the location.
    Route fixedPage(const QString& path, PageKind kind, ScreenRequest request, std::vector<Route> children = {}) const;
    // A screen whose request is parsed from the location.
    Route parsedPage(const QString& path, PageKind kind, ScreenRequestBuilder build,
                     std::vector<Route> children = {}) const;
    // A route that only sends the navigation on to another location.
    static Route redirect(const QString& path, const QString& target);

private:
    ScreenPageFactory factory_;
};

ScreenRequest shell(Screen screen, TitlePair title, ScreenArguments arguments = {});
ScreenRequest bare(Screen screen, ScreenArguments arguments = {});

// The two halves of the table, in registration order.
std::vector<Route> publicAndDeskRoutes(const RouteRows& rows);
std::vector<Route> administrationAndFinanceRoutes(const RouteRows& rows);

}  // namespace tarvo
