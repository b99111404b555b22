#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// A new tenant and its first administrator, as the creation request sends them.
struct TenantCompanyCreation {
    QString name;
    QString code;
    QString countryCode;
    QString currencyCode;
    QString adminName;
    QString adminEmail;
    QString adminPassword;  // sent once, in this request, and kept nowhere
};

// The id and the code under which the backend stored the new company.
struct CreatedTenantCompany {
    QString id;
    QString code;
};

// POST /api/v1/platform/companies with "name", "code", "country_code", "currency_code" and "admin"
// ("name", "email", "password"). An answer whose (unwrapped) "id" or "code" is not a text throws
// TypeError; backend failures reach the caller unchanged.
QCoro::Task<CreatedTenantCompany> createTenantCompany(TenantCompanyCreation creation);

}  // namespace tarvo
