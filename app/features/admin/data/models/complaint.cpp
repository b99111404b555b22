/*
 * Turns the backend's JSON for the complaint queue and for a single complaint into typed records,
 * and gives status, priority and category codes their Arabic and English labels. Page and detail
 * parsing both go through ComplaintQueueItem::fromJson, so a complaint is read by the same rules
 * in either place. The parsers also read some keys whose values they drop, so that a wrongly typed
 * one still fails the record. The clock is never read here: the caller passes `now`, and one call
 * uses the same moment for each missing creation time.
 */
#include "features/admin/data/models/complaint.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// The code is compared as Latin-1, so it has to stay plain ASCII in the tables below.
struct ComplaintLabelRow {
    const char* code;
    QString ar;
    QString en;
};

// Scans the rows in order and takes the first match. The comparison is case-sensitive: "urgent"
// finds its row, while "Urgent" falls through and comes back unchanged.
QString complaintLabelOf(const QString& code, std::initializer_list<ComplaintLabelRow> rows) {
    for (const ComplaintLabelRow& row : rows)
        if (code == QLatin1String(row.code)) return trText(row.ar, row.en);
    return code;
}

// The fallback stands in for an absent value only; a value of the wrong kind throws in
// optionalTextField before value_or is reached.
QString complaintTextOr(const Json& object, const char* key, const QString& fallback) {
    return optionalTextField(presentField(object, key), key).value_or(fallback);
}

std::optional<QString> complaintOptionalText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

// `now` replaces a missing time, not an unreadable one, which throws instead.
QDateTime complaintTimeOrNow(const Json& object, const char* key, const QDateTime& now) {
    return optionalDateTimeField(presentField(object, key), key).value_or(now);
}

// Keys read only to hold the record to its types.
void checkComplaintTexts(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) complaintOptionalText(object, key);
}

// The results are dropped on purpose: the call matters only for what it throws on a bad date.
void checkComplaintTimes(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) optionalDateTimeField(presentField(object, key), key);
}

// Returns a reference either into `object` or to `empty`, so both must outlive the caller's loop.
// A temporary passed as `empty` would be gone before the loop reads it.
const Json& complaintObjectList(const Json& object, const char* key, const Json& empty) {
    const Json* value = presentField(object, key);
    if (!value) return empty;
    if (!value->is_array()) throw TypeError(u"\"%1\" must be a list"_s.arg(QString::fromLatin1(key)));
    // The whole list is checked before it is returned, so a bad last element throws before the
    // caller has parsed the first.
    for (const Json& element : *value)
        if (!element.is_object()) throw TypeError(u"\"%1\" must hold objects"_s.arg(QString::fromLatin1(key)));
    return *value;
}

}  // namespace

// Matches exactly: "Closed" with a capital reads as open, the same as an unknown word.
ComplaintStatus complaintStatusFromText(const std::optional<QString>& text) {
    if (!text) return ComplaintStatus::open;
    if (*text == u"in_progress"_s || *text == u"inProgress"_s) return ComplaintStatus::inProgress;
    if (*text == u"resolved"_s) return ComplaintStatus::resolved;
    if (*text == u"closed"_s) return ComplaintStatus::closed;
    return ComplaintStatus::open;
}

// What this writes, complaintStatusFromText reads back to the same status. `open` leaves the
// switch for the last return, which also covers a number outside the enum; without a default
// label, a compiler can warn when a new status has no case.
QString complaintStatusValue(ComplaintStatus status) {
    switch (status) {
    case ComplaintStatus::inProgress: return u"in_progress"_s;
    case ComplaintStatus::resolved: return u"resolved"_s;
    case ComplaintStatus::closed: return u"closed"_s;
    case ComplaintStatus::open: break;
    }
    return u"open"_s;
}

// The language is chosen during the call and the result is a plain string, so a label kept by the
// caller does not follow a later language change.
QString complaintStatusLabel(ComplaintStatus status) {
    switch (status) {
    case ComplaintStatus::inProgress: return trText(u"تحت المراجعة"_s, u"In Review"_s);
    case ComplaintStatus::resolved: return trText(u"تم الحل"_s, u"Resolved"_s);
    case ComplaintStatus::closed: return trText(u"مغلقة"_s, u"Closed"_s);
    case ComplaintStatus::open: break;
    }
    return trText(u"مفتوحة"_s, u"Open"_s);
}

QString complaintPriorityLabel(const QString& code) {
    return complaintLabelOf(code, {{"urgent", u"عاجلة"_s, u"Urgent"_s},
                          {"high", u"عالية"_s, u"High"_s},
                          {"medium", u"متوسطة"_s, u"Medium"_s},
                          {"low", u"قليلة"_s, u"Low"_s}});
}

// "general" is also what fromJson fills in for a missing category, so its row must stay for such
// complaints to get a label.
QString complaintCategoryLabel(const QString& code) {
    return complaintLabelOf(code, {{"delivery_delay", u"تأخير تسليم"_s, u"Delivery delay"_s},
                          {"failed_delivery", u"تسليم ما نجحش"_s, u"Failed delivery"_s},
                          {"return_followup", u"متابعة مرتجع"_s, u"Return follow-up"_s},
                          {"cash_collection", u"تحصيل كاش"_s, u"Cash collection"_s},
                          {"damaged_item", u"منتج بايظ"_s, u"Damaged item"_s},
                          {"lost_item", u"منتج ضايع"_s, u"Lost item"_s},
                          {"merchant_accounting", u"حسابات تاجر"_s, u"Merchant accounting"_s},
                          {"customer_request", u"طلب عميل"_s, u"Customer request"_s},
                          {"general", u"عام"_s, u"General"_s}});
}

// Fills a local item, so a throw at any key leaves the caller with no half-read complaint.
ComplaintQueueItem ComplaintQueueItem::fromJson(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A complaint must be an object"_s);
    ComplaintQueueItem item;
    // A missing id or subject is not an error and becomes empty text, so later code can't count on
    // either being filled.
    item.id = complaintTextOr(object, "id", QString());
    item.subject = complaintTextOr(object, "subject", QString());
    item.status = complaintStatusFromText(complaintOptionalText(object, "status"));
    // These two fallbacks repeat the defaults of the struct's members; change both places
    // together, or a parsed complaint and a default-built one will differ.
    item.category = complaintTextOr(object, "category", u"general"_s);
    item.priority = complaintTextOr(object, "priority", u"medium"_s);
    item.createdAt = complaintTimeOrNow(object, "created_at", now);
    item.trackingNumber = complaintOptionalText(object, "tracking_number");
    item.creatorName = complaintOptionalText(object, "creator_name");
    // A number in "assigned_to", for example, fails the complaint even though the value is not
    // stored.
    checkComplaintTexts(object, {"source", "requester_type", "assigned_to", "created_by", "assignee_name"});
    checkComplaintTimes(object, {"sla_due_at", "escalated_at", "first_response_at", "closed_at", "updated_at"});
    return item;
}

// An id "3fa9c1d2-77b0" gives "#3FA9C1D2"; an id without "-" is used whole.
QString ComplaintQueueItem::shortNumber() const { return u"#"_s + id.section(u'-', 0, 0).toUpper(); }

ComplaintQueuePage ComplaintQueuePage::fromJson(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A complaint page must be an object"_s);
    ComplaintQueuePage page;
    // A named local, because complaintObjectList may return a reference to it that the loop goes
    // on using.
    const Json empty = Json::array();
    for (const Json& row : complaintObjectList(object, "rows", empty)) page.rows.append(ComplaintQueueItem::fromJson(row, now));
    // Taken as sent and not counted from the rows: three rows without a "total" still give 0.
    page.total = optionalIntegerField(presentField(object, "total"), "total").value_or(0);
    page.limit = optionalIntegerField(presentField(object, "limit"), "limit").value_or(defaultLimit);
    // Checked for its type only; the page does not keep it.
    optionalIntegerField(presentField(object, "offset"), "offset");
    page.hasMore = optionalBoolField(presentField(object, "has_more"), "has_more").value_or(false);
    return page;
}

ComplaintInteraction ComplaintInteraction::fromJson(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A timeline entry must be an object"_s);
    ComplaintInteraction entry;
    entry.direction = complaintTextOr(object, "direction", u"internal"_s);
    entry.summary = complaintTextOr(object, "summary", QString());
    entry.authorName = complaintOptionalText(object, "author_name");
    entry.createdAt = complaintTimeOrNow(object, "created_at", now);
    checkComplaintTexts(object, {"id", "channel", "created_by"});
    return entry;
}

ComplaintDetailData ComplaintDetailData::fromJson(const Json& object, const QDateTime& now) {
    ComplaintDetailData detail;
    // Unlike the other parsers, an answer that is not an object reads as not found here and does
    // not throw.
    if (!object.is_object() || isJsonFalse(presentField(object, "found"))) return detail;
    const Json* header = presentField(object, "header");
    if (!header) return detail;
    // Only an absent or null header means not found; a header of another kind is an error.
    if (!header->is_object()) throw TypeError(u"\"header\" must be an object"_s);
    // Set before the reads that may throw, which is harmless as a throw discards `detail` whole.
    detail.found = true;
    detail.header = ComplaintQueueItem::fromJson(*header, now);
    // These texts sit inside the header object, but ComplaintQueueItem has no place for them, so
    // they are read from it separately.
    detail.description = complaintOptionalText(*header, "description");
    detail.resolutionNote = complaintOptionalText(*header, "resolution_note");
    checkComplaintTexts(*header, {"shipment_id", "shipment_status"});
    const Json empty = Json::array();
    for (const Json& entry : complaintObjectList(object, "timeline", empty))
        detail.timeline.append(ComplaintInteraction::fromJson(entry, now));
    return detail;
}

}  // namespace tarvo
