/*
 * Turns a path and a screen request into a Route whose builder hands the request to the page
 * factory. The request is fixed or chosen from the matched state, and shell and bare prepare it
 * with its frame and title.
 */
#include "core/router/route_rows.h"

namespace tarvo {

Route RouteRows::page(const QString& path, PageKind kind, ScreenRequest request, std::vector<Route> children) const {
    // A fixed page is a choice that ignores the state; the request is copied for each build, so
    // one visit cannot alter the next.
    return chosenPage(
        path, kind, [request = std::move(request)](const RouteState&) { return request; }, std::move(children));
}

Route RouteRows::chosenPage(const QString& path, PageKind kind, ScreenChoice choose,
                            std::vector<Route> children) const {
    return Route{.path = path,
                 .name = path,
                 .builder =
                     [factory = factory_, choose = std::move(choose)](const RouteState& state) {
                         // The state is written after the choice, so whatever state the chooser
                         // set is replaced by the matched one.
                         ScreenRequest request = choose(state);
                         request.state = state;
                         return factory(request);
                     },
                 .children = std::move(children),
                 .kind = kind};
}

Route RouteRows::redirect(const QString& path, const QString& target) {
    // Has no builder; the target is copied into the closure and does not depend on the state.
    return Route{
        .path = path, .name = path, .redirect = [target](const RouteState&) { return std::optional<QString>(target); }};
}

// The request keeps the screen's address, not a copy, so the registration must outlive every route
// built from it.
ScreenRequest shell(const ScreenRegistration& screen, TitlePair title) {
    return {.screen = &screen, .frame = PageFrame::Shell, .title = RouteTitle{.fixed = std::move(title)}};
}

// The title provider is also kept by address and must live as long.
ScreenRequest shell(const ScreenRegistration& screen, const Provider<TitlePair>& title) {
    return {.screen = &screen, .frame = PageFrame::Shell, .title = RouteTitle{.live = &title}};
}

ScreenRequest bare(const ScreenRegistration& screen) { return {.screen = &screen, .frame = PageFrame::Bare}; }

}  // namespace tarvo
