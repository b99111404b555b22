/*
 * Creates a runsheet through two backend requests in a row: the first makes it, the second appends
 * the shipments under the id found in the first answer. That id ties the steps together, so their
 * order is fixed. An exception at either request, or while reading the id, leaves the coroutine
 * before the today counter is bumped.
 */
#include "features/operations/presentation/providers/runsheet_creation.h"

#include "core/network/laravel/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/today_refresh_provider.h"
#include "framework/state/provider_container.h"

namespace tarvo {

namespace {

// Gives the id as text whether the answer carries it as a JSON integer or as a string: 42 and "42"
// both become "42". An answer that is no object, a missing or null id, an empty string and a
// fraction all end in the FormatError.
QString createdRunsheetId(const Json& runsheet) {
    const Json id = runsheet.is_object() ? runsheet.value("id", Json()) : Json();
    if (id.is_number_integer()) return QString::number(id.get<qint64>());
    if (id.is_string() && !id.get<std::string>().empty()) return QString::fromStdString(id.get<std::string>());
    throw FormatError(u"The created runsheet has no id"_s);
}

}  // namespace

// `container` is held by reference across both requests and used again after them, so it must
// outlive the task; the other arguments are copies owned by the coroutine.
QCoro::Task<QString> createRunsheetOf(ProviderContainer& container, QString courierId, qint64 hubId,
                                      QStringList shipmentIds, double expectedTotal) {
    if (!container.read(currentUserProvider)) throw StateError(u"User not logged in"_s);
    const LaravelOperationsApi api(LaravelScope::backend());
    // Bodies are built apart: a braced list in a co_await expression trips the compiler.
    Json body = Json::object();
    body["hub_id"] = hubId;
    body["courier_id"] = courierId.toStdString();
    body["total_amount_expected"] = expectedTotal;
    const Json created = co_await api.createRunsheet(std::move(body));
    const QString id = createdRunsheetId(created);
    Json ids = Json::array();
    for (const QString& shipmentId : shipmentIds) ids.push_back(shipmentId.toStdString());
    Json append = Json::object();
    append["shipment_ids"] = std::move(ids);
    append["notes"] = (u"تمت إضافة الشحنة إلى شيت المندوب #"_s + id).toStdString();
    co_await api.runsheetAction(id, u"append"_s, std::move(append));
    container.read(todayRefreshProvider.notifier()).bump();
    co_return id;
}

}  // namespace tarvo
