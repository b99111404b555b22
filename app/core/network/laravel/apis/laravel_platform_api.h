#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// Platform administration and company-wide settings on the backend: tenant companies, admin users,
// application releases, AWB label configurations and numbering, inter-company work and the notification
// outbox. Object answers are the answer's "data" object, else the whole answer. Ids go into paths as one
// encoded segment each; an empty id, "." or ".." is refused with InvalidPathSegment before any request.
// A returned task does not refer to this object, which may go as soon as the call returns.
class LaravelPlatformApi {
public:
    explicit LaravelPlatformApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // The newest Windows releases of the build variant; works signed out too.
    QCoro::Task<QList<Json>> latestAppVersions(const QString& buildVariant);
    QCoro::Task<QList<Json>> appVersions();
    QCoro::Task<Json> publishAppVersion(Json body);
    QCoro::Task<void> deleteAppVersion(const QString& versionId);

    QCoro::Task<QList<Json>> companies();
    // Nothing when the look-up fails for any reason, an unusable id included.
    QCoro::Task<std::optional<Json>> company(const QString& companyId);
    QCoro::Task<Json> createCompany(Json body);
    QCoro::Task<Json> updateCompanyIdentity(const QString& companyId, Json body);
    // `status` such as "suspended" or "deactivated"; the reason goes trimmed, and only when not blank.
    QCoro::Task<Json> setCompanyStatus(const QString& companyId, const QString& status, const QString& reason);
    QCoro::Task<void> setCompanyDomains(const QString& companyId, const std::optional<QString>& customDomain,
                                        const QString& slug);
    QCoro::Task<Json> setCompanyLinehaul(const QString& companyId, bool enabled);

    // Filters: a JSON object (null entries left out) or null for none.
    QCoro::Task<Json> adminUsers(const Json& filters);
    QCoro::Task<Json> createUser(Json body);
    // `action` is "enable", "disable" (with a reason) or "reset_password" (with the new password, which
    // goes in this request's body and nowhere else).
    QCoro::Task<Json> userAction(const QString& action, const QString& userId,
                                 const std::optional<QString>& newPassword, const std::optional<QString>& reason);
    QCoro::Task<QList<Json>> salesAgents();

    QCoro::Task<Json> awbConfigs();
    QCoro::Task<Json> storeAwbConfig(Json body);
    QCoro::Task<Json> updateAwbConfig(const QString& configId, Json body);
    QCoro::Task<QList<Json>> merchantNumbering();
    // The prefix goes upper-cased; the random length is kept within 4 to 20.
    QCoro::Task<Json> storeMerchantNumbering(const QString& merchantId, const QString& awbPrefix, int randomLength);

    QCoro::Task<QList<Json>> interCompanyDirectory();
    QCoro::Task<QList<Json>> interCompanyAgreements();
    QCoro::Task<Json> requestInterCompanyAgreement(Json body);
    QCoro::Task<Json> acceptInterCompanyAgreement(const QString& agreementId);
    // `direction` is "outgoing" or "incoming".
    QCoro::Task<QList<Json>> interCompanyTransfers(const QString& direction);
    QCoro::Task<Json> sendInterCompanyTransfer(Json body);
    QCoro::Task<Json> acceptInterCompanyTransfer(const QString& transferId);
    QCoro::Task<Json> rejectInterCompanyTransfer(const QString& transferId, const QString& reason);

    QCoro::Task<Json> notificationOutbox();

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
