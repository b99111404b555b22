#pragma once

#include "core/models/user_role.h"
#include "core/router/screen_request.h"
#include "framework/routing/route.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace tarvo {

class ScreenRegistration;
template <typename T>
class Provider;

// The screen, frame and title a location opens; the route fills in the state.
using ScreenChoice = std::function<ScreenRequest(const RouteState&)>;

// A screen inside the application shell under its title, or the screen alone.
ScreenRequest shell(const ScreenRegistration& screen, TitlePair title);
ScreenRequest shell(const ScreenRegistration& screen, const Provider<TitlePair>& title);
ScreenRequest bare(const ScreenRegistration& screen);

// The page kinds as declarations spell them.
inline constexpr PageKind instant = PageKind::Instant;
inline constexpr PageKind standard = PageKind::Standard;

// Where a declaration stands in the edition scope and in the role tables of the route guard. Each table
// keeps its own test of a location, and a declaration's entry is its path up to the first parameter.
struct PageAccess {
    // This edition hides the entry and every path below it.
    bool hiddenByEdition = false;
    // The page limits of the guard's last step: these roles are sent away from every location that begins
    // with the entry, as text.
    QList<UserRole> sentAway;
    // The role limits, tested on the path: the entry itself, and every path below it with `limitsBelow`.
    // Finance and employee accounts open nothing but entries that list their role in `confinedRoles`;
    // a role in `keptFrom` may not open the entry; `openToEveryRole` lifts both limits.
    QList<UserRole> confinedRoles;
    QList<UserRole> keptFrom;
    bool openToEveryRole = false;
    bool limitsBelow = false;
};

// A page of the application, declared once by the feature that owns it
// (features/<name>/presentation/<name>_pages.cpp) and named by the route table, the menus, the palette
// and the route guard:
//
//   const AppPage shipmentDetailsPage{
//       .path = u"/shipments/:id"_s,
//       .kind = instant,
//       .opens = bare(shipmentDetailsScreen),
//   };
//
// A declaration without a screen or a redirect is an area: a path that only carries access for the pages
// below it ("/platform").
struct AppPage {
    QString path;  // the full pattern: "/shipments/:id"
    PageKind kind = PageKind::Standard;
    ScreenRequest opens;         // the screen, frame and title of every location of the page
    ScreenChoice chooses;        // instead of `opens`, when the location picks them
    RouteRedirect redirect;      // a route that only sends the navigation on
    QString icon;                // the menus' icon
    std::optional<TitlePair> menu;  // the menus' label, when it is not the page's title
    PageAccess access;

    // The fixed title of a shell page; empty for a bare page.
    TitlePair title() const;
    // `menu`, else the title.
    TitlePair menuLabel() const;
    // The path up to its first parameter segment: "/mobile/reset-password" of "/mobile/reset-password/:variant".
    QString stem() const;
    // The location of the page: each value fills the next parameter segment, percent-encoded as one
    // segment ("a/b" stays one id), then the query with each value percent-encoded. An empty value leaves
    // an empty segment.
    QString location(const QStringList& values = {}, const QueryItems& query = {}) const;
};

}  // namespace tarvo
