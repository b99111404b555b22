#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The named places of the documentation page, in the order of the page's fields.
enum class DocsAnchor {
    overview,
    quickStart,
    auth,
    apiKeys,
    apiReference,
    createShipment,
    getShipment,
    cancelShipment,
    quote,
    listShipments,
    idempotency,
    webhooks,
    webhookEvents,
    webhookSignature,
    webhookRetry,
    errors,
    downloads,
};

inline constexpr int docsAnchorCount = 17;

// The names that select an anchor (the first is the one its link button copies).
QStringList docsAnchorNames(DocsAnchor anchor);
// The anchor a name selects, after trimming and lower-casing it; none for any other name.
std::optional<DocsAnchor> keyForSection(const QString& name);
// The anchor of an endpoint's card; the webhook retry's card has none.
std::optional<DocsAnchor> keyForEndpointPath(const QString& path, const QString& method);
// The relative link a link button copies: "/developers#" and the id.
QString docsSectionLink(const QString& id);

}  // namespace tarvo
