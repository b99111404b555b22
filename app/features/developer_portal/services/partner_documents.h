#pragma once

#include <QtCore/QString>

namespace tarvo {

// The two machine-readable documents of the partner API, made from the catalogue: the OpenAPI 3.0.3
// description (JSON text, which YAML readers accept, offered as "openapi.yaml") and the Postman
// Collection v2.1.0 with its contract tests. Both pretty-printed with two-space indentation.
class PartnerDocuments {
public:
    static QString openApiFileName() { return u"openapi.yaml"_s; }
    static QString postmanFileName() { return u"tarvo_partner_api.postman_collection.json"_s; }

    // With the partner API base address in force.
    static QString openApiDocument();
    static QString postmanCollection();
    // With a given base address (tests).
    static QString openApiDocumentFor(const QString& baseUrl);
    static QString postmanCollectionFor(const QString& baseUrl);
};

}  // namespace tarvo
