// The returns and dispatch targets screens' readers of backend rows (a list of return records, or of
// targets, manifests and candidate shipments): every row, whatever it holds, gives its lines without
// failing. The first byte picks the reader and the second the search; the rest is the JSON list.
#include "core/utils/outside_json.h"
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"
#include "features/operations/presentation/returns/returns_management_texts.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// Keeps only the objects of a list and hands them to one screen's functions: first the line
// builders row by row, whose results are dropped because they only have to return, then the
// functions that count, group or tick over the whole list. The filter matters because value()
// throws on JSON that is no object. An answer that is no array gives no rows, but the chosen
// reader still runs, so the empty list is tried too. Nothing is caught, so an exception from any
// row is a failure.
QList<Json> objectRows(const Json& answer) {
    QList<Json> rows;
    if (!answer.is_array()) return rows;
    for (const Json& row : answer)
        if (row.is_object()) rows << row;
    return rows;
}

void readReturns(const QList<Json>& returns) {
    for (const Json& record : returns) {
        // A missing status arrives as null and a present one keeps its JSON type, so the label and
        // colour must cope with numbers, lists and objects too.
        returnCardStageLabel(record.value("inspection_status", Json()));
        returnCardStageColor(record.value("inspection_status", Json()));
        returnCardTitle(record);
        returnCardCustomerLine(record);
        returnCardPeopleLine(record);
        returnCardDetailsLine(record);
        returnCardCreatedAt(record);
    }
    const ReturnStageCounts counts = countReturnStages(returns);
    // At most, not equal: a return in none of the three stages is left out. With three returns, 1
    // + 1 + 1 passes and 2 + 1 + 1 fails.
    fuzz::require(counts.awaitingInspection + counts.inspected + counts.returnedToMerchant <= returns.size(),
                  "no return counts twice");
    qsizetype grouped = 0;
    for (const MerchantReturnGroup& group : merchantReturnGroups(returnSheetCandidates(returns))) {
        fuzz::require(!group.merchantId.isEmpty() && !group.name.isEmpty(), "a group names its merchant");
        fuzz::require(!group.returns.isEmpty(), "a group holds a return");
        grouped += group.returns.size();
    }
    // Measured against the candidates, not all returns: with five returns, three of them
    // candidates, two groups of two make 4 and fail. Candidates left out of every group are
    // allowed.
    fuzz::require(grouped <= returnSheetCandidates(returns).size(), "a return goes on one sheet at most");
}

void readDispatchRows(const QList<Json>& rows, const QString& search) {
    for (const Json& row : rows) {
        dispatchTargetName(row);
        dispatchTargetLine(row);
        manifestTitle(row);
        manifestLine(row);
        candidateTitle(row);
        // Checked one way only: a created manifest that is not open passes.
        if (isOpenManifest(row))
            fuzz::require(row.value("status", Json()) == Json("created") || row.value("status", Json()) == Json("in_transit"),
                          "only a created or travelling manifest is open");
    }
    const QStringList ticked = visibleCandidateIds(rows, search);
    fuzz::require(ticked.size() <= 50, "ticking what is shown takes fifty at most");
    // Together with the cap, 70 matches may tick 50 at most and 10 matches may tick 10 at most.
    // Sizes are compared here, not the ids themselves.
    fuzz::require(ticked.size() <= matchingCandidates(rows, search).size(), "only matches are ticked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    // The number of choices must equal the length of this list, since at() needs a valid index.
    // The last search is an Arabic-Indic digit between blanks.
    const QString search = QStringList{QString(), u"a"_s, u"awb"_s, u" ١ "_s}.at(int(input.choice(4)));
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    const QList<Json> rows = objectRows(*answer);
    if (reader == 0)
        readReturns(rows);
    else
        readDispatchRows(rows, search);
    return 0;
}
