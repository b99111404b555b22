/*
 * Builds the request body that records the validation of an uploaded sheet. Issues are first split
 * into errors and warnings, which feed the batch totals and lists. The same two lists are then
 * filtered by row number for the per-row entries, so row numbers in the sheet and in its issues
 * must follow the same numbering.
 */
#include "features/shipment/data/models/upload_validation_batch.h"

#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/bulk_upload_parse_result.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

using Issues = QList<BulkUploadValidationIssue>;

Json issuesJson(const Issues& issues) {
    Json list = Json::array();
    for (const auto& issue : issues) list.push_back(issue.toJson());
    return list;
}

Issues issuesOfRow(const Issues& issues, qint64 rowNumber) {
    Issues ofRow;
    // An issue without a row number equals no row, so it appears only in the batch's own lists.
    for (const auto& issue : issues)
        if (issue.rowNumber == rowNumber) ofRow << issue;
    return ofRow;
}

// Counts distinct rows, not issues: two errors on row 3 and one on row 5 give 2. Issues without a
// row number are not counted.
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

Json batchRow(const Json& row, qsizetype index, const Issues& errors, const Issues& warnings) {
    const Json* number = presentField(row, "_row_number");
    // The sheet's own numeric "_row_number" wins; otherwise the position decides, index 0 becoming
    // row 2. A wrong number here would attach another row's issues.
    const qint64 rowNumber = number && number->is_number() ? optionalTruncatedField(number, "_row_number").value()
                                                           : qint64(index) + 2;
    const Issues rowErrors = issuesOfRow(errors, rowNumber);
    const Issues rowWarnings = issuesOfRow(warnings, rowNumber);
    Json json = Json::object();
    json["row_number"] = rowNumber;
    json["tracking_number"] = textOrNull(anyTextField(presentField(row, "tracking_number")));
    // Errors outrank warnings, so a row with both is an "error" while its warnings are still
    // listed.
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
    for (const auto& issue : sheet.issues) (issue.isError() ? errors : warnings) << issue;

    Json body = Json::object();
    body["file_name"] = textOrNull(fileName);
    body["merchant_id"] = merchantId;
    body["total_rows"] = sheet.rows.size();
    // Taken from the sheet's valid shipments rather than derived from the error count, so it is
    // independent of "invalid_rows".
    body["valid_rows"] = sheet.validShipments.size();
    body["invalid_rows"] = rowCount(errors);
    body["warning_rows"] = rowCount(warnings);
    body["errors"] = issuesJson(errors);
    body["warnings"] = issuesJson(warnings);
    Json& rows = body["rows"] = Json::array();
    for (qsizetype index = 0; index < sheet.rows.size(); ++index)
        rows.push_back(batchRow(sheet.rows[index], index, errors, warnings));
    return body;
}

}  // namespace tarvo
