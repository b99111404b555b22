/*
 * Runs shipment list reads side by side and hands on the answer of the newest one only. start()
 * numbers each read and launches a coroutine that shares the counter with the object; when its
 * requests have ended, it compares its number with the counter and either applies the answer or
 * drops it.
 */
#include "features/shipment/presentation/providers/latest_shipment_read.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "framework/async/launch.h"

namespace tarvo {

// Held by the object and by each running read, so a read that ends after the object's destruction
// can still check the flag.
struct LatestShipmentRead::Reads {
    std::uint64_t started = 0;
    bool gone = false;
};

namespace {

// Turns a thrown failure into a value, so a failed page does not keep the summary from being
// awaited.
template <typename T>
QCoro::Task<detail::Outcome<T>> outcomeOf(QCoro::Task<T> task) {
    co_return co_await detail::awaitOutcome([&task] { return std::move(task); });
}

}  // namespace

std::exception_ptr LatestShipmentRead::Answer::failure() const {
    if (page.failed()) return page.error();
    if (summary && summary->failed()) return summary->error();
    return nullptr;
}

LatestShipmentRead::LatestShipmentRead() : reads_(std::make_shared<Reads>()) {}

LatestShipmentRead::~LatestShipmentRead() { reads_->gone = true; }

void LatestShipmentRead::start(std::shared_ptr<const ShipmentRepository> repository, ShipmentQuery query,
                               std::optional<ShipmentPageCursor> cursor, bool withSummary, Apply apply) {
    // With reads 1 and 2 started the counter is 2: the answer of read 1 is dropped, that of read 2
    // applied, whichever arrives first.
    const std::uint64_t read = ++reads_->started;
    launch(readAndApply(reads_, read, std::move(repository), std::move(query), std::move(cursor), withSummary,
                        std::move(apply)),
           "Reading a shipment list");
}

// Static, with its arguments by value, because the object and the caller's variables may be gone
// when it resumes.
QCoro::Task<void> LatestShipmentRead::readAndApply(std::shared_ptr<Reads> reads, std::uint64_t read,
                                                   std::shared_ptr<const ShipmentRepository> repository,
                                                   ShipmentQuery query, std::optional<ShipmentPageCursor> cursor,
                                                   bool withSummary, Apply apply) {
    // Both requests go out before either answer is awaited.
    QCoro::Task<ShipmentPage> pageRead = repository->fetchShipmentPage(query, cursor);
    std::optional<QCoro::Task<ShipmentSummary>> summaryRead;
    if (withSummary) summaryRead.emplace(repository->fetchShipmentSummary(query));
    // Awaited apart from the braces that build the answer: an await inside them trips the compiler.
    detail::Outcome<ShipmentPage> page = co_await outcomeOf(std::move(pageRead));
    Answer answer{std::move(page), std::nullopt};
    if (summaryRead) answer.summary = co_await outcomeOf(std::move(*summaryRead));
    // Checked after the last await: nothing can suspend between this test and apply.
    if (reads->gone || read != reads->started) co_return;
    apply(std::move(answer));
}

}  // namespace tarvo
