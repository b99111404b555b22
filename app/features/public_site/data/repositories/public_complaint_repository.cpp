/*
 * Sends a visitor's complaint as one JSON object and returns the id from the API call. The texts
 * are only trimmed, not checked, so empty or malformed ones still go out and the backend decides
 * on them.
 */
#include "features/public_site/data/repositories/public_complaint_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json.h"

namespace tarvo {

QCoro::Task<QString> PublicComplaintRepository::submitComplaint(PublicComplaint complaint) const {
    Json body = Json::object();
    body["tracking_number"] = complaint.trackingNumber.trimmed();
    body["phone_last4"] = complaint.phoneLast4.trimmed();
    body["subject"] = complaint.subject.trimmed();
    body["description"] = complaint.description.trimmed();
    co_return co_await LaravelOperationsApi(LaravelScope::backend()).publicComplaint(std::move(body));
}

}  // namespace tarvo
