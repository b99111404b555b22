#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// The words of the customer-service pages, Arabic in both languages unless a function says otherwise.

// A label with the colour it is drawn in.
struct ReturnRequestRow;

struct CsColouredLabel {
    QString text;
    quint32 colour;
    friend bool operator==(const CsColouredLabel&, const CsColouredLabel&) = default;
};

// Exceptions queue. The severity pill of a case's service-level state ("exceeded", "warning", else normal).
CsColouredLabel csSeverityPill(const QString& severitySla);
// "من " and the age rounded to whole hours, then " ساعة".
QString csAgePill(double ageHours);
// "الإجمالي " and the total, then " حالة".
QString csTotalLine(qint64 total);
// The next-action button's text, and whether it opens the complaints page instead of the shipment.
QString csNextActionLabel(const QString& nextAction);
bool csNextActionOpensComplaints(const QString& nextAction);

// Return requests: "tracking · customer", and "merchant | reason | stage | fee label: fee" in the language in
// force.
QString returnRequestTitle(const ReturnRequestRow& row);
QString returnRequestSubtitle(const ReturnRequestRow& row);
// The stage in the language in force ("-" for none, an unknown stage as it is), and
// the fee line's label by language.
QString returnStageLabel(const QString& stage);
QString returnFeeLabel();

// Tickets.
CsColouredLabel ticketStatusChip(const Json& ticket);
QString ticketCategoryLabel(const QString& category);
QString ticketPriorityLabel(const QString& priority);
quint32 ticketPriorityColour(const QString& priority);
QString ticketSourceLabel(const QString& source);
// The card's lines: "الشحنة: " the tracking number, " | العميل: " the customer's name, else the ticket's
// phone; the category, priority and source labels; the due and creation dates ("-" for what is missing).
QString ticketShipmentLine(const Json& ticket);
QString ticketLabelsLine(const Json& ticket);
QString ticketDatesLine(const Json& ticket);
// Not overdue without a "sla_due_at" text, once "closed" or "resolved", or when the due time does not
// read; else overdue when the due time lies before `now`.
bool isTicketOverdue(const Json& ticket, const QDateTime& now);

// Interactions, and a card's lines: "channel - direction", what it was about ("الشحنة: " and
// " | التذكرة: "), and "name - phone" ("-" for what is missing).
QString interactionChannelLabel(const QString& channel);
QString interactionDirectionLabel(const QString& direction);
QString interactionTitle(const Json& interaction);
QString interactionLinksLine(const Json& interaction);
QString interactionContactLine(const Json& interaction);

// Customer requests; a request without "status" is pending.
QString customerRequestStatus(const Json& request);
QString requestTypeLabel(const QString& requestType);
CsColouredLabel requestStatusChip(const QString& status);
// "type - tracking number" and "customer - phone" ("-" for what is missing).
QString requestTitle(const Json& request);
QString requestCustomerLine(const Json& request);

// The date text of every card: "-" for a value that is not text, else "yyyy/MM/dd HH:mm" as stored (a
// time with a zone or offset in UTC, one without as written); a text that does not read as a date-time
// is shown as it is.
QString csDateText(const Json* value);

// The text of a row's key ("" when absent or null) and of a key of one of its objects; "-" for an empty one.
QString csRowText(const Json& row, const char* key);
QString csNestedText(const Json& row, const char* object, const char* key);
QString csOrDash(const QString& text);

}  // namespace tarvo
