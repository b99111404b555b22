/*
 * Turns raw audit rows into short texts for display, choosing Arabic or English at the time of the
 * call. The row readers go through auditText(), which makes a missing member, a null and a row
 * that is no object look alike, so fallbacks can be chained with value_or. Table names lose their
 * schema before they are compared.
 */
#include "features/dashboard/presentation/home/audit_log_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

// The member as text when it is present and not null; nothing otherwise.
std::optional<QString> auditText(const Json& row, const char* key) {
    if (!row.is_object()) return std::nullopt;
    const auto found = row.find(key);
    if (found == row.end() || found->is_null()) return std::nullopt;
    return jsonText(*found);
}

// Works on its own copy, since remove() edits in place: "public.zones" becomes "zones".
QString withoutSchema(QString name) { return name.remove(u"public."_s); }

}  // namespace

AuditActionLook auditActionLook(const Json& row) {
    // The fallback goes by presence, not content: "event" is tried only when "action" is missing
    // or null.
    const QString action =
        auditText(row, "action").value_or(auditText(row, "event").value_or(trText(u"عملية نظام"_s, u"System Event"_s)));
    if (action == u"INSERT") return {trText(u"إضافة"_s, u"Create"_s), AppPalette::emerald500, u"add_circle"_s};
    if (action == u"UPDATE") return {trText(u"تعديل"_s, u"Update"_s), AppPalette::amber500, u"edit_note"_s};
    if (action == u"DELETE") return {trText(u"حذف"_s, u"Delete"_s), AppPalette::red500, u"delete"_s};
    // Differently cased actions end here as well: "insert" is shown as it stands, in blue.
    return {action, AppPalette::blue600, u"search"_s};
}

// "public.hubs" reads "Branches & Hubs" in English, while an unlisted "public.invoices" reads
// "invoices".
QString readableTableName(const QString& table) {
    const QString name = withoutSchema(table);
    if (name == u"profiles") return trText(u"المستخدمين"_s, u"Users"_s);
    if (name == u"shipments") return trText(u"الشحنات"_s, u"Shipments"_s);
    if (name == u"complaints") return trText(u"الشكاوى"_s, u"Support Tickets"_s);
    if (name == u"return_requests") return trText(u"المرتجعات"_s, u"Returns"_s);
    if (name == u"app_versions") return trText(u"تحديثات النظام"_s, u"System Releases"_s);
    if (name == u"zones") return trText(u"المناطق"_s, u"Shipping Zones"_s);
    if (name == u"hubs") return trText(u"الفروع"_s, u"Branches & Hubs"_s);
    if (name == u"customer_delivery_requests") return trText(u"طلبات العملاء"_s, u"Consignee Requests"_s);
    if (name == u"pickup_requests") return trText(u"طلبات الاستلام"_s, u"Pickup Requests"_s);
    if (name == u"dispatch_targets") return trText(u"جهات التوجيه"_s, u"Dispatch Targets"_s);
    if (name == u"role_permissions") return trText(u"الصلاحيات"_s, u"Role Permissions"_s);
    return name;
}

// The "System" fallback matches none of the known tables, so it passes through the lookup
// unchanged.
QString auditTableOf(const Json& row) {
    return readableTableName(
        auditText(row, "table_name").value_or(auditText(row, "auditable_type").value_or(trText(u"النظام"_s, u"System"_s))));
}

QString readableAuditRecord(const Json& row) {
    // Only "table_name" counts here; a row with just "auditable_type" gets one of the general
    // texts at the end.
    const QString table = withoutSchema(auditText(row, "table_name").value_or(QString()));
    const auto data = row.is_object() ? row.find("new_data") : row.end();
    if (row.is_object() && data != row.end() && data->is_object()) {
        // Gives nothing when the member is absent, so the caller can move on to the general texts.
        const auto summary = [&](const char* key, const QString& ar, const QString& en) -> std::optional<QString> {
            const std::optional<QString> value = auditText(*data, key);
            if (!value) return std::nullopt;
            return trText(ar, en) + *value;
        };
        // The table equals at most one of these names, so no summary overwrites another. In
        // English, "public.zones" with {"name": "North"} gives "Zone: North".
        std::optional<QString> shown;
        if (table == u"profiles") shown = summary("full_name", u"الاسم: "_s, u"Name: "_s);
        if (table == u"shipments") shown = summary("tracking_number", u"بوليصة: "_s, u"AWB: "_s);
        if (table == u"zones") shown = summary("name", u"المنطقة: "_s, u"Zone: "_s);
        if (shown) return *shown;
    }
    // The id itself is not shown; it only decides between the two texts.
    const std::optional<QString> record = auditText(row, "record_id");
    if (!record || *record == u"-") return trText(u"سجل نظام"_s, u"System record"_s);
    return trText(u"سجل نظام مرتبط بالعملية"_s, u"Linked system audit record"_s);
}

QString formatAuditTimestamp(const QString& text) {
    if (text.isEmpty()) return {};
    const std::optional<QDateTime> time = readIsoDateTime(text);
    if (!time) return text;
    // 2024-03-05T10:07:00Z reads "13:07 2024-03-05" on a device three hours ahead of UTC. The year
    // is joined in as a plain number between two formatted parts.
    return time->toLocalTime().toString(u"HH:mm "_s) + QString::number(time->toLocalTime().date().year()) +
           time->toLocalTime().toString(u"-MM-dd"_s);
}

}  // namespace tarvo
