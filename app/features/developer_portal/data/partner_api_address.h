#pragma once

#include <QtCore/QString>

namespace tarvo {

// Deployment settings of the partner API documentation.
class PartnerApiAddress {
public:
    // The backend's public address (the build setting) followed by "/api/v1/partner".
    static QString baseUrl();
    // The same for a given backend address; a trailing "/" of it is dropped.
    static QString baseUrlFor(const QString& backendAddress);
    // A canonical path ("/api/v1/partner/quote") less the partner prefix; any other path unchanged.
    static QString relativePath(const QString& canonicalPath);
    // What the OpenAPI "servers" entry says of the hosting.
    static QString serverDescription();
    // The fixed mark that begins every partner API key the backend issues.
    static QString keyPrefix();
    // The fixed mark that begins every webhook signing secret the backend issues.
    static QString signingSecretPrefix();
};

}  // namespace tarvo
