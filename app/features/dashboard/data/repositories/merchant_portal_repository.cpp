/*
 * Carries the merchant portal's requests to the backend and turns each answer's "data" into a
 * record. The home read starts two requests together and gathers their failures in one shared
 * slot; the returns reads and the sheet confirmation send a single request each. A row from the
 * detail or list read, once it carries the whole sheet, is what the confirmation takes.
 */
#include "features/dashboard/data/repositories/merchant_portal_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/data/models/merchant_returns_page.h"

#include <algorithm>
#include <memory>

namespace tarvo {

namespace {

// The result refers into the answer, or to the shared null value when "data" is absent, so the
// answer must outlive its use.
const Json& dataOf(const Json& answer) {
    static const Json none;
    const auto found = answer.find("data");
    return found == answer.end() ? none : *found;
}

// Awaits one of several requests in flight together, keeping its answer; a failure is kept in `first`
// unless another failed before it.
QCoro::Task<std::optional<Json>> settle(QCoro::Task<Json> request, std::shared_ptr<std::exception_ptr> first) {
    // The failure is caught here so that the caller can go on to await the other request. Each
    // call holds its own share of the slot, which keeps it alive as long as either request runs.
    try {
        co_return co_await std::move(request);
    } catch (...) {
        // First means first in time: if the payout fails before the summary, its error is kept
        // although the summary is awaited first.
        if (!*first) *first = std::current_exception();
        co_return std::nullopt;
    }
}

// The merchant's own returns, "/api/v1/merchant/returns".
ApiResource merchantReturns() { return ApiResource(endpoints::merchantSelf.collectionAction(u"returns"_s)); }

std::optional<QString> trimmedFilter(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    const QString trimmed = value->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

QString incompleteReturnSheetMessage() {
    return u"The complete return sheet must be reviewed before confirming receipt."_s;
}

QCoro::Task<MerchantPortalHomeData> MerchantPortalRepository::getHomeData() const {
    LaravelTarvoBackend& backend = LaravelScope::backend();
    auto firstFailure = std::make_shared<std::exception_ptr>();
    // Both go out before either is awaited.
    auto summary = settle(backend.get(endpoints::merchantSelf.collectionAction(u"summary"_s)), firstFailure);
    auto payout = settle(backend.get(endpoints::merchantSelf.collectionAction(u"payout-summary"_s)), firstFailure);
    const std::optional<Json> summaryAnswer = co_await std::move(summary);
    const std::optional<Json> payoutAnswer = co_await std::move(payout);
    // An empty slot means neither call returned nullopt, which is what allows both optionals to be
    // dereferenced below.
    if (*firstFailure) std::rethrow_exception(*firstFailure);
    co_return MerchantPortalHomeData{MerchantPortalSummary::fromJsonSafe(dataOf(*summaryAnswer)),
                                     MerchantPayoutSummary::fromJsonSafe(dataOf(*payoutAnswer))};
}

// Arguments are taken by value because a coroutine can go on after the caller's expression has
// ended.
QCoro::Task<MerchantReturnsPage> MerchantPortalRepository::getReturnsPage(int page, std::optional<QString> search,
                                                                          std::optional<QString> stage) const {
    // Page 3 asks for offset 60 and page -1 for offset 0. The widening to qint64 comes before the
    // multiplication, so a large page number does not overflow int.
    QueryParams query{{u"limit"_s, QString::number(pageSize)},
                      {u"offset"_s, QString::number(qint64(std::max(page, 0)) * pageSize)}};
    if (const auto value = trimmedFilter(stage)) query.append({u"stage"_s, *value});
    if (const auto value = trimmedFilter(search)) query.append({u"search"_s, *value});
    const Json answer = co_await LaravelScope::backend().get(merchantReturns().collection(), std::move(query));
    MerchantReturnsPage read = MerchantReturnsPage::fromJsonSafe(dataOf(answer));
    // All rows have been parsed by now, so a bad count in any of them has already failed the page.
    // The total and the other paging fields stay as answered.
    read.rows = firstAsked(std::move(read.rows), pageSize);
    co_return read;
}

QCoro::Task<MerchantReturnRow> MerchantPortalRepository::getReturnDetail(QString returnId) const {
    const QString path = merchantReturns().trailingMember(returnId);
    const Json answer = co_await LaravelScope::backend().get(path);
    co_return MerchantReturnRow::fromJsonSafe(dataOf(answer));
}

QCoro::Task<void> MerchantPortalRepository::confirmReturnSheetReceipt(MerchantReturnRow row) const {
    // In a coroutine this error is held by the task and reaches the caller when it awaits.
    if (!row.sheetReviewComplete || row.sheetId.isEmpty() || row.sheetTrackingNumbers.isEmpty())
        throw StateError(incompleteReturnSheetMessage());
    const QString path = endpoints::returnSheets.memberAction(row.sheetId, u"confirm"_s);
    Json body{{"tracking_numbers", row.sheetTrackingNumbers}};
    co_await LaravelScope::backend().post(path, std::move(body));
}

}  // namespace tarvo
