#include "core/router/route_rows.h"

namespace tarvo {

Route RouteRows::fixedPage(const QString& path, PageKind kind, ScreenRequest request,
                           std::vector<Route> children) const {
    return parsedPage(path, kind, [request = std::move(request)](const RouteState&) { return request; },
                      std::move(children));
}

Route RouteRows::parsedPage(const QString& path, PageKind kind, ScreenRequestBuilder build,
                            std::vector<Route> children) const {
    return Route{.path = path,
                 .name = path,
                 .builder = [factory = factory_, build = std::move(build)](const RouteState& state) {
                     return factory(build(state));
                 },
                 .children = std::move(children),
                 .kind = kind};
}

Route RouteRows::redirect(const QString& path, const QString& target) {
    return Route{.path = path, .name = path, .redirect = [target](const RouteState&) {
                     return std::optional<QString>(target);
                 }};
}

ScreenRequest shell(Screen screen, TitlePair title, ScreenArguments arguments) {
    return {screen, std::move(arguments), PageFrame::Shell, std::move(title)};
}

ScreenRequest bare(Screen screen, ScreenArguments arguments) {
    return {screen, std::move(arguments), PageFrame::Bare, std::nullopt};
}

}  // namespace tarvo
