/*
 * Sends the company site's requests and turns the replies into records. Each method is a coroutine
 * that builds its query or body, awaits the backend and then parses the answer. The methods that
 * take a company share one test for whether to send it, and the settings calls give back the
 * settings found in the reply, so a caller can replace its copy after a save or upload. The
 * parameters are taken by value because they must outlive the suspension.
 */
#include "features/company_site/data/repositories/company_site_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/query_params.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/state_error.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "features/company_site/data/models/merchant_join_request_row.h"
#include "features/company_site/data/models/public_company_site.h"

namespace tarvo {

namespace {

// A reply without a "data" object reads as an empty one, which gives default settings rather than
// an error.
CompanySiteSettings siteSettingsOf(const Json& answer) {
    return CompanySiteSettings::fromJson(CompanySiteRepository::data(answer).value_or(Json::object()));
}

// Callers dereference the id only after this returns true. An empty id counts as no company, so a
// blank "company_id" is not sent.
bool scoped(const std::optional<QString>& companyId) { return companyId && !companyId->isEmpty(); }

}  // namespace

// Returns a copy, so the result does not depend on how long the reply lives.
std::optional<Json> CompanySiteRepository::data(const Json& reply) {
    if (!reply.is_object()) return std::nullopt;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return std::nullopt;
    return *data;
}

QCoro::Task<CompanySiteSettings> CompanySiteRepository::fetchSettings(std::optional<QString> companyId) const {
    std::optional<QueryParams> query;
    if (scoped(companyId)) query = QueryParams{{u"company_id"_s, *companyId}};
    co_return siteSettingsOf(co_await LaravelScope::backend().get(endpoints::companySite.collection(), query));
}

QCoro::Task<CompanySiteSettings> CompanySiteRepository::saveSettings(Json changes,
                                                                     std::optional<QString> companyId) const {
    // Replaces any "company_id" already among the changes. With a company given, the changes must
    // be an object or null, since setting a key on another kind of JSON value throws.
    if (scoped(companyId)) changes["company_id"] = *companyId;
    co_return siteSettingsOf(co_await LaravelScope::backend().put(endpoints::companySite.collection(), std::move(changes)));
}

QCoro::Task<CompanySiteSettings> CompanySiteRepository::uploadLogo(QByteArray bytes, QString fileName,
                                                                   std::optional<QString> companyId) const {
    LaravelStorageApi::FormFields fields;
    if (scoped(companyId)) fields.append({"company_id", *companyId});
    // The send and the answer share one limit.
    const StorageTimeLimits limits{.uploadHead = std::chrono::seconds(30), .uploadBody = std::nullopt};
    const LaravelStorageApi::FileAnswer answer =
        co_await LaravelStorageApi(LaravelScope::backend(), limits)
            .postFile(endpoints::companySite.collectionAction(u"logo"_s), std::move(bytes), std::move(fileName),
                      std::move(fields));
    // The status is checked before the body is read, so an error answer is not parsed into
    // settings.
    if (!answer.succeeded()) throw StateError(u"logo upload failed: %1"_s.arg(answer.status));
    co_return CompanySiteSettings::fromJson(answer.dataObject());
}

QCoro::Task<QList<MerchantJoinRequestRow>> CompanySiteRepository::fetchJoinRequests(
    std::optional<QString> companyId, std::optional<QString> status) const {
    QueryParams query;
    if (status && !status->isEmpty()) query.append({u"status"_s, *status});
    if (scoped(companyId)) query.append({u"company_id"_s, *companyId});
    // With neither filter the query is passed as absent, not as an empty list. An empty status and
    // the company "7" give just company_id=7.
    const Json reply = co_await LaravelScope::backend().get(endpoints::companySiteJoinRequests.collection(),
                                                            query.isEmpty() ? std::nullopt : std::optional(query));
    QList<MerchantJoinRequestRow> rows;
    // The data() helper does not fit here, as it accepts an object and this reply carries a list.
    const Json* list = reply.is_object() ? presentField(reply, "data") : nullptr;
    // Elements that are no objects are skipped; MerchantJoinRequestRow would read them as pending
    // requests with an empty id.
    if (list && list->is_array())
        for (const Json& element : *list)
            if (element.is_object()) rows.append(MerchantJoinRequestRow::fromJson(element));
    co_return rows;
}

QCoro::Task<void> CompanySiteRepository::reviewJoinRequest(QString requestId, bool approve,
                                                           std::optional<QString> companyId, QString note) const {
    // Starts as an object, so an approval without a note or a company sends {} and not null.
    Json body = Json::object();
    if (!note.trimmed().isEmpty()) body["review_note"] = note.trimmed();
    if (scoped(companyId)) body["company_id"] = *companyId;
    // The id stays one path segment, whatever it holds.
    const QString path = endpoints::companySiteJoinRequests.memberAction(requestId, approve ? u"approve"_s : u"reject"_s);
    co_await LaravelScope::backend().post(path, std::move(body));
}

QCoro::Task<std::optional<PublicCompanySite>> CompanySiteRepository::fetchPublicSite(QString host) const {
    const Json reply = co_await LaravelScope::backend().get(endpoints::publicSite.collection(),
                                                            QueryParams{{u"host"_s, std::move(host)}});
    // Two steps can end in nothing: the reply may lack the object, or PublicCompanySite may refuse
    // its brand.
    const std::optional<Json> site = data(reply);
    if (!site) co_return std::nullopt;
    co_return PublicCompanySite::fromJson(*site);
}

QCoro::Task<void> CompanySiteRepository::submitJoinRequest(MerchantJoinRequestForm form) const {
    Json body = Json::object();
    body["host"] = form.host;
    body["full_name"] = form.fullName.trimmed();
    body["phone"] = form.phone.trimmed();
    // Pairs each key with a pointer into the form, so the texts are not copied to build the list.
    // A city of " Giza " is sent as "Giza", while one of "  " adds no key.
    for (const auto& [key, text] : {std::pair{"store_name", &form.storeName}, std::pair{"city", &form.city},
                                    std::pair{"email", &form.email}, std::pair{"notes", &form.notes}})
        if (!text->trimmed().isEmpty()) body[key] = text->trimmed();
    // The reply is dropped; completion without an exception is the caller's sign of success.
    co_await LaravelScope::backend().post(endpoints::publicMerchantRequests.collection(), std::move(body));
}

}  // namespace tarvo
