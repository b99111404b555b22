#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/account_forms.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

class UserAccountsRepository;

// The account repository of the signed-in user; made afresh at every sign-in and sign-out, so the list
// below is dropped with it.
extern const Provider<std::shared_ptr<const UserAccountsRepository>> userAccountsRepositoryProvider;
// The company's accounts as the admin users list gives them (at most 500), in the backend's order.
extern const FutureProvider<QList<Json>> adminUsersProvider;

// How a creation ended: a failure text when no account was made; else whether a merchant's prices and
// sales assignment were saved too (always true for other roles).
struct AccountCreation {
    QString accountId;
    bool extrasSaved = false;
    std::optional<QString> failure;
};

// The one busy flag of the account writes: set when a write starts, cleared when one ends (the first to
// end clears it while another runs).
struct UserAccountsState {
    bool busy = false;
    friend bool operator==(const UserAccountsState&, const UserAccountsState&) = default;
};

// Creates and updates accounts, with a merchant's default rule and sales assignment after the account,
// and reloads adminUsersProvider when a write ends (a failed creation excepted). Never throws; failures
// come back as friendlyErrorMessage texts. Passwords go only into the creation request.
class UserAccountsController : public Notifier<UserAccountsState> {
public:
    QCoro::Task<AccountCreation> createUser(NewAccount account, std::optional<MerchantPrices> prices,
                                            std::optional<SalesAssignmentPayload> assignment);
    // The profile, then the rule when prices are given, then the assignment, stopping at the first
    // failure; its text, or none when everything was saved.
    QCoro::Task<std::optional<QString>> updateUser(QString accountId, ProfileUpdate update,
                                                   std::optional<MerchantPrices> prices,
                                                   std::optional<SalesAssignmentPayload> assignment);

protected:
    UserAccountsState build() override { return {}; }

private:
    // Posts the assignment when there is one to send, then invalidates the sales providers; throws the
    // request's failure.
    QCoro::Task<void> saveMerchantSalesAssignment(std::shared_ptr<const UserAccountsRepository> repository,
                                                  std::optional<SalesAssignmentPayload> assignment, QString merchantId);
    void setBusy(bool busy);
};

extern const NotifierProvider<UserAccountsController> userAccountsControllerProvider;

}  // namespace tarvo
