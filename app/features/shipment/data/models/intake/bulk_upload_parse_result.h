#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One problem found in one row of an uploaded workbook.
struct BulkUploadValidationIssue {
    std::optional<qint64> rowNumber;  // 1-based within its sheet; the header row is row 1
    QString severity;                 // "error" (the row is not uploaded) or "warning"
    QString field;
    QString message;
    std::optional<QString> trackingNumber;
    // The workbook position of the sheet the row number counts in; none when unknown. Kept out of toJson.
    std::optional<int> sheet;

    bool isError() const { return severity == u"error"; }
    // "severity", "field", "message", then "row_number" and "tracking_number" when set.
    Json toJson() const;
};

// A read workbook: its row records in sheet and row order and the issues in the order found. Both may
// be extended after reading (the cost estimate adds its own issues); the getters read them afresh.
struct BulkUploadParseResult {
    QList<Json> rows;
    QList<BulkUploadValidationIssue> issues;
    // The workbook position of each row's sheet, parallel to `rows`; a row past its end has none.
    QList<int> rowSheets;

    // Appends a row record read from the sheet at `sheet`, keeping rowSheets parallel to rows.
    void addRow(Json row, int sheet) {
        rows << std::move(row);
        rowSheets << sheet;
    }
    qsizetype errorCount() const;
    // Every issue that is not an error.
    qsizetype warningCount() const;
    bool hasErrors() const { return errorCount() > 0; }
    // The rows no error touches, in order. An error with a row number excludes the row of that number
    // in the same sheet (in any sheet when either sheet is unknown); an error with a waybill excludes
    // every row with that trimmed waybill. Warnings never exclude a row.
    QList<Json> validShipments() const;
};

}  // namespace tarvo
