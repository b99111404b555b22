#include "features/operations/presentation/customer_service/customer_service_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_palette.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/operations/data/models/service/cs_queue_pages.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <cmath>

namespace tarvo {

CsColouredLabel csSeverityPill(const QString& severitySla) {
    if (severitySla == u"exceeded"_s) return {u"عدت ميعادها"_s, AppPalette::red500};
    if (severitySla == u"warning"_s) return {u"قربت تعدي ميعادها"_s, AppPalette::amber500};
    return {u"عادي"_s, AppPalette::sky500};
}

QString csAgePill(double ageHours) {
    return u"من "_s + QString::number(static_cast<qint64>(std::llround(ageHours))) + u" ساعة"_s;
}

QString csTotalLine(qint64 total) { return u"الإجمالي "_s + QString::number(total) + u" حالة"_s; }

QString csNextActionLabel(const QString& nextAction) {
    if (nextAction == u"review_attempts"_s) return u"مراجعة المحاولات"_s;
    if (nextAction == u"reschedule"_s) return u"ميعاد جديد"_s;
    if (nextAction == u"review_return"_s) return u"مراجعة المرتجع"_s;
    if (nextAction == u"open_complaint"_s) return u"فتح الشكوى"_s;
    return u"عرض الشحنة"_s;
}

bool csNextActionOpensComplaints(const QString& nextAction) { return nextAction == u"open_complaint"_s; }

QString returnStageLabel(const QString& stage) {
    if (stage.isEmpty()) return u"-"_s;
    if (stage == u"awaiting_inspection"_s) return trText(u"مستني الفحص"_s, u"Awaiting inspection"_s);
    if (stage == u"inspected"_s) return trText(u"اتفحص"_s, u"Inspected"_s);
    if (stage == u"ready_to_return"_s) return trText(u"جاهز يرجع للتاجر"_s, u"Ready to return"_s);
    if (stage == u"returned_to_merchant"_s) return ShipmentStatusLabel::forDbValue(stage);
    if (stage == u"rejected"_s) return trText(u"مرفوض"_s, u"Rejected"_s);
    return stage;
}

QString returnFeeLabel() { return trText(u"مصاريف المرتجع"_s, u"Return fee"_s); }

QString returnRequestTitle(const ReturnRequestRow& row) { return row.trackingNumber + u" · "_s + row.customerName; }

QString returnRequestSubtitle(const ReturnRequestRow& row) {
    return row.merchantName + u" | "_s + row.returnReason + u" | "_s + returnStageLabel(row.stage) + u" | "_s +
           returnFeeLabel() + u": "_s + AppCurrency::format(row.returnShippingFee);
}

CsColouredLabel ticketStatusChip(const Json& ticket) {
    const Json* status = presentField(ticket, "status");
    if (!status) return {u"-"_s, AppPalette::amber500};
    const QString value = anyTextField(status).value_or(QString());
    if (value == u"open"_s) return {u"مفتوحة"_s, AppPalette::amber500};
    if (value == u"in_progress"_s) return {u"بنتابعها"_s, AppPalette::sky500};
    if (value == u"resolved"_s) return {u"اتحلت"_s, AppPalette::emerald500};
    if (value == u"closed"_s) return {u"اتقفلت"_s, AppPalette::emerald500};
    return {value, AppPalette::amber500};
}

QString ticketCategoryLabel(const QString& category) {
    static const QHash<QString, QString> labels{
        {u"delivery_delay"_s, u"تأخير تسليم"_s},   {u"failed_delivery"_s, u"فشل تسليم"_s},
        {u"return_followup"_s, u"متابعة مرتجع"_s}, {u"cash_collection"_s, u"تحصيل كاش"_s},
        {u"damaged_item"_s, u"منتج تالف"_s},       {u"lost_item"_s, u"منتج مفقود"_s},
        {u"merchant_accounting"_s, u"محاسبة تاجر"_s}, {u"customer_request"_s, u"طلب عميل"_s}};
    return labels.value(category, u"عام"_s);
}

QString ticketPriorityLabel(const QString& priority) {
    if (priority == u"urgent"_s) return u"عاجل"_s;
    if (priority == u"high"_s) return u"مرتفع"_s;
    if (priority == u"low"_s) return u"منخفض"_s;
    return u"متوسط"_s;
}

quint32 ticketPriorityColour(const QString& priority) {
    if (priority == u"urgent"_s || priority == u"high"_s) return AppPalette::red500;
    if (priority == u"low"_s) return AppPalette::sky500;
    return AppPalette::amber500;
}

QString ticketSourceLabel(const QString& source) {
    static const QHash<QString, QString> labels{{u"merchant"_s, u"تاجر"_s},   {u"customer"_s, u"عميل"_s},
                                                {u"courier"_s, u"مندوب"_s},   {u"whatsapp"_s, u"واتساب"_s},
                                                {u"phone"_s, u"هاتف"_s}};
    return labels.value(source, u"أدمن"_s);
}

QString ticketShipmentLine(const Json& ticket) {
    const QString customer = csNestedText(ticket, "shipment", "customer_name");
    return u"الشحنة: "_s + csOrDash(csNestedText(ticket, "shipment", "tracking_number")) + u" | العميل: "_s +
           csOrDash(customer.isEmpty() ? csRowText(ticket, "customer_phone") : customer);
}

QString ticketLabelsLine(const Json& ticket) {
    return u"التصنيف: "_s + ticketCategoryLabel(csRowText(ticket, "category")) + u" | الأولوية: "_s +
           ticketPriorityLabel(csRowText(ticket, "priority")) + u" | المصدر: "_s +
           ticketSourceLabel(csRowText(ticket, "source"));
}

QString ticketDatesLine(const Json& ticket) {
    return u"لازم تتحل قبل: "_s + csDateText(presentField(ticket, "sla_due_at")) + u" | اتعملت: "_s +
           csDateText(presentField(ticket, "created_at"));
}

bool isTicketOverdue(const Json& ticket, const QDateTime& now) {
    const auto due = ticket.find("sla_due_at");
    if (due == ticket.end() || !due->is_string()) return false;
    const QString status = csRowText(ticket, "status");
    if (status == u"closed"_s || status == u"resolved"_s) return false;
    const std::optional<QDateTime> at = readIsoDateTime(QString::fromStdString(due->get<std::string>()));
    return at && *at < now;
}

QString interactionChannelLabel(const QString& channel) {
    if (channel == u"call"_s) return u"مكالمة"_s;
    if (channel == u"whatsapp"_s) return u"واتساب"_s;
    if (channel == u"sms"_s) return u"SMS"_s;
    if (channel == u"email"_s) return u"إيميل"_s;
    return u"ملاحظة"_s;
}

QString interactionDirectionLabel(const QString& direction) {
    if (direction == u"outbound"_s) return u"صادر"_s;
    if (direction == u"internal"_s) return u"داخلي"_s;
    return u"وارد"_s;
}

QString interactionTitle(const Json& interaction) {
    return interactionChannelLabel(csRowText(interaction, "channel")) + u" - "_s +
           interactionDirectionLabel(csRowText(interaction, "direction"));
}

QString interactionLinksLine(const Json& interaction) {
    return u"الشحنة: "_s + csOrDash(csNestedText(interaction, "shipment", "tracking_number")) + u" | التذكرة: "_s +
           csOrDash(csNestedText(interaction, "complaint", "subject"));
}

QString interactionContactLine(const Json& interaction) {
    return csOrDash(csRowText(interaction, "contact_name")) + u" - "_s +
           csOrDash(csRowText(interaction, "contact_phone"));
}

QString customerRequestStatus(const Json& request) {
    const Json* status = presentField(request, "status");
    return status ? anyTextField(status).value_or(QString()) : u"pending"_s;
}

QString requestTypeLabel(const QString& requestType) {
    if (requestType == u"reschedule"_s) return u"تغيير ميعاد"_s;
    if (requestType == u"change_address"_s) return u"تغيير عنوان"_s;
    if (requestType == u"return_followup"_s) return u"متابعة مرتجع"_s;
    if (requestType == u"complaint"_s) return u"شكوى"_s;
    return u"طلب"_s;
}

CsColouredLabel requestStatusChip(const QString& status) {
    if (status == u"approved"_s) return {u"مقبول"_s, AppPalette::emerald500};
    if (status == u"rejected"_s) return {u"مرفوض"_s, AppPalette::red500};
    if (status == u"cancelled"_s) return {u"اتلغى"_s, AppPalette::amber500};
    return {u"مستني"_s, AppPalette::amber500};
}

QString requestTitle(const Json& request) {
    return requestTypeLabel(csRowText(request, "request_type")) + u" - "_s +
           csOrDash(csNestedText(request, "shipment", "tracking_number"));
}

QString requestCustomerLine(const Json& request) {
    return csOrDash(csNestedText(request, "shipment", "customer_name")) + u" - "_s +
           csOrDash(csRowText(request, "customer_phone"));
}

QString csDateText(const Json* value) {
    if (!value || !value->is_string()) return u"-"_s;
    const QString text = QString::fromStdString(value->get<std::string>());
    const std::optional<QDateTime> at = readIsoDateTime(text);
    if (!at) return text;
    const QDateTime shown = at->timeSpec() == Qt::LocalTime ? *at : at->toUTC();
    return QLocale::c().toString(shown, u"yyyy/MM/dd HH:mm"_s);
}

QString csRowText(const Json& row, const char* key) {
    return anyTextField(presentField(row, key)).value_or(QString());
}

QString csNestedText(const Json& row, const char* object, const char* key) {
    const Json* nested = objectField(row, object);
    return nested ? csRowText(*nested, key) : QString();
}

QString csOrDash(const QString& text) { return text.isEmpty() ? u"-"_s : text; }

}  // namespace tarvo
