// The company site records of the backend: the public site, the editor's settings and the site content
// read or are refused with a TypeError (the settings' join count, a brand's typed keys), never otherwise;
// what reads equals itself read again, the content written out reads back as itself, and a join request
// reads without failing. The first byte
// picks the reader; the rest is the JSON.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/company_site/data/models/merchant_join_request_row.h"
#include "features/company_site/data/models/public_company_site.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(3);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value) return 0;
    try {
        switch (reader) {
        case 0: {
            const std::optional<PublicCompanySite> site = PublicCompanySite::fromJson(*value);
            fuzz::require(site == PublicCompanySite::fromJson(*value), "a public site reads the same twice");
            if (site)
                for (const QString& zone : site->zones)
                    fuzz::require(!zone.isEmpty() && zone == zone.trimmed(), "zone names are trimmed, none blank");
            break;
        }
        case 1:
            fuzz::require(CompanySiteSettings::fromJson(*value) == CompanySiteSettings::fromJson(*value),
                          "settings read the same twice");
            break;
        default: {
            const CompanySiteContent content = CompanySiteContent::fromJson(*value);
            fuzz::require(CompanySiteContent::fromJson(content.toJson()) == content,
                          "written content reads back as itself");
            for (const CompanySiteService& service : content.services)
                fuzz::require(!service.title.isEmpty(), "no service without a title");
            // A join request reads leniently: never a failure, the same twice.
            fuzz::require(MerchantJoinRequestRow::fromJson(*value) == MerchantJoinRequestRow::fromJson(*value),
                          "a join request reads the same twice");
            break;
        }
        }
    } catch (const TypeError&) {
        return 0;
    }
    return 0;
}
