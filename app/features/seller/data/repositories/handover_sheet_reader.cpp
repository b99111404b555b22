#include "features/seller/data/repositories/handover_sheet_reader.h"

#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/query_params.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

QDateTime handoverSheetCreatedAt(const Json& runsheet) {
    const Json* id = presentField(runsheet, "id");
    const Json* courier = presentField(runsheet, "courier_id");
    const Json* created = presentField(runsheet, "created_at");
    if (!id || !id->is_number_integer() || !courier || !courier->is_string() || !created || !created->is_string())
        throw FormatError(u"The handover sheet lacks its id, carrier or creation time"_s);
    const std::optional<QDateTime> createdAt = readIsoDateTime(created->get<QString>());
    if (!createdAt) throw FormatError(u"The handover sheet's creation time does not read"_s);
    return createdAt->toLocalTime();
}

}  // namespace

QCoro::Task<HandoverSheet> readHandoverSheet(qint64 runsheetId) {
    LaravelTarvoBackend& backend = LaravelScope::backend();
    const LaravelOperationsApi api(backend);
    const QString id = QString::number(runsheetId);
    const Json runsheet = co_await api.runsheet(id);
    HandoverSheet sheet;
    sheet.createdAt = handoverSheetCreatedAt(runsheet);
    if (const std::optional<QDateTime> dispatched = lenientDateTimeField(presentField(runsheet, "dispatched_at")))
        sheet.dispatchedAt = dispatched->toLocalTime();
    // Built apart: a temporary in a co_await expression trips the compiler.
    QCoro::Task<Json> read =
        backend.get(endpoints::shipments.collection(), QueryParams{{u"runsheet_id"_s, id}, {u"per_page"_s, u"300"_s}});
    const Json page = co_await std::move(read);
    const Json* rows = page.is_object() ? presentField(page, "data") : nullptr;
    if (rows && rows->is_array())
        for (const Json& row : *rows)
            if (row.is_object()) sheet.shipments.append(Shipment::fromJson(row));
    co_return sheet;
}

}  // namespace tarvo
