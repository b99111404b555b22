/*
 * Reads a page of shipments, alone or with the summary of its query, through a repository shared
 * with the caller.
 */
#include "features/shipment/presentation/providers/shipment_list_reads.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "framework/async/outcome.h"

namespace tarvo {

namespace {

// Awaits a task and holds its result or its exception as a value, so a failure can wait until
// other awaits are done. The callable moves the task out and so works only once.
template <typename T>
QCoro::Task<detail::Outcome<T>> outcomeOf(QCoro::Task<T> task) {
    co_return co_await detail::awaitOutcome([&task] { return std::move(task); });
}

}  // namespace

QCoro::Task<ShipmentPage> readShipmentPage(std::shared_ptr<const ShipmentRepository> repository, ShipmentQuery query,
                                           std::optional<ShipmentPageCursor> cursor) {
    co_return co_await repository->fetchShipmentPage(std::move(query), std::move(cursor));
}

QCoro::Task<ShipmentPageWithSummary> readShipmentPageWithSummary(std::shared_ptr<const ShipmentRepository> repository,
                                                                 ShipmentQuery query,
                                                                 std::optional<ShipmentPageCursor> cursor) {
    // The query is copied here because the summary read below still needs it.
    QCoro::Task<ShipmentPage> pageRead = repository->fetchShipmentPage(query, std::move(cursor));
    QCoro::Task<ShipmentSummary> summaryRead = repository->fetchShipmentSummary(std::move(query));
    // Awaited apart from the braces that build the answer: an await inside them trips the compiler.
    detail::Outcome<ShipmentPage> page = co_await outcomeOf(std::move(pageRead));
    detail::Outcome<ShipmentSummary> summary = co_await outcomeOf(std::move(summaryRead));
    // Both reads have ended by now, so a failed page does not leave the summary read running.
    ShipmentPage shown = page.take();
    co_return ShipmentPageWithSummary{std::move(shown), summary.take()};
}

}  // namespace tarvo
