/*
 * Turns the choices made on the follow-up page into the row to show and the key of the shipment
 * list. The functions depend on their arguments alone, so the same choices give an equal key.
 */
#include "features/branches/presentation/providers/followup_selection.h"

namespace tarvo {

std::optional<qint64> followupRowHubId(const Json& row) {
    const auto found = row.find("hub_id");
    // The type test keeps get from being reached with a string, a null or a fraction; such a row
    // simply has no id.
    if (found == row.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<qint64>();
}

const Json* selectedFollowupRow(const QList<Json>& summary, std::optional<qint64> selectedHubId) {
    if (summary.isEmpty()) return nullptr;
    // A selected id that is no longer in the summary falls through to the first row. The pointer
    // returned points into the caller's list and lasts only as long as that list is unchanged.
    if (selectedHubId)
        for (const Json& row : summary)
            if (followupRowHubId(row) == selectedHubId) return &row;
    return &summary.first();
}

FollowupShipmentQuery followupListQuery(qint64 hubId, const std::optional<QString>& status, const QString& search) {
    // Trimmed before the key is made, so "ab" and " ab " share one entry.
    const QString q = search.trimmed();
    return {hubId, status ? std::optional(QStringList{*status}) : std::nullopt,
            q.isEmpty() ? std::nullopt : std::optional(q)};
}

const QStringList& followupFilterStatuses() {
    static const QStringList statuses{u"created"_s,
                                      u"pending_pickup"_s,
                                      u"in_warehouse"_s,
                                      u"line_in_warehouse"_s,
                                      u"processing"_s,
                                      u"out_for_delivery"_s,
                                      u"rescheduled"_s,
                                      u"return_in_warehouse"_s,
                                      u"not_received_from_courier"_s,
                                      u"delivered"_s,
                                      u"partial_delivered"_s,
                                      u"returned"_s,
                                      u"returned_to_merchant"_s,
                                      u"lost"_s,
                                      u"damaged"_s};
    return statuses;
}

}  // namespace tarvo
