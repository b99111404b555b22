/*
 * Reads customer service's exception cases and return requests one page at a time through two
 * injected fetchers. A page method calls its fetcher with a fixed size, parses the answer into a
 * typed page and trims the rows to that size. overRest supplies the fetchers that talk to the
 * backend; other callers can pass their own to the constructor.
 */
#include "features/operations/data/repositories/customer_service_api.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/operations/data/models/service/cs_queue_pages.h"

namespace tarvo {

CustomerServiceApi::CustomerServiceApi(Fetcher exceptions, Fetcher returnRequests)
    : exceptions_(std::move(exceptions)), returnRequests_(std::move(returnRequests)) {}

CustomerServiceApi CustomerServiceApi::overRest() {
    // Neither lambda captures anything, so their coroutines do not depend on the lambda objects
    // staying alive.
    return CustomerServiceApi(
        [](int limit, int offset, std::optional<QString> severity) -> QCoro::Task<Json> {
            co_return co_await LaravelOperationsApi(LaravelScope::backend()).exceptionsPage(limit, offset, severity);
        },
        [](int limit, int offset, std::optional<QString> stage) -> QCoro::Task<Json> {
            Json filters{{"limit", limit}, {"offset", offset}};
            if (stage) filters["status"] = *stage;
            co_return co_await LaravelOperationsApi(LaravelScope::backend()).returns(filters);
        });
}

QCoro::Task<CsExceptionsPage> CustomerServiceApi::exceptionsPage(int offset) const {
    const Fetcher fetch = exceptions_;  // the object may go while the request runs
    CsExceptionsPage page = CsExceptionsPage::fromJsonSafe(co_await fetch(exceptionsPageSize, offset, std::nullopt));
    // Holds the page to 15 rows even if the answer carries more than were asked for.
    page.rows = firstAsked(std::move(page.rows), exceptionsPageSize);
    co_return page;
}

QCoro::Task<ReturnRequestsPage> CustomerServiceApi::returnsPage(std::optional<QString> stage) const {
    // Copied into the coroutine frame for the same reason as in exceptionsPage.
    const Fetcher fetch = returnRequests_;
    ReturnRequestsPage page =
        ReturnRequestsPage::fromJsonSafe(co_await fetch(returnRequestsLimit, 0, std::move(stage)));
    page.rows = firstAsked(std::move(page.rows), returnRequestsLimit);
    co_return page;
}

}  // namespace tarvo
