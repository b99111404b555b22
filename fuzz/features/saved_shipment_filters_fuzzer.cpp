// A user's stored list of saved shipment filters: it reads without failing, keeps at most eight named
// filters, and each filter written back in its stored form reads back as itself.
#include "features/shipment/data/stores/saved_shipment_filters_store.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<SavedShipmentFilter> filters = readSavedShipmentFilters(text);
    fuzz::require(filters.size() <= SavedShipmentFiltersStore::maxFilters, "at most eight filters");
    for (const SavedShipmentFilter& filter : filters) {
        fuzz::require(!filter.name.isEmpty() && filter.name == filter.name.trimmed(), "a name is trimmed, never empty");
        const std::optional<SavedShipmentFilter> back = SavedShipmentFilter::fromJson(filter.toJson());
        fuzz::require(back && *back == filter, "a filter reads back as itself");
    }
    return 0;
}
