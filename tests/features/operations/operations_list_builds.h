#pragma once

#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/state/provider_container.h"
#include "framework/state/provider_subscription.h"

#include <QtCore/QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo {

// The operations centre's cached lists, each logging its name whenever it is built and read from no
// backend, so a test sees which lists a change invalidated.
class OperationsListBuilds {
public:
    OperationsListBuilds()
        : lists_{{&dispatchTargetsProvider, "targets"},
                 {&dispatchManifestsProvider, "manifests"},
                 {&dispatchCandidateShipmentsProvider, "candidates"},
                 {&returnsProvider, "returns"},
                 {&customerRequestsProvider, "requests"},
                 {&supportTicketsProvider, "tickets"},
                 {&supportInteractionsProvider, "interactions"},
                 {&delayedShipmentsProvider, "delayed"},
                 {&deliveryAttemptsProvider, "attempts"},
                 {&routePlansProvider, "route plans"},
                 {&ledgerEntriesProvider, "ledger"},
                 {&companyExpensesProvider, "expenses"},
                 {&dailyClosingsProvider, "closings"},
                 {&courierCashReceiptsProvider, "receipts"},
                 {&userAccessLogsProvider, "access logs"},
                 {&auditLogsProvider, "audit logs"},
                 {&rolePermissionsProvider, "permissions"}} {}

    std::vector<ProviderOverride> overrides() const {
        std::vector<ProviderOverride> all;
        const auto log = built_;
        for (const auto& [provider, name] : lists_)
            all.push_back(provider->overrideWith([log, name = QString::fromLatin1(name)](Ref&) -> QCoro::Task<QList<Json>> {
                log->append(name);
                co_return QList<Json>();
            }));
        all.push_back(profitSummaryProvider.overrideWith([log](Ref&, const ProfitSummaryRange&) -> QCoro::Task<Json> {
            log->append(u"profit"_s);
            co_return Json::object();
        }));
        all.push_back(dispatchRunsheetsProvider.overrideWith([log](Ref&) -> QCoro::Task<DispatchRunsheetsPage> {
            log->append(u"desk runsheets"_s);
            co_return DispatchRunsheetsPage();
        }));
        return all;
    }

    // Watches every list (and one profit range), so that an invalidation reads it again at once; then
    // forgets the builds so far.
    void watchEveryList(ProviderContainer& container) {
        for (const auto& [provider, name] : lists_)
            subscriptions_.push_back(container.watch(*provider, [](const auto&) {}));
        subscriptions_.push_back(container.watch(profitSummaryProvider({QDate(2025, 3, 1), QDate(2025, 3, 14)}),
                                                 [](const auto&) {}));
        subscriptions_.push_back(container.watch(dispatchRunsheetsProvider, [](const auto&) {}));
        built_->clear();
    }

    // What was built since the last look, sorted; forgets it.
    QStringList takeRebuilt() {
        QStringList sorted = std::exchange(*built_, {});
        sorted.sort();
        return sorted;
    }

private:
    std::vector<std::pair<const FutureProvider<QList<Json>>*, const char*>> lists_;
    std::shared_ptr<QStringList> built_ = std::make_shared<QStringList>();
    std::vector<ProviderSubscription> subscriptions_;
};

}  // namespace tarvo
