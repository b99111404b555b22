/*
 * Each operation builds its query or JSON body, awaits one call on the backend that LaravelScope
 * gives at that moment, and passes the answer to the matching reader from sack_answers. The photo
 * upload is the exception: it goes through the storage API and gives back a path rather than a
 * parsed model. A handover therefore takes two calls in order, since the path from the upload is
 * part of the handover's body. Nothing is caught or retried here.
 */
#include "features/sacks/data/repositories/sacks_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_answers.h"
#include "features/sacks/data/models/sack_registration.h"

#include <QtCore/QUuid>

namespace tarvo {

namespace {

constexpr auto handoverPhotoBucket = "shipment_images";
// Used both as the page size asked for and as the reader's cap, so a longer answer is still cut to
// 50 rows.
constexpr qsizetype offeredCouriers = 50;

// The first four keys are sent even when they are blank after trimming; the others appear only
// when they have something to say.
Json registrationBody(const SackRegistrationRequest& request) {
    Json body{{"merchant_id", request.companyId},
              {"origin", request.origin.trimmed()},
              {"destination", request.destination.trimmed()},
              {"city", request.city.trimmed()}};
    // Codes win over the count: two codes with a count of 5 send "codes" and no "count".
    if (!request.codes.isEmpty())
        body["codes"] = request.codes;
    else
        body["count"] = request.count;
    // Tests whether a price was given, not its value, so a price of 0 is sent as 0.
    if (request.pricePerSack) body["shipping_cost"] = *request.pricePerSack;
    if (request.parcelsPerSack) body["pieces"] = *request.parcelsPerSack;
    if (!request.receivingPhone.trimmed().isEmpty()) body["destination_phone"] = request.receivingPhone.trimmed();
    if (!request.notes.trimmed().isEmpty()) body["notes"] = request.notes.trimmed();
    // An id that is set but empty counts as no courier.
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
    // Each coordinate is tested for presence, so 0.0 is sent like any other value.
    if (request.lat) body["lat"] = *request.lat;
    if (request.lng) body["lng"] = *request.lng;
    return body;
}

}  // namespace

QCoro::Task<QList<Sack>> SacksRepository::list(std::optional<QString> status) const {
    std::optional<QueryParams> query;
    // With no status the query stays unset, so no "status" key is sent, not even an empty one.
    if (status && !status->isEmpty()) query = QueryParams{{u"status"_s, *status}};
    QCoro::Task<Json> read = LaravelScope::backend().get(endpoints::sacks.collection(), std::move(query));
    const Json answer = co_await std::move(read);
    co_return sacksFromAnswer(answer);
}

QCoro::Task<Sack> SacksRepository::details(QString sackId) const {
    const QString path = endpoints::sacks.member(sackId);
    const Json answer = co_await LaravelScope::backend().get(path);
    co_return sackFromAnswer(answer);
}

QCoro::Task<QList<Sack>> SacksRepository::mine() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::courierSacks.collection());
    co_return sacksFromAnswer(answer);
}

// The request is taken by value because the coroutine's frame must own it while the call is
// suspended.
QCoro::Task<SackRegistration> SacksRepository::registerSacks(SackRegistrationRequest request) const {
    const Json answer = co_await LaravelScope::backend().post(endpoints::sacks.collection(), registrationBody(request));
    co_return sackRegistrationFromAnswer(answer);
}

QCoro::Task<SackHandoverResult> SacksRepository::handOver(SackHandoverRequest request) const {
    const Json answer =
        co_await LaravelScope::backend().post(endpoints::courierSackHandovers.collection(), handoverBody(request));
    co_return sackHandoverFromAnswer(answer);
}

QCoro::Task<QString> SacksRepository::uploadPhoto(QByteArray bytes, QString fileName) const {
    // The storage object lives in this coroutine's frame; awaiting the upload here, rather than
    // handing its task on, keeps the object alive until the upload ends.
    LaravelStorageApi storage(LaravelScope::backend());
    co_return co_await storage.upload(QString::fromLatin1(handoverPhotoBucket), std::move(bytes), std::move(fileName));
}

QString SacksRepository::newHandoverId() const { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QCoro::Task<QList<SackGroupChoice>> SacksRepository::groups() const {
    const Json answer = co_await LaravelScope::backend().post(endpoints::whatsappGateway.collection(),
                                                              Json{{"action", "groups"}});
    co_return sackGroupsFromAnswer(answer);
}

QCoro::Task<QList<SackChoice>> SacksRepository::couriers() const {
    // Inactive and disabled rows are removed after the page is read, so 50 rows with 3 inactive
    // ones give 47 choices.
    const QueryParams query{{u"per_page"_s, QString::number(offeredCouriers)}};
    const Json answer = co_await LaravelScope::backend().get(endpoints::couriers.collection(), query);
    co_return sackCouriersFromAnswer(answer, offeredCouriers);
}

QCoro::Task<QList<SackChoice>> SacksRepository::companies() const {
    // One page is read and no further one is asked for, so the list ends with what this answer
    // carries.
    const QueryParams query{{u"role"_s, u"merchant"_s}, {u"is_active"_s, u"true"_s}, {u"per_page"_s, u"200"_s}};
    const Json answer = co_await LaravelScope::backend().get(endpoints::profiles.collection(), query);
    co_return sackCompaniesFromAnswer(answer);
}

}  // namespace tarvo
