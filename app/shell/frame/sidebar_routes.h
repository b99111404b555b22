#pragma once

#include "shell/frame/sidebar_sections.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The breadcrumb of the page on screen: the sidebar entry it belongs to and that entry's section title.
struct SidebarTrail {
    std::optional<QString> sectionTitle;
    DrawerEntry entry;

    friend bool operator==(const SidebarTrail&, const SidebarTrail&) = default;
};

// The path of a location (query and fragment dropped); a text that is no address stays as it is.
QString locationPath(const QString& location);

// Shown unless the edition hides the route or the role (its stored text; empty when no profile is
// loaded) may not open it.
bool sidebarEntryVisible(const QString& role, const QString& route);

// Whether the entry of `route` is lit at `location`: at the route itself and below it, except below
// the sub-pages that have entries of their own, and at the few pages another entry stands for.
bool drawerRouteIsActive(const QString& location, const QString& route);

// The first visible lit entry, unless a later one has a strictly longer route; none when nothing is lit.
std::optional<SidebarTrail> activeSidebarTrail(const QList<SidebarSection>& sections, const QString& location,
                                               const QString& role);

}  // namespace tarvo
