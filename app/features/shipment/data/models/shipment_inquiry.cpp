/*
 * Turns the inquiry inputs into one shipment query and narrows the page that comes back. A query
 * has a single free text, so when both a tracking text and a phone are given, the phone stays out
 * of the query. inquiryFiltersByPhone reports that case, and keepInquiryPhoneMatches then checks
 * the phone on the rows already read, which can leave fewer than a full page.
 */
#include "features/shipment/data/models/shipment_inquiry.h"

#include "core/localization/typed_amount.h"
#include "core/utils/phone_number.h"
#include "core/utils/whatsapp_phone.h"

namespace tarvo {

namespace {

constexpr int inquiryPageSize = 20;

// A choice of spaces only becomes no filter, and other values lose their outer spaces.
std::optional<QString> inquiryChoice(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    const QString trimmed = value->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Dropping the plus lets a number stored with one match a number typed without it.
QString inquiryPhoneDigits(const QString& phone) { return normalizePhoneNumber(phone).remove(u'+'); }

}  // namespace

ShipmentQuery shipmentInquiryQuery(const ShipmentInquiryInputs& inputs) {
    const QString text = inputs.trackingOrName.trimmed();
    ShipmentQuery query;
    query.search = text.isEmpty() ? inputs.customerPhone.trimmed() : text;
    // No status leaves the list empty, which means every status.
    if (inputs.status) query.statuses = {*inputs.status};
    query.merchantId = inquiryChoice(inputs.merchantId);
    query.courierId = inquiryChoice(inputs.courierId);
    query.serviceType = inquiryChoice(inputs.serviceType);
    query.city = inquiryChoice(inputs.city);
    query.minCod = inputs.minCod;
    query.maxCod = inputs.maxCod;
    query.rowState = ShipmentRowState::active;
    query.sortField = ShipmentSortField::createdAt;
    query.sortDirection = SortDirection::desc;
    query.pageSize = inquiryPageSize;
    return query;
}

bool inquiryFiltersByPhone(const ShipmentInquiryInputs& inputs) {
    return !inputs.trackingOrName.trimmed().isEmpty() && !inputs.customerPhone.trimmed().isEmpty();
}

bool inquiryPhoneMatches(const QString& customerPhone, const QString& typed) {
    const QString typedDigits = inquiryPhoneDigits(typed);
    // Every text contains the empty text, so without this check an input without digits would
    // match all rows.
    if (typedDigits.isEmpty()) return false;
    // Part of a number is enough: "0055" matches "01005512".
    if (inquiryPhoneDigits(customerPhone).contains(typedDigits)) return true;
    // "+20 100…" typed for a stored "0100…", or the other way round.
    return formatWhatsAppPhone(customerPhone).contains(formatWhatsAppPhone(typed));
}

ShipmentPage keepInquiryPhoneMatches(ShipmentPage page, const QString& typed) {
    page.rows.removeIf([&typed](const Shipment& row) { return !inquiryPhoneMatches(row.customerPhone, typed); });
    return page;
}

std::optional<double> inquiryCodBound(const QString& text) { return parseTypedAmount(text); }

}  // namespace tarvo
