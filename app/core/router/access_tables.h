#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace tarvo {

struct AppPage;

// An entry of the role limits: a path, and whether it also covers every path below it.
struct PathEntry {
    QString path;
    bool below = false;

    // True for the entry's own path and, when it covers them, the paths below it.
    bool covers(const QString& path) const;
    friend bool operator==(const PathEntry&, const PathEntry&) = default;
};

// The edition scope and the role tables of the route guard, as the declared pages give them. Roles are
// keyed by the backend's role text, so any other spelling of a role finds no entry.
struct AccessTables {
    QList<PathEntry> hiddenByEdition;               // each covers every path below it
    QHash<QString, QStringList> sentAway;           // begins-with tests on the location
    QList<PathEntry> openToEveryRole;
    QHash<QString, QList<PathEntry>> confinedTo;    // the only paths a confined role may open
    QHash<QString, QList<PathEntry>> keptFrom;

    static AccessTables of(const std::vector<const AppPage*>& pages);
    // Gathered once from every declaration of the application.
    static const AccessTables& declared();
};

}  // namespace tarvo
