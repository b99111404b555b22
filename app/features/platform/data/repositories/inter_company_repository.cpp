/*
 * Forwards each inter-company request to the platform API and waits for its answer, leaving the
 * records as raw JSON. Arguments are taken by value because a suspended coroutine can outlive its
 * caller's variables, while its own copies last until it ends. Errors from the API are not caught
 * here and reach whoever awaits the task.
 */
#include "features/platform/data/repositories/inter_company_repository.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

namespace {

// Each call makes a fresh object; as a temporary in the co_await expression, it lives until the
// awaited request has finished.
LaravelPlatformApi api() { return LaravelPlatformApi(LaravelScope::backend()); }

}  // namespace

QCoro::Task<QList<Json>> InterCompanyRepository::directory() const { co_return co_await api().interCompanyDirectory(); }

QCoro::Task<QList<Json>> InterCompanyRepository::agreements() const { co_return co_await api().interCompanyAgreements(); }

QCoro::Task<QList<Json>> InterCompanyRepository::transfers(QString direction) const {
    co_return co_await api().interCompanyTransfers(direction);
}

QCoro::Task<void> InterCompanyRepository::requestAgreement(QString targetCompanyId) const {
    // A request proposes a flat fee of 0; the caller chooses only the target company.
    Json body = Json::object();
    body["target_company_id"] = targetCompanyId;
    body["default_fee"] = 0;
    body["fee_type"] = "flat";
    co_await api().requestInterCompanyAgreement(std::move(body));
}

QCoro::Task<void> InterCompanyRepository::acceptAgreement(QString agreementId) const {
    co_await api().acceptInterCompanyAgreement(agreementId);
}

QCoro::Task<void> InterCompanyRepository::sendTransfer(InterCompanyTransferDraft draft) const {
    // transferBody trims the typed texts and shapes the numbers, so the draft can hold them as
    // entered.
    co_await api().sendInterCompanyTransfer(transferBody(draft));
}

QCoro::Task<void> InterCompanyRepository::acceptTransfer(QString transferId) const {
    co_await api().acceptInterCompanyTransfer(transferId);
}

QCoro::Task<void> InterCompanyRepository::rejectTransfer(QString transferId, QString reason) const {
    co_await api().rejectInterCompanyTransfer(transferId, reason);
}

}  // namespace tarvo
