/*
 * Turns the raw JSON rows of the audit, permission and access lists into the texts, icons and
 * colours the views show. Constant tables pair a code with its Arabic and English labels, and a
 * code that a table lacks falls back to its own text or a neutral default. The row functions read
 * fields out of a row and join the results of the smaller label functions into titles and
 * subtitles. Secrets are hidden on two paths, by key in translateFieldValue and at depth in
 * masked, and both ask isSecretFieldKey. Nothing is kept between calls, so a view calls again when
 * the language changes.
 */
#include "features/admin/presentation/audit/audit_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace tarvo {

namespace {

// One code with its two labels, held as plain UTF-16 literals. The QString is made at lookup, so
// the language is chosen on each call and not when the table is set up.
struct Label {
    const char16_t* key;
    const char16_t* ar;
    const char16_t* en;
};

// Searches a table in order and compares exactly, case included, so "insert" does not find
// "INSERT". The array is taken by reference so that its length N comes from the type. An unknown
// key gives nullopt, which leaves the fallback to the caller.
template <size_t N>
std::optional<QString> labelOf(const Label (&labels)[N], const QString& key) {
    for (const Label& label : labels)
        if (key == QStringView(label.key)) return trText(QString::fromUtf16(label.ar), QString::fromUtf16(label.en));
    return std::nullopt;
}

// auditActionIcon tests the same three codes by hand, so an action added here keeps the search
// icon until it is added there too.
const Label actionLabels[] = {
    {u"INSERT", u"إضافة", u"Addition"},
    {u"UPDATE", u"تعديل", u"Change"},
    {u"DELETE", u"حذف", u"Deletion"},
};

// The keys are bare names, because auditTableLabel strips "public." before it looks here.
const Label tableLabels[] = {
    {u"profiles", u"المستخدمين", u"Users"},
    {u"shipments", u"الشحنات", u"Shipments"},
    {u"complaints", u"الشكاوى", u"Complaints"},
    {u"return_requests", u"المرتجعات", u"Returns"},
    {u"app_versions", u"تحديثات النظام", u"System updates"},
    {u"zones", u"المناطق", u"Zones"},
    {u"hubs", u"الفروع", u"Branches"},
    {u"customer_delivery_requests", u"طلبات العملاء", u"Customer requests"},
    {u"pickup_requests", u"طلبات البيك اب", u"Pickup requests"},
    {u"dispatch_targets", u"جهات الشحن", u"Shipping destinations"},
    {u"role_permissions", u"الصلاحيات", u"Permissions"},
};

// A key that is not listed still gets a label from translateFieldKey, which only swaps its
// underscores for blanks.
const Label fieldLabels[] = {
    {u"role", u"الصلاحية", u"Role"},
    {u"phone", u"رقم الهاتف", u"Phone number"},
    {u"full_name", u"الاسم", u"Name"},
    {u"is_active", u"حالة الحساب", u"Account status"},
    {u"is_online", u"متصل الآن", u"Online now"},
    {u"created_at", u"تاريخ الإنشاء", u"Created on"},
    {u"updated_at", u"تاريخ التحديث", u"Updated on"},
    {u"tracking_number", u"رقم التتبع", u"Tracking number"},
    {u"status", u"الحالة", u"Status"},
    {u"hub_id", u"معرف الفرع", u"Branch id"},
    {u"company_id", u"معرف الشركة", u"Company id"},
    {u"credit_limit", u"الحد الائتماني", u"Credit limit"},
    {u"wallet_balance", u"رصيد المحفظة", u"Wallet balance"},
    {u"delivery_capacity", u"سعة التوصيل", u"Delivery capacity"},
    {u"pickup_address", u"عنوان الاستلام", u"Pickup address"},
    {u"commercial_register", u"السجل التجاري", u"Commercial register"},
    {u"tax_id", u"البطاقة الضريبية", u"Tax card"},
};

// Serves both the role cards of the permissions tab and the "role" field inside a record.
const Label roleLabels[] = {
    {u"admin", u"أدمن", u"Admin"},
    {u"operation", u"تشغيل", u"Operations"},
    {u"hub_manager", u"مدير مخزن", u"Warehouse manager"},
    {u"customer_service", u"خدمة العملاء", u"Customer service"},
    {u"merchant", u"تاجر", u"Merchant"},
    {u"courier", u"مندوب", u"Courier"},
};

const Label permissionLabels[] = {
    {u"warehouse.scan", u"المسح الضوئي في المخزن", u"Warehouse scanning"},
    {u"whatsapp.groups.manage", u"إدارة مجموعات الواتساب", u"Manage WhatsApp groups"},
    {u"whatsapp.groups.view", u"عرض مجموعات الواتساب", u"View WhatsApp groups"},
    {u"users.disable", u"تعطيل المستخدمين", u"Disable users"},
    {u"users.manage", u"إدارة المستخدمين", u"Manage users"},
    {u"users.reset_password", u"تغيير كلمة مرور المستخدمين", u"Change users' passwords"},
    {u"shipments.create", u"إنشاء شحنات", u"Create shipments"},
    {u"shipments.edit", u"تعديل الشحنات", u"Edit shipments"},
    {u"support.manage", u"إدارة الدعم الفني", u"Manage technical support"},
    {u"returns.receive", u"استلام المرتجعات", u"Receive returns"},
    {u"shipments.assign", u"تعيين الشحنات للمناديب", u"Assign shipments to couriers"},
    {u"shipments.bulk_upload", u"رفع الشحنات بالجملة (إكسيل)", u"Bulk shipment upload (Excel)"},
    {u"reports.view", u"عرض التقارير", u"View reports"},
    {u"returns.approve", u"الموافقة على المرتجعات", u"Approve returns"},
    {u"returns.inspect", u"فحص المرتجعات", u"Inspect returns"},
    {u"merchant.settlements", u"تقفيلة حساب التجار", u"Merchant account settlement"},
    {u"notifications.send", u"إرسال الإشعارات", u"Send notifications"},
    {u"pricing.manage", u"إدارة الأسعار والتسعير", u"Manage prices and pricing"},
};

// How one kind of access event is shown. The label, icon and colour stand in one entry so that
// they cannot drift apart.
struct AccessEvent {
    const char16_t* type;
    const char16_t* ar;
    const char16_t* en;
    const char16_t* icon;
    quint32 colour;
};

const AccessEvent accessEvents[] = {
    {u"login", u"تسجيل دخول", u"Sign-in", u"input", AppPalette::emerald500},
    {u"logout", u"تسجيل خروج", u"Sign-out", u"logout", AppPalette::blue600},
    {u"disabled", u"تعطيل مستخدم", u"User disabled", u"block", AppPalette::red500},
    {u"enabled", u"تفعيل مستخدم", u"User enabled", u"check_circle", AppPalette::emerald500},
    {u"password_reset", u"Reset password", u"Reset password", u"password", AppPalette::amber500},
};

// Gives a pointer into the constant table, valid for as long as the program runs, or null for an
// unknown type, which each caller must test.
const AccessEvent* accessEventOf(const QString& type) {
    for (const AccessEvent& event : accessEvents)
        if (type == QStringView(event.type)) return &event;
    return nullptr;
}

// One mask of fixed length for every secret, so the length of the real value does not show either.
const QString secretMask = u"••••••"_s;

// A field as text, with an empty string where there is none, for callers that need not tell the
// two apart.
QString textOf(const Json& row, const char* key) { return anyTextField(presentField(row, key)).value_or(QString()); }

// Takes its argument by value because remove edits the string in place. "public.zones" becomes
// "zones", and a bare name comes back as it was.
QString withoutPublicPrefix(QString table) { return table.remove(u"public."_s); }

// A copy with the values of secret keys masked, at any depth.
Json masked(const Json& value) {
    if (value.is_object()) {
        Json copy = Json::object();
        for (const auto& [key, item] : value.items()) {
            // A secret key hides its whole value, even a map or a list, without going into it.
            // Null and booleans stay as they are, so an unset secret still reads as unset and a
            // flag as a flag. For example {"user": {"api_key": "abc", "name": "x"}} keeps "x" and
            // masks "abc".
            const bool secret = isSecretFieldKey(QString::fromStdString(key)) && !item.is_null() && !item.is_boolean();
            copy[key] = secret ? Json(secretMask) : masked(item);
        }
        return copy;
    }
    if (value.is_array()) {
        Json copy = Json::array();
        // List items have no key of their own, so only maps inside them can bring further secrets
        // to mask.
        for (const Json& item : value) copy.push_back(masked(item));
        return copy;
    }
    // A single value arrives here without its key and is returned unmasked. Whoever holds the key
    // must have judged it before calling.
    return value;
}

}  // namespace

QString auditActionLabel(const QString& action) { return labelOf(actionLabels, action).value_or(action); }

// The "event" field is read only when "action" is absent. The system wording stands for a row with
// neither, while an unknown action keeps its own text.
QString auditRowAction(const Json& row) {
    const Json* action = presentField(row, "action");
    if (!action) action = presentField(row, "event");
    if (!action) return trText(u"عملية نظام"_s, u"System operation"_s);
    return auditActionLabel(anyTextField(action).value_or(QString()));
}

// Compares the raw code and not its label, so the icon does not depend on the interface language.
QString auditActionIcon(const Json& row) {
    const Json* action = presentField(row, "action");
    if (!action) action = presentField(row, "event");
    const QString text = anyTextField(action).value_or(QString());
    if (text == u"INSERT"_s) return u"add"_s;
    if (text == u"UPDATE"_s) return u"edit"_s;
    if (text == u"DELETE"_s) return u"delete"_s;
    return u"search"_s;
}

QString auditTableLabel(const QString& table) {
    const QString bare = withoutPublicPrefix(table);
    return labelOf(tableLabels, bare).value_or(bare);
}

// An "INSERT" on "public.zones" reads "Addition - Zones" in English. The word for the system also
// passes through auditTableLabel, which finds no such table and hands it back unchanged.
QString auditRowTitle(const Json& row) {
    std::optional<QString> table = anyTextField(presentField(row, "table_name"));
    if (!table) table = anyTextField(presentField(row, "auditable_type"));
    return auditRowAction(row) + u" - "_s + auditTableLabel(table.value_or(trText(u"النظام"_s, u"System"_s)));
}

// Tries the new data first, and only for the three tables that have a field people know a record
// by. If that field is missing, control falls through to the "record_id" test below.
QString readableRecord(const Json& row) {
    const QString table = withoutPublicPrefix(textOf(row, "table_name"));
    if (const Json* data = objectField(row, "new_data")) {
        // Captures the pointer into the row, which stays valid because the lambda does not outlive
        // this call.
        const auto shown = [data](const char* key) { return anyTextField(presentField(*data, key)); };
        if (table == u"profiles"_s)
            if (const auto name = shown("full_name")) return trText(u"الاسم: "_s, u"Name: "_s) + *name;
        if (table == u"shipments"_s)
            if (const auto waybill = shown("tracking_number")) return trText(u"بوليصة: "_s, u"Waybill: "_s) + *waybill;
        if (table == u"zones"_s)
            if (const auto zone = shown("name")) return trText(u"المنطقة: "_s, u"Zone: "_s) + *zone;
    }
    // The id only decides between the two wordings and is never part of the text.
    const std::optional<QString> record = anyTextField(presentField(row, "record_id"));
    if (!record || *record == u"-"_s) return trText(u"سجل نظام"_s, u"System record"_s);
    return trText(u"سجل نظام مرتبط بالعملية"_s, u"System record tied to the operation"_s);
}

QString auditRowSubtitle(const Json& row) {
    return readableRecord(row) + u" | "_s + auditDate(presentField(row, "created_at"));
}

// A null pointer and a value that is not a string both give "-".
QString auditDate(const Json* value) {
    if (!value || !value->is_string()) return u"-"_s;
    const QString text = value->get<QString>();
    // Shown in the offset it was stored with, never moved to another zone.
    const std::optional<QDateTime> at = readIsoDateTime(text);
    // A stored time of 09:30+03:00 is shown as 09:30. Text that cannot be read as a date is
    // returned whole, so nothing stored is lost from view.
    return at ? at->toString(u"yyyy/MM/dd HH:mm"_s) : text;
}

// For example "pickup_zone_name" becomes "pickup zone name". The copy is needed because replace
// changes the string it is called on.
QString translateFieldKey(const QString& key) {
    if (const std::optional<QString> label = labelOf(fieldLabels, key)) return *label;
    return QString(key).replace(u'_', u' ');
}

// The key is lower-cased first, so "API_KEY" matches as well. The longer words count anywhere in
// the key, as in "remember_token", while "otp" is too short for that and is matched as a whole
// word.
bool isSecretFieldKey(const QString& key) {
    const QString lower = key.toLower();
    if (lower.contains(u"password"_s) || lower.contains(u"secret"_s) || lower.contains(u"token"_s) ||
        lower.contains(u"api_key"_s) || lower.contains(u"apikey"_s))
        return true;
    // "otp" as a word of the key ("otp_code", "last.otp"), not inside another word.
    const QStringList words = lower.split(QRegularExpression(u"[^a-z0-9]+"_s), Qt::SkipEmptyParts);
    // "otp_code" splits into "otp" and "code" and matches. "footprint" has the same three letters
    // in a row but stays one word and does not.
    return words.contains(u"otp"_s);
}

// The order of the tests matters. Booleans come first, so a flag under a secret key still reads
// yes or no, as masked also leaves it. The secret test comes before the id test, so "token_id"
// gives the mask and not the reference text.
QString translateFieldValue(const QString& key, const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? trText(u"نعم"_s, u"Yes"_s) : trText(u"لا"_s, u"No"_s);
    if (isSecretFieldKey(key) && !value.is_null()) return secretMask;
    if (key == u"role"_s) return roleLabel(anyTextField(&value).value_or(QString()));
    if (key == u"created_at"_s || key == u"updated_at"_s) return auditDate(&value);
    // The id itself is never shown.
    if (key == u"id"_s || key.endsWith(u"_id"_s)) return trText(u"مرجع داخلي"_s, u"Internal reference"_s);
    // Reached by keys with no rule of their own. Going through recordText masks secrets nested
    // inside a map or list value.
    return recordText(value);
}

// A record that is not a map gives no pairs, so the caller has to show it through recordText
// instead.
QList<RecordPair> recordPairs(const Json& record) {
    QList<RecordPair> pairs;
    if (!record.is_object()) return pairs;
    for (const auto& [key, value] : record.items()) {
        // The raw value is tested before it is translated. An empty password is therefore left
        // out, where testing the translated value would show a mask for it.
        if (value.is_null() || anyTextField(&value).value_or(QString()).isEmpty()) continue;
        const QString name = QString::fromStdString(key);
        pairs.append({translateFieldKey(name), translateFieldValue(name, value)});
    }
    return pairs;
}

// Only a missing record and an empty map count as nothing to show. An empty list or a plain value
// passes.
bool showsRecord(const Json* record) { return record && !(record->is_object() && record->empty()); }

// Masks a copy and then writes it out, so the caller's record keeps its real values.
QString recordText(const Json& record) { return jsonText(masked(record)); }

QString roleLabel(const QString& role) { return labelOf(roleLabels, role).value_or(role); }

QString permissionLabel(const QString& permission) { return labelOf(permissionLabels, permission).value_or(permission); }

// Rows of one role need not be adjacent: courier, admin, courier gives courier with two rows and
// then admin with one. Rows without a role share one group whose role is empty.
QList<PermissionGroup> groupRolePermissions(const QList<Json>& rows) {
    QList<PermissionGroup> groups;
    for (const Json& row : rows) {
        const QString role = textOf(row, "role");
        auto group = std::find_if(groups.begin(), groups.end(), [&](const PermissionGroup& g) { return g.role == role; });
        if (group == groups.end()) {
            groups.append({role, {}});
            // The append may move the list's storage, so the iterator is taken afresh from the new
            // end.
            group = groups.end() - 1;
        }
        group->rows << row;
    }
    return groups;
}

bool permissionEnabled(const Json& row) { return !isJsonFalse(presentField(row, "enabled")); }

QString permissionCountText(qsizetype count) {
    return QString::number(count) + trText(u" صلاحية"_s, u" permissions"_s);
}

// The "-" given for a missing type matches no entry of the event table, so it gets the fallback
// label, icon and colour.
QString accessEventType(const Json& row) { return anyTextField(presentField(row, "event_type")).value_or(u"-"_s); }

// An unknown type is shown as its own code.
QString accessLabel(const QString& type) {
    const AccessEvent* event = accessEventOf(type);
    return event ? trText(QString::fromUtf16(event->ar), QString::fromUtf16(event->en)) : type;
}

QString accessIcon(const QString& type) {
    const AccessEvent* event = accessEventOf(type);
    return event ? QString::fromUtf16(event->icon) : u"shield"_s;
}

// The fallback is the same blue that a sign-out has, so colour alone does not tell the two apart;
// the icon does.
quint32 accessColor(const QString& type) {
    const AccessEvent* event = accessEventOf(type);
    return event ? event->colour : AppPalette::blue600;
}

// The name comes from the nested "profiles" map, and a missing map and a missing name both read as
// an unknown user. A missing address or browser becomes "-", so the second line keeps its shape.
QString accessSubtitle(const Json& row) {
    const Json* profile = objectField(row, "profiles");
    const std::optional<QString> name = profile ? anyTextField(presentField(*profile, "full_name")) : std::nullopt;
    const auto orDash = [&row](const char* key) { return anyTextField(presentField(row, key)).value_or(u"-"_s); };
    return trText(u"المستخدم: "_s, u"User: "_s) + name.value_or(trText(u"مستخدم مش معروف"_s, u"Unknown user"_s)) +
           QChar(QChar::LineSeparator) + u"IP: "_s + orDash("ip_address") + u" | "_s + orDash("user_agent");
}

}  // namespace tarvo
