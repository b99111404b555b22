/*
 * Reads one page of the runsheet settlement queue. Each row goes through queueRow, which settles
 * the "found" flag before the shared preview reader sees it; the totals come from the answer
 * itself.
 */
#include "features/money/data/models/runsheet_settlement_page.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

namespace {

RunsheetSettlementPreview queueRow(const Json& element) {
    // The test is for the key and not its value, so a row with "found": false or null is not
    // turned into a found one.
    if (element.contains("found")) return RunsheetSettlementPreview::fromJsonSafe(element);
    Json row = element;
    row["found"] = true;
    return RunsheetSettlementPreview::fromJsonSafe(row);
}

}  // namespace

RunsheetSettlementPage RunsheetSettlementPage::fromJsonSafe(const Json& value) {
    if (!value.is_object()) return {};
    const FinanceFields fields(value);
    RunsheetSettlementPage page;
    page.rows = fields.list<RunsheetSettlementPreview>("rows", &queueRow);
    page.total = fields.count("total");
    page.awaitingSettlement = fields.count("awaiting_settlement");
    page.expectedNetTotal = fields.amount("expected_net_total");
    // Tells a real total of 0 from one the answer left out.
    page.expectedNetTotalKnown = fields.has("expected_net_total");
    page.limit = fields.count("limit");
    page.offset = fields.count("offset");
    page.hasMore = fields.flag("has_more");
    return page;
}

}  // namespace tarvo
