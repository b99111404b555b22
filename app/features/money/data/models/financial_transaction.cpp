/*
 * Converts a wallet or accounting movement from JSON and back. Reading is strict where money and
 * identity are concerned: a bad id, amount or date throws, so no partly read transaction reaches
 * the caller. The people's names are the lenient part, taken from nested profile objects by
 * profileName. Writing produces the flat fields alone, so a transaction read back from its own
 * output has no names.
 */
#include "features/money/data/models/financial_transaction.h"

#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// A person's name from the nested profile object, trimmed: with `preferStoreName` the store name
// first, else the full name first; nothing when both are blank.
std::optional<QString> profileName(const Json& row, const char* key, bool preferStoreName) {
    const Json* person = objectField(row, key);
    if (!person) return std::nullopt;
    // Trimming comes before the emptiness tests, so a name made of spaces counts as blank and the
    // other one is used.
    const QString storeName = anyTextField(presentField(*person, "store_name")).value_or(QString()).trimmed();
    const QString fullName = anyTextField(presentField(*person, "full_name")).value_or(QString()).trimmed();
    if (preferStoreName && !storeName.isEmpty()) return storeName;
    if (!fullName.isEmpty()) return fullName;
    // Reached with a blank full name: a courier whose profile holds just the store name "Corner
    // Shop" is shown under that.
    if (!storeName.isEmpty()) return storeName;
    return std::nullopt;
}

}  // namespace

FinancialTransaction FinancialTransaction::fromJson(const Json& object) {
    FinancialTransaction transaction;
    const Json* id = presentField(object, "id");
    // The second key is consulted when "id" is missing or null. An "id" of the wrong kind throws
    // even if "transaction_id" is good, and the key passed along matches the one read.
    transaction.id = id ? requiredTextField(id, "id")
                        : requiredTextField(presentField(object, "transaction_id"), "transaction_id");
    transaction.merchantId = optionalTextField(presentField(object, "merchant_id"), "merchant_id");
    transaction.courierId = optionalTextField(presentField(object, "courier_id"), "courier_id");
    transaction.merchantName = profileName(object, "merchant", true);
    transaction.courierName = profileName(object, "courier", false);
    // The reader yields no value for an unusable amount, and this turns that into an error;
    // falling back to 0 as financeAmount does would show a false sum.
    const std::optional<double> amount = tolerantNumberField(presentField(object, "amount"));
    if (!amount) throw FormatError(u"Invalid financial transaction amount"_s);
    transaction.amount = *amount;
    transaction.type = TransactionTypeX::parse(optionalTextField(presentField(object, "type"), "type"));
    transaction.status = TransactionStatusX::parse(optionalTextField(presentField(object, "status"), "status"));
    transaction.proofImageUrl = optionalTextField(presentField(object, "proof_image_url"), "proof_image_url");
    transaction.createdAt = requiredDateTimeField(presentField(object, "created_at"), "created_at");
    return transaction;
}

Json FinancialTransaction::toJson() const {
    // The JSON library makes an object from a list of pairs that each start with a string, so
    // every entry here must keep that two-part form.
    return Json{{"id", id},
                {"merchant_id", jsonOrNull(merchantId)},
                {"courier_id", jsonOrNull(courierId)},
                {"amount", amount},
                {"type", TransactionTypeX::serverText(type)},
                {"status", TransactionStatusX::serverText(status)},
                {"proof_image_url", jsonOrNull(proofImageUrl)},
                {"created_at", isoDateTimeText(createdAt)}};
}

}  // namespace tarvo
