/*
 * Checks the returns and customer service calls of the operations repository: what each sends and
 * how its answer is read. As table rows, coroutines make one call each and compare the request and
 * the resulting JSON. The forms carry optional and free-text fields, and much of the detail lies
 * in whether a blank one is omitted, sent as null or trimmed, which differs from call to call. The
 * last test covers failures: a ticket status with no matching action, and a ticket queue answer of
 * the wrong shape.
 */
#include "features/operations/operations_request_table.h"

#include "core/utils/state_error.h"
#include "features/operations/data/models/returns/return_inspection.h"
#include "features/operations/data/models/returns/return_receipt.h"
#include "features/operations/data/models/service/customer_delivery_request.h"
#include "features/operations/data/models/service/customer_feedback.h"
#include "features/operations/data/models/service/support_interaction_form.h"

#include <stdexcept>

using namespace tarvo;

namespace {

using Repository = AdvancedOperationsRepository;

// Shared by rows that vary only the answer. The repository is held by reference and has to stay
// alive until the task finishes.
QCoro::Task<Json> returns(const Repository& r) { co_return rowsJson(co_await r.getReturns()); }
QCoro::Task<Json> tickets(const Repository& r) { co_return rowsJson(co_await r.getSupportTickets()); }

// Takes the wanted status, not the action name; the repository translates it. The null result lets
// a call without a value fit the table.
QCoro::Task<Json> transition(const Repository& r, QString status, std::optional<QString> note) {
    co_await r.updateTicketStatus(u"t1"_s, status, note);
    co_return Json(nullptr);
}

}  // namespace

TEST_F(OperationsRequestTable, TheReturnsCallsSendTheirRequestsAndReadTheirAnswers) {
    // Returns are read from data.data or from a list directly under data; the "x" entry is
    // skipped, and a list under rows counts as empty.
    expectRequests({
        {.name = "returns inside a page object",
         .call = returns, .method = "GET", .rawPath = "/api/v1/returns", .rawQuery = "per_page=120",
         .answer = R"({"data":{"data":[{"id":"r1"},"x",{"id":"r2"}]}})", .result = R"([{"id":"r1"},{"id":"r2"}])"},
        {.name = "returns as a bare data list",
         .call = returns, .method = "GET", .rawPath = "/api/v1/returns", .rawQuery = "per_page=120",
         .answer = R"({"data":[{"id":"r3"}]})", .result = R"([{"id":"r3"}])"},
        {.name = "returns under another key are none",
         .call = returns, .method = "GET", .rawPath = "/api/v1/returns", .rawQuery = "per_page=120",
         .answer = R"({"rows":[{"id":"r3"}]})", .result = "[]"},
        {.name = "an inspection without notes",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The blank notes drop the inspection_notes key, while the fee and the deduction flag
             // are sent as given.
             co_await r.inspectReturn({.returnId = u"r1"_s, .itemCondition = u"damaged"_s, .notes = u"  "_s,
                                       .returnShippingFee = 15.5, .applyDeduction = true});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/returns/r1/inspect",
         .body = R"({"item_condition":"damaged","return_shipping_fee":15.5,"apply_deduction":true})"},
        {.name = "an inspection with notes trimmed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The fee and flag are not set here, yet the body still carries 0.0 and false: their
             // defaults are sent, not omitted. The notes lose their outer spaces.
             co_await r.inspectReturn({.returnId = u"r1"_s, .itemCondition = u"opened"_s, .notes = u" torn "_s});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/returns/r1/inspect",
         .body = R"({"item_condition":"opened","inspection_notes":"torn","return_shipping_fee":0.0,
                     "apply_deduction":false})"},
        {.name = "a receipt without reason or quantity, its return id read",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The tracking number is trimmed, and the blank reason and unset quantity are
             // omitted, but the unset fee is sent as 0.0. With no id in the answer, return_id 44
             // is used and becomes the text "44".
             co_return co_await r.receiveReturnByTrackingNumber(
                 {.trackingNumber = u" AWB-9 "_s, .itemCondition = u"sealed"_s, .reason = u" "_s});
         },
         .method = "POST", .rawPath = "/api/v1/returns/receive",
         .body = R"({"tracking_number":"AWB-9","item_condition":"sealed","return_shipping_fee":0.0})",
         .answer = R"({"data":{"return_id":44}})", .result = R"("44")"},
        {.name = "a partial receipt, the id preferred",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The answer holds both ids at the top level, and id wins: "r7", not "r8". The
             // quantity 2 appears in the body because it was given, and the reason is trimmed to
             // "refused".
             co_return co_await r.receiveReturnByTrackingNumber({.trackingNumber = u"AWB-9"_s,
                                                                 .itemCondition = u"partial"_s,
                                                                 .reason = u" refused "_s, .receivedQuantity = 2,
                                                                 .returnShippingFee = 20});
         },
         .method = "POST", .rawPath = "/api/v1/returns/receive",
         .body = R"({"tracking_number":"AWB-9","reason":"refused","received_quantity":2,"item_condition":"partial",
                     "return_shipping_fee":20.0})",
         .answer = R"({"id":"r7","return_id":"r8"})", .result = R"("r7")"},
        {.name = "a receipt answer with neither id",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // An answer with neither id gives an empty string, so a caller cannot take a finished
             // call as proof that it has an id.
             co_return co_await r.receiveReturnByTrackingNumber({.trackingNumber = u"A"_s, .itemCondition = u"unknown"_s});
         },
         .method = "POST", .rawPath = "/api/v1/returns/receive",
         .body = R"({"tracking_number":"A","item_condition":"unknown","return_shipping_fee":0.0})",
         .result = R"("")"},
        {.name = "a merchant return sheet without notes",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The return ids keep the order they were passed in, r2 before r1, and are not
             // sorted. Blank notes leave no key.
             co_return co_await r.createMerchantReturnSheet(u"m1"_s, {u"r2"_s, u"r1"_s}, u"  "_s);
         },
         .method = "POST", .rawPath = "/api/v1/return-sheets",
         .body = R"({"merchant_id":"m1","return_ids":["r2","r1"]})", .answer = R"({"data":{"id":31}})",
         .result = R"("31")"},
    });
}

TEST_F(OperationsRequestTable, TheCustomerServiceCallsSendTheirRequestsAndReadTheirAnswers) {
    // Ticket rows pass a status and expect a verb: closed sends close, open sends reopen,
    // in_progress sends start and resolved sends resolve. A note is trimmed, and a missing or
    // blank one leaves its key out.
    expectRequests({
        {.name = "customer requests",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getCustomerRequests()); },
         .method = "GET", .rawPath = "/api/v1/customer-requests", .rawQuery = "per_page=100",
         .answer = R"({"data":{"data":[{"id":"q1"}]}})", .result = R"([{"id":"q1"}])"},
        {.name = "a request handled",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The request id goes into the path, so the body carries nothing but the new status.
             co_await r.handleCustomerRequest(u"q1"_s, u"approved"_s);
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/customer-requests/q1/handle", .body = R"({"status":"approved"})"},
        {.name = "tickets keep only the objects of the queue",
         .call = tickets, .method = "GET", .rawPath = "/api/v1/complaints", .rawQuery = "limit=100",
         .answer = R"({"data":[{"id":"t1"},5,{"id":"t2"}],"meta":{"total":2}})", .result = R"([{"id":"t1"},{"id":"t2"}])"},
        {.name = "closing a ticket with a note",
         .call = [](const Repository& r) { return transition(r, u"closed"_s, u" called back "_s); },
         .method = "POST", .rawPath = "/api/v1/complaints/t1/transition",
         .body = R"({"action":"close","note":"called back"})"},
        {.name = "reopening without a note",
         .call = [](const Repository& r) { return transition(r, u"open"_s, std::nullopt); },
         .method = "POST", .rawPath = "/api/v1/complaints/t1/transition", .body = R"({"action":"reopen"})"},
        {.name = "starting with a blank note",
         .call = [](const Repository& r) { return transition(r, u"in_progress"_s, u"   "_s); },
         .method = "POST", .rawPath = "/api/v1/complaints/t1/transition", .body = R"({"action":"start"})"},
        {.name = "resolving",
         .call = [](const Repository& r) { return transition(r, u"resolved"_s, std::nullopt); },
         .method = "POST", .rawPath = "/api/v1/complaints/t1/transition", .body = R"({"action":"resolve"})"},
        {.name = "interactions, the answer read as a list",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The null entry is dropped, so only objects reach the caller.
             co_return rowsJson(co_await r.getSupportInteractions());
         },
         .method = "GET", .rawPath = "/api/v1/support-interactions", .rawQuery = "limit=150",
         .answer = R"({"data":[{"channel":"call"},null]})", .result = R"([{"channel":"call"}])"},
        {.name = "an interaction with every optional field blank",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Unlike the other forms here, this one sends its empty optional fields as explicit
             // nulls: a blank ticket id or phone and an unset shipment or contact name look the
             // same to the server. The summary is trimmed.
             co_await r.addSupportInteraction({.channel = u"note"_s, .direction = u"internal"_s, .ticketId = u" "_s,
                                               .contactPhone = u"  "_s, .summary = u" asked for a refund "_s});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/support-interactions",
         .body = R"({"complaint_id":null,"shipment_id":null,"direction":"internal","channel":"note",
                     "contact_name":null,"contact_phone":null,"summary":"asked for a refund"})"},
        {.name = "an interaction about a ticket and a shipment",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Filled fields are trimmed too: " t1 " is sent as "t1" and " Mona " as "Mona". The
             // form's ticket id travels under the key complaint_id.
             co_await r.addSupportInteraction({.channel = u"whatsapp"_s, .direction = u"outbound"_s,
                                               .ticketId = u" t1 "_s, .shipmentId = u"s1"_s,
                                               .contactName = u" Mona "_s, .contactPhone = u"010"_s,
                                               .summary = u"sent the link"_s});
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/support-interactions",
         .body = R"({"complaint_id":"t1","shipment_id":"s1","direction":"outbound","channel":"whatsapp",
                     "contact_name":"Mona","contact_phone":"010","summary":"sent the link"})"},
        {.name = "a delivery request without date or address",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Three rules meet in one body: the tracking number and phone are trimmed, the blank
             // address and unset date are omitted, and the notes keep their outer spaces.
             co_return co_await r.createCustomerDeliveryRequest({.trackingNumber = u" AWB-1 "_s,
                                                                 .customerPhone = u" 0100 "_s,
                                                                 .requestType = u"complaint"_s,
                                                                 .requestedAddress = u"  "_s,
                                                                 .notes = u" late again "_s});
         },
         .method = "POST", .rawPath = "/api/v1/public/customer-requests",
         .body = R"({"tracking_number":"AWB-1","customer_phone":"0100","request_type":"complaint",
                     "notes":" late again "})",
         .answer = R"({"data":{"id":77}})", .result = R"("77")"},
        {.name = "a reschedule to a local time, the address as typed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The date-time is built without a zone, so it is local time, and it is sent as that
             // wall time with milliseconds and no offset: 14:30 on 5 March 2026 becomes
             // 2026-03-05T14:30:00.000. The address is sent with its spaces.
             co_return co_await r.createCustomerDeliveryRequest(
                 {.trackingNumber = u"AWB-1"_s, .customerPhone = u"0100"_s, .requestType = u"reschedule"_s,
                  .requestedDeliveryDate = QDateTime(QDate(2026, 3, 5), QTime(14, 30)),
                  .requestedAddress = u" 12 Nile St "_s});
         },
         .method = "POST", .rawPath = "/api/v1/public/customer-requests",
         .body = R"({"tracking_number":"AWB-1","customer_phone":"0100","request_type":"reschedule",
                     "requested_delivery_date":"2026-03-05T14:30:00.000","requested_address":" 12 Nile St "})",
         .result = R"("")"},
        {.name = "a rating without comment, its answer without id",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The blank comment is omitted, and the rating is sent as a number. An answer whose
             // data object is empty gives an empty id instead of an error.
             co_return co_await r.submitCustomerFeedback(
                 {.trackingNumber = u" AWB-1"_s, .customerPhone = u"0100 "_s, .rating = 4, .comment = u"  "_s});
         },
         .method = "POST", .rawPath = "/api/v1/public/feedback",
         .body = R"({"tracking_number":"AWB-1","customer_phone":"0100","rating":4})", .answer = R"({"data":{}})",
         .result = R"("")"},
    });
}

TEST_F(OperationsRequestTable, AnUnknownTicketStatusAndAnUnreadableQueueFail) {
    const AdvancedOperationsRepository repository;
    // The status is rejected before anything is sent. The exception surfaces when the task is
    // waited on, so the wait has to be inside the expectation.
    EXPECT_THROW(waitForTask(repository.updateTicketStatus(u"t1"_s, u"escalated"_s, std::nullopt)),
                 std::invalid_argument);
    // Must stand before the queue checks below, as those do send requests.
    EXPECT_TRUE(backend.requests().isEmpty());
    const auto queue = [](const Repository& r) -> QCoro::Task<void> { co_await r.getSupportTickets(); };
    // Both answers come with status 200, so the failure is due to their shape alone. The first has
    // a list but no meta; the second has meta, but its data is a page object. Other lists in this
    // suite turn an unexpected shape into no rows, whereas the ticket queue throws, so an
    // unreadable queue cannot pass for an empty one.
    EXPECT_THROW(runAgainst(queue, 200, R"({"data":[{"id":"t1"}]})"), StateError);
    EXPECT_THROW(runAgainst(queue, 200, R"({"data":{"data":[]},"meta":{}})"), StateError);
}
