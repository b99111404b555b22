/*
 * Reads one transfer row leniently through FinanceFields, letting the struct's own defaults stand
 * where the row has no value.
 */
#include "features/money/data/models/digital_collection.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

DigitalCollection DigitalCollection::fromJson(const Json& object) {
    const FinanceFields fields(object);
    DigitalCollection item;
    item.id = fields.text("id");
    item.method = fields.text("collection_method");
    // Without the has() checks, text() would replace "pending" and "-" with an empty string.
    if (fields.has("digital_verification_status")) item.status = fields.text("digital_verification_status");
    if (fields.has("transfer_reference")) item.reference = fields.text("transfer_reference");
    item.amount = fields.amount("amount");
    return item;
}

}  // namespace tarvo
