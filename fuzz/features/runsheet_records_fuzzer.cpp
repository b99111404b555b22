// Runsheet answers and scanned return codes: a runsheet and an expected return item read or refuse with
// a TypeError or a FormatError and never fail otherwise; a runsheet written back reads back alike; a
// return item answers its getters and is found by its own shipment id; a scanned code comes out with
// no white space around it and no invisible marks. The first byte picks the reader; the rest is the
// JSON (or, for a code, the text).
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/operations/data/models/runsheets/return_scan_code.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/models/runsheets/runsheet_return_item.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readRunsheet(const Json& row) {
    const Runsheet runsheet = Runsheet::fromJson(row);
    Json written = runsheet.toJson();
    written["id"] = runsheet.id;
    written["created_at"] = row["created_at"];
    written["profiles"] = Json{{"full_name", runsheet.createdBy}};
    const Runsheet back = Runsheet::fromJson(written);
    fuzz::require(back.courierId == runsheet.courierId && back.hubId == runsheet.hubId &&
                      back.status == runsheet.status && back.deliveredCount == runsheet.deliveredCount &&
                      back.totalAmountExpected == runsheet.totalAmountExpected && back.createdBy == runsheet.createdBy,
                  "a runsheet written back reads alike");
}

void readReturnItem(const Json& row) {
    const RunsheetReturnItem item = RunsheetReturnItem::fromJson(row);
    item.isExchangeReturn();
    item.receiptLabel();
    item.receiptFeedbackCue();
    if (!normalizeReturnScanCode(item.shipmentId).isEmpty())
        fuzz::require(findRunsheetReturnItemByCode({item}, item.shipmentId).has_value(),
                      "an item is found by its own shipment id");
}

void readCode(const QString& code) {
    const QString canonical = normalizeReturnScanCode(code);
    fuzz::require(canonical == canonical.trimmed(), "a canonical code has no white space around it");
    for (const QChar mark : {QChar(0x200B), QChar(0x200C), QChar(0x200D), QChar(0x200E), QChar(0x200F), QChar(0xFEFF)})
        fuzz::require(!canonical.contains(mark), "a canonical code carries no invisible mark");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(3);
    if (reader == 2) {
        readCode(QString::fromUtf8(input.rest()));
        return 0;
    }
    const std::optional<Json> row = parseOutsideJson(input.rest());
    if (!row) return 0;
    try {
        if (reader == 0)
            readRunsheet(*row);
        else
            readReturnItem(*row);
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
