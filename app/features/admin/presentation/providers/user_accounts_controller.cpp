/*
 * Creates and updates user accounts, together with a merchant's prices and sales assignment, as a
 * series of separate requests. The controller's state carries the busy flag, while results and
 * error texts go back to the caller. Since requests can outlast the controller's build, a lifetime
 * stamp is checked before the state or ref() is used after an await. The sales providers are
 * invalidated only once an assignment has been posted.
 */
#include "features/admin/presentation/providers/user_accounts_controller.h"

#include "core/providers/app_timing_providers.h"
#include "core/utils/friendly_error_message.h"
#include "features/admin/data/repositories/user_accounts_repository.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"

#include <QtCore/QDateTime>

namespace tarvo {

const Provider<std::shared_ptr<const UserAccountsRepository>> userAccountsRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const UserAccountsRepository>();
});

const FutureProvider<QList<Json>> adminUsersProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(userAccountsRepositoryProvider);
    co_return co_await repository->listUsers();
});

const NotifierProvider<UserAccountsController> userAccountsControllerProvider;

void UserAccountsController::setBusy(bool busy) { setState(UserAccountsState{.busy = busy}); }

QCoro::Task<AccountCreation> UserAccountsController::createUser(NewAccount account,
                                                                std::optional<MerchantPrices> prices,
                                                                std::optional<SalesAssignmentPayload> assignment) {
    const detail::BuildStamp lifetime = this->lifetime();
    const auto repository = ref().read(userAccountsRepositoryProvider);
    // Read now because the account is moved into the request below.
    const bool merchant = account.role == u"merchant"_s;
    setBusy(true);
    AccountCreation creation;
    try {
        creation.accountId = co_await repository->createAccount(std::move(account));
    } catch (...) {
        // Nothing was created as far as the caller can tell, so the extras are not tried and the
        // user list is not reloaded.
        creation.failure = friendlyErrorMessage(std::current_exception());
        if (lifetime.current()) setBusy(false);
        co_return creation;
    }
    // Starts as true because an account that is no merchant has no extras that could fail.
    creation.extrasSaved = true;
    if (merchant) {
        // Without the new id the extras would land on no merchant, so nothing is sent.
        if (creation.accountId.isEmpty()) {
            creation.extrasSaved = false;
        } else {
            try {
                if (prices) co_await repository->storeDefaultRule(creation.accountId, *prices);
                // Checked because the call uses ref(), and storing the prices may have taken
                // longer than this build lasted.
                if (lifetime.current())
                    co_await saveMerchantSalesAssignment(repository, std::move(assignment), creation.accountId);
            } catch (...) {
                // The account already exists, so this is reported apart from failure. One try
                // covers both extras: when the prices fail, the assignment is not sent.
                creation.extrasSaved = false;
            }
        }
    }
    if (lifetime.current()) {
        setBusy(false);
        ref().invalidate(adminUsersProvider);
    }
    co_return creation;
}

QCoro::Task<std::optional<QString>> UserAccountsController::updateUser(
    QString accountId, ProfileUpdate update, std::optional<MerchantPrices> prices,
    std::optional<SalesAssignmentPayload> assignment) {
    const detail::BuildStamp lifetime = this->lifetime();
    const auto repository = ref().read(userAccountsRepositoryProvider);
    setBusy(true);
    std::optional<QString> failure;
    try {
        // The steps run in order and the first failure stops the rest without undoing earlier
        // ones: if the prices fail, the new profile stays saved and the assignment is not sent.
        co_await repository->updateProfile(accountId, std::move(update));
        if (prices) co_await repository->storeDefaultRule(accountId, *prices);
        if (lifetime.current()) co_await saveMerchantSalesAssignment(repository, std::move(assignment), accountId);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (lifetime.current()) {
        setBusy(false);
        // Runs after a failure too, since the profile may have been changed before a later step
        // failed.
        ref().invalidate(adminUsersProvider);
    }
    co_return failure;
}

// Posts the assignment if there is one to post. Errors are not caught here, so the caller decides
// how they count. The repository and merchant id are taken by value and stay valid across the
// await.
QCoro::Task<void> UserAccountsController::saveMerchantSalesAssignment(
    std::shared_ptr<const UserAccountsRepository> repository, std::optional<SalesAssignmentPayload> assignment,
    QString merchantId) {
    if (!assignment) co_return;
    const QDate today = ref().read(clockProvider)().date();
    std::optional<Json> body = salesAssignmentBody(*assignment, merchantId, today);
    // No body means no request, and the sales lists stay as they are.
    if (!body) co_return;
    // A fresh stamp for this await; the caller's check covers only the time before this call.
    const detail::BuildStamp lifetime = this->lifetime();
    co_await repository->assignSalesAgent(std::move(*body));
    if (!lifetime.current()) co_return;
    ref().invalidate(salesAgentsProvider);
    ref().invalidate(salesAssignmentsProvider);
    ref().invalidate(salesCommissionEntriesProvider);
    // Drops the member of this merchant only; those of other merchants are unaffected.
    ref().invalidate(activeMerchantSalesAssignmentProvider(merchantId));
}

}  // namespace tarvo
