#pragma once

#include "framework/routing/app_router.h"

#include <QtWidgets/QWidget>
#include <initializer_list>
#include <vector>

namespace tarvo {

// Routes that only exist: each path opens an empty page, so a test can follow where a screen sends the user.
inline std::vector<Route> blankRoutes(std::initializer_list<const char*> paths) {
    std::vector<Route> routes;
    for (const char* path : paths)
        routes.push_back(Route{.path = QString::fromLatin1(path),
                               .name = {},
                               .builder = [](const RouteState&) { return new QWidget; },
                               .redirect = {},
                               .children = {},
                               .kind = PageKind::Instant});
    return routes;
}

}  // namespace tarvo
