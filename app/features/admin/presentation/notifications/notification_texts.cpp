/*
 * Turns the raw JSON fields of alerts and outbox entries into what the notification pages show:
 * labels, colours, icon names, dates, counts and a chat link. The functions keep no state between
 * calls. Labels are chosen by the backend's exact code through trText, and a code without a label
 * is shown as it came, so a new backend value stays visible. The rule for what counts as open
 * lives in isOpenAlert, which alertCounts and the alerts tab both use, so the figures and the
 * groups agree.
 */
#include "features/admin/presentation/notifications/notification_texts.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "features/admin/data/models/report_values.h"


namespace tarvo {

// The fallback stands in for a missing field or a JSON null, not for a value that is present but
// has empty text. Values that are not strings are turned into text by jsonText.
QString notificationField(const Json& row, const char* key, const QString& fallback) {
    const Json* value = reportField(row, key);
    return value && !value->is_null() ? jsonText(*value) : fallback;
}

// The table keeps both languages and the choice is made at each call. Storing the result of trText
// in the static table would freeze the language of the first call.
QString alertTypeLabel(const QString& type) {
    static const struct {
        const char16_t* type;
        const char16_t* ar;
        const char16_t* en;
    } labels[] = {{u"delayed_shipment", u"شحنة متأخرة", u"Delayed shipment"},
                  {u"sla_overdue", u"متأخر عن الميعاد", u"Past its deadline"},
                  {u"failed_delivery", u"تسليم ما نجحش", u"Failed delivery"},
                  {u"cash_unsettled", u"عهدة مش متسوية", u"Unsettled cash"},
                  {u"courier_cash_limit", u"مندوب عدى حد العهدة", u"Courier over cash limit"},
                  {u"stale_return", u"مرتجع متأخر", u"Stale return"},
                  {u"whatsapp_failed", u"واتساب ما اتبعتش", u"WhatsApp not sent"},
                  {u"merchant_dues", u"مستحقات تاجر", u"Merchant dues"}};
    for (const auto& label : labels)
        if (type == QStringView(label.type)) return trText(QString::fromUtf16(label.ar), QString::fromUtf16(label.en));
    return type;
}

QString alertSeverityLabel(const QString& severity) {
    if (severity == u"urgent"_s) return trText(u"عاجل"_s, u"Urgent"_s);
    if (severity == u"high"_s) return trText(u"مهم"_s, u"High"_s);
    if (severity == u"medium"_s) return trText(u"متوسط"_s, u"Medium"_s);
    if (severity == u"low"_s) return trText(u"منخفض"_s, u"Low"_s);
    return severity;
}

// Medium, low and unknown severities share the blue, so a new code from the backend still gets a
// colour.
quint32 alertSeverityColor(const QString& severity) {
    if (severity == u"urgent"_s) return AppPalette::red500;
    if (severity == u"high"_s) return AppPalette::amber500;
    return AppPalette::blue600;
}

QString alertStatusLabel(const QString& status) {
    if (status == u"open"_s) return trText(u"مفتوح"_s, u"Open"_s);
    if (status == u"acknowledged"_s) return trText(u"تمت المراجعة"_s, u"Reviewed"_s);
    if (status == u"resolved"_s) return trText(u"محلول"_s, u"Resolved"_s);
    if (status == u"ignored"_s) return trText(u"متجاهل"_s, u"Ignored"_s);
    return status;
}

// A missing or null status reads as "open" here, while isOpenAlert answers false for it. The two
// are not interchangeable: this one gives a text to show, the other decides the group and the
// counts.
QString alertTileStatus(const Json& alert) { return notificationField(alert, "status", u"open"_s); }

// The type is tested before the value is read, because get throws on a JSON value that is not a
// string. The match is exact, so "Open" is not open.
bool isOpenAlert(const Json& alert) {
    const Json* status = reportField(alert, "status");
    return status && status->is_string() && status->get<std::string>() == "open";
}

// Alerts that are not open are skipped before their severity is looked at. Open urgent, open high,
// open low and resolved urgent give open 3, urgent 1, high 1.
AlertCounts alertCounts(const QList<Json>& alerts) {
    AlertCounts counts;
    for (const Json& alert : alerts) {
        if (!isOpenAlert(alert)) continue;
        ++counts.open;
        const QString severity = notificationField(alert, "severity");
        if (severity == u"urgent"_s) ++counts.urgent;
        if (severity == u"high"_s) ++counts.high;
    }
    return counts;
}

QString outboxStatusLabel(const QString& status) {
    if (status == u"sent"_s) return trText(u"مرسل"_s, u"Sent"_s);
    if (status == u"failed"_s) return trText(u"ما اتبعتش"_s, u"Not sent"_s);
    if (status == u"queued"_s) return trText(u"منتظر"_s, u"Queued"_s);
    return status;
}

// Queued and unknown statuses both come out as a warning, so an unfamiliar code is never drawn as
// a success.
AppStatusKind outboxStatusKind(const QString& status) {
    if (status == u"sent"_s) return AppStatusKind::success;
    if (status == u"failed"_s) return AppStatusKind::danger;
    return AppStatusKind::warning;
}

QString outboxChannelLabel(const QString& channel) {
    if (channel == u"whatsapp"_s) return trText(u"واتساب"_s, u"WhatsApp"_s);
    if (channel == u"sms"_s) return u"SMS"_s;
    if (channel == u"admin_alert"_s) return trText(u"تنبيه أدمن"_s, u"Admin alert"_s);
    if (channel == u"in_app"_s) return trText(u"داخل النظام"_s, u"In app"_s);
    return channel;
}

// Returns a Material icon name, not a text to show, so it is the same in both languages; an
// unknown channel gets "campaign".
QString outboxChannelIcon(const QString& channel) {
    if (channel == u"whatsapp"_s) return u"chat"_s;
    if (channel == u"sms"_s) return u"sms"_s;
    if (channel == u"admin_alert"_s) return u"warning"_s;
    if (channel == u"in_app"_s) return u"notifications"_s;
    return u"campaign"_s;
}

// A field that is missing, null or not a string, such as a numeric timestamp, gives "-" and never
// reaches the date formatting.
QString notificationDate(const Json& row, const char* key) {
    const Json* value = reportField(row, key);
    if (!value || !value->is_string()) return u"-"_s;
    return reportDateText(value, u"yyyy/MM/dd HH:mm"_s);
}

// The count is looked up under both the camel-case and the snake-case key, so either form of the
// answer works.
QString alertsGeneratedMessage(const Json& answer) {
    const Json* count = reportFieldOr(answer, "totalCreated", "total_created");
    return trText(u"اتعمل %1 تنبيه جديد"_s, u"%1 new alerts created"_s).arg(reportInt(count));
}

// Keeps just the ASCII digits of the phone, so "+1 (555) 010-0199" becomes "15550100199". The
// address is assembled already encoded and read with fromEncoded, so the escapes are not encoded a
// second time. Encoding the message first matters: "a&b" travels as "a%26b", where a bare "&"
// would end the text and begin another parameter.
QUrl whatsAppChatLink(const QString& phone, const QString& message) {
    QString digits;
    for (const QChar c : phone)
        if (c >= u'0' && c <= u'9') digits += c;
    // The message travels only as the percent-encoded "text" of the address.
    return QUrl::fromEncoded((PublicSite::whatsAppChatBase() + digits).toUtf8() + "?text=" +
                             QUrl::toPercentEncoding(message));
}

}  // namespace tarvo
