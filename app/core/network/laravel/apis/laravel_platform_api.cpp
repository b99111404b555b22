/*
 * Maps platform administration calls to requests on the shared backend_, with paths from the
 * endpoints tables and bodies either passed in by the caller or put together here. Most methods
 * are plain functions that start from their arguments, build the request at once and return a task
 * from a helper that unwraps an object or a list. The look-up of one company is the exception: it
 * runs through the coroutine companyOrNothing, which turns failures into an empty result. Optional
 * fields are added to a body only under the condition each method tests, so a missing key and an
 * empty value are different things on the wire.
 */
#include "core/network/laravel/apis/laravel_platform_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

#include <algorithm>
#include <exception>

namespace tarvo {

namespace {
// Both bounds are inclusive and serve std::clamp in storeMerchantNumbering, whose behaviour is
// undefined if the lower bound ever exceeds the upper one.
constexpr int kMinAwbRandomLength = 4;
constexpr int kMaxAwbRandomLength = 20;

// Every failure, the refusal of an unusable id included, reads as "no such company".
QCoro::Task<std::optional<Json>> companyOrNothing(LaravelTarvoBackend& backend, QString companyId) {
    // The path is built inside the try along with the request and the await, so a refusal of the
    // id is caught as well. Moving that line out would let it escape through the task. The id is
    // taken by value, so the coroutine owns its copy and does not depend on the caller's string.
    try {
        auto request = backend.get(endpoints::platformCompanies.memberAction(companyId, u"detail"_s));
        co_return objectOrWhole(co_await std::move(request));
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}
}  // namespace

QCoro::Task<QList<Json>> LaravelPlatformApi::latestAppVersions(const QString& buildVariant) {
    // The platform is fixed here; only the variant comes from the caller, and it is sent
    // unchecked.
    QueryParams query{{u"platform"_s, u"windows"_s},
                      {u"app_variant"_s, buildVariant}};
    return awaitObjectList(backend_.get(endpoints::latestAppVersions.collection(), std::move(query)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::appVersions() {
    return awaitObjectList(backend_.get(endpoints::appVersions.collection()));
}

QCoro::Task<Json> LaravelPlatformApi::publishAppVersion(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::appVersions.collection(), std::move(body)));
}

QCoro::Task<void> LaravelPlatformApi::deleteAppVersion(const QString& versionId) {
    // deleteResource already gives a task without a value, so no helper is needed to drop an
    // answer.
    return backend_.deleteResource(endpoints::appVersions.member(versionId));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::companies() {
    return awaitObjectList(backend_.get(endpoints::platformCompanies.collectionAction(u"directory"_s)));
}

QCoro::Task<std::optional<Json>> LaravelPlatformApi::company(const QString& companyId) {
    // Passes the backend, not this object, into the coroutine. That is what lets the task outlive
    // the API object, though the backend itself must stay alive.
    return companyOrNothing(backend_, companyId);
}

QCoro::Task<Json> LaravelPlatformApi::createCompany(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::platformCompanies.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::updateCompanyIdentity(const QString& companyId, Json body) {
    return awaitObjectOrWhole(backend_.patch(endpoints::platformCompanies.member(companyId), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::setCompanyStatus(const QString& companyId, const QString& status,
                                                       const QString& reason) {
    Json body = Json::object();
    body["status"] = status;
    const auto trimmedReason = reason.trimmed();
    // A reason of "  unpaid  " is sent as "unpaid", while "   " trims to nothing and leaves the
    // key out of the body. The status is not checked against known values.
    if (!trimmedReason.isEmpty()) body["reason"] = trimmedReason;
    return awaitObjectOrWhole(
        backend_.patch(endpoints::platformCompanies.memberAction(companyId, u"status"_s), std::move(body)));
}

QCoro::Task<void> LaravelPlatformApi::setCompanyDomains(const QString& companyId,
                                                        const std::optional<QString>& customDomain,
                                                        const QString& slug) {
    Json body = Json::object();
    body["slug"] = slug;
    // The slug is always sent, the custom domain only when the optional holds a value. An optional
    // holding an empty string still sends "custom_domain": "", so callers must use nullopt to
    // leave the field out.
    if (customDomain) body["custom_domain"] = *customDomain;
    return awaitAndDrop(
        backend_.post(endpoints::platformCompanies.memberAction(companyId, u"domains"_s), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::setCompanyLinehaul(const QString& companyId, bool enabled) {
    Json body = Json::object();
    body["enabled"] = enabled;
    return awaitObjectOrWhole(
        backend_.patch(endpoints::platformCompanies.memberAction(companyId, u"linehaul"_s), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::adminUsers(const Json& filters) {
    return awaitObjectOrWhole(backend_.get(endpoints::adminUsers.collection(), filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelPlatformApi::createUser(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::adminUsers.collection(), std::move(body)));
}

// The user id travels in the body beside the action, not in the path, so the checks made on path
// segments do not apply to it. Nothing here ties the action to its companion fields: whichever of
// reason and password is present is sent, and the caller must supply the one its action needs.
QCoro::Task<Json> LaravelPlatformApi::userAction(const QString& action, const QString& userId,
                                                 const std::optional<QString>& newPassword,
                                                 const std::optional<QString>& reason) {
    Json body = Json::object();
    body["action"] = action;
    body["user_id"] = userId;
    if (reason) body["reason"] = *reason;
    if (newPassword) body["password"] = *newPassword;
    return awaitObjectOrWhole(backend_.post(endpoints::adminUsers.collectionAction(u"actions"_s), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::salesAgents() {
    return awaitObjectList(backend_.get(endpoints::salesAgents.collection()));
}

QCoro::Task<Json> LaravelPlatformApi::awbConfigs() {
    // Passes an empty query explicitly, where appVersions and similar calls pass none.
    return awaitObjectOrWhole(backend_.get(endpoints::awbConfigs.collection(), QueryParams{}));
}

QCoro::Task<Json> LaravelPlatformApi::storeAwbConfig(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::awbConfigs.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::updateAwbConfig(const QString& configId, Json body) {
    return awaitObjectOrWhole(backend_.patch(endpoints::awbConfigs.member(configId), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::merchantNumbering() {
    return awaitObjectList(backend_.get(endpoints::merchantNumbering.collection()));
}

QCoro::Task<Json> LaravelPlatformApi::storeMerchantNumbering(const QString& merchantId, const QString& awbPrefix,
                                                             int randomLength) {
    Json body = Json::object();
    body["merchant_id"] = merchantId;
    // Upper-casing is the only change made to the prefix: "ab" goes as "AB", and spaces or an
    // empty prefix are sent as they are.
    body["awb_prefix"] = awbPrefix.toUpper();
    // A length outside the range is moved to the nearest bound without an error: 2 is sent as 4, 8
    // stays 8 and 25 becomes 20. A caller that shows the length should therefore not assume that
    // the value it passed was the one sent.
    body["awb_random_length"] = std::clamp(randomLength, kMinAwbRandomLength, kMaxAwbRandomLength);
    return awaitObjectOrWhole(backend_.post(endpoints::merchantNumbering.collection(), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyDirectory() {
    return awaitObjectList(backend_.get(endpoints::interCompanyDirectory.collection()));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyAgreements() {
    return awaitObjectList(backend_.get(endpoints::interCompanyAgreements.collection()));
}

QCoro::Task<Json> LaravelPlatformApi::requestInterCompanyAgreement(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::interCompanyAgreements.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::acceptInterCompanyAgreement(const QString& agreementId) {
    // The agreement id in the path says everything, so no body is passed.
    return awaitObjectOrWhole(backend_.post(endpoints::interCompanyAgreements.memberAction(agreementId, u"accept"_s)));
}

QCoro::Task<QList<Json>> LaravelPlatformApi::interCompanyTransfers(const QString& direction) {
    // The direction is passed on unchecked, so a value other than the two named in the header
    // still reaches the backend.
    QueryParams query{{u"direction"_s, direction}};
    return awaitObjectList(backend_.get(endpoints::interCompanyTransfers.collection(), std::move(query)));
}

QCoro::Task<Json> LaravelPlatformApi::sendInterCompanyTransfer(Json body) {
    return awaitObjectOrWhole(backend_.post(endpoints::interCompanyTransfers.collection(), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::acceptInterCompanyTransfer(const QString& transferId) {
    return awaitObjectOrWhole(backend_.post(endpoints::interCompanyTransfers.memberAction(transferId, u"accept"_s)));
}

QCoro::Task<Json> LaravelPlatformApi::rejectInterCompanyTransfer(const QString& transferId, const QString& reason) {
    Json body = Json::object();
    // Sent exactly as given, empty or not, in contrast to setCompanyStatus, which trims its reason
    // and drops a blank one.
    body["reason"] = reason;
    return awaitObjectOrWhole(
        backend_.post(endpoints::interCompanyTransfers.memberAction(transferId, u"reject"_s), std::move(body)));
}

QCoro::Task<Json> LaravelPlatformApi::notificationOutbox() {
    return awaitObjectOrWhole(backend_.get(endpoints::notificationOutbox.collection(), QueryParams{}));
}

}  // namespace tarvo
