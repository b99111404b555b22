#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One issue the spreadsheet check found in a row.
struct BulkUploadValidationIssue {
    std::optional<qint64> rowNumber;
    QString severity;  // "error" or "warning"
    QString field;
    QString message;
    std::optional<QString> trackingNumber;

    bool isError() const { return severity == u"error"; }
    // "severity", "field", "message", then "row_number" and "tracking_number" when set.
    Json toJson() const;
};

// A parsed bulk-upload sheet: its rows (column maps, with "_row_number" when known and "_items", a list
// of item maps), the issues found, and the rows without an error issue.
struct BulkUploadParseResult {
    QList<Json> rows;
    QList<BulkUploadValidationIssue> issues;
    QList<Json> validShipments;
};

}  // namespace tarvo
