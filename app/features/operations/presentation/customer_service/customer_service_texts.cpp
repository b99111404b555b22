/*
 * Turns customer-service records into the labels, colours and one-line texts of the queue, return,
 * ticket, interaction and request cards. Codes such as "in_progress" go through a label function,
 * and the line builders join those labels with fields read by csRowText and csNestedText. These
 * two readers give empty text for an absent value, which csOrDash then shows as "-". Nothing is
 * stored between calls: trText picks the wording when a function runs, so a text already handed
 * out keeps its language.
 */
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

// Tests for the two raised states and treats the rest, empty text included, as normal. A new
// severity would show the Normal pill until it gets its own line here.
CsColouredLabel csSeverityPill(const QString& severitySla) {
    if (severitySla == u"exceeded"_s) return {trText(u"عدت ميعادها"_s, u"Overdue"_s), AppPalette::red500};
    if (severitySla == u"warning"_s) return {trText(u"قربت تعدي ميعادها"_s, u"Nearly overdue"_s), AppPalette::amber500};
    return {trText(u"عادي"_s, u"Normal"_s), AppPalette::sky500};
}

// llround takes halves away from zero, so 2.5 gives 3, 2.4 gives 2 and an age of 0.4 shows as 0.
// QString::number ignores the locale, so the digits stay 0-9 in Arabic too.
QString csAgePill(double ageHours) {
    return trText(u"من "_s, u"For "_s) + QString::number(static_cast<qint64>(std::llround(ageHours))) +
           trText(u" ساعة"_s, u" hours"_s);
}

QString csTotalLine(qint64 total) {
    return trText(u"الإجمالي "_s, u"Total "_s) + QString::number(total) + trText(u" حالة"_s, u" cases"_s);
}

// Goes with csNextActionOpensComplaints, which tells where the button leads: an unknown action
// gets View Shipment here and false there, so words and target agree. A further action that opens
// complaints has to be added to both.
QString csNextActionLabel(const QString& nextAction) {
    if (nextAction == u"review_attempts"_s) return trText(u"مراجعة المحاولات"_s, u"Review Attempts"_s);
    if (nextAction == u"reschedule"_s) return trText(u"ميعاد جديد"_s, u"New Date"_s);
    if (nextAction == u"review_return"_s) return trText(u"مراجعة المرتجع"_s, u"Review Return"_s);
    if (nextAction == u"open_complaint"_s) return trText(u"فتح الشكوى"_s, u"Open Complaint"_s);
    return trText(u"عرض الشحنة"_s, u"View Shipment"_s);
}

bool csNextActionOpensComplaints(const QString& nextAction) { return nextAction == u"open_complaint"_s; }

QString returnStageLabel(const QString& stage) {
    if (stage.isEmpty()) return u"-"_s;
    if (stage == u"awaiting_inspection"_s) return trText(u"مستني الفحص"_s, u"Awaiting inspection"_s);
    if (stage == u"inspected"_s) return trText(u"اتفحص"_s, u"Inspected"_s);
    if (stage == u"ready_to_return"_s) return trText(u"جاهز يرجع للتاجر"_s, u"Ready to return"_s);
    // Borrowed from the shipment status labels, so this stage reads the same as the shipment
    // status of that value.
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

// Keeps apart an absent status, shown as "-", and an unknown one, whose raw text is shown.
// Resolved and closed share one colour, so only the words tell them apart.
CsColouredLabel ticketStatusChip(const Json& ticket) {
    const Json* status = presentField(ticket, "status");
    if (!status) return {u"-"_s, AppPalette::amber500};
    const QString value = anyTextField(status).value_or(QString());
    if (value == u"open"_s) return {trText(u"مفتوحة"_s, u"Open"_s), AppPalette::amber500};
    if (value == u"in_progress"_s) return {trText(u"بنتابعها"_s, u"In progress"_s), AppPalette::sky500};
    if (value == u"resolved"_s) return {trText(u"اتحلت"_s, u"Resolved"_s), AppPalette::emerald500};
    if (value == u"closed"_s) return {trText(u"اتقفلت"_s, u"Closed"_s), AppPalette::emerald500};
    return {value, AppPalette::amber500};
}

QString ticketCategoryLabel(const QString& category) {
    // Built anew on each call because the values are already translated; a static table would keep
    // the language of the first call for good.
    const QHash<QString, QString> labels{{u"delivery_delay"_s, trText(u"تأخير تسليم"_s, u"Delivery delay"_s)},
                                         {u"failed_delivery"_s, trText(u"فشل تسليم"_s, u"Failed delivery"_s)},
                                         {u"return_followup"_s, trText(u"متابعة مرتجع"_s, u"Return follow-up"_s)},
                                         {u"cash_collection"_s, trText(u"تحصيل كاش"_s, u"Cash collection"_s)},
                                         {u"damaged_item"_s, trText(u"منتج تالف"_s, u"Damaged item"_s)},
                                         {u"lost_item"_s, trText(u"منتج مفقود"_s, u"Lost item"_s)},
                                         {u"merchant_accounting"_s, trText(u"محاسبة تاجر"_s, u"Merchant accounting"_s)},
                                         {u"customer_request"_s, trText(u"طلب عميل"_s, u"Customer request"_s)}};
    return labels.value(category, trText(u"عام"_s, u"General"_s));
}

// Medium covers "medium", a missing priority and an unknown one alike. ticketPriorityColour has
// the same fallback, in amber, so a new priority needs a case in both functions.
QString ticketPriorityLabel(const QString& priority) {
    if (priority == u"urgent"_s) return trText(u"عاجل"_s, u"Urgent"_s);
    if (priority == u"high"_s) return trText(u"مرتفع"_s, u"High"_s);
    if (priority == u"low"_s) return trText(u"منخفض"_s, u"Low"_s);
    return trText(u"متوسط"_s, u"Medium"_s);
}

quint32 ticketPriorityColour(const QString& priority) {
    if (priority == u"urgent"_s || priority == u"high"_s) return AppPalette::red500;
    if (priority == u"low"_s) return AppPalette::sky500;
    return AppPalette::amber500;
}

QString ticketSourceLabel(const QString& source) {
    const QHash<QString, QString> labels{{u"merchant"_s, trText(u"تاجر"_s, u"Merchant"_s)},
                                         {u"customer"_s, trText(u"عميل"_s, u"Customer"_s)},
                                         {u"courier"_s, trText(u"مندوب"_s, u"Courier"_s)},
                                         {u"whatsapp"_s, trText(u"واتساب"_s, u"WhatsApp"_s)},
                                         {u"phone"_s, trText(u"هاتف"_s, u"Phone"_s)}};
    return labels.value(source, trText(u"أدمن"_s, u"Admin"_s));
}

// Falls back twice for the customer: without a name in the nested shipment it takes the ticket's
// own phone, and without that "-". A ticket with no shipment object takes the same path, since
// csNestedText gives empty text for it.
QString ticketShipmentLine(const Json& ticket) {
    const QString customer = csNestedText(ticket, "shipment", "customer_name");
    return trText(u"الشحنة: "_s, u"Shipment: "_s) + csOrDash(csNestedText(ticket, "shipment", "tracking_number")) +
           trText(u" | العميل: "_s, u" | Customer: "_s) +
           csOrDash(customer.isEmpty() ? csRowText(ticket, "customer_phone") : customer);
}

// Shows no dashes: a ticket with none of the three fields reads General, Medium and Admin, because
// each label function has a default for empty text.
QString ticketLabelsLine(const Json& ticket) {
    return trText(u"التصنيف: "_s, u"Category: "_s) + ticketCategoryLabel(csRowText(ticket, "category")) +
           trText(u" | الأولوية: "_s, u" | Priority: "_s) + ticketPriorityLabel(csRowText(ticket, "priority")) +
           trText(u" | المصدر: "_s, u" | Source: "_s) + ticketSourceLabel(csRowText(ticket, "source"));
}

QString ticketDatesLine(const Json& ticket) {
    return trText(u"لازم تتحل قبل: "_s, u"Due before: "_s) + csDateText(presentField(ticket, "sla_due_at")) +
           trText(u" | اتعملت: "_s, u" | Created: "_s) + csDateText(presentField(ticket, "created_at"));
}

// Tests the status before reading the date, so a finished ticket is not overdue however old its
// due time is. The comparison is strict: a ticket due at 10:00 is not overdue at 10:00 but is one
// second later.
bool isTicketOverdue(const Json& ticket, const QDateTime& now) {
    const auto due = ticket.find("sla_due_at");
    if (due == ticket.end() || !due->is_string()) return false;
    const QString status = csRowText(ticket, "status");
    if (status == u"closed"_s || status == u"resolved"_s) return false;
    const std::optional<QDateTime> at = readIsoDateTime(QString::fromStdString(due->get<std::string>()));
    return at && *at < now;
}

QString interactionChannelLabel(const QString& channel) {
    if (channel == u"call"_s) return trText(u"مكالمة"_s, u"Call"_s);
    if (channel == u"whatsapp"_s) return trText(u"واتساب"_s, u"WhatsApp"_s);
    if (channel == u"sms"_s) return u"SMS"_s;
    if (channel == u"email"_s) return trText(u"إيميل"_s, u"Email"_s);
    return trText(u"ملاحظة"_s, u"Note"_s);
}

QString interactionDirectionLabel(const QString& direction) {
    if (direction == u"outbound"_s) return trText(u"صادر"_s, u"Outbound"_s);
    if (direction == u"internal"_s) return trText(u"داخلي"_s, u"Internal"_s);
    return trText(u"وارد"_s, u"Inbound"_s);
}

QString interactionTitle(const Json& interaction) {
    return interactionChannelLabel(csRowText(interaction, "channel")) + u" - "_s +
           interactionDirectionLabel(csRowText(interaction, "direction"));
}

QString interactionLinksLine(const Json& interaction) {
    return trText(u"الشحنة: "_s, u"Shipment: "_s) + csOrDash(csNestedText(interaction, "shipment", "tracking_number")) +
           trText(u" | التذكرة: "_s, u" | Ticket: "_s) + csOrDash(csNestedText(interaction, "complaint", "subject"));
}

QString interactionContactLine(const Json& interaction) {
    return csOrDash(csRowText(interaction, "contact_name")) + u" - "_s +
           csOrDash(csRowText(interaction, "contact_phone"));
}

// Returns the stored code, not a label, so it can be compared and passed to requestStatusChip.
// Only an absent status becomes "pending"; an empty text stays empty.
QString customerRequestStatus(const Json& request) {
    const Json* status = presentField(request, "status");
    return status ? anyTextField(status).value_or(QString()) : u"pending"_s;
}

QString requestTypeLabel(const QString& requestType) {
    if (requestType == u"reschedule"_s) return trText(u"تغيير ميعاد"_s, u"Reschedule"_s);
    if (requestType == u"change_address"_s) return trText(u"تغيير عنوان"_s, u"Change address"_s);
    if (requestType == u"return_followup"_s) return trText(u"متابعة مرتجع"_s, u"Return follow-up"_s);
    if (requestType == u"complaint"_s) return trText(u"شكوى"_s, u"Complaint"_s);
    return trText(u"طلب"_s, u"Request"_s);
}

// Shows Pending for empty and unknown codes as well. Cancelled has the same amber, so the text is
// what separates the two.
CsColouredLabel requestStatusChip(const QString& status) {
    if (status == u"approved"_s) return {trText(u"مقبول"_s, u"Approved"_s), AppPalette::emerald500};
    if (status == u"rejected"_s) return {trText(u"مرفوض"_s, u"Rejected"_s), AppPalette::red500};
    if (status == u"cancelled"_s) return {trText(u"اتلغى"_s, u"Cancelled"_s), AppPalette::amber500};
    return {trText(u"مستني"_s, u"Pending"_s), AppPalette::amber500};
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
    // A zoned time is brought to UTC, while one without a zone is left alone, because converting
    // it would shift it by the machine's offset. So 01:00 with offset +03:00 shows as 22:00 of the
    // day before, and 01:00 without an offset stays 01:00.
    const QDateTime shown = at->timeSpec() == Qt::LocalTime ? *at : at->toUTC();
    return QLocale::c().toString(shown, u"yyyy/MM/dd HH:mm"_s);
}

// Missing and empty values come out the same, so a function that has to tell them apart, as
// ticketStatusChip does, calls presentField itself.
QString csRowText(const Json& row, const char* key) {
    return anyTextField(presentField(row, key)).value_or(QString());
}

// Goes one level down and stops with empty text when the object is missing, so a row without a
// shipment needs no check by the caller.
QString csNestedText(const Json& row, const char* object, const char* key) {
    const Json* nested = objectField(row, object);
    return nested ? csRowText(*nested, key) : QString();
}

QString csOrDash(const QString& text) { return text.isEmpty() ? u"-"_s : text; }

}  // namespace tarvo
