#pragma once

#include "core/router/screen_factory.h"
#include "core/router/screen_request.h"
#include "framework/routing/route.h"

#include <functional>
#include <vector>

namespace tarvo {

class ScreenRegistration;

// The screen, frame and title a location opens; the state is filled in by the row.
using ScreenChoice = std::function<ScreenRequest(const RouteState&)>;

ScreenRequest shell(const ScreenRegistration& screen, TitlePair title);
ScreenRequest shell(const ScreenRegistration& screen, const Provider<TitlePair>& title);
ScreenRequest bare(const ScreenRegistration& screen);

// The page kinds as the rows of the table spell them.
inline constexpr PageKind instant = PageKind::Instant;
inline constexpr PageKind standard = PageKind::Standard;

// Shorthands for the rows of the route table; every page goes through the one screen factory.
class RouteRows {
public:
    explicit RouteRows(ScreenPageFactory factory) : factory_(std::move(factory)) {}

    // A screen in a frame that does not depend on the location.
    Route page(const QString& path, PageKind kind, ScreenRequest request, std::vector<Route> children = {}) const;
    // A screen, frame or title chosen from the location.
    Route chosenPage(const QString& path, PageKind kind, ScreenChoice choose, std::vector<Route> children = {}) const;
    // A route that only sends the navigation on to another location.
    static Route redirect(const QString& path, const QString& target);

private:
    ScreenPageFactory factory_;
};

// The two halves of the table, in registration order.
std::vector<Route> publicAndDeskRoutes(const RouteRows& rows);
std::vector<Route> administrationAndFinanceRoutes(const RouteRows& rows);

}  // namespace tarvo
