#include "features/dashboard/data/repositories/merchant_portal_repository.h"

#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

#include <exception>

namespace tarvo {

namespace {

struct Answer {
    Json data;
    std::exception_ptr error;
};

QCoro::Task<Answer> dataOf(QCoro::Task<Json> request) {
    Answer answer;
    try {
        const Json whole = co_await std::move(request);
        if (whole.is_object() && whole.contains("data")) answer.data = whole["data"];
    } catch (...) {
        answer.error = std::current_exception();
    }
    co_return answer;
}

}  // namespace

QCoro::Task<MerchantPortalHomeData> MerchantPortalRepository::getHomeData() const {
    LaravelTarvoBackend& backend = LaravelScope::backend();
    // Both are under way before either is awaited.
    QCoro::Task<Answer> summary = dataOf(backend.get(endpoints::merchantSelf.collectionAction(u"summary"_s)));
    QCoro::Task<Answer> payout = dataOf(backend.get(endpoints::merchantSelf.collectionAction(u"payout-summary"_s)));
    const Answer summaryAnswer = co_await std::move(summary);
    const Answer payoutAnswer = co_await std::move(payout);
    if (summaryAnswer.error) std::rethrow_exception(summaryAnswer.error);
    if (payoutAnswer.error) std::rethrow_exception(payoutAnswer.error);
    co_return MerchantPortalHomeData{MerchantPortalSummary::fromJsonSafe(summaryAnswer.data),
                                     MerchantPayoutSummary::fromJsonSafe(payoutAnswer.data)};
}

}  // namespace tarvo
