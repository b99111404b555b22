#pragma once

#include "features/platform/data/models/platform_company_summary.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// What an identity update sends; the slug and the domains go apart.
struct CompanyIdentityChange {
    QString name;
    QString primaryColor;
    QString countryCode;
    QString currencyCode;
    std::optional<QString> logoUrl;
    std::optional<QString> contactPhone;
    std::optional<QString> supportPhone;
};

// The platform owner's control of the tenant companies over the backend. Holds no state: each call
// uses the process's REST client. Backend failures reach the caller unchanged, except the detail read.
class PlatformControlRepository {
public:
    // The directory in the backend's order; one unreadable entry fails the whole list with TypeError.
    QCoro::Task<QList<PlatformCompanySummary>> listCompanies() const;
    // Sends "status" as given and "reason" trimmed, only when that is not empty.
    QCoro::Task<void> setCompanyStatus(QString companyId, QString status, QString reason) const;
    // Sends "name"; "logo_url", "contact_phone" and "support_phone" each only when given; then
    // "primary_color", "country_code" and "currency_code".
    QCoro::Task<void> updateCompanyIdentity(QString companyId, CompanyIdentityChange change) const;
    // Sends "slug", and "custom_domain" only when given.
    QCoro::Task<void> setCompanyDomains(QString companyId, QString slug, std::optional<QString> customDomain) const;
    // The detail's "data" object, else the answer itself; an empty object for every failure.
    QCoro::Task<Json> getCompanyDetail(QString companyId) const;
    QCoro::Task<void> setCompanyLinehaul(QString companyId, bool enabled) const;
};

}  // namespace tarvo
