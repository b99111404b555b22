/*
 * Stores a user's filters as one JSON array under a key per user. Loading fetches the text and
 * leaves the parsing to readSavedShipmentFilters, which needs no store; writing replaces the whole
 * array.
 */
#include "features/shipment/data/stores/saved_shipment_filters_store.h"

#include "core/services/preference_store.h"
#include "core/utils/outside_json.h"

#include <exception>

namespace tarvo {

QString SavedShipmentFiltersStore::storageKey(const QString& userId) {
    return u"tarvo.shipments.saved_filters."_s + preferenceKeySegment(userId);
}

QList<SavedShipmentFilter> SavedShipmentFiltersStore::load(const QString& userId) const {
    // A preference that was never written becomes an empty text, for which the reader returns an
    // empty list.
    return readSavedShipmentFilters(store_.getString(storageKey(userId)).value_or(QString()));
}

QList<SavedShipmentFilter> readSavedShipmentFilters(const QString& text) {
    if (text.isEmpty()) return {};
    const std::optional<Json> list = parseOutsideJson(text.toUtf8());
    if (!list || !list->is_array()) return {};
    QList<SavedShipmentFilter> filters;
    for (const Json& element : *list) {
        // Counts the filters accepted, not the entries seen: of ten entries whose first two do not
        // read, the other eight are all kept.
        if (filters.size() == SavedShipmentFiltersStore::maxFilters) break;
        try {
            if (auto filter = SavedShipmentFilter::fromJson(element)) filters << std::move(*filter);
        } catch (const std::exception&) {
            // an unreadable entry is left out; the next write keeps only what was shown
        }
    }
    return filters;
}

bool SavedShipmentFiltersStore::persist(const QString& userId, const QList<SavedShipmentFilter>& filters) {
    Json list = Json::array();
    for (const SavedShipmentFilter& filter : filters) list.push_back(filter.toJson());
    return store_.setString(storageKey(userId), QString::fromStdString(list.dump()));
}

}  // namespace tarvo
