/*
 * Collects a report's texts, gaps and tables as blocks in the order of the calls, then turns them
 * into one right-to-left A4 document. Each element method appends to the shared flow, and
 * document() moves that flow out, so it belongs after the last element.
 */
#include "features/admin/data/services/report_pdf_frame.h"

#include "core/localization/app_currency.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_table.h"

namespace tarvo {

namespace {

constexpr qreal reportPdfBodySize = 10;
constexpr quint32 reportPdfHeaderGrey = 0xFFE0E0E0;

}  // namespace

QString reportPdfMoney(double amount) { return AppCurrency::format(amount, {.fixedDecimals = true}); }

pdf::TextStyle ReportPdf::style(qreal size, bool bold) const {
    return {.font = fonts_.font(size, bold), .align = pdf::TextAlign::start};
}

void ReportPdf::title(const QString& text) {
    flow_.push_back(pdf::text(text, style(22, true)));
    space(12);
}

void ReportPdf::subtitle(const QString& text) { flow_.push_back(pdf::text(text, style(16, true))); }

void ReportPdf::line(const QString& text) { flow_.push_back(pdf::text(text, style(reportPdfBodySize))); }

void ReportPdf::space(qreal height) { flow_.push_back(pdf::space(0, height)); }

void ReportPdf::table(std::vector<QStringList> rows) {
    if (rows.empty()) return;
    QStringList heading = rows.front();
    // The heading is copied out first; what remains is the body, which may be empty.
    rows.erase(rows.begin());
    pdf::TextStyle header = style(reportPdfBodySize, true);
    header.align = pdf::TextAlign::center;
    const pdf::TableStyle tableStyle{.header = header, .body = style(reportPdfBodySize), .headerFill = reportPdfHeaderGrey};
    // One equal share per heading cell, so five titles give five columns of 1.0. An empty heading
    // still gets one column.
    std::vector<qreal> widths(size_t(qMax<qsizetype>(heading.size(), 1)), 1.0);
    flow_.push_back(pdf::table(std::move(widths), std::move(heading), std::move(rows), tableStyle));
}

pdf::PdfDocument ReportPdf::document(bool landscape) {
    const QSizeF size = landscape ? reportPageA4.transposed() : reportPageA4;
    pdf::PdfDocument document;
    document.addFlow({size, reportPageMargin}, std::move(flow_), {Qt::RightToLeft});
    // A moved-from vector has no guaranteed content. Clearing it makes any later elements start a
    // new, empty flow.
    flow_.clear();
    return document;
}

}  // namespace tarvo
