/*
 * Writes report rows and summary figures from column descriptions, once as workbook cells and once
 * as document texts. A column's kind decides how its value is read and how a missing one appears.
 * Figures are turned into columns so that they follow the same rules as list rows. The row
 * builders put the headings first, which is what ReportPdf::table expects.
 */
#include "features/admin/data/services/report_table_columns.h"

#include "core/network/laravel/laravel_json_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/data/services/report_pdf_frame.h"

namespace tarvo {

CellValue reportColumnCell(const Json& row, const ReportColumn& column) {
    const Json* value = reportField(row, column.key);
    switch (column.kind) {
    case ReportColumnKind::name:
        // The value goes through exportCell rather than jsonText, so it need not end up as text
        // the way a key does.
        return value && !value->is_null() ? exportCell(value) : CellValue(u"-"_s);
    case ReportColumnKind::key:
        return value && !value->is_null() ? jsonText(*value) : QString();
    case ReportColumnKind::count:
        return reportInt(value);
    // Both kinds are plain numbers in a workbook; they differ only in reportColumnText, as money
    // or with one decimal.
    case ReportColumnKind::amount:
    case ReportColumnKind::hours:
        return reportNum(value);
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new kind is not handled.
    return {};
}

QString reportColumnText(const Json& row, const ReportColumn& column) {
    const Json* value = reportField(row, column.key);
    switch (column.kind) {
    case ReportColumnKind::name:
        return value && !value->is_null() ? jsonText(*value) : u"-"_s;
    case ReportColumnKind::key:
        return value && !value->is_null() ? jsonText(*value) : QString();
    case ReportColumnKind::count:
        return QString::number(reportInt(value));
    case ReportColumnKind::amount:
        return reportPdfMoney(reportNum(value));
    case ReportColumnKind::hours:
        // Fixed notation with one decimal, so 8 hours print as "8.0".
        return QString::number(reportNum(value), 'f', 1);
    }
    return {};
}

void appendReportSheet(Workbook& workbook, const QString& name, const std::vector<ReportColumn>& columns,
                       const QList<Json>& rows) {
    Sheet& sheet = workbook.sheet(name);
    QList<CellValue> header;
    // Headings and cells both follow the order of `columns`, which keeps them lined up.
    for (const ReportColumn& column : columns) header << column.header;
    sheet.appendRow(header);
    for (const Json& row : rows) {
        QList<CellValue> cells;
        cells.reserve(qsizetype(columns.size()));
        for (const ReportColumn& column : columns) cells << reportColumnCell(row, column);
        sheet.appendRow(cells);
    }
}

std::vector<QStringList> reportDocumentRows(const std::vector<ReportColumn>& columns, const QList<Json>& rows) {
    std::vector<QStringList> table;
    table.reserve(size_t(rows.size()) + 1);
    QStringList header;
    for (const ReportColumn& column : columns) header << column.header;
    // Added even when there are no rows, so an empty report still prints its headings.
    table.push_back(header);
    for (const Json& row : rows) {
        QStringList cells;
        for (const ReportColumn& column : columns) cells << reportColumnText(row, column);
        table.push_back(cells);
    }
    return table;
}

namespace {

// Leaves out the member, which reportFigureMember has already resolved by the time the column is
// read.
ReportColumn reportFigureColumn(const ReportFigure& figure) { return {figure.label, figure.key, figure.kind}; }

// Looked up per figure, so one summary can mix values from several members of the report.
Json reportFigureMember(const Json& report, const ReportFigure& figure) {
    return reportMap(reportField(report, figure.member));
}

}  // namespace

void appendFigureSheet(Workbook& workbook, const QString& name, const Json& report,
                       const std::vector<ReportFigure>& figures) {
    Sheet& sheet = workbook.sheet(name);
    sheet.appendRow({u"البند"_s, u"القيمة"_s});
    for (const ReportFigure& figure : figures)
        sheet.appendRow({figure.label, reportColumnCell(reportFigureMember(report, figure), reportFigureColumn(figure))});
}

std::vector<QStringList> figureDocumentRows(const Json& report, const std::vector<ReportFigure>& figures) {
    std::vector<QStringList> rows{{u"البند"_s, u"القيمة"_s}};
    // The label comes from the figure itself; the column's header goes unread here.
    for (const ReportFigure& figure : figures)
        rows.push_back({figure.label, reportColumnText(reportFigureMember(report, figure), reportFigureColumn(figure))});
    return rows;
}

}  // namespace tarvo
