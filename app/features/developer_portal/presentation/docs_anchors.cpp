/*
 * Maps between the places of the documentation page and the names used for them in links, search
 * results and endpoint paths. docsAnchorNames is the single table of names, and keyForSection
 * searches it in reverse, so a name added there works in links at once. Endpoint cards are matched
 * separately, by path and method.
 */
#include "features/developer_portal/presentation/docs_anchors.h"

#include "features/developer_portal/presentation/developer_portal_pages.h"

namespace tarvo {

QStringList docsAnchorNames(DocsAnchor anchor) {
    // Without a default branch, a compiler that checks switches over enums can report an anchor
    // that has no case.
    switch (anchor) {
    case DocsAnchor::overview: return {u"overview"_s};
    case DocsAnchor::quickStart: return {u"quickstart"_s, u"quick-start"_s};
    case DocsAnchor::auth: return {u"authentication"_s, u"auth"_s};
    case DocsAnchor::apiKeys: return {u"api-keys"_s, u"scopes"_s};
    case DocsAnchor::apiReference: return {u"api"_s, u"endpoints"_s};
    case DocsAnchor::createShipment: return {u"post-shipments"_s, u"shipments"_s};
    case DocsAnchor::getShipment: return {u"get-shipment"_s, u"track-shipment"_s};
    case DocsAnchor::cancelShipment: return {u"cancel-shipment"_s, u"cancel"_s};
    case DocsAnchor::quote: return {u"shipping-quote"_s, u"quote"_s};
    case DocsAnchor::listShipments: return {u"service-areas"_s, u"areas"_s};
    case DocsAnchor::idempotency: return {u"idempotency"_s};
    case DocsAnchor::webhooks: return {u"webhooks"_s};
    case DocsAnchor::webhookEvents: return {u"webhook-events"_s, u"events"_s};
    case DocsAnchor::webhookSignature: return {u"webhook-signature"_s, u"signature"_s};
    case DocsAnchor::webhookRetry: return {u"webhook-retry"_s, u"replay"_s};
    case DocsAnchor::errors: return {u"errors"_s};
    case DocsAnchor::downloads: return {u"downloads"_s, u"postman"_s, u"openapi"_s};
    }
    return {};
}

std::optional<DocsAnchor> keyForSection(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    // Relies on the anchors being numbered from 0 without gaps and on docsAnchorCount being kept
    // equal to their number; a smaller count would leave the last ones unreachable. If two anchors
    // shared a name, the earlier would win. " Quick-Start " becomes "quick-start" and gives
    // quickStart.
    for (int i = 0; i < docsAnchorCount; ++i) {
        const auto anchor = static_cast<DocsAnchor>(i);
        if (docsAnchorNames(anchor).contains(wanted)) return anchor;
    }
    return std::nullopt;
}

std::optional<DocsAnchor> keyForEndpointPath(const QString& path, const QString& method) {
    // Compared in their canonical form, the way the catalogue writes them.
    const QString canonical = u"/api/v1/partner"_s + path;
    // The only path here with two endpoints, so the method decides: "/shipments" with POST gives
    // createShipment, with anything else listShipments.
    if (canonical == u"/api/v1/partner/shipments") return method == u"POST" ? DocsAnchor::createShipment : DocsAnchor::listShipments;
    if (canonical == u"/api/v1/partner/shipments/{id}") return DocsAnchor::getShipment;
    if (canonical == u"/api/v1/partner/shipments/{id}/cancel") return DocsAnchor::cancelShipment;
    if (canonical == u"/api/v1/partner/quote") return DocsAnchor::quote;
    return std::nullopt;
}

QString docsSectionLink(const QString& id) { return developersPage.path + u'#' + id; }

}  // namespace tarvo
