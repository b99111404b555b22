#pragma once

#include "core/models/shipment_status.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the inquiry screen searches by, as the user left it; texts as typed.
struct ShipmentInquiryInputs {
    QString trackingOrName;
    QString customerPhone;
    QString city;
    std::optional<ShipmentStatus> status;
    std::optional<QString> merchantId;  // none or empty: every merchant
    std::optional<QString> courierId;
    std::optional<QString> serviceType;
    std::optional<double> minCod;
    std::optional<double> maxCod;

    friend bool operator==(const ShipmentInquiryInputs&, const ShipmentInquiryInputs&) = default;
};

// The one query of a search: the tracking number or name, else the phone, as the free text; the other
// filters as given; active rows only, newest first, 20 rows.
ShipmentQuery shipmentInquiryQuery(const ShipmentInquiryInputs& inputs);

// Whether the phone filter applies: only when the free text is not the phone itself.
bool inquiryFiltersByPhone(const ShipmentInquiryInputs& inputs);

// True when the customer's phone holds the typed number, both read as digits (localized digits made
// ASCII, spaces and signs dropped), also when one has the international dialling code and the other the
// local leading zero. A typed text without digits holds no number and matches nothing.
bool inquiryPhoneMatches(const QString& customerPhone, const QString& typed);

// The page with only the rows whose phone matches; the total, more flag and cursor stay the server's.
ShipmentPage keepInquiryPhoneMatches(ShipmentPage page, const QString& typed);

// A COD bound as a typed sum of money; anything that does not read as one is no bound.
std::optional<double> inquiryCodBound(const QString& text);

}  // namespace tarvo
