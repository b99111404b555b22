// Rows of the backend's smaller answers (couriers of the directory, delivery zones, seller carriers and
// their report, the company site's settings, a WhatsApp session status, a carrier handover's outcome, a
// sack with its handovers, an application release and a list of them, the inter-company exchange's
// directory, agreements and transfers): each reads, gives nothing or refuses with a TypeError or a
// FormatError, and never fails otherwise; a release reads the same twice, no release of a list passes the
// latest of its platform and variant, and the exchange's lookups keep within the lists they are given.
// The first byte picks the reader; the rest is the JSON.
#include "core/models/whatsapp_session_status.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/platform/data/models/app_version_model.h"
#include "features/platform/data/models/app_version_publish.h"
#include "features/platform/data/models/inter_company_records.h"
#include "features/sacks/data/models/sack.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/shipment/data/models/zone.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readRelease(const Json& row) {
    const AppVersionModel release = AppVersionModel::fromJson(row);
    fuzz::require(AppVersionModel::fromJson(row) == release, "a release reads the same twice");
}

void readLatestRelease(const Json& rows) {
    QList<AppVersionModel> releases;
    if (rows.is_array())
        for (const Json& row : rows) {
            try {
                releases.append(AppVersionModel::fromJson(row));
            } catch (const TypeError&) {
            } catch (const FormatError&) {
            }
        }
    for (const AppVersionModel& release : releases) {
        std::optional<AppReleaseVersion> own = AppReleaseVersion::tryParse(release.version);
        if (!own) continue;
        own->build = release.buildNumber;
        const std::optional<AppReleaseVersion> latest = latestReleaseOf(releases, release.platform, release.appVariant);
        fuzz::require(latest && !own->isNewerThan(*latest), "no release passes the latest of its kind");
    }
}

// The answer's array split in two at its middle: the first half is the directory, the rest the agreements
// and transfers.
void readExchange(const Json& rows) {
    QList<Json> all;
    if (rows.is_array())
        for (const Json& row : rows) all.append(row);
    const QList<Json> directory = all.mid(0, all.size() / 2);
    const QList<Json> records = all.mid(all.size() / 2);
    const QHash<QString, Json> companies = companiesById(directory);
    const QList<Json> agreements =
        withCompanies(withCompanies(records, "requester_company_id", "requester", companies), "target_company_id", "target",
                      companies);
    fuzz::require(agreements.size() == records.size(), "every record is kept");
    fuzz::require(availableCarriers(directory, agreements).size() <= directory.size(), "carriers come from the directory");
    const QString company = directory.isEmpty() ? QString() : exchangeText(directory.first(), "id");
    fuzz::require(activePartners(agreements, company).size() <= agreements.size(), "at most one partner per agreement");
    fuzz::require(pendingTransfers(records) <= records.size(), "pending ones are among the transfers");
    for (const Json& record : records) {
        agreementPartner(record, company);
        transferNumber(exchangeText(record, "amount_to_collect"), 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(10);
    const std::optional<Json> row = parseOutsideJson(input.rest());
    if (!row) return 0;
    try {
        switch (reader) {
        case 0:
            // An empty text is still an id the directory keys by: only a row without a text id gives none.
            if (const std::optional<CourierProfileSummary> courier = CourierProfileSummary::fromJson(*row))
                fuzz::require(courier->id == (*row)["id"].get<QString>(), "a courier carries its row's id");
            break;
        case 1:
            Zone::fromJson(*row);
            break;
        case 2:
            SellerCarriersReport::fromJson(*row);
            SellerCarrier::fromJson(*row);
            break;
        case 3:
            CompanySiteSettings::fromJson(*row);
            break;
        case 4:
            isWhatsAppSessionConnected(*row);
            break;
        case 5:
            SellerHandoverResult::fromJson(*row);
            break;
        case 6:
            Sack::fromJson(*row);
            break;
        case 7:
            readRelease(*row);
            break;
        case 8:
            readLatestRelease(*row);
            break;
        default:
            readExchange(*row);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {  // a date that does not read, for one
        return 0;
    }
    return 0;
}
