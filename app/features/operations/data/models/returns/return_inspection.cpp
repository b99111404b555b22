/*
 * Builds the request body of an inspection; a fee of 0 and a false deduction flag are sent too,
 * not left out.
 */
#include "features/operations/data/models/returns/return_inspection.h"

#include "core/network/request_texts.h"

namespace tarvo {

Json ReturnInspection::toJson() const {
    Json body = Json::object();
    body["item_condition"] = itemCondition;
    putTrimmedUnlessBlank(body, "inspection_notes", notes);
    body["return_shipping_fee"] = returnShippingFee;
    body["apply_deduction"] = applyDeduction;
    return body;
}

}  // namespace tarvo
