/*
 * Sends the platform administration requests to the Laravel backend: app versions, companies,
 * users, waybill numbering and dealings between companies. Methods assemble a JSON body or query
 * from their arguments and return a helper's task, which shapes the answer into an object or a
 * list, or drops it. Optional values are left out of a body when unset, so a missing key and an
 * empty text remain different things to the backend. Reading a single company is the exception in
 * error handling: its failures become an empty result, whereas the other methods add no handling
 * of their own.
 */
#include "core/network/laravel/laravel_platform_api.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_path.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

#include <algorithm>
#include <exception>

namespace tarvo {

namespace {
const QString kAppVersions = u"/api/v1/platform/versions"_s;
const QString kCompanies = u"/api/v1/platform/companies"_s;
const QString kAdminUsers = u"/api/v1/admin/users"_s;
const QString kAwbConfigs = u"/api/v1/awb-configs"_s;
const QString kMerchantNumbering = u"/api/v1/awb-configs/numbering"_s;
const QString kAgreements = u"/api/v1/platform/inter-company/agreements"_s;
const QString kTransfers = u"/api/v1/platform/inter-company/transfers"_s;

// Bounds for the random part of a merchant's numbering, applied in storeMerchantNumbering. The
// bodies of storeAwbConfig and updateAwbConfig pass through without them.
constexpr int kMinAwbRandomLength = 4;
constexpr int kMaxAwbRandomLength = 20;

// Every failure, the refusal of an unusable id included, reads as "no such company".
QCoro::Task<std::optional<Json>> companyOrNothing(LaravelTarvoBackend& backend, QString companyId) {
    try {
        // The path is built inside the try because a refused id throws std::invalid_argument;
        // built outside, it would fail the task instead of giving nullopt.
        auto request = backend.get(memberPath(kCompanies, companyId, u"/detail"_s));
        co_return objectOrWhole(co_await std::move(request));
    } catch (const std::exception&) {
        // A dropped connection and a missing company look the same to the caller, so nullopt does
        // not prove that the company is gone.
        co_return std::nullopt;
    }
}
}  // namespace

QCoro::Task<QList<Json>> LaravelPlatformApi::latestAppVersions(const QString& buildVariant) {
    // The platform is fixed, and only the variant comes from the caller.
    QueryParams query{{u"platform"_s, u"windows"_s},
                      {u"app_variant"_s, buildVariant}};
    return awaitObjectList(backend_.get(u"/api/v1/public/app-versions/latest"_s, std::move(query)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::appVersions() {
    return awaitObjectList(backend_.get(kAppVersions));
}

QCoro::Task<Json> LaravelPlatformApi::publishAppVersion(Json body) {
    return awaitObjectOrWhole(backend_.post(kAppVersions, std::move(body)));
}

QCoro::Task<void> LaravelPlatformApi::deleteAppVersion(const QString& versionId) {
    return backend_.deleteResource(memberPath(kAppVersions, versionId));
}

// Reads the directory below the companies path, while createCompany posts to the companies path
// itself.
QCoro::Task<QList<Json>> LaravelPlatformApi::companies() {
    return awaitObjectList(backend_.get(kCompanies + u"/directory"_s));
}

QCoro::Task<std::optional<Json>> LaravelPlatformApi::company(const QString& companyId) {
    // The id is copied into the coroutine's frame, so the caller's text may go away while the
    // request is pending. The backend is held by reference and must stay alive.
    return companyOrNothing(backend_, companyId);
}

QCoro::Task<Json> LaravelPlatformApi::createCompany(Json body) {
    return awaitObjectOrWhole(backend_.post(kCompanies, std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::updateCompanyIdentity(const QString& companyId, Json body) {
    return awaitObjectOrWhole(backend_.patch(memberPath(kCompanies, companyId), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::setCompanyStatus(const QString& companyId, const QString& status,
                                                       const QString& reason) {
    Json body = Json::object();
    body["status"] = status.toStdString();
    // A reason of "  late  " is sent as "late", and one made only of spaces leaves the key out
    // altogether.
    const auto trimmedReason = reason.trimmed();
    if (!trimmedReason.isEmpty()) body["reason"] = trimmedReason.toStdString();
    return awaitObjectOrWhole(backend_.patch(memberPath(kCompanies, companyId, u"/status"_s), std::move(body)));
}

QCoro::Task<void> LaravelPlatformApi::setCompanyDomains(const QString& companyId,
                                                        const std::optional<QString>& customDomain,
                                                        const QString& slug) {
    Json body = Json::object();
    body["slug"] = slug.toStdString();
    // An unset domain sends no custom_domain key, while a set but empty one sends an empty text.
    // The slug is sent in both cases.
    if (customDomain) body["custom_domain"] = customDomain->toStdString();
    return awaitAndDrop(backend_.post(memberPath(kCompanies, companyId, u"/domains"_s), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::setCompanyLinehaul(const QString& companyId, bool enabled) {
    Json body = Json::object();
    // Sent as a JSON boolean, not as a text.
    body["enabled"] = enabled;
    return awaitObjectOrWhole(
        backend_.patch(memberPath(kCompanies, companyId, u"/linehaul"_s), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::adminUsers(const Json& filters) {
    return awaitObjectOrWhole(backend_.get(kAdminUsers, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelPlatformApi::createUser(Json body) {
    return awaitObjectOrWhole(backend_.post(kAdminUsers, std::move(body)));
}

// Action and user id both travel in the body to one shared path, so neither is encoded or refused
// as a path segment. The reason is sent untrimmed, unlike in setCompanyStatus, and the new
// password goes out under the key "password".
QCoro::Task<Json> LaravelPlatformApi::userAction(const QString& action, const QString& userId,
                                                 const std::optional<QString>& newPassword,
                                                 const std::optional<QString>& reason) {
    Json body = Json::object();
    body["action"] = action.toStdString();
    body["user_id"] = userId.toStdString();
    if (reason) body["reason"] = reason->toStdString();
    if (newPassword) body["password"] = newPassword->toStdString();
    return awaitObjectOrWhole(backend_.post(kAdminUsers + u"/actions"_s, std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::salesAgents() {
    return awaitObjectList(backend_.get(u"/api/v1/sales-agents"_s));
}

QCoro::Task<Json> LaravelPlatformApi::awbConfigs() {
    return awaitObjectOrWhole(backend_.get(kAwbConfigs, QueryParams{}));
}

QCoro::Task<Json> LaravelPlatformApi::storeAwbConfig(Json body) {
    return awaitObjectOrWhole(backend_.post(kAwbConfigs, std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::updateAwbConfig(const QString& configId, Json body) {
    return awaitObjectOrWhole(backend_.patch(memberPath(kAwbConfigs, configId), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::merchantNumbering() {
    return awaitObjectList(backend_.get(kMerchantNumbering));
}

// Corrects its input silently: prefix "ab" is sent as "AB", and a length of 2 becomes 4, 30
// becomes 20 and 10 stays 10. Callers that show the length should not assume that the number they
// passed was the one stored.
QCoro::Task<Json> LaravelPlatformApi::storeMerchantNumbering(const QString& merchantId, const QString& awbPrefix,
                                                             int randomLength) {
    Json body = Json::object();
    body["merchant_id"] = merchantId.toStdString();
    body["awb_prefix"] = awbPrefix.toUpper().toStdString();
    body["awb_random_length"] = std::clamp(randomLength, kMinAwbRandomLength, kMaxAwbRandomLength);
    return awaitObjectOrWhole(backend_.post(kMerchantNumbering, std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyDirectory() {
    return awaitObjectList(backend_.get(u"/api/v1/platform/inter-company/directory"_s));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyAgreements() {
    return awaitObjectList(backend_.get(kAgreements));
}

QCoro::Task<Json> LaravelPlatformApi::requestInterCompanyAgreement(Json body) {
    return awaitObjectOrWhole(backend_.post(kAgreements, std::move(body)));
}

// The agreement is named by the path alone, and no body is passed.
QCoro::Task<Json> LaravelPlatformApi::acceptInterCompanyAgreement(const QString& agreementId) {
    return awaitObjectOrWhole(backend_.post(memberPath(kAgreements, agreementId, u"/accept"_s)));
}

// The direction is forwarded unchecked and is sent even when empty.
QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyTransfers(const QString& direction) {
    QueryParams query{{u"direction"_s, direction}};
    return awaitObjectList(backend_.get(kTransfers, std::move(query)));
}

QCoro::Task<Json> LaravelPlatformApi::sendInterCompanyTransfer(Json body) {
    return awaitObjectOrWhole(backend_.post(kTransfers, std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::acceptInterCompanyTransfer(const QString& transferId) {
    return awaitObjectOrWhole(backend_.post(memberPath(kTransfers, transferId, u"/accept"_s)));
}

// The reason key is present in every request, untrimmed and possibly empty, whereas
// setCompanyStatus leaves a blank reason out.
QCoro::Task<Json> LaravelPlatformApi::rejectInterCompanyTransfer(const QString& transferId, const QString& reason) {
    Json body = Json::object();
    body["reason"] = reason.toStdString();
    return awaitObjectOrWhole(backend_.post(memberPath(kTransfers, transferId, u"/reject"_s), std::move(body)));
}

// Reads from the integrations part of the backend, not from a platform path, and gives the answer
// as one Json, not as a list of rows.
QCoro::Task<Json> LaravelPlatformApi::notificationOutbox() {
    return awaitObjectOrWhole(backend_.get(u"/api/v1/integrations/outbox/notifications"_s, QueryParams{}));
}

}  // namespace tarvo
