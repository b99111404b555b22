// A location as a link or the address bar gives it: parsed, matched against the application's route
// table, its redirects, guard and page request worked out, and its shipment filter read.
#include "core/router/app_routes.h"
#include "core/router/mvp_scope.h"
#include "core/router/route_arguments.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/routing/route_matcher.h"
#include "framework/routing/route_state.h"
#include "fuzz_check.h"
#include "shell/routes/route_guard_decision.h"

using namespace tarvo;

namespace {

// Pages are asked for but never built.
const RouteMatcher& matcher() {
    // Built on the first call and kept for the process, so later inputs pay only for matching, not
    // for building the table again.
    static const RouteMatcher table(appRoutes([](const ScreenRequest&) -> QWidget* { return nullptr; }));
    return table;
}

const char* const roles[] = {"", "admin", "courier", "merchant", "hub_manager", "employee"};

// Fills only what parsing gives. The path parameters, route path and route name keep their
// defaults until a match sets them.
RouteState stateOf(const QString& location, const ParsedLocation& parsed) {
    RouteState state;
    state.location = location;
    state.path = parsed.path;
    state.query = parsed.query;
    state.fragment = parsed.fragment;
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString location = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParsedLocation parsed = parseLocation(location);
    // Only the path goes in again, without query or fragment, so this checks that parsing a path a
    // second time changes neither it nor its segments.
    const ParsedLocation reparsed = parseLocation(parsed.path);
    fuzz::require(reparsed.path == parsed.path && reparsed.segments == parsed.segments,
                  "a normalised path parses as itself");

    RouteState state = stateOf(location, parsed);
    if (const std::optional<RouteMatch> match = matcher().match(parsed)) {
        state.pathParameters = match->parameters;
        state.routePath = match->routePath;
        state.routeName = match->chain.back()->name;
        // The state must already carry the match, since redirects receive it. Their answers are
        // dropped, so a redirect neither ends the loop nor stops the builder below from running.
        for (const Route* route : match->chain)
            if (route->redirect) route->redirect(state);
        if (match->chain.back()->builder) match->chain.back()->builder(state);
    }
    // Outside the match block on purpose of coverage: a location that fits no route still has its
    // query read.
    parseShipmentDeepLinkQuery(queryMap(state));

    MvpScope::excludesLocation(location);
    for (const char* role : roles) {
        MvpScope::roleDeniesLocation(QString::fromLatin1(role), location);
        // Six roles in two seller modes give 12 decisions, and the call after the loop adds one
        // with no profile.
        for (const bool sellerMode : {false, true})
            decideRoute({location, parsed.path, true, GuardProfile{QString::fromLatin1(role), false}, sellerMode});
    }
    decideRoute({location, parsed.path, false, std::nullopt, false});
    return 0;
}
