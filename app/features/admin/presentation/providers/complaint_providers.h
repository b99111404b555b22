#pragma once

#include "features/admin/data/models/complaint.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class ComplaintRepository;

// One page of one queue: the page number from 0, the search (none without one) and the statuses it
// shows, comma-joined as the backend takes them.
struct ComplaintQueueKey {
    int page = 0;
    std::optional<QString> search;
    QString statuses;
    friend bool operator==(const ComplaintQueueKey&, const ComplaintQueueKey&) = default;
};

inline size_t qHash(const ComplaintQueueKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.page, key.search.has_value(), key.search.value_or(QString()), key.statuses);
}

// The complaint repository of the signed-in user, made afresh at every sign-in and sign-out, so the
// pages and complaints below are dropped with it and never shown to another session.
extern const Provider<std::shared_ptr<const ComplaintRepository>> complaintRepositoryProvider;
// The queue's pages (offset page × 25) and single complaints. Each is kept while a screen shows it; the
// screen releases it when it goes.
extern const FutureProviderFamily<ComplaintQueuePage, ComplaintQueueKey> complaintQueueProvider;
extern const FutureProviderFamily<ComplaintDetailData, QString> complaintDetailProvider;

}  // namespace tarvo
