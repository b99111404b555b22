/*
 * Reads the complaint queue and single complaints, and posts status changes and notes. The two
 * reads pass the backend's answer to a model together with the current time, while the two writes
 * go through the same complaint action call under different action names. The clock is read only
 * once the answer has arrived, so the repository must outlive a running read.
 */
#include "features/admin/data/repositories/complaint_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

ComplaintRepository::ComplaintRepository(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

// An empty std::function throws when called, so a repository built without a clock falls back to
// the system time.
QDateTime ComplaintRepository::now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

QCoro::Task<ComplaintQueuePage> ComplaintRepository::getComplaintQueue(int offset, std::optional<QString> search,
                                                                       QStringList statuses) const {
    Json filters = Json::object();
    filters["limit"] = QString::number(pageSize);
    filters["offset"] = QString::number(offset);
    // Statuses travel as one value: "a" and "b" become "a,b". An empty list leaves the key out
    // instead of sending an empty filter.
    if (!statuses.isEmpty()) filters["status"] = statuses.join(u',');
    filters["mine"] = "0";
    if (search && !search->isEmpty()) filters["search"] = *search;
    const Json page = co_await LaravelOperationsApi(LaravelScope::backend()).complaintQueue(filters);
    co_return ComplaintQueuePage::fromJson(page, now());
}

QCoro::Task<ComplaintDetailData> ComplaintRepository::getComplaintDetail(QString id) const {
    const Json detail = co_await LaravelOperationsApi(LaravelScope::backend()).complaint(id);
    co_return ComplaintDetailData::fromJson(detail, now());
}

QCoro::Task<QString> ComplaintRepository::transitionComplaint(QString id, QString action,
                                                              std::optional<QString> note) const {
    Json body{{"action", action}};
    // No note and an empty note differ: only the first leaves the key out.
    if (note) body["note"] = *note;
    co_await LaravelOperationsApi(LaravelScope::backend()).complaintAction(id, u"transition"_s, std::move(body));
    // Reached only when the backend accepted the action, since a failure throws at the co_await
    // above. The word is the caller's own, not one read from the answer.
    co_return action;
}

QCoro::Task<void> ComplaintRepository::addComplaintNote(QString id, QString note) const {
    Json body{{"note", note}, {"summary", note}, {"direction", "internal"}, {"channel", "note"}};
    co_await LaravelOperationsApi(LaravelScope::backend()).complaintAction(id, u"notes"_s, std::move(body));
}

}  // namespace tarvo
