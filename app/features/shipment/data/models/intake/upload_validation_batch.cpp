/*
 * Builds the stored record of a workbook check: totals, all issues split by severity, and one
 * entry per row. Issues are grouped by row number once for each severity, and each row then picks
 * its own from the groups, narrowed by sheet. The valid total comes from validShipments, which
 * also matches errors by waybill, and not from counting row statuses.
 */
#include "features/shipment/data/models/intake/upload_validation_batch.h"

#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace tarvo {

namespace {

using Issues = QList<BulkUploadValidationIssue>;

// Starting from an array makes an empty issue list come out as [] and not as null.
Json issuesJson(const Issues& issues) {
    Json list = Json::array();
    for (const auto& issue : issues) list.push_back(issue.toJson());
    return list;
}

using IssuesByRow = QHash<qint64, Issues>;

// Issues without a row number are left out of this grouping; they still appear in the body's own
// "errors" and "warnings" lists.
IssuesByRow issuesByRow(const Issues& issues) {
    IssuesByRow byRow;
    for (const auto& issue : issues)
        if (issue.rowNumber) byRow[*issue.rowNumber] << issue;
    return byRow;
}

// An issue of an unknown sheet, or of a row of an unknown sheet, counts for every sheet.
Issues issuesOfRow(const IssuesByRow& issues, qint64 rowNumber, std::optional<int> sheet) {
    // Looking up with value() gives an empty list for a row without issues and adds nothing to the
    // hash.
    Issues ofRow;
    for (const auto& issue : issues.value(rowNumber))
        if (!issue.sheet || !sheet || issue.sheet == sheet) ofRow << issue;
    return ofRow;
}

// Counts distinct row numbers, not issues: two errors on row 5 add one. Issues without a row
// number add nothing.
qint64 rowCount(const Issues& issues) {
    QSet<qint64> rows;
    for (const auto& issue : issues)
        if (issue.rowNumber) rows.insert(*issue.rowNumber);
    return rows.size();
}

Json textOrNull(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return nullptr;
    return text->trimmed();
}

Json batchRow(const Json& row, qsizetype index, std::optional<int> sheet, const IssuesByRow& errors,
              const IssuesByRow& warnings) {
    const Json* number = presentField(row, "_row_number");
    // The fallback allows for a header in row 1 and an index that starts at 0, so index 0 becomes
    // row 2 and index 3 becomes row 5. A "_row_number" that is not a JSON number takes this path
    // too.
    const qint64 rowNumber =
        number && number->is_number() ? optionalTruncatedField(number, "_row_number").value() : qint64(index) + 2;
    const Issues rowErrors = issuesOfRow(errors, rowNumber, sheet);
    const Issues rowWarnings = issuesOfRow(warnings, rowNumber, sheet);
    Json json = Json::object();
    json["row_number"] = rowNumber;
    json["tracking_number"] = textOrNull(anyTextField(presentField(row, "tracking_number")));
    // Errors outrank warnings: a row with both has the status "error", yet still lists its
    // warnings below.
    json["status"] = !rowErrors.isEmpty() ? "error" : !rowWarnings.isEmpty() ? "warning" : "valid";
    json["errors"] = issuesJson(rowErrors);
    json["warnings"] = issuesJson(rowWarnings);
    json["raw_data"] = row;  // already plain JSON: text keys, and only values JSON can hold
    return json;
}

}  // namespace

Json uploadValidationBatchBody(const QString& fileName, const QString& merchantId, const BulkUploadParseResult& sheet) {
    Issues errors;
    Issues warnings;
    // The conditional picks the target list itself, so each issue lands in exactly one of the two,
    // in its original order.
    for (const auto& issue : sheet.issues) (issue.isError() ? errors : warnings) << issue;

    Json body = Json::object();
    body["file_name"] = textOrNull(fileName);
    body["merchant_id"] = merchantId;
    body["total_rows"] = sheet.rows.size();
    body["valid_rows"] = sheet.validShipments().size();
    body["invalid_rows"] = rowCount(errors);
    body["warning_rows"] = rowCount(warnings);
    body["errors"] = issuesJson(errors);
    body["warnings"] = issuesJson(warnings);
    // This reference points into body, so the loop below fills the array in place; "rows" must not
    // be reassigned before the loop ends.
    Json& rows = body["rows"] = Json::array();
    const IssuesByRow errorsByRow = issuesByRow(errors);
    const IssuesByRow warningsByRow = issuesByRow(warnings);
    for (qsizetype index = 0; index < sheet.rows.size(); ++index) {
        // A row past the end of rowSheets has no known sheet and so takes the issues of its row
        // number from every sheet.
        const auto rowSheet = index < sheet.rowSheets.size() ? std::optional(sheet.rowSheets[index]) : std::nullopt;
        rows.push_back(batchRow(sheet.rows[index], index, rowSheet, errorsByRow, warningsByRow));
    }
    return body;
}

}  // namespace tarvo
