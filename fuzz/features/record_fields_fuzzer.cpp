// The field readers the finance and the merchant answers share (FinanceFields with financeAmount and
// financeCount, MerchantFields), over any JSON read as an object or not: every reader of every member (and
// of a missing one) gives an amount that is finite, a whole number in range as itself, and fails only
// where its contract says (a piece count that is no number, with TypeError).
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/merchant_portal_fields.h"
#include "features/money/data/models/finance_fields.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>
#include <cmath>
#include <string>
#include <vector>

using namespace tarvo;

namespace {

void checkValue(const Json& value) {
    fuzz::require(std::isfinite(financeAmount(value)), "an amount is a finite number");
    const qint64 count = financeCount(value);
    if (value.is_number_integer() && !value.is_number_unsigned())
        fuzz::require(count == value.get<qint64>(), "a whole number counts as itself");
    if (value.is_null()) fuzz::require(count == 0 && financeAmount(value) == 0, "null reads as 0");
}

void readFinance(const FinanceFields& fields, const char* key) {
    const bool present = fields.has(key);
    fuzz::require(std::isfinite(fields.amount(key)), "a finance amount is a finite number");
    const std::optional<qint64> optional = fields.optionalCount(key);
    fuzz::require(optional.has_value() == present, "a count is there when its member is");
    fuzz::require(fields.count(key) == optional.value_or(0), "a count reads the same both ways");
    if (!present) fuzz::require(fields.text(key).isEmpty() && !fields.flag(key), "a missing member reads empty");
    if (const std::optional<QDateTime> time = fields.time(key)) fuzz::require(time->isValid(), "a time is valid");
    if (const Json* object = fields.object(key)) fuzz::require(object->is_object(), "an object member is an object");
    const QList<Json> rows = fields.list<Json>(key, [](const Json& row) { return row; });
    for (const Json& row : rows) fuzz::require(row.is_object(), "a list keeps only objects");
}

void readMerchant(const MerchantFields& fields, const char* key) {
    fuzz::require(std::isfinite(fields.amount(key)), "a merchant amount is a finite number");
    if (const std::optional<double> amount = fields.optionalAmount(key))
        fuzz::require(std::isfinite(*amount), "a present amount is a finite number");
    fields.count(key);
    fields.text(key);
    fields.flag(key);
    fields.texts(key);
    if (const std::optional<QDateTime> time = fields.time(key)) fuzz::require(time->isValid(), "a time is valid");
    try {
        fields.pieces(key);
    } catch (const TypeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> value =
        parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!value) return 0;
    checkValue(*value);
    std::vector<std::string> keys{"absent"};
    if (value->is_object()) {
        for (const auto& [key, member] : value->items()) {
            keys.push_back(key);
            checkValue(member);
            if (member.is_array())
                for (const Json& element : member) checkValue(element);
        }
    }
    const FinanceFields finance(*value);
    const MerchantFields merchant(*value);
    for (const std::string& key : keys) {
        readFinance(finance, key.c_str());
        readMerchant(merchant, key.c_str());
    }
    return 0;
}
