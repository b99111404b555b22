/*
 * Reads two customer service queues, the exception cases and the return requests, from JSON pages.
 * Each page's fromJsonSafe passes its row type's fromJson to queueRows, which applies it to the
 * list, and then reads the totals beside it. Texts and dates are read tolerantly, but figures are
 * not: a TypeError from one row isn't caught on the way, so it fails the whole page instead of
 * dropping that row.
 */
#include "features/operations/data/models/service/cs_queue_pages.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"


namespace tarvo {

namespace {

QString queueText(const Json& row, const char* key, const QString& fallback = {}) {
    return anyTextField(presentField(row, key)).value_or(fallback);
}

// A figure the queue shows: a JSON number, 0 when absent; any other kind fails the page.
double queueNumber(const Json& row, const char* key) {
    const Json* value = presentField(row, key);
    if (!value) return 0;
    if (!value->is_number()) throw TypeError(u"\"%1\" must be a number"_s.arg(QString::fromLatin1(key)));
    return value->get<double>();
}

// Absent, null and blank texts all end as no date before the date reader is called.
std::optional<QDateTime> queueDate(const Json& row, const char* key) {
    const QString text = queueText(row, key).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return readIsoDateTime(text);
}

// The objects under "rows", each read by `read`, in order; anything but a list gives none.
template <typename Row>
QList<Row> queueRows(const Json& value, Row (*read)(const Json&)) {
    // Entries that aren't objects are skipped without an error: a list of an object, the number 5
    // and another object gives two rows. The row count can therefore be lower than the page's
    // total.
    QList<Row> rows;
    const auto found = value.find("rows");
    if (found == value.end() || !found->is_array()) return rows;
    for (const Json& row : *found)
        if (row.is_object()) rows.append(read(row));
    return rows;
}

}  // namespace

// The integer test comes first because is_number is true for integers as well, and going through
// double would lose exactness above 2^53. So 90 stays 90, 90.7 becomes 90, the text " 45 " becomes
// 45, and a boolean gives nothing.
std::optional<qint64> CsExceptionCase::parseInt(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number()) return truncateToInteger(value->get<double>());
    if (value->is_string()) return parseInteger(jsonText(*value).trimmed());
    return std::nullopt;
}

CsExceptionCase CsExceptionCase::fromJson(const Json& row) {
    CsExceptionCase c;
    c.alertId = queueText(row, "alert_id");
    c.alertType = queueText(row, "alert_type");
    // Passes the field's own initial value as the fallback, so the default "medium" is stated
    // once, in the struct; "severity_sla" works the same way with "ok".
    c.severityDb = queueText(row, "severity_db", c.severityDb);
    c.title = queueText(row, "title");
    c.body = queueText(row, "body");
    // Presence is tested first because queueText turns an absent key into an empty text.
    if (presentField(row, "created_at")) c.createdAt = readIsoDateTime(queueText(row, "created_at").trimmed());
    c.slaMinutes = parseInt(presentField(row, "sla_minutes"));
    c.remainingMinutes = parseInt(presentField(row, "remaining_minutes"));
    c.severitySla = queueText(row, "severity_sla", c.severitySla);
    // Kept as a whole JSON object without looking inside; any other kind leaves the field empty.
    if (const Json* metadata = objectField(row, "metadata")) c.metadata = *metadata;
    c.trackingNumber = queueText(row, "tracking_number");
    c.customerName = queueText(row, "customer_name");
    c.shipmentStatus = queueText(row, "shipment_status");
    // One of the strict fields: the text "5" throws here, while the minutes above would accept it.
    c.ageHours = queueNumber(row, "age_hours");
    c.nextAction = queueText(row, "next_action");
    return c;
}

CsExceptionsPage CsExceptionsPage::fromJsonSafe(const Json& value) {
    CsExceptionsPage page;
    // The untouched page has no rows, zero counts and no further page, so a caller can show it as
    // an empty queue.
    if (!value.is_object()) return page;
    page.rows = queueRows(value, &CsExceptionCase::fromJson);
    // The counts come from the answer itself and aren't derived from the rows, which hold just one
    // page.
    page.total = countField(value, "total");
    page.exceeded = countField(value, "exceeded");
    page.warning = countField(value, "warning");
    page.normal = countField(value, "normal");
    // The number 1 or the text "true" doesn't count, and the page then reports nothing more to
    // load.
    page.hasMore = isJsonTrue(presentField(value, "has_more"));
    return page;
}

ReturnRequestRow ReturnRequestRow::fromJson(const Json& row) {
    ReturnRequestRow r;
    r.returnId = queueText(row, "return_id");
    r.shipmentId = queueText(row, "shipment_id");
    r.trackingNumber = queueText(row, "tracking_number");
    r.customerName = queueText(row, "customer_name");
    r.city = queueText(row, "city");
    r.merchantName = queueText(row, "merchant_name");
    r.courierName = queueText(row, "courier_name");
    r.inspectionStatus = queueText(row, "inspection_status");
    r.stage = queueText(row, "stage");
    r.returnReason = queueText(row, "return_reason");
    r.itemCondition = queueText(row, "item_condition");
    // Strict like a case's age: absent or null gives 0, but a fee written as text throws.
    r.returnShippingFee = queueNumber(row, "return_shipping_fee");
    r.deductionStatus = queueText(row, "deduction_status");
    // The three dates are independent, and one that is missing or blank leaves the others and the
    // row intact.
    r.receivedAt = queueDate(row, "received_at");
    r.merchantReceivedAt = queueDate(row, "merchant_received_at");
    r.createdAt = queueDate(row, "created_at");
    return r;
}

ReturnRequestsPage ReturnRequestsPage::fromJsonSafe(const Json& value) {
    ReturnRequestsPage page;
    if (!value.is_object()) return page;
    page.rows = queueRows(value, &ReturnRequestRow::fromJson);
    // Read apart from the rows, so it keeps the backend's figure even when queueRows skipped
    // entries.
    page.total = countField(value, "total");
    page.hasMore = isJsonTrue(presentField(value, "has_more"));
    return page;
}

}  // namespace tarvo
