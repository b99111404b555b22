/*
 * Checks the wording, the colours and the overdue rule that customer-service pages apply to
 * tickets, interactions, requests, cases and returns. Each test lays inputs beside the answers
 * expected of them in a table and calls the text functions directly, with no view or backend.
 * Where a function takes a record, the table holds it as JSON text that is parsed in the loop, so
 * a missing field, a null or a value of the wrong type can be written as it would arrive.
 * SCOPED_TRACE names the row that failed, and EXPECT lets the remaining rows run.
 */
#include "core/theme/app_palette.h"
#include "features/operations/presentation/customer_service/customer_service_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Local time, handed to the rule as the present moment so that the result does not depend on the
// clock. Two due times without a zone sit a minute either side of it: 09:59 is overdue, 10:01 is
// not.
const QDateTime ticketNow(QDate(2026, 3, 2), QTime(10, 0));

}  // namespace

// A ticket is overdue when its due time can be read, lies before the given moment, and the status
// is neither resolved nor closed. Other statuses count as still running, so escalated is overdue,
// and so is the UTC row, which has no status at all. A due time that is missing, a number or
// unreadable text gives false.
TEST(CustomerServiceTexts, TheOverdueRule) {
    const struct {
        const char* name;
        const char* ticket;
        bool overdue;
    } cases[] = {
        {"no due time", R"({"status":"open"})", false},
        {"a due time that is no text", R"({"status":"open","sla_due_at":1740000000})", false},
        {"a due time that does not read", R"({"status":"open","sla_due_at":"tomorrow"})", false},
        {"due before now", R"({"status":"open","sla_due_at":"2026-03-02T09:59:00"})", true},
        {"due after now", R"({"status":"in_progress","sla_due_at":"2026-03-02T10:01:00"})", false},
        {"due before now, given in UTC", R"({"sla_due_at":"2026-03-01T23:00:00Z"})", true},
        {"resolved", R"({"status":"resolved","sla_due_at":"2026-03-01T09:00:00"})", false},
        {"closed", R"({"status":"closed","sla_due_at":"2026-03-01T09:00:00"})", false},
        {"another status", R"({"status":"escalated","sla_due_at":"2026-03-01T09:00:00"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The UTC row is compared as an instant, not as a clock reading. On a machine at UTC+2,
        // 23:00 UTC on 1 March is 01:00 on 2 March, nine hours before ticketNow. The row holds in
        // zones less than eleven hours ahead of UTC.
        EXPECT_EQ(isTicketOverdue(Json::parse(c.ticket), ticketNow), c.overdue);
    }
}

// A ticket without a status shows a dash, and a status with no wording of its own shows as it was
// sent. Both take amber, the colour of an open ticket.
TEST(CustomerServiceTexts, TicketLabelsAndColours) {
    const struct {
        const char* ticket;
        CsColouredLabel chip;
    } statuses[] = {
        {R"({"status":"open"})", {u"مفتوحة"_s, AppPalette::amber500}},
        {R"({"status":"in_progress"})", {u"بنتابعها"_s, AppPalette::sky500}},
        {R"({"status":"resolved"})", {u"اتحلت"_s, AppPalette::emerald500}},
        {R"({"status":"closed"})", {u"اتقفلت"_s, AppPalette::emerald500}},
        {R"({})", {u"-"_s, AppPalette::amber500}},
        {R"({"status":"escalated"})", {u"escalated"_s, AppPalette::amber500}},
    };
    for (const auto& c : statuses) {
        SCOPED_TRACE(c.ticket);
        EXPECT_EQ(ticketStatusChip(Json::parse(c.ticket)), c.chip);
    }
    // Each value goes through four functions, so a row shows the known answer of one and the
    // fallbacks of the others. courier is a source, for instance, so its category and priority
    // match those of the empty value in the last row.
    const struct {
        const char* value;
        const char* category;
        const char* priority;
        quint32 priorityColour;
        const char* source;
    } labels[] = {
        {"delivery_delay", "تأخير تسليم", "متوسط", AppPalette::amber500, "أدمن"},
        {"urgent", "عام", "عاجل", AppPalette::red500, "أدمن"},
        {"high", "عام", "مرتفع", AppPalette::red500, "أدمن"},
        {"low", "عام", "منخفض", AppPalette::sky500, "أدمن"},
        {"lost_item", "منتج مفقود", "متوسط", AppPalette::amber500, "أدمن"},
        {"customer_request", "طلب عميل", "متوسط", AppPalette::amber500, "أدمن"},
        {"courier", "عام", "متوسط", AppPalette::amber500, "مندوب"},
        {"whatsapp", "عام", "متوسط", AppPalette::amber500, "واتساب"},
        {"", "عام", "متوسط", AppPalette::amber500, "أدمن"},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(ticketCategoryLabel(value), QString::fromUtf8(c.category));
        EXPECT_EQ(ticketPriorityLabel(value), QString::fromUtf8(c.priority));
        EXPECT_EQ(ticketPriorityColour(value), c.priorityColour);
        EXPECT_EQ(ticketSourceLabel(value), QString::fromUtf8(c.source));
    }
}

TEST(CustomerServiceTexts, InteractionAndRequestLabels) {
    // The same scheme for three functions: call is known as a channel, while its direction and
    // request type are the fallbacks, incoming and a plain request.
    const struct {
        const char* value;
        const char* channel;
        const char* direction;
        const char* requestType;
    } labels[] = {
        {"call", "مكالمة", "وارد", "طلب"},
        {"sms", "SMS", "وارد", "طلب"},
        {"email", "إيميل", "وارد", "طلب"},
        {"outbound", "ملاحظة", "صادر", "طلب"},
        {"internal", "ملاحظة", "داخلي", "طلب"},
        {"reschedule", "ملاحظة", "وارد", "تغيير ميعاد"},
        {"change_address", "ملاحظة", "وارد", "تغيير عنوان"},
        {"complaint", "ملاحظة", "وارد", "شكوى"},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(interactionChannelLabel(value), QString::fromUtf8(c.channel));
        EXPECT_EQ(interactionDirectionLabel(value), QString::fromUtf8(c.direction));
        EXPECT_EQ(requestTypeLabel(value), QString::fromUtf8(c.requestType));
    }
    // Status and chip are checked in two steps because they treat gaps differently. A missing
    // status becomes pending, while on_hold passes through customerRequestStatus unchanged and
    // gets pending's text and amber only in requestStatusChip.
    const struct {
        const char* request;
        const char* status;
        CsColouredLabel chip;
    } requests[] = {
        {R"({})", "pending", {u"مستني"_s, AppPalette::amber500}},
        {R"({"status":"approved"})", "approved", {u"مقبول"_s, AppPalette::emerald500}},
        {R"({"status":"rejected"})", "rejected", {u"مرفوض"_s, AppPalette::red500}},
        {R"({"status":"cancelled"})", "cancelled", {u"اتلغى"_s, AppPalette::amber500}},
        {R"({"status":"on_hold"})", "on_hold", {u"مستني"_s, AppPalette::amber500}},
    };
    for (const auto& c : requests) {
        SCOPED_TRACE(c.request);
        const QString status = customerRequestStatus(Json::parse(c.request));
        EXPECT_EQ(status, QString::fromUtf8(c.status));
        EXPECT_EQ(requestStatusChip(status), c.chip);
    }
}

TEST(CustomerServiceTexts, CasePillsAndNextActions) {
    EXPECT_EQ(csSeverityPill(u"exceeded"_s), (CsColouredLabel{u"عدت ميعادها"_s, AppPalette::red500}));
    EXPECT_EQ(csSeverityPill(u"warning"_s), (CsColouredLabel{u"قربت تعدي ميعادها"_s, AppPalette::amber500}));
    EXPECT_EQ(csSeverityPill(u"ok"_s), (CsColouredLabel{u"عادي"_s, AppPalette::sky500}));
    // Hours are rounded to the nearest whole number, a half going up: 2.4 gives 2 and 2.5 gives 3.
    EXPECT_EQ(csAgePill(2.4), u"من 2 ساعة"_s);
    EXPECT_EQ(csAgePill(2.5), u"من 3 ساعة"_s);
    EXPECT_EQ(csAgePill(0), u"من 0 ساعة"_s);
    const struct {
        const char* action;
        const char* label;
        bool complaints;
    } actions[] = {
        {"review_attempts", "مراجعة المحاولات", false}, {"reschedule", "ميعاد جديد", false},
        {"review_return", "مراجعة المرتجع", false},     {"open_complaint", "فتح الشكوى", true},
        {"call_customer", "عرض الشحنة", false},
    };
    for (const auto& c : actions) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(csNextActionLabel(QString::fromLatin1(c.action)), QString::fromUtf8(c.label));
        EXPECT_EQ(csNextActionOpensComplaints(QString::fromLatin1(c.action)), c.complaints);
    }
}

TEST(CustomerServiceTexts, ReturnStagesByLanguage) {
    // A stage without a text, such as lost_in_transit, comes out raw in both languages, and an
    // empty one becomes a dash.
    const struct {
        const char* stage;
        const char* ar;
        const char* en;
    } stages[] = {
        {"awaiting_inspection", "مستني الفحص", "Awaiting inspection"},
        {"inspected", "اتفحص", "Inspected"},
        {"ready_to_return", "جاهز يرجع للتاجر", "Ready to return"},
        {"rejected", "مرفوض", "Rejected"},
        {"lost_in_transit", "lost_in_transit", "lost_in_transit"},
        {"", "-", "-"},
    };
    for (const auto& c : stages) {
        SCOPED_TRACE(c.stage);
        // Set again on each pass, because the pass before switched to English and the Arabic check
        // must not depend on what that left in force.
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(returnStageLabel(QString::fromLatin1(c.stage)), QString::fromUtf8(c.ar));
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(returnStageLabel(QString::fromLatin1(c.stage)), QString::fromUtf8(c.en));
    }
    // The exact text of this stage is left open. It must exist and must differ from the key, which
    // is what a stage without a text would return.
    EXPECT_FALSE(returnStageLabel(u"returned_to_merchant"_s).isEmpty());
    EXPECT_NE(returnStageLabel(u"returned_to_merchant"_s), u"returned_to_merchant"_s);
}

// The machine's own zone plays no part in the text. A time without a zone or in UTC keeps its
// reading, and one with an offset is shown in UTC: 14:05 at +02:00 becomes 12:05. Seconds are
// dropped, text that is no date is shown unchanged, and a number or a JSON null gives a dash.
TEST(CustomerServiceTexts, DatesAreShownAsStored) {
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"null", "-"},
        {"1740000000", "-"},
        {R"("2026-03-02T14:05:09")", "2026/03/02 14:05"},
        {R"("2026-03-02 14:05")", "2026/03/02 14:05"},
        {R"("2026-03-02T14:05:00Z")", "2026/03/02 14:05"},
        {R"("2026-03-02T14:05:00+02:00")", "2026/03/02 12:05"},
        {R"("next week")", "next week"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Json value = Json::parse(c.value);
        EXPECT_EQ(csDateText(&value), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(csDateText(nullptr), u"-"_s);
}

TEST(CustomerServiceTexts, CardLinesFallBackToADash) {
    // The second row has a phone but no customer name: the ticket line puts the phone in the
    // name's place, while the request line keeps a dash for the name beside the phone. In the
    // third row the shipment is a string instead of an object, and it counts as no shipment, so
    // AWB-3 appears nowhere.
    const struct {
        const char* row;
        const char* ticketShipment;
        const char* interactionLinks;
        const char* interactionContact;
        const char* requestTitle;
        const char* requestCustomer;
    } cases[] = {
        {R"({"shipment":{"tracking_number":"AWB-1","customer_name":"Mona"},"customer_phone":"0100",
             "complaint":{"subject":"Late"},"contact_name":"Ali","contact_phone":"0111","request_type":"complaint"})",
         "الشحنة: AWB-1 | العميل: Mona", "الشحنة: AWB-1 | التذكرة: Late", "Ali - 0111", "شكوى - AWB-1",
         "Mona - 0100"},
        {R"({"shipment":{"tracking_number":"AWB-2"},"customer_phone":"0100"})", "الشحنة: AWB-2 | العميل: 0100",
         "الشحنة: AWB-2 | التذكرة: -", "- - -", "طلب - AWB-2", "- - 0100"},
        {R"({"shipment":"AWB-3","complaint":null})", "الشحنة: - | العميل: -", "الشحنة: - | التذكرة: -", "- - -",
         "طلب - -", "- - -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const Json row = Json::parse(c.row);
        EXPECT_EQ(ticketShipmentLine(row), QString::fromUtf8(c.ticketShipment));
        EXPECT_EQ(interactionLinksLine(row), QString::fromUtf8(c.interactionLinks));
        EXPECT_EQ(interactionContactLine(row), QString::fromUtf8(c.interactionContact));
        EXPECT_EQ(requestTitle(row), QString::fromUtf8(c.requestTitle));
        EXPECT_EQ(requestCustomerLine(row), QString::fromUtf8(c.requestCustomer));
    }
    EXPECT_EQ(ticketDatesLine(Json::parse(R"({"sla_due_at":null,"created_at":"2026-03-01T09:15:00"})")),
              u"لازم تتحل قبل: - | اتعملت: 2026/03/01 09:15"_s);
}
