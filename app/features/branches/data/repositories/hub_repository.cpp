/*
 * Reads and creates branches through a LaravelOperationsApi built for each call with the backend
 * scope, and turns the JSON answers into Hub values with Hub::fromJson.
 */
#include "features/branches/data/repositories/hub_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/request_texts.h"
#include "features/branches/data/models/hub.h"

namespace tarvo {

QCoro::Task<QList<Hub>> HubRepository::getAllHubs() const {
    const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).hubs();
    QList<Hub> hubs;
    hubs.reserve(rows.size());
    for (const Json& row : rows) hubs.append(Hub::fromJson(row));
    co_return hubs;
}

QCoro::Task<Hub> HubRepository::createHub(QString name, QString city, QString code, QString address) const {
    Json body = Json::object();
    body["name"] = name;
    body["city"] = city;
    // The two optional fields: a blank one leaves its key out of the body, while name and city go
    // out exactly as passed.
    putTrimmedUnlessBlank(body, "code", code);
    putTrimmedUnlessBlank(body, "address", address);
    co_return Hub::fromJson(co_await LaravelOperationsApi(LaravelScope::backend()).createHub(std::move(body)));
}

}  // namespace tarvo
