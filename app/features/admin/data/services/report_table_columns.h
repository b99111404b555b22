#pragma once

#include "core/spreadsheets/workbook.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

namespace tarvo {

// The columns of a report list as the inventory and HR files write them.
enum class ReportColumnKind {
    name,    // "-" when missing or null, else the value as it came
    key,     // the value's text form as it came, an empty text when missing
    count,   // a whole number, rounded
    amount,  // a real number; money in a document
    hours,   // a real number; one decimal in a document
};

struct ReportColumn {
    QString header;
    const char* key;
    ReportColumnKind kind;
};

// A workbook cell and a document text of a row's column.
CellValue reportColumnCell(const Json& row, const ReportColumn& column);
QString reportColumnText(const Json& row, const ReportColumn& column);

// A sheet of the header row and one row per report row, in order.
void appendReportSheet(Workbook& workbook, const QString& name, const std::vector<ReportColumn>& columns,
                       const QList<Json>& rows);
// The header row and one row of texts per report row, for a document table.
std::vector<QStringList> reportDocumentRows(const std::vector<ReportColumn>& columns, const QList<Json>& rows);

// A label and value pair of a summary, read from a member of the report.
struct ReportFigure {
    QString label;
    const char* member;
    const char* key;
    ReportColumnKind kind;
};

// "البند", "القيمة", then one row per figure.
void appendFigureSheet(Workbook& workbook, const QString& name, const Json& report,
                       const std::vector<ReportFigure>& figures);
std::vector<QStringList> figureDocumentRows(const Json& report, const std::vector<ReportFigure>& figures);

}  // namespace tarvo
