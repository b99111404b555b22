#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct MerchantPrices;
struct NewAccount;
struct ProfileUpdate;

// The backend calls of the company's account administration. Ids go into paths as one encoded segment
// each. Bodies carry passwords, so nothing here writes them anywhere but the request. Failures are the
// backend's errors.
class UserAccountsRepository {
public:
    // GET /api/v1/admin/users with "limit" = 500: the accounts of userRowsOf, at most 500.
    QCoro::Task<QList<Json>> listUsers() const;
    // The new account's id in its text form ("data"."id", else "id"); empty when the answer has none.
    QCoro::Task<QString> createAccount(NewAccount account) const;
    // PATCH /api/v1/profiles/<id>, or /api/v1/profiles/<id>/merchant-details when a store name is given.
    QCoro::Task<void> updateProfile(QString accountId, ProfileUpdate update) const;
    QCoro::Task<void> storeDefaultRule(QString merchantId, MerchantPrices prices) const;
    // POST /api/v1/sales-assignments with a body of salesAssignmentBody.
    QCoro::Task<void> assignSalesAgent(Json body) const;
    // The merchant's rule the dialog starts from (pickDefaultRule of every page of the merchant's rules).
    QCoro::Task<std::optional<Json>> loadDefaultRule(QString merchantId) const;
    // The first active assignment of the merchant, if any.
    QCoro::Task<std::optional<Json>> loadActiveAssignment(QString merchantId) const;
};

// Of the active rules ("is_active" not false), the first without a zone, else the first of any zone.
std::optional<Json> pickDefaultRule(const QList<Json>& rules);

}  // namespace tarvo
