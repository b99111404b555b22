/*
 * Parses the backend's daily report into typed totals and lists, and formats its times for
 * display. Small readers handle one member each: the numeric ones fall back to 0, while the text,
 * id and time ones throw on a wrong kind. The row types build on these readers, and a shared list
 * reader calls each row's own parser. An exception from any row leaves the whole parse, so the
 * caller never receives a partly filled report.
 */
#include "features/admin/data/models/admin_daily_report.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <QtCore/QLocale>
#include <cmath>

namespace tarvo {

namespace {

// Null and absent both come back as a null pointer, and so does any lookup in something that is no
// object, so the readers below need only one test.
const Json* member(const Json& json, const char* key) { return json.is_object() ? presentField(json, key) : nullptr; }

// Unlike `member`, this counts a key whose value is null as present.
bool hasKey(const Json& json, const char* key) { return json.is_object() && json.contains(key); }

double number(const Json& json, const char* key) {
    const Json* value = member(json, key);
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

// The fraction is cut toward zero, so 12.9 gives 12 and -3.7 gives -3. The range test must come
// before the cast, as converting a double that does not fit in qint64 is undefined.
qint64 count(const Json& json, const char* key) {
    const double value = std::trunc(number(json, key));
    // Past the whole numbers a double holds exactly, a figure is no count (and differences cannot overflow).
    if (std::abs(value) > 9007199254740992.0) return 0;
    return qint64(value);
}

// The newer key unless it is absent or null, else the older one.
qint64 countOf(const Json& json, const char* newer, const char* older) {
    // The choice rests on presence alone: a newer key holding unreadable text gives 0 and the
    // older key is not tried.
    return member(json, newer) ? count(json, newer) : count(json, older);
}

// A text member as it came; null or absent gives the default, another kind fails.
QString text(const Json& json, const char* key, const QString& fallback) {
    return optionalTextField(member(json, key), key).value_or(fallback);
}

// The id is checked and then dropped; the row types have no field for it.
void requireId(const Json& json) { requiredTextField(member(json, "id"), "id"); }

QDateTime moment(const Json& json, const char* key) { return requiredDateTimeField(member(json, key), key); }

// Any `Row` with a static `fromJson` taking a Json fits. An absent or null list gives no rows,
// while one bad item fails the whole list.
template <typename Row>
QList<Row> rowsOf(const Json& json, const char* key) {
    QList<Row> rows;
    const Json* list = member(json, key);
    if (!list) return rows;
    if (!list->is_array()) throw TypeError(QString::fromLatin1(key) + u" is not a list"_s);
    rows.reserve(qsizetype(list->size()));
    for (const Json& item : *list) {
        if (!item.is_object()) throw TypeError(QString::fromLatin1(key) + u" holds an item that is no object"_s);
        rows << Row::fromJson(item);
    }
    return rows;
}

const QString unknownCity = u"غير محدد"_s;
const QString none = u"-"_s;

}  // namespace

AreaPerformanceSummary AreaPerformanceSummary::fromJson(const Json& json) {
    // Values are matched to the struct's fields by position. Here and in the parsers below,
    // reordering fields of the same type would still compile but put values in the wrong place.
    return {text(json, "city", unknownCity), count(json, "total"), count(json, "delivered"), count(json, "returned"),
            count(json, "out_for_delivery")};
}

CourierCashSummary CourierCashSummary::fromJson(const Json& json) {
    requireId(json);
    return {text(json, "name", u"مندوب بدون اسم"_s), text(json, "phone", none), text(json, "city", unknownCity),
            number(json, "wallet_balance"), isJsonTrue(member(json, "is_online"))};
}

DelayedShipmentSummary DelayedShipmentSummary::fromJson(const Json& json) {
    requireId(json);
    return {text(json, "tracking_number", none), text(json, "city", unknownCity), text(json, "customer_name", none),
            moment(json, "updated_at")};
}

ShipmentWatchSummary ShipmentWatchSummary::fromJson(const Json& json) {
    requireId(json);
    return {text(json, "tracking_number", none), text(json, "city", unknownCity),   text(json, "customer_name", none),
            text(json, "status", none),          text(json, "merchant_name", none), text(json, "courier_name", none),
            number(json, "amount_to_collect"),   moment(json, "updated_at")};
}

PendingMoneySummary PendingMoneySummary::fromJson(const Json& json) {
    requireId(json);
    return {text(json, "type", none), text(json, "status", none),           text(json, "party_name", none),
            number(json, "amount"),   text(json, "description", QString()), moment(json, "created_at")};
}

double AdminDailyReport::pendingMoneyTotal() const {
    // A server total of 0 still wins over the items, because the test is whether the optional is
    // set, not what it holds.
    if (totalPendingMoney) return *totalPendingMoney;
    double sum = 0;
    for (const PendingMoneySummary& item : pendingMoney) sum += item.amount;
    return sum;
}

AdminDailyReport AdminDailyReport::fromJson(const Json& json, const QDate& date) {
    if (!json.is_object()) throw TypeError(u"The daily report is no object"_s);
    AdminDailyReport report;
    report.date = date;
    report.totalCreatedShipments = countOf(json, "total_created_shipments", "total_shipments");
    // Must be read before `delivered`, which subtracts it.
    report.partialDelivered = count(json, "partial_delivered");
    // The newer total includes partial deliveries, so they are taken out to leave the full ones:
    // 50 in total with 5 partial gives 45, and `shownDelivered` adds them back to 50. The older
    // key is used as it stands.
    report.delivered = hasKey(json, "total_delivered_shipments")
                           ? count(json, "total_delivered_shipments") - report.partialDelivered
                           : count(json, "delivered");
    report.returned = countOf(json, "total_returned_shipments", "returned");
    report.failed = countOf(json, "total_failed_shipments", "failed");
    report.outForDelivery = countOf(json, "total_out_for_delivery", "out_for_delivery");
    report.codCollected = number(json, "cod_collected");
    report.courierCashSettled = number(json, "courier_cash_settled");
    report.courierCashOutstanding = number(json, "courier_cash_outstanding");
    report.shippingFees = number(json, "shipping_fees");
    report.invoicedShippingFees = number(json, "invoiced_shipping_fees");
    // Set only when the key exists; otherwise `pendingMoneyTotal` adds up the items.
    if (hasKey(json, "total_pending_money")) report.totalPendingMoney = number(json, "total_pending_money");
    report.courierCash = rowsOf<CourierCashSummary>(json, "courier_cash");
    report.areaPerformance = rowsOf<AreaPerformanceSummary>(json, "area_performance");
    report.delayedShipments = rowsOf<DelayedShipmentSummary>(json, "delayed_shipments");
    report.outNotDeliveredShipments = rowsOf<ShipmentWatchSummary>(json, "out_not_delivered_shipments");
    report.highCodShipments = rowsOf<ShipmentWatchSummary>(json, "high_cod_shipments");
    report.pendingMoney = rowsOf<PendingMoneySummary>(json, "pending_money");
    return report;
}

QString dailyReportTimeText(const std::optional<QDateTime>& at) {
    if (!at || !at->isValid()) return u"-"_s;
    // A fixed locale keeps the digits independent of the application's language. The time is not
    // converted to another zone, so 5 March 14:07 reads "03/05 14:07" as the server wrote it.
    static const QLocale western(QLocale::English, QLocale::UnitedStates);
    return western.toString(*at, u"MM/dd HH:mm"_s);
}

}  // namespace tarvo
