// Numbers as people type them or files and the backend send them: flexible, finite and localized
// readers never give an infinite or NaN value, whatever the text or the JSON number.
#include "core/utils/finite_number.h"
#include "core/utils/flexible_number.h"
#include "core/utils/localized_decimal.h"
#include "core/utils/localized_digits.h"
#include "core/localization/typed_amount.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstring>

using namespace tarvo;

namespace {

bool finiteOrNothing(const std::optional<double>& value) { return !value || std::isfinite(*value); }

void readText(const QString& text) {
    fuzz::require(normalizeLocalizedDigits(text).size() == text.size(), "digits are turned one for one");
    fuzz::require(finiteOrNothing(parseFiniteDouble(text)), "parseFiniteDouble is finite");
    fuzz::require(finiteOrNothing(parseLocalizedDecimal(text)), "parseLocalizedDecimal is finite");
    const std::optional<double> amount = parseTypedAmount(text);
    fuzz::require(!amount || (*amount >= 0 && *amount <= largestTypedAmount), "a typed amount is a sum money holds");
    parseInteger(text);
    const Json asJson = text.toStdString();
    fuzz::require(finiteOrNothing(flexibleDouble(asJson)), "flexibleDouble of a text is finite");
    flexibleInt(asJson);
}

void readNumber(double value) {
    fuzz::require(finiteOrNothing(flexibleDouble(Json(value))), "flexibleDouble of a number is finite");
    flexibleInt(Json(value));
    roundToInteger(value);
    truncateToInteger(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    readText(QString::fromUtf8(bytes, qsizetype(size)));
    // The same bytes as UTF-16, so lone surrogates come along too.
    readText(QString(reinterpret_cast<const QChar*>(bytes), qsizetype(size / 2)));
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        readNumber(value);
        qint64 integer;
        std::memcpy(&integer, data, sizeof integer);
        fuzz::require(flexibleInt(Json(integer)) == integer, "flexibleInt keeps an integer");
        flexibleInt(Json(quint64(integer)));
    }
    return 0;
}
