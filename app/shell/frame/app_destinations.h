#pragma once

#include "core/models/user_role.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The route of the display-scale destination, which opens the scale dialog instead of a page.
inline const QString displayScaleDestination = u"#display-scale"_s;

// One place the command palette can offer.
struct AppDestination {
    QString labelAr, descriptionAr, sectionAr;
    QString labelEn, descriptionEn, sectionEn;
    QString route;
    QString icon;
    QList<UserRole> roles;
    QStringList keywords;
    // The names the screen bears elsewhere (its page title, its menu label), both languages: typed in the
    // palette they name it as its label does.
    QStringList otherNames;

    // English when asked for and present, else Arabic.
    QString labelFor(bool english) const;
    QString descriptionFor(bool english) const;
    QString sectionFor(bool english) const;
    // Only for a role it lists, and only when the edition offers the route.
    bool isVisibleFor(std::optional<UserRole> role) const;
};

// The fixed table of destinations, in the order the palette lists them.
const QList<AppDestination>& appDestinations();

// Lower case, no Arabic diacritics, one alef, ya and ha for their variants, single blanks, trimmed.
QString normalizeAppSearch(const QString& text);

QList<AppDestination> destinationsForRole(std::optional<UserRole> role);

// The role's destinations whose joined texts, keywords and other names contain the normalised query; all of them
// for an empty query. The route is not searched, and the table order is kept.
QList<AppDestination> searchAppDestinations(std::optional<UserRole> role, const QString& query);

// The instant shipment look-ups offered for a query that looks like a waybill, phone or code.
QList<AppDestination> quickLookupActions(std::optional<UserRole> role, const QString& query);

// What the palette lists for a query: the screens whose name in either language is the query or starts
// with it, then the instant look-ups, then the other matching screens, each part in table order. So
// Enter on a screen's typed name opens that screen, and a waybill still opens its search.
QList<AppDestination> paletteResults(std::optional<UserRole> role, const QString& query);

}  // namespace tarvo
