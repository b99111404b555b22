// Where features supply what core needs of them at run time: the definitions of the functions core
// declares for that purpose.

#include "core/models/pending_offline_action.h"
#include "core/models/shipping_company.h"
#include "core/providers/signed_in_company.h"
#include "core/router/shell_frame.h"
#include "core/services/offline_action_replay.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/data/services/queued_action_replay.h"
#include "shell/frame/main_layout.h"

#include <memory>

namespace tarvo {

namespace {

QCoro::Task<void> keepingRepository(QCoro::Task<void> sending, std::shared_ptr<const ShipmentRepository>) {
    co_await std::move(sending);
}

}  // namespace

OfflineActionReplay makeOfflineActionReplay() {
    // Not a coroutine, so that an entry that cannot be read fails at the call, before anything is sent.
    return [](const PendingOfflineAction& action, std::shared_ptr<LaravelTarvoBackend> gateway) {
        auto repository = std::make_shared<const ShipmentRepository>(std::move(gateway));
        QCoro::Task<void> sending = replayQueuedAction(*repository, action);
        return keepingRepository(std::move(sending), std::move(repository));
    };
}

QWidget* framedInShell(QWidget* page, const TitlePair& title, const QString& location) {
    return new MainLayout(page, RouteTitle{.fixed = title}, location);
}

std::optional<ShippingCompany> signedInCompany(Ref& ref) {
    const auto& company = ref.watch(currentShippingCompanyProvider);
    return company.hasValue() ? company.value() : std::nullopt;
}

}  // namespace tarvo
