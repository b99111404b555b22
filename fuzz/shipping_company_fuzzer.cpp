// A tenant company row as the backend sends it: it reads or gives nothing, never fails, and one that
// reads has an id and an absolute logo address or none.
#include "core/models/shipping_company.h"
#include "core/utils/outside_json.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> row = parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!row) return 0;
    const std::optional<ShippingCompany> company = ShippingCompany::fromJson(*row);
    if (!company) return 0;
    fuzz::require(!company->id.trimmed().isEmpty(), "a company has an id");
    fuzz::require(!company->logoUrl || !company->logoUrl->trimmed().isEmpty(), "a logo address is never blank");
    return 0;
}
