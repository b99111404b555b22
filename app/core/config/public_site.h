#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Where the platform's public site lives and which host names belong to the platform itself rather
// than to a tenant's custom domain.
class PublicSite {
public:
    // An https address without a trailing "/"; also the base of relative logo addresses.
    static QString baseUrl();
    // The platform's own hosts plus the loopback names, lower case.
    static QStringList platformHostNames();
    // The domain under which each company gets its subdomain.
    static QString companyBaseDomain();
    // Where users write to recover an account.
    static QString supportEmail();
    // The WhatsApp click-to-chat address that a number in international digits follows, with its "/".
    static QString whatsAppChatBase();
    // The page listing every application release, which the apps page offers for an application without
    // a download address.
    static QString appReleasesPage();
    // The SHA-256 fingerprint of the certificate that signs the Android packages, as colon-joined pairs: a
    // build setting, empty when the deployment names none (a made-up one would mislead whoever checks it).
    static QString packageSigningFingerprint();
    // Preview deployments of the static web hosting service end with this.
    static QString staticHostingSuffix();
};

// No host counts as the platform. `publicSiteCounts` adds the host of `publicSiteBase` (REST builds).
bool isTarvoPlatformHostname(const std::optional<QString>& host, bool publicSiteCounts,
                             const QString& publicSiteBase = PublicSite::baseUrl());

}  // namespace tarvo
