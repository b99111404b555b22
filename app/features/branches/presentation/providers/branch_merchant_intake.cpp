/*
 * Turns pasted text into tracking numbers and receives them into a branch's warehouse one by one.
 * Each answer or exception becomes one result line for the caller, and the warehouse counters are
 * refreshed once at the end.
 */
#include "features/branches/presentation/providers/branch_merchant_intake.h"

#include "core/models/tracking_number_list.h"
#include "core/utils/friendly_error_message.h"
#include "features/branches/data/repositories/branch_warehouse_repository.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "framework/state/provider_container.h"

namespace tarvo {

namespace {

// The answer's "result" in its text form; an answer without one was received.
QString intakeOutcome(const Json& answer) {
    if (!answer.is_object() || !answer.contains("result")) return u"received"_s;
    const Json& result = answer["result"];
    if (result.is_string()) return QString::fromStdString(result.get<std::string>());
    // A result that is not a string is kept as its JSON text, so the number 5 becomes "5" and
    // never equals a known outcome.
    return QString::fromStdString(result.dump());
}

}  // namespace

QStringList merchantIntakeNumbers(const QString& text) {
    QStringList numbers = parseTrackingNumbers(text);
    for (QString& number : numbers) number = number.toUpper();
    return numbers;
}

// The arguments are taken by value because the run outlives the call that started it; the
// container is a reference and must live until the run ends.
QCoro::Task<int> receiveMerchantIntake(ProviderContainer& container, Hub branch, std::optional<QString> notes,
                                       QStringList numbers, std::function<void(const MerchantIntakeResult&)> onResult,
                                       std::function<bool()> stillShown) {
    const auto repository = container.read(branchWarehouseRepositoryProvider);
    if (notes) *notes = notes->trimmed();
    // Notes of blanks only, such as "  ", are sent as no notes.
    if (notes && notes->isEmpty()) notes.reset();
    int received = 0;
    for (const QString& number : std::as_const(numbers)) {
        Json answer;
        // The failure is kept past the handler so that success and failure go through the same
        // stillShown check.
        std::exception_ptr failure;
        try {
            answer = co_await repository->receiveShipmentFromMerchant(branch.id, notes, number);
        } catch (...) {
            failure = std::current_exception();
        }
        // Checked before onResult, so a closed view is not called back. The answer just awaited is
        // not counted: if the view closes during the third of three successes, 2 is returned.
        if (!stillShown()) co_return received;
        if (failure) {
            onResult({number, false, friendlyErrorMessage(failure)});
            continue;
        }
        ++received;
        const bool already = intakeOutcome(answer) == u"already_received"_s;
        onResult({number, true, already ? u"في المخزن أصلا"_s : u"اتستلمت في مخزن "_s + branch.name});
    }
    // With three numbers and one failure, received is 2 and the counters are refreshed once, not
    // per number.
    if (received > 0) invalidateBranchWarehouseAfterMutation(container, branch.id);
    co_return received;
}

}  // namespace tarvo
