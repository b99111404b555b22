/*
 * Reads the cash-on-delivery figures of a period from a JSON answer. Descriptive members are
 * checked first and not stored; their only effect is to throw when they have the wrong kind. The
 * amounts are then read leniently from the top level and from two nested objects, with 0 for what
 * cannot be read.
 */
#include "features/admin/data/models/cod_overview.h"

#include "core/utils/flexible_number.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

#include <cmath>

namespace tarvo {

namespace {

const Json* codMember(const Json& json, const char* key) { return json.is_object() ? presentField(json, key) : nullptr; }

double codAmount(const Json& json, const char* key) {
    const Json* value = codMember(json, key);
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

// Returns a reference to one of its arguments, so both must outlive the result; the caller passes
// a static empty object for this reason.
const Json& codObjectOr(const Json& json, const char* key, const Json& empty) {
    const Json* value = codMember(json, key);
    return value && value->is_object() ? *value : empty;
}

void codRequireDateOrNothing(const Json& json, const char* key) {
    const std::optional<QString> text = optionalTextField(codMember(json, key), key);
    if (text && !readIsoDateTime(text->trimmed()))
        throw FormatError(QString::fromLatin1(key) + u" is no date"_s);
}

}  // namespace

CodOverview CodOverview::fromJsonSafe(const Json& json) {
    static const Json empty = Json::object();
    optionalTextField(codMember(json, "company_id"), "company_id");
    codRequireDateOrNothing(json, "from");
    codRequireDateOrNothing(json, "to");
    const Json& pending = codObjectOr(json, "pending_financial_transactions", empty);
    const Json& terminal = codObjectOr(json, "terminal_cod_amount", empty);
    optionalTextField(codMember(terminal, "basis"), "basis");
    // Truncated before the range test below: 3.9 becomes 3, and a size beyond 2^53 is replaced by
    // 0 before any cast to qint64.
    const double count = std::trunc(codAmount(pending, "count"));
    // The order must follow the struct's fields, since nearly all are doubles and a swap would
    // compile unnoticed.
    return {codAmount(json, "cod_collected"),
            codAmount(json, "courier_settled"),
            codAmount(json, "courier_commission"),
            codAmount(json, "shipping_fees"),
            codAmount(json, "courier_outstanding_current"),
            codAmount(json, "merchant_payable_current"),
            codAmount(pending, "amount"),
            std::abs(count) > 9007199254740992.0 ? 0 : qint64(count),
            codAmount(terminal, "amount")};
}

}  // namespace tarvo
