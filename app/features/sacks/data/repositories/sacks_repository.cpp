#include "features/sacks/data/repositories/sacks_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_registration.h"

#include <QtCore/QUuid>
#include <algorithm>

namespace tarvo {

namespace {

const ApiResource courierSacks{u"/api/v1/courier/sacks"_s};
const ApiResource courierSackHandovers{u"/api/v1/courier/sack-handovers"_s};
constexpr auto handoverPhotoBucket = "shipment_images";
constexpr qsizetype offeredCouriers = 50;
// A WhatsApp group id ends with the group server's name; a person's with another.
constexpr auto sackGroupSuffix = "@g.us";

// The answer's "data" when it is an object, else an empty object.
Json sackData(const Json& answer) {
    const Json* data = answer.is_object() ? objectField(answer, "data") : nullptr;
    return data ? *data : Json::object();
}

// The object rows of "data", or of a paged answer's inner "data", in order.
QList<const Json*> sackRows(const Json& answer) {
    QList<const Json*> rows;
    const Json* data = answer.is_object() ? presentField(answer, "data") : nullptr;
    if (data && data->is_object()) data = presentField(*data, "data");
    if (!data || !data->is_array()) return rows;
    for (const Json& row : *data)
        if (row.is_object()) rows.append(&row);
    return rows;
}

QList<Sack> sacksOf(const Json& answer) {
    QList<Sack> sacks;
    for (const Json* row : sackRows(answer)) sacks.append(Sack::fromJson(*row));
    return sacks;
}

QString sackRowText(const Json& row, const char* key) { return anyTextField(presentField(row, key)).value_or(QString()); }

void sortSackChoices(QList<SackChoice>& choices) {
    std::stable_sort(choices.begin(), choices.end(), [](const SackChoice& a, const SackChoice& b) { return a.label < b.label; });
}

Json registrationBody(const SackRegistrationRequest& request) {
    Json body{{"merchant_id", request.companyId},
              {"origin", request.origin.trimmed()},
              {"destination", request.destination.trimmed()},
              {"city", request.city.trimmed()}};
    if (!request.codes.isEmpty())
        body["codes"] = request.codes;
    else
        body["count"] = request.count;
    if (request.pricePerSack) body["shipping_cost"] = *request.pricePerSack;
    if (request.parcelsPerSack) body["pieces"] = *request.parcelsPerSack;
    if (!request.receivingPhone.trimmed().isEmpty()) body["destination_phone"] = request.receivingPhone.trimmed();
    if (!request.notes.trimmed().isEmpty()) body["notes"] = request.notes.trimmed();
    if (request.courierId && !request.courierId->isEmpty()) body["courier_id"] = *request.courierId;
    if (request.receiverGroup) {
        body["receiver_group_jid"] = request.receiverGroup->jid;
        body["receiver_group_name"] = request.receiverGroup->name;
    }
    return body;
}

Json handoverBody(const SackHandoverRequest& request) {
    Json body{{"id", request.handoverId},
              {"kind", request.kind},
              {"shipment_ids", request.sackIds},
              {"photo_path", request.photoPath}};
    if (!request.recipientName.trimmed().isEmpty()) body["recipient_name"] = request.recipientName.trimmed();
    if (request.lat) body["lat"] = *request.lat;
    if (request.lng) body["lng"] = *request.lng;
    return body;
}

}  // namespace

QCoro::Task<QList<Sack>> SacksRepository::list(std::optional<QString> status) const {
    std::optional<QueryParams> query;
    if (status && !status->isEmpty()) query = QueryParams{{u"status"_s, *status}};
    QCoro::Task<Json> read = LaravelScope::backend().get(endpoints::sacks.collection(), std::move(query));
    const Json answer = co_await std::move(read);
    co_return sacksOf(answer);
}

QCoro::Task<Sack> SacksRepository::details(QString sackId) const {
    const QString path = endpoints::sacks.member(sackId);
    const Json answer = co_await LaravelScope::backend().get(path);
    co_return Sack::fromJson(sackData(answer));
}

QCoro::Task<QList<Sack>> SacksRepository::mine() const {
    const Json answer = co_await LaravelScope::backend().get(courierSacks.collection());
    co_return sacksOf(answer);
}

QCoro::Task<SackRegistration> SacksRepository::registerSacks(SackRegistrationRequest request) const {
    const Json answer = co_await LaravelScope::backend().post(endpoints::sacks.collection(), registrationBody(request));
    const Json data = sackData(answer);
    SackRegistration registration;
    if (const Json* sacks = presentField(data, "sacks"); sacks && sacks->is_array())
        for (const Json& sack : *sacks)
            if (sack.is_object()) registration.sacks.append(Sack::fromJson(sack));
    if (const Json* runsheet = presentField(data, "runsheet_id")) registration.runsheetId = flexibleInt(*runsheet);
    co_return registration;
}

QCoro::Task<SackHandoverResult> SacksRepository::handOver(SackHandoverRequest request) const {
    const Json answer =
        co_await LaravelScope::backend().post(courierSackHandovers.collection(), handoverBody(request));
    const Json data = sackData(answer);
    const Json* count = presentField(data, "count");
    co_return SackHandoverResult{count ? flexibleInt(*count).value_or(0) : 0};
}

QCoro::Task<QString> SacksRepository::uploadPhoto(QByteArray bytes, QString fileName) const {
    LaravelStorageApi storage(LaravelScope::backend());
    co_return co_await storage.upload(QString::fromLatin1(handoverPhotoBucket), std::move(bytes), std::move(fileName));
}

QString SacksRepository::newHandoverId() const { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QCoro::Task<QList<SackGroupChoice>> SacksRepository::groups() const {
    const Json answer = co_await LaravelScope::backend().post(endpoints::whatsappGateway.collection(),
                                                              Json{{"action", "groups"}});
    const Json* listed = answer.is_object() ? presentField(answer, "groups") : nullptr;
    const Json data = sackData(answer);
    if (!listed || !listed->is_array()) listed = presentField(data, "groups");
    QList<SackGroupChoice> groups;
    if (!listed || !listed->is_array()) co_return groups;
    for (const Json& row : *listed) {
        if (!row.is_object()) continue;
        const QString jid = sackRowText(row, "jid");
        if (!jid.endsWith(QLatin1String(sackGroupSuffix))) continue;
        const QString subject = sackRowText(row, "subject");
        groups.append({jid, subject.trimmed().isEmpty() ? jid : subject});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SackGroupChoice& a, const SackGroupChoice& b) { return a.name < b.name; });
    co_return groups;
}

QCoro::Task<QList<SackChoice>> SacksRepository::couriers() const {
    const QueryParams query{{u"per_page"_s, QString::number(offeredCouriers)}};
    const Json answer = co_await LaravelScope::backend().get(endpoints::couriers.collection(), query);
    QList<SackChoice> couriers;
    for (const Json* row : sackRows(answer).mid(0, offeredCouriers)) {
        if (isJsonFalse(presentField(*row, "is_active")) || presentField(*row, "disabled_at")) continue;
        const QString fullName = sackRowText(*row, "full_name").trimmed();
        SackChoice choice{sackRowText(*row, "id"), fullName.isEmpty() ? sackRowText(*row, "name") : fullName};
        if (!choice.id.isEmpty()) couriers.append(std::move(choice));
    }
    sortSackChoices(couriers);
    co_return couriers;
}

QCoro::Task<QList<SackChoice>> SacksRepository::companies() const {
    const QueryParams query{{u"role"_s, u"merchant"_s}, {u"is_active"_s, u"true"_s}, {u"per_page"_s, u"200"_s}};
    const Json answer = co_await LaravelScope::backend().get(endpoints::profiles.collection(), query);
    QList<SackChoice> companies;
    for (const Json* row : sackRows(answer)) {
        const Json* nested = objectField(*row, "profile");
        const Json profile = nested ? *nested : Json::object();
        const QString storeName = sackRowText(profile, "store_name").trimmed();
        const QString fullName = sackRowText(profile, "full_name").trimmed();
        const QString label = !storeName.isEmpty() ? storeName : !fullName.isEmpty() ? fullName : sackRowText(*row, "name");
        SackChoice choice{sackRowText(*row, "id"), label};
        if (!choice.id.isEmpty()) companies.append(std::move(choice));
    }
    sortSackChoices(companies);
    co_return companies;
}

}  // namespace tarvo
