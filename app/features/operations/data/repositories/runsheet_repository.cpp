/*
 * Turns runsheet work into backend requests and most read answers into typed records. Reads send a
 * filter or an id and convert the rows; changes to an existing runsheet go through one action call
 * that takes the runsheet id, an action word and a body. Creating a runsheet and marking a return
 * item have calls of their own, and marking first reads the runsheet's items to check its target.
 * The helpers at the top keep page sizes, id text and shared bodies the same across methods.
 */
#include "features/operations/data/repositories/runsheet_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/state_error.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

// Used both as per_page in the request and as the cap when reading the answer, so the two must
// stay one constant.
constexpr int kRunsheetPageSize = 150;
constexpr int kRunsheetShipmentsPageSize = 300;

LaravelOperationsApi api() { return LaravelOperationsApi(LaravelScope::backend()); }

// The API calls take the runsheet id as text in their path, while bodies and filters such as
// runsheet_id carry it as a number.
QString idText(qint64 runsheetId) { return QString::number(runsheetId); }

// Row pointers refer into page, so page must outlive the loop; the returned runsheets are built
// from the rows and replace them.
QList<Runsheet> runsheetsOf(const Json& page) {
    QList<Runsheet> runsheets;
    for (const Json* row : objectRowsUpTo(page, kRunsheetPageSize)) runsheets.append(Runsheet::fromJson(*row));
    return runsheets;
}

Json idsJson(const QStringList& ids) {
    Json array = Json::array();
    for (const QString& id : ids) array.push_back(id);
    return array;
}

// Shared by append and remove, which differ in the action word alone. An empty id list is still
// sent, as [].
Json shipmentsBody(const QStringList& shipmentIds, const std::optional<QString>& notes) {
    Json body = Json::object();
    body["shipment_ids"] = idsJson(shipmentIds);
    body["notes"] = jsonOrNull(notes);
    return body;
}

// The item acted on, as the backend lists it now: of that id and that shipment, with a text id.
const Json* markedItem(const QList<Json>& items, const RunsheetReturnMark& mark) {
    for (const Json& item : items) {
        const Json* id = presentField(item, "id");
        const Json* shipment = presentField(item, "shipment_id");
        // Items whose id or shipment id is missing or not text are passed over before
        // get<QString>() is called on them.
        if (!id || !id->is_string() || !shipment || !shipment->is_string()) continue;
        // Both ids must match. For a mark of item "7" on shipment "12", an item "7" listed under
        // shipment "13" does not count. The returned pointer refers into the caller's list and is
        // valid only as long as that list is.
        if (id->get<QString>() == mark.returnItemId && shipment->get<QString>() == mark.shipmentId) return &item;
    }
    return nullptr;
}

}  // namespace

QCoro::Task<QList<Runsheet>> RunsheetRepository::getRunsheetsByStatus() const {
    Json filters = Json::object();
    // The status text comes from the enum's server mapping, so the filter follows that mapping if
    // it changes.
    filters["status"] = runsheetStatusServerValue(RunsheetStatus::returnsReceiving);
    filters["per_page"] = kRunsheetPageSize;
    const Json page = co_await api().runsheets(filters);
    co_return runsheetsOf(page);
}

QCoro::Task<QList<Runsheet>> RunsheetRepository::getActiveRunsheets() const {
    Json filters = Json::object();
    filters["per_page"] = kRunsheetPageSize;
    const Json page = co_await api().runsheets(filters);
    QList<Runsheet> runsheets = runsheetsOf(page);
    // Closed runsheets are dropped after the page has been cut, so the result can be shorter than
    // a page even when more open ones exist: 150 rows with 40 closed give 110.
    runsheets.removeIf([](const Runsheet& runsheet) { return runsheet.status == RunsheetStatus::closed; });
    co_return runsheets;
}

QCoro::Task<Runsheet> RunsheetRepository::getRunsheet(qint64 runsheetId) const {
    const QString id = idText(runsheetId);
    const Json runsheet = co_await api().runsheet(id);
    co_return Runsheet::fromJson(runsheet);
}

QCoro::Task<QList<Shipment>> RunsheetRepository::getRunsheetShipments(qint64 runsheetId) const {
    Json filters = Json::object();
    filters["runsheet_id"] = runsheetId;
    filters["per_page"] = kRunsheetShipmentsPageSize;
    const Json page = co_await api().shipmentsPageLike(filters);
    QList<Shipment> shipments;
    for (const Json* row : objectRowsUpTo(page, kRunsheetShipmentsPageSize)) shipments.append(Shipment::fromJson(*row));
    co_return shipments;
}

QCoro::Task<QList<RunsheetReturnItem>> RunsheetRepository::getRunsheetReturnItems(qint64 runsheetId) const {
    const QString id = idText(runsheetId);
    // Unlike the paged reads, no row cap is applied here: each row the API call returns becomes an
    // item.
    const QList<Json> rows = co_await api().runsheetReturnItems(id);
    QList<RunsheetReturnItem> items;
    items.reserve(rows.size());
    for (const Json& row : rows) items.append(RunsheetReturnItem::fromJson(row));
    co_return items;
}

QCoro::Task<Runsheet> RunsheetRepository::createRunsheet(QString courierId, QString /*creatorUserId*/, qint64 hubId,
                                                         double expectedTotal) const {
    Json body = Json::object();
    body["hub_id"] = hubId;
    body["courier_id"] = courierId;
    body["total_amount_expected"] = expectedTotal;
    const Json created = co_await api().createRunsheet(std::move(body));
    co_return Runsheet::fromJson(created);
}

QCoro::Task<void> RunsheetRepository::activateRunsheet(qint64 runsheetId) const {
    // Not a coroutine: the id and body are built at once and the API's task is wrapped so that its
    // answer is discarded, leaving the caller a task that reports completion or failure.
    return awaitAndDrop(api().runsheetAction(idText(runsheetId), u"activate"_s, Json::object()));
}

QCoro::Task<Json> RunsheetRepository::appendShipmentsToRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                                std::optional<QString> notes) const {
    return api().runsheetAction(idText(runsheetId), u"append"_s, shipmentsBody(shipmentIds, notes));
}

QCoro::Task<Json> RunsheetRepository::removeShipmentsFromRunsheet(qint64 runsheetId, QStringList shipmentIds,
                                                                  std::optional<QString> notes) const {
    return api().runsheetAction(idText(runsheetId), u"remove"_s, shipmentsBody(shipmentIds, notes));
}

QCoro::Task<void> RunsheetRepository::markReturnItem(RunsheetReturnMark mark) const {
    const QString runsheetId = idText(mark.runsheetId);
    const QList<Json> items = co_await api().runsheetReturnItems(runsheetId);
    // The list was just read from the backend, so a mark made on an outdated screen stops here,
    // before anything is written. The found item serves as a check only; the request below uses
    // the id from the mark.
    if (!markedItem(items, mark)) throw StateError(u"Return item not found on this runsheet."_s);
    Json body = Json::object();
    body["outcome"] = runsheetReturnReceiveStatusServerValue(mark.outcome);
    // The test is for a given value, not a non-zero one: a quantity of 0 is sent as 0, while no
    // quantity leaves the key out.
    if (mark.receivedQuantity) body["received_quantity"] = *mark.receivedQuantity;
    body["notes"] = jsonOrNull(mark.notes);
    co_await api().markReturnItem(mark.returnItemId, std::move(body));
}

QCoro::Task<Json> RunsheetRepository::completeReturnsReceiving(qint64 runsheetId,
                                                               std::optional<QString> notes) const {
    Json body = Json::object();
    // Absent notes go out as an explicit null here, whereas closeRunsheet leaves the key out.
    body["notes"] = jsonOrNull(notes);
    return api().runsheetAction(idText(runsheetId), u"returns"_s, std::move(body));
}

QCoro::Task<Json> RunsheetRepository::closeRunsheet(qint64 runsheetId, std::optional<QString> notes,
                                                    double actualCash) const {
    Json body = Json::object();
    body["actual_cash"] = actualCash;
    // Notes are sent exactly as given, so an empty but present text still puts the key in the
    // body.
    if (notes) body["notes"] = *notes;
    return api().runsheetAction(idText(runsheetId), u"close"_s, std::move(body));
}

QCoro::Task<void> RunsheetRepository::cancelRunsheetDispatch(qint64 runsheetId, QString reason) const {
    // Trimmed once and used under both keys, so reason and notes cannot differ.
    const QString trimmed = reason.trimmed();
    Json body = Json::object();
    body["reason"] = trimmed;
    body["notes"] = trimmed;
    return awaitAndDrop(api().runsheetAction(idText(runsheetId), u"cancel"_s, std::move(body)));
}

QCoro::Task<Json> RunsheetRepository::reopenRunsheetAccounting(qint64 runsheetId, QString reason) const {
    Json body = Json::object();
    // The reason is trimmed but not checked for being blank; a reason of spaces is sent as an
    // empty string.
    body["reason"] = reason.trimmed();
    return api().runsheetAction(idText(runsheetId), u"reopen"_s, std::move(body));
}

}  // namespace tarvo
