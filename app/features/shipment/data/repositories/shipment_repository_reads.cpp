/*
 * Fetches shipments as pages, single records, public tracking answers and bounded work lists,
 * along with the merchant directory and the courier report. It also holds the constructor and the
 * client() and api() accessors through which the class reaches the backend. Queries become Json
 * filters, and answers are read into models or reshaped rows. How a failure shows differs by
 * method: some let it through, while others give an empty result, so callers can't treat empty as
 * "does not exist" everywhere.
 */
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/distinct_texts.h"
#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_summary.h"
#include "features/shipment/data/repositories/shipment_repository.h"

#include <functional>

namespace tarvo {

namespace {

constexpr qsizetype boundedCollectionLimit = 500;
// At 100 rows a page, ten pages mean that at most 1000 rows are asked for, so a strict test may
// end with far fewer than 500 kept.
constexpr qint64 boundedCollectionPages = 10;

Json statusList(std::initializer_list<ShipmentStatus> statuses) {
    Json list = Json::array();
    for (ShipmentStatus status : statuses) list.push_back(shipmentStatusDbValue(status));
    return list;
}

// Anything but a boolean true in meta.has_more, including a missing meta, reads as the last page,
// so boundedCollection stops instead of asking on.
bool saysMoreFollow(const Json& answer) {
    const Json* meta = presentField(answer, "meta");
    if (!meta || !meta->is_object()) return false;
    const Json* more = presentField(*meta, "has_more");
    return more && more->is_boolean() && more->get<bool>();
}

// Pages of 100 newest first, one after another, keeping the rows that pass the test: until 500 are
// kept, the tenth page, an empty page or the last one.
QCoro::Task<QList<Shipment>> boundedCollection(LaravelShipmentApi api, Json filters,
                                               std::function<bool(const Shipment&)> keep) {
    QList<Shipment> kept;
    for (qint64 page = 1; kept.size() < boundedCollectionLimit && page <= boundedCollectionPages; ++page) {
        // Paging keys go into a fresh copy on each round and replace any the caller's filters hold
        // under the same names.
        Json pageFilters = filters;
        pageFilters["sort"] = "created_at";
        pageFilters["dir"] = "desc";
        pageFilters["per_page"] = 100;
        pageFilters["page"] = page;
        const Json answer = co_await api.fetchPage(pageFilters);
        // The rows are pointers rather than copies, so the answer is kept in a named variable that
        // lives until the loop over them is done.
        const QList<const Json*> rows = objectRowsUpTo(answer, askedRows(pageFilters));
        for (const Json* row : rows) {
            Shipment shipment = Shipment::fromJson(*row);
            if (keep(shipment)) kept.append(std::move(shipment));
        }
        // Looks at the rows received, not the rows kept: a full page on which none passes the test
        // does not end the search.
        if (rows.isEmpty() || !saysMoreFollow(answer)) break;
    }
    // The limit is tested only between pages, so the last page can overshoot: 450 kept plus 100
    // more gives 550, cut here to 500. The newest stay, since rows arrive newest first.
    if (kept.size() > boundedCollectionLimit) kept.resize(boundedCollectionLimit);
    co_return kept;
}

// Gives the date in the moment's own time zone, without converting it, and drops the time of day.
QString dayText(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

// Flattens a user row and its nested profile into one entry with a fixed set of keys, using null
// for what is missing. For example, id 7 with name "A" and no profile gives id 7, full_name "A",
// role "merchant" and null for the rest.
Json directoryRow(const Json& row) {
    const Json* nested = presentField(row, "profile");
    const Json profile = nested && nested->is_object() ? *nested : Json::object();
    const auto fromProfile = [&profile](const char* key) {
        const auto found = profile.find(key);
        return found == profile.end() ? Json(nullptr) : *found;
    };
    Json entry = Json::object();
    entry["id"] = row.contains("id") ? row["id"] : Json(nullptr);
    const Json fullName = fromProfile("full_name");
    // The row's own name steps in only when the profile's full name is missing or null; an empty
    // string is kept.
    entry["full_name"] = !fullName.is_null() ? fullName : (row.contains("name") ? row["name"] : Json(nullptr));
    entry["store_name"] = fromProfile("store_name");
    entry["phone"] = fromProfile("phone");
    entry["city"] = fromProfile("city");
    const Json role = fromProfile("role");
    entry["role"] = role.is_null() ? Json("merchant") : role;
    entry["is_active"] = fromProfile("is_active");
    entry["company_id"] = fromProfile("company_id");
    return entry;
}

// A row without a profile object counts as enabled.
bool isDisabled(const Json& row) {
    const Json* profile = presentField(row, "profile");
    return profile && profile->is_object() && presentField(*profile, "disabled_at");
}

}  // namespace

ShipmentRepository::ShipmentRepository(std::shared_ptr<LaravelTarvoBackend> client) : client_(std::move(client)) {}

// A client given to the constructor wins; otherwise the scope's backend is looked up afresh on
// each call and not stored.
LaravelTarvoBackend& ShipmentRepository::client() const { return client_ ? *client_ : LaravelScope::backend(); }

LaravelShipmentApi ShipmentRepository::api() const { return LaravelShipmentApi(client()); }

QCoro::Task<ShipmentPage> ShipmentRepository::fetchShipmentPage(ShipmentQuery query,
                                                                std::optional<ShipmentPageCursor> cursor) const {
    const qint64 page = ShipmentPageCursor::pageOf(cursor);
    Json filters = query.toFilters();
    filters["sort"] = shipmentSortFieldText(query.sortField);
    filters["dir"] = sortDirectionText(query.sortDirection);
    filters["per_page"] = query.clampedPageSize();
    filters["page"] = page;
    const Json answer = co_await api().fetchPage(filters);
    // The same clamped size that was requested is given to the page reader, so both work from one
    // page size.
    co_return ShipmentPage::fromRestAnswer(answer, page, query.clampedPageSize());
}

QCoro::Task<ShipmentSummary> ShipmentRepository::fetchShipmentSummary(ShipmentQuery query) const {
    const Json answer = co_await api().fetchSummary(query.toFilters());
    co_return ShipmentSummary::fromJson(answer);
}

QCoro::Task<std::optional<Shipment>> ShipmentRepository::fetchShipmentById(QString shipmentId) const {
    const QString id = shipmentId.trimmed();
    if (id.isEmpty()) co_return std::nullopt;
    const std::optional<Json> row = co_await api().byId(id);
    if (!row) co_return std::nullopt;
    co_return Shipment::fromJson(*row);
}

QCoro::Task<std::optional<Shipment>> ShipmentRepository::fetchMerchantShipmentById(QString shipmentId) const {
    const QString id = shipmentId.trimmed();
    if (id.isEmpty()) co_return std::nullopt;
    // Unlike fetchShipmentById, which lets errors through, this also returns empty when the
    // request or the parsing fails.
    try {
        const Json row = co_await api().merchantDetail(id);
        co_return Shipment::fromJson(row);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<Shipment>> ShipmentRepository::findShipmentByTracking(QString trackingNumber) const {
    const QString number = trackingNumber.trimmed();
    if (number.isEmpty()) co_return std::nullopt;
    const std::optional<Json> row = co_await api().byTracking(number);
    if (!row) co_return std::nullopt;
    co_return Shipment::fromJson(*row);
}

QCoro::Task<QList<Shipment>> ShipmentRepository::fetchAwaitingIntake() const {
    using S = ShipmentStatus;
    Json filters{{"no_hub", 1},
                 {"no_runsheet", 1},
                 {"statuses", statusList({S::created, S::pendingPickup, S::inWarehouse, S::lineInWarehouse,
                                          S::rescheduled, S::processing})}};
    // The task is returned without being awaited here, which works because boundedCollection takes
    // its api, filters and test by value and keeps them in its own frame. The test checks hub and
    // runsheet again on each row; the statuses rest on the request filter alone.
    return boundedCollection(api(), std::move(filters), [](const Shipment& shipment) {
        return !shipment.currentHubId && !shipment.runsheetId;
    });
}

QCoro::Task<QList<Shipment>> ShipmentRepository::fetchReadyForRunsheet(qint64 hubId) const {
    using S = ShipmentStatus;
    Json filters{{"hub_id", hubId},
                 {"no_runsheet", 1},
                 {"statuses", statusList({S::inWarehouse, S::lineInWarehouse, S::rescheduled, S::processing})}};
    // The hub id is captured by value because the test runs after this method has returned.
    return boundedCollection(api(), std::move(filters), [hubId](const Shipment& shipment) {
        return !shipment.runsheetId && shipment.currentHubId == hubId;
    });
}

QCoro::Task<std::optional<Shipment>> ShipmentRepository::trackShipment(QString trackingNumber,
                                                                       std::optional<QString> companyCode,
                                                                       std::optional<QString> phoneLast4) const {
    Json answer;
    try {
        answer =
            co_await api().publicTrack(trackingNumber, trimmedUnlessBlank(companyCode), trimmedUnlessBlank(phoneLast4));
    } catch (const BackendApiException& error) {
        // Only the backend saying there is no such shipment is "not found"; a time-out, a refusal or a
        // server failure says nothing about the number and is thrown, so it is never remembered as one.
        if (error.status() == 404) co_return std::nullopt;
        throw;
    }
    // Three answers mean "no record": null, an empty object, and an object whose "data" is null.
    // They are sorted out before parsing, which would otherwise be handed an answer without a
    // shipment.
    const bool noRecord = answer.is_null() || (answer.is_object() && answer.empty()) ||
                          (answer.is_object() && answer.contains("data") && answer["data"].is_null());
    if (noRecord) co_return std::nullopt;
    co_return Shipment::fromJson(answer);
}

QCoro::Task<QList<Json>> ShipmentRepository::getShipmentHistory(QString reference, std::optional<QString> companyCode,
                                                                QString phoneLast4) const {
    Json answer;
    try {
        answer = co_await api().publicTrackHistory(reference, trimmedUnlessBlank(companyCode), phoneLast4);
    } catch (...) {
        // A failed request looks like a shipment without history, whereas trackShipment throws for
        // anything but a 404.
        co_return QList<Json>();
    }
    QList<Json> events;
    const Json* history = presentField(answer, "history");
    if (!history || !history->is_array()) co_return events;
    for (const Json& row : *history) {
        if (!row.is_object()) continue;
        Json event = row;
        // An event that carries its time only under "at" gets it copied to "created_at", so
        // readers can rely on that key; it is null when both are missing.
        if (!presentField(event, "created_at")) event["created_at"] = row.contains("at") ? row["at"] : Json(nullptr);
        events.append(std::move(event));
    }
    co_return events;
}

QCoro::Task<QList<Json>> ShipmentRepository::getProfilesByRole(std::optional<QString> companyId) const {
    Json filters{{"role", "merchant"}, {"is_active", "true"}};
    if (companyId && !companyId->isEmpty()) filters["company_id"] = *companyId;
    // Asks for a single page; disabled profiles are dropped afterwards, so the directory can be
    // shorter than the rows received.
    filters["per_page"] = 200;
    const QList<Json> rows = co_await LaravelOperationsApi(client()).profiles(filters);
    QList<Json> directory;
    for (const Json& row : rows)
        if (!isDisabled(row)) directory.append(directoryRow(row));
    co_return directory;
}

QCoro::Task<Json> ShipmentRepository::getCourierPerformanceReport(QDateTime start, QDateTime end) const {
    return api().courierPerformance(dayText(start), dayText(end));
}

}  // namespace tarvo
