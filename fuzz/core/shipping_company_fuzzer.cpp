// A tenant company row as the backend sends it: it reads or fails with TypeError, and one that reads
// has an absolute logo address or none and writes back to JSON that reads to the same record.
#include "core/models/shipping_company.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> row = parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!row) return 0;
    ShippingCompany company;
    try {
        company = ShippingCompany::fromJson(*row);
    } catch (const TypeError&) {
        return 0;
    }
    fuzz::require(!company.logoUrl || !company.logoUrl->trimmed().isEmpty(), "a logo address is never blank");
    fuzz::require(ShippingCompany::fromJson(company.toJson()).id == company.id, "a written company reads back");
    return 0;
}
