#pragma once

#include "core/models/shipping_company.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// Tenant company records and their logos on the backend. Holds no state: each call uses the process's
// REST client.
class ShippingCompanyRepository {
public:
    static constexpr const char* logoBucket = "company_logos";
    static constexpr int logoAddressSeconds = 31536000;  // the stored logo address lasts a year

    // The company's detail ("company" object, else the answer itself) when its "id" is a text; nothing
    // for every backend failure and for an answer without one. A company whose other keys have the
    // wrong kind throws TypeError.
    QCoro::Task<std::optional<ShippingCompany>> getCompanyById(QString companyId) const;
    // The directory in the backend's order; backend failures reach the caller, and one unreadable entry
    // fails the whole list with TypeError.
    QCoro::Task<QList<ShippingCompany>> listCompanies() const;
    // Stores the logo as the upper-cased code, "-logo." and the extension in the logo bucket and gives
    // its signed address. A code that could not name the object alone (anything but A-Z, 0-9, "_" and
    // "-", or none) is refused with StateError before any request; storage errors reach the caller.
    // The company id is not needed by this backend.
    QCoro::Task<QString> uploadCompanyLogo(QByteArray bytes, QString companyCode, QString companyId,
                                           QString fileName) const;

    // "png", "jpg", "jpeg" or "webp" from the file name's last "." part, else "png".
    static QString logoExtension(const QString& fileName);
    // The object name of a company's logo, or nothing for a code that cannot name it.
    static std::optional<QString> logoObjectName(const QString& companyCode, const QString& fileName);
};

}  // namespace tarvo
