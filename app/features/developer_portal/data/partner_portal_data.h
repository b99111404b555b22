#pragma once

#include "features/developer_portal/data/models/partner_api_endpoint.h"
#include "features/developer_portal/data/models/partner_portal_records.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The compiled-in catalogue of the partner API that every part of its documentation reads. The lists
// are built at their first read, with the partner API base address in force then, and never change.
// The catalogue text is fixed data: a text that does not decode fails the first read with the JSON
// library's error; the shipped one decodes cleanly.
class PartnerPortalData {
public:
    static const QList<PartnerApiEndpoint>& endpoints();
    static const QList<PartnerApiScope>& scopes();
    static const QList<PartnerWebhookEvent>& webhookEvents();
    static const QList<DocSearchItem>& searchIndex();
    static const QList<PartnerApiErrorItem>& errors();

    // The first POST "/shipments" endpoint; StateError when there is none.
    static const PartnerApiEndpoint& create();
    // The create endpoint's "200" example, the reply to a repeated create.
    static QString idempotencyDuplicateResponse();
    static QString quickStartCurl();
    static QString quickStartJs();
    static QString quickStartPython();

    // The same records for another base address, built afresh (tests, documents).
    static QList<PartnerApiEndpoint> decodeEndpoints(const QString& baseUrl);
    static QList<PartnerApiScope> scopesOf(const QList<PartnerApiEndpoint>& endpoints);
    static QList<DocSearchItem> searchIndexOf(const QList<PartnerApiEndpoint>& endpoints);
    static const PartnerApiEndpoint& createOf(const QList<PartnerApiEndpoint>& endpoints);
    static QString quickStartJsFor(const PartnerApiEndpoint& create, const QString& baseUrl);
    static QString quickStartPythonFor(const PartnerApiEndpoint& create, const QString& baseUrl);

    // The example id that every "{id}" stands for.
    static QString exampleId() { return u"aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa"_s; }
};

}  // namespace tarvo
