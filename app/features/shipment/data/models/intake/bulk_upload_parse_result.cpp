/*
 * Separates the rows of a checked workbook that may be uploaded from those an error blocks. The
 * errors are first gathered into two sets, one of sheet and row number pairs and one of waybills;
 * each row is then tested against both, so the issue list is not searched again for every row.
 */
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"

#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QSet>
#include <utility>
#include <algorithm>

namespace tarvo {

namespace {

// A row number stored as text is not read, which leaves the waybill as the only way an error can
// reach that row.
std::optional<qint64> parseResultRowNumber(const Json& row) {
    const auto number = row.find("_row_number");
    if (number == row.end() || !number->is_number()) return std::nullopt;
    return number->get<qint64>();
}

QString parseResultWaybill(const Json& row) {
    const auto waybill = row.find("tracking_number");
    if (waybill == row.end() || waybill->is_null()) return {};
    return jsonText(*waybill).trimmed();
}

// The rows that errors name, by sheet (-1: any sheet) and row number, and the waybills they name.
struct ParseResultErrorIndex {
    QSet<std::pair<int, qint64>> rows;
    QSet<QString> waybills;

    explicit ParseResultErrorIndex(const QList<BulkUploadValidationIssue>& issues) {
        for (const auto& issue : issues) {
            if (!issue.isError()) continue;
            // An error on row 4 of sheet 1 is kept as {1, 4}, one of an unknown sheet as {-1, 4}.
            // This relies on real sheet positions not being -1.
            if (issue.rowNumber) rows.insert({issue.sheet.value_or(-1), *issue.rowNumber});
            if (issue.trackingNumber) waybills.insert(issue.trackingNumber->trimmed());
        }
    }

    bool touches(const Json& row, std::optional<int> sheet) const {
        if (const auto number = parseResultRowNumber(row)) {
            if (rows.contains({-1, *number})) return true;
            // With only {1, 4} stored, row 4 of sheet 1 is touched and row 4 of sheet 0 is not; a
            // row 4 whose own sheet is unknown is touched.
            if (sheet ? rows.contains({*sheet, *number}) : anySheetHas(*number)) return true;
        }
        const QString waybill = parseResultWaybill(row);
        // Without the test for empty, one error with a blank tracking number would exclude every
        // row that has no waybill.
        return !waybill.isEmpty() && waybills.contains(waybill);
    }

private:
    bool anySheetHas(qint64 number) const {
        return std::any_of(rows.cbegin(), rows.cend(), [number](const auto& entry) { return entry.second == number; });
    }
};

}  // namespace

Json BulkUploadValidationIssue::toJson() const {
    Json json{{"severity", severity}, {"field", field}, {"message", message}};
    if (rowNumber) json["row_number"] = *rowNumber;
    if (trackingNumber) json["tracking_number"] = *trackingNumber;
    return json;
}

qsizetype BulkUploadParseResult::errorCount() const {
    return std::count_if(issues.cbegin(), issues.cend(), [](const auto& issue) { return issue.isError(); });
}

qsizetype BulkUploadParseResult::warningCount() const { return issues.size() - errorCount(); }

QList<Json> BulkUploadParseResult::validShipments() const {
    const ParseResultErrorIndex errors(issues);
    QList<Json> valid;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // rowSheets can be shorter than rows when rows were added without addRow, so the bound is
        // checked before reading.
        const auto sheet = index < rowSheets.size() ? std::optional(rowSheets[index]) : std::nullopt;
        if (!errors.touches(rows[index], sheet)) valid << rows[index];
    }
    return valid;
}

}  // namespace tarvo
