/*
 * Answers whether a location is hidden or closed to a role by parsing out its path and testing it
 * against the entries of the declared access tables.
 */
#include "core/router/mvp_scope.h"

#include "core/router/access_tables.h"
#include "core/utils/state_error.h"
#include "framework/routing/route_matcher.h"

#include <QtCore/QString>
#include <algorithm>

namespace tarvo {

namespace {

bool anyCovers(const QList<PathEntry>& entries, const QString& path) {
    return std::any_of(entries.cbegin(), entries.cend(), [&path](const PathEntry& e) { return e.covers(path); });
}

}  // namespace

bool MvpScope::excludesLocation(const QString& location) {
    return anyCovers(AccessTables::declared().hiddenByEdition, parseLocation(location).path);
}

bool MvpScope::roleDeniesLocation(const QString& role, const QString& location) {
    const QString path = parseLocation(location).path;
    const AccessTables& tables = AccessTables::declared();
    // Comes first because an entry open to every role lifts both limits below.
    if (anyCovers(tables.openToEveryRole, path)) return false;
    // A confined role is decided by its own list alone; `keptFrom` isn't consulted for it.
    if (const auto confined = tables.confinedTo.constFind(role); confined != tables.confinedTo.cend())
        return !anyCovers(*confined, path);
    // A role without an entry gets an empty list, which covers nothing, so it isn't denied.
    return anyCovers(tables.keptFrom.value(role), path);
}

void MvpScope::assertFulfillmentWritable() {
    throw StateError(u"التخزين والتجهيز متوقفين مؤقتا في النسخة دي."_s);
}

}  // namespace tarvo
