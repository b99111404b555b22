#include "features/branches/data/models/followup_shipment_query.h"

namespace tarvo {

size_t qHash(const FollowupShipmentQuery& query, size_t seed) {
    // Equal keys hash alike; an absent list hashes as an empty one (they still compare unequal).
    return qHashMulti(seed, query.hubId, query.q.value_or(QString()), query.q.has_value(),
                      query.statuses.value_or(QStringList()));
}

}  // namespace tarvo
