// Two operations readers of backend answers: the warehouse's merchant receipt answer and the company's
// exceptions list. Neither fails on any JSON; a receipt's texts are never blank and it is received into
// the warehouse exactly when its status says so; every exception row has an alert id, its metadata is an
// object and its time a valid one, and a row reads the same again. The first byte picks the reader; the
// rest is the JSON.
#include "core/utils/outside_json.h"
#include "features/operations/data/models/exceptions/company_exception.h"
#include "features/operations/data/models/warehouse/merchant_receipt_answer.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void requireFilled(const std::optional<QString>& text) {
    if (text) fuzz::require(!text->trimmed().isEmpty(), "a receipt text is never blank");
}

void readReceipt(const Json& answer) {
    const MerchantReceiptAnswer read = MerchantReceiptAnswer::fromJson(answer);
    requireFilled(read.trackingNumber);
    requireFilled(read.customerName);
    requireFilled(read.city);
    fuzz::require(!read.status.trimmed().isEmpty(), "a receipt always has a status");
    fuzz::require(read.intoWarehouse() == (read.status == u"in_warehouse"), "into the warehouse as its status says");
}

void readExceptions(const Json& answer) {
    const QList<CompanyException> rows = parseCompanyExceptionsRpcResponse(answer);
    fuzz::require(rows.size() <= qsizetype(answer.is_array() ? answer.size() : 0), "no more rows than the list holds");
    for (const CompanyException& row : rows) {
        fuzz::require(!row.alertId.trimmed().isEmpty(), "an exception row has an alert id");
        if (row.metadata) fuzz::require(row.metadata->is_object(), "metadata is an object");
        if (row.createdAt) fuzz::require(row.createdAt->isValid(), "a creation time is valid");
    }
    if (answer.is_array() && !answer.empty() && answer.front().is_object())
        fuzz::require(CompanyException::fromJson(answer.front()) == CompanyException::fromJson(answer.front()),
                      "a row reads the same again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    if (reader == 0)
        readReceipt(*answer);
    else
        readExceptions(*answer);
    return 0;
}
