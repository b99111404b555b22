/*
 * Carries out the returns and customer service calls: forms turn themselves into JSON bodies, the
 * operations wrapper sends them, and answers shrink to object rows, one id or nothing. Parameters
 * are taken by value because each method is a coroutine that may suspend after the caller's own
 * objects are gone. A failure while building a body or sending it reaches whoever awaits the task.
 */
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/request_texts.h"
#include "core/utils/json_record_fields.h"
#include "features/operations/data/models/returns/return_inspection.h"
#include "features/operations/data/models/returns/return_receipt.h"
#include "features/operations/data/models/service/customer_delivery_request.h"
#include "features/operations/data/models/service/customer_feedback.h"
#include "features/operations/data/models/service/support_interaction_form.h"
#include "features/operations/data/models/service/ticket_status_action.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

// Returns and customer service.
namespace tarvo {

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getReturns() const {
    const Json filters{{"per_page", 120}};
    // The one filter object supplies both the page size sent and the row count handed to
    // objectListUpTo.
    co_return objectListUpTo(co_await ops().returns(filters), askedRows(filters));
}

QCoro::Task<void> AdvancedOperationsRepository::inspectReturn(ReturnInspection inspection) const {
    // The return id is passed beside the body because it forms part of the request path.
    co_await ops().returnAction(inspection.returnId, inspection.toJson());
}

QCoro::Task<QString> AdvancedOperationsRepository::receiveReturnByTrackingNumber(ReturnReceipt receipt) const {
    const Json received = co_await ops().receiveReturn(receipt.toJson());
    // The key is chosen by presence: "id" "7" beside "return_id" "9" gives "7", and "return_id"
    // alone gives "9". Once "id" is present, "return_id" is not tried, even if "id" turns out to
    // be of the wrong kind.
    co_return idField(received, presentField(received, "id") ? "id" : "return_id");
}

QCoro::Task<QString> AdvancedOperationsRepository::createMerchantReturnSheet(QString merchantId, QStringList returnIds,
                                                                            std::optional<QString> notes) const {
    Json body = Json::object();
    body["merchant_id"] = merchantId;
    body["return_ids"] = returnIds;
    // An absent note and one of spaces alone come out the same, with no "notes" key.
    putTrimmedUnlessBlank(body, "notes", notes);
    const Json created = co_await ops().createReturnSheet(std::move(body));
    co_return idField(created, "id");
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getCustomerRequests() const {
    const Json filters{{"per_page", 100}};
    co_return objectListUpTo(co_await ops().customerRequests(filters), askedRows(filters));
}

QCoro::Task<void> AdvancedOperationsRepository::handleCustomerRequest(QString requestId, QString status) const {
    // The status goes out as given, unlike a ticket's, which is first mapped to an action.
    co_await ops().handleCustomerRequest(requestId, status);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getSupportTickets() const {
    const Json filters{{"limit", 100}};
    const Json queue = co_await ops().complaintQueue(filters);
    QList<Json> tickets;
    // The queue comes as an object with its list under "rows", so the rows are picked out by hand.
    // A missing "rows", or one that is not an array, leaves the result empty.
    if (const auto rows = queue.find("rows"); rows != queue.end() && rows->is_array())
        for (const Json& row : *rows)
            if (row.is_object()) tickets.append(row);
    // The cut comes after the filtering, so a skipped entry takes up none of the 100 places.
    co_return firstAsked(std::move(tickets), askedRows(filters));
}

QCoro::Task<void> AdvancedOperationsRepository::updateTicketStatus(QString ticketId, QString status,
                                                                  std::optional<QString> note) const {
    // The mapping runs before the wrapper is called, so an unsupported status sends nothing;
    // "resolved" becomes "resolve". As this is a coroutine, the exception is kept in the task and
    // thrown when it is awaited.
    Json body{{"action", ticketStatusAction(status)}};
    putTrimmedUnlessBlank(body, "note", note);
    co_await ops().complaintAction(ticketId, u"transition"_s, std::move(body));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getSupportInteractions() const {
    // The wrapper takes no filters here, so the row count comes from its own constant rather than
    // from askedRows.
    co_return objectListUpTo(co_await ops().supportInteractions(), LaravelOperationsApi::supportInteractionsAsked);
}

QCoro::Task<void> AdvancedOperationsRepository::addSupportInteraction(SupportInteractionForm interaction) const {
    // The answer is dropped; finishing without an exception is the only sign of success.
    co_await ops().addSupportInteraction(interaction.toJson());
}

QCoro::Task<QString> AdvancedOperationsRepository::createCustomerDeliveryRequest(CustomerDeliveryRequest request) const {
    // The wrapper already answers with text, so no idField step follows.
    co_return co_await ops().createCustomerDeliveryRequest(request.toJson());
}

QCoro::Task<QString> AdvancedOperationsRepository::submitCustomerFeedback(CustomerFeedback feedback) const {
    // The body is built from this coroutine's own copy of the form before the request starts, and
    // the awaited text is returned unchanged.
    co_return co_await ops().submitCustomerFeedback(feedback.toJson());
}

}  // namespace tarvo
