/*
 * Builds the printed runsheet of a courier as a flow of blocks: a header, totals on the data run
 * sheet, the shipment table, signatures and a page footer. createRunsheetDocument drives the
 * order, and the design decides which of these parts appear. Two header forms exist, one for the
 * data run sheet and one shared by the other templates. The table is made from column keys: the
 * same key looks up its heading, its width and the value of each shipment. Labels go through
 * documentText, which is given an Arabic and an English text.
 */
#include "features/operations/data/documents/runsheet_document.h"

#include "core/localization/app_locale_registry.h"
#include "core/models/awb_config.h"
#include "core/models/shipment_status_label.h"
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/documents/info_grid.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/printing/layout/pdf_table.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QHash>

namespace tarvo {

using namespace pdf;

namespace {

using T = RunsheetPrintTemplate;

// Both labels point at string literals, which live as long as the program, so a column owns
// nothing and is cheap to copy.
struct RunsheetColumn {
    const char16_t* ar;
    const char16_t* en;
    qreal width;
};

// Built once on the first call and never changed, so references and iterators into it stay valid.
// A hash keeps no order; the print order comes from the design's column list.
const QHash<QString, RunsheetColumn>& runsheetColumns() {
    static const QHash<QString, RunsheetColumn> columns{
        {u"index"_s, {u"م", u"#", 0.45}},
        {u"tracking_number"_s, {u"رقم الشحنة", u"Tracking No.", 1.25}},
        {u"merchant"_s, {u"الراسل", u"Merchant", 1}},
        {u"customer_name"_s, {u"المرسل إليه", u"Consignee", 1.05}},
        {u"customer_phone"_s, {u"تليفون", u"Phone", 1}},
        {u"customer_address"_s, {u"العنوان", u"Address", 2.15}},
        {u"city"_s, {u"المسار", u"Zone / City", 0.95}},
        {u"cod"_s, {u"COD", u"COD", 0.8}},
        {u"shipping_cost"_s, {u"شحن المندوب", u"Shipping", 0.8}},
        {u"courier_net"_s, {u"صافي المندوب", u"Courier Net", 0.8}},
        {u"actual_collected"_s, {u"تحصيل فعلي", u"Collected", 0.8}},
        {u"status"_s, {u"الحالة", u"Status", 0.85}},
        {u"notes"_s, {u"ملاحظات", u"Notes", 1.35}},
    };
    return columns;
}

// An invalid moment gives an empty text. In these patterns "MM" is the month and "mm" the minutes,
// so five past two in the afternoon prints as "14:05".
QString sheetDate(const QDateTime& moment) { return moment.toString(u"yyyy/MM/dd"_s); }
QString sheetTime(const QDateTime& moment) { return moment.toString(u"HH:mm"_s); }

// A missing name and one of spaces only are treated alike: both print the fallback, so the
// courier's place is never left blank.
QString courierText(const RunsheetPrintJob& job) {
    const QString name = job.courierName.value_or(QString()).trimmed();
    return name.isEmpty() ? documentText(u"اسم المندوب غير متاح", u"Courier name unavailable") : name;
}

// The configuration is optional, so it is tested before its company name is read; without it the
// generic company label is used.
QString companyText(const RunsheetPrintJob& job) {
    const QString name = job.config ? job.config->companyName.value_or(QString()).trimmed() : QString();
    return name.isEmpty() ? documentText(u"شركة الشحن", u"Shipping Company") : name;
}

// Sums the full amounts to collect, with no shipping cost taken off: 100 and 50.5 give 150.5, and
// no shipments give 0. The "courier_net" column therefore need not add up to this total.
double expectedTotal(const RunsheetPrintJob& job) {
    double total = 0;
    for (const Shipment& shipment : job.shipments) total += shipment.amountToCollect;
    return total;
}

// Lays out three framed parts: the facts of the run, the barcode with the sheet's name, and the
// company. The name in the middle is fixed, so a title set in the design does not show here.
BlockPtr dataRunSheetHeader(const RunsheetPrintJob& job, const RunsheetDesign& design, const QImage& logo,
                            const DocumentText& text) {
    const LineStyle thin{.thickness = 0.5};
    const LineStyle frame{.thickness = 1.2};
    // One line of the facts: the bold value takes what room is left beside a label 70 wide, and
    // the rule below closes the line. Because the label width is fixed, the upright rules of all
    // lines meet.
    const auto infoRow = [&](const QString& label, const QString& value) {
        return column({row({Flexed(text(value, 9, true, TextAlign::center), 1), verticalLine(0.5, thin),
                            box(text(label, 9, false, TextAlign::center), {.width = 70})}),
                       horizontalLine(0.5, thin)});
    };
    const BlockPtr facts =
        column({infoRow(documentText(u"تاريخ الطباعة", u"Print Date"), sheetDate(job.printedAt)),
                infoRow(documentText(u"تاريخ العملية", u"Operation Date"), sheetDate(job.createdAt)),
                infoRow(documentText(u"المندوب", u"Courier"), courierText(job)),
                infoRow(documentText(u"المسار", u"Route"), documentText(u"بدون مسار", u"Unassigned")),
                infoRow(documentText(u"تم الترحيل", u"Dispatched"), job.dispatchedAt ? u"✔"_s : QString())});
    std::vector<Flexed> middle;
    // The barcode encodes the plain runsheet id. An empty block is not added, so the frame line
    // and the name below then move up instead of a null reaching the column.
    if (BlockPtr bars = code128Block(QString::number(job.runsheetId), {140, 38 + 14}, text.style(10, true)))
        middle.emplace_back(bars);
    middle.emplace_back(horizontalLine(1.2, frame));
    middle.emplace_back(text(u"Data Run Sheet"_s, 14, true, TextAlign::center));
    std::vector<Flexed> brand;
    // The logo and the company name exclude each other here: the name stands in when the logo is
    // switched off or its image is null.
    if (design.showLogo && !logo.isNull())
        brand.emplace_back(image(logo, {100, 40}));
    else
        brand.emplace_back(text(companyText(job), 14, true, TextAlign::center));
    brand.emplace_back(text(design.subtitle, 9, false, TextAlign::center));
    brand.emplace_back(horizontalLine(0.5, thin));
    const QString phone = job.config ? job.config->companyPhone.value_or(QString()).trimmed() : QString();
    pdf::TextStyle phoneStyle = text.style(9, false, TextAlign::center);
    phoneStyle.direction = Qt::LeftToRight;
    // The direction is set on the style so that label and number run left to right on this
    // right-to-left page. The call needs its "pdf::" because the parameter named text hides the
    // function of that name.
    brand.emplace_back(pdf::text(documentText(u"ت: ", u"Tel: ") + (phone.isEmpty() ? u"-"_s : phone), phoneStyle));
    // The shares 2, 4 and 2 give the middle half of the width left beside the two upright rules,
    // and each side a quarter.
    return box(row({Flexed(facts, 2), verticalLine(1.2, frame),
                    Flexed(column(std::move(middle), {.cross = CrossAlign::center}), 4), verticalLine(1.2, frame),
                    Flexed(column(std::move(brand), {.main = MainAlign::center, .cross = CrossAlign::center}), 2)}),
               {.borderWidth = 1.2, .borderColor = AppPalette::black});
}

// The default branch serves dataRunSheet and visual, so a visual design without its own title is
// headed "Data Run Sheet".
QString templateTitle(T effective) {
    switch (effective) {
    case T::standard:
        return documentText(u"شيت تسليم المندوب", u"Courier Delivery Runsheet");
    case T::compact:
        return documentText(u"شيت مندوب مختصر", u"Compact Courier Runsheet");
    case T::cashReview:
        return documentText(u"شيت مراجعة عهدة المندوب", u"Courier Cash Custody Review Sheet");
    default:
        return u"Data Run Sheet"_s;
    }
}

// Sets a framed title bar above a grid of facts. The company name is printed with or without a
// logo, so a null image needs no replacement here.
BlockPtr standardHeader(const RunsheetPrintJob& job, const RunsheetDesign& design, const QImage& logo,
                        const DocumentText& text) {
    std::vector<Flexed> parts;
    if (design.showLogo && !logo.isNull()) {
        parts.emplace_back(image(logo, {52, 42}));
        parts.emplace_back(space(8, 0));
    }
    parts.emplace_back(column({text(design.subtitle, 9), text(companyText(job), 16, true)}), 1);
    const QString count = QString::number(job.shipments.size());
    // The first arg() fills %1 and the second %2; the id is a number, so it cannot bring in a
    // marker of its own. Runsheet 42 with 3 shipments reads "Runsheet #42 - 3 shipments" in
    // English.
    parts.emplace_back(
        column({text(design.title.isEmpty() ? templateTitle(design.effective) : design.title, 18, true, TextAlign::end),
                text(u"Runsheet #%1 - %2"_s.arg(job.runsheetId).arg(count) + documentText(u" شحنة", u" shipments"), 9,
                     false, TextAlign::end)},
               {.cross = CrossAlign::end}));
    const BlockPtr header =
        box(row(std::move(parts), {.cross = CrossAlign::center}),
            {.padding = QMarginsF(10, 8, 10, 8), .borderWidth = 0.7, .borderColor = AppPalette::grey600});
    // Only the test for a blank creator name trims; a name that passes is printed as given.
    std::vector<BlockPtr> cells{
        infoCell(text, documentText(u"كود الشيت", u"Runsheet ID"), QString::number(job.runsheetId)),
        infoCell(text, documentText(u"المندوب", u"Courier"), courierText(job)),
        infoCell(text, documentText(u"تاريخ الإنشاء", u"Created Date"), sheetDate(job.createdAt)),
        infoCell(text, documentText(u"وقت الطباعة", u"Print Time"), sheetTime(job.printedAt)),
        infoCell(text, documentText(u"مسؤول الإدخال", u"Created By"),
                 job.createdByName && !job.createdByName->trimmed().isEmpty() ? *job.createdByName : u"-"_s)};
    // A sheet not yet dispatched gets no cell at all, whereas the data run sheet keeps its line
    // with an empty value.
    if (job.dispatchedAt)
        cells.push_back(infoCell(text, documentText(u"وقت الترحيل", u"Dispatch Time"), sheetTime(*job.dispatchedAt)));
    if (job.showAmounts)
        cells.push_back(infoCell(text, documentText(u"إجمالي التحصيل المتوقع", u"Expected Total COD"),
                                 printedMoney(expectedTotal(job))));
    // Shows the template chosen for the job, while the title above follows the effective one. The
    // two can differ when the choice is the visual layout.
    cells.push_back(infoCell(text, documentText(u"القالب", u"Template"), runsheetTemplateLabel(job.printTemplate)));
    return column({header, space(0, 8), infoGrid(std::move(cells))});
}

BlockPtr totalBox(const DocumentText& text, const QString& label, const QString& value) {
    return box(row({text(label, 10, true), text(value, 10, true)}, {.main = MainAlign::spaceBetween}),
               {.padding = QMarginsF(10, 7, 10, 7),
                .borderWidth = 0.7,
                .borderColor = AppPalette::grey600,
                .fill = AppPalette::grey100});
}

BlockPtr sheetSignatures(const RunsheetDesign& design, const DocumentText& text) {
    const QString finance = design.effective == T::cashReview ? documentText(u"توقيع الكاشير", u"Cashier Signature")
                                                              : documentText(u"توقيع الحسابات", u"Finance Signature");
    std::vector<Flexed> places;
    for (const QString& caption : {documentText(u"توقيع المندوب", u"Courier Signature"), finance,
                                   documentText(u"توقيع التشغيل", u"Operations Signature")})
        places.emplace_back(box(column({horizontalLine(16, {.thickness = 1, .color = AppPalette::grey600}),
                                        text(caption, 8, false, TextAlign::center)}),
                                {.padding = QMarginsF(8, 0, 8, 0)}),
                            1);
    return row(std::move(places));
}

}  // namespace

// A key outside the table is returned as its own heading, so an unexpected column stays
// recognisable on paper.
QString runsheetColumnLabel(const QString& key) {
    const auto found = runsheetColumns().constFind(key);
    if (found == runsheetColumns().cend()) return key;
    return documentText(found->ar, found->en);
}

// An unknown key gets width 1, the same as the merchant and phone columns.
qreal runsheetColumnWidth(const QString& key) { return runsheetColumns().value(key, {u"", u"", 1}).width; }

// Gives the text of one cell. A key with no branch here yields an empty cell, while its column
// keeps heading and width; a new column thus needs both an entry in runsheetColumns and a branch
// here.
QString runsheetColumnValue(const QString& key, const Shipment& shipment, int rowNumber) {
    if (key == u"index"_s) return QString::number(rowNumber);
    if (key == u"tracking_number"_s) return shipment.trackingNumber;
    if (key == u"merchant"_s) return shipment.merchantDisplayName();
    if (key == u"customer_name"_s) return shipment.customerName;
    if (key == u"customer_phone"_s) return shipment.customerPhone;
    if (key == u"customer_address"_s) return shipment.customerAddress;
    if (key == u"city"_s) return shipment.customerCity;
    if (key == u"cod"_s) return printedMoney(shipment.amountToCollect);
    if (key == u"shipping_cost"_s) return printedMoney(shipment.shippingCost);
    // The net stops at zero: 150 to collect with 40 shipping leaves 110, but 50 with 70 shipping
    // gives 0, not -20.
    if (key == u"courier_net"_s) return printedMoney(std::max(0.0, shipment.amountToCollect - shipment.shippingCost));
    if (key == u"status"_s) return ShipmentStatusLabel::forStatus(shipment.status);
    if (key == u"notes"_s) return shipment.adminNotes.value_or(QString());
    return QString();
}

// Blocks are stacked in the order they are pushed, so the order of the steps below is the order on
// paper. The logo may be a null image, as both headers test it before drawing.
PdfDocument createRunsheetDocument(const RunsheetPrintJob& job, const RunsheetDesign& design, const QImage& logo,
                                   const PdfFonts& fonts) {
    const DocumentText text{fonts};
    const bool data = design.effective == T::dataRunSheet;
    std::vector<BlockPtr> blocks{
        data ? dataRunSheetHeader(job, design, logo, text) : standardHeader(job, design, logo, text), space(0, 12)};
    // The other templates have no total boxes; they state the expected total among the header's
    // cells.
    if (data && design.showTotals) {
        blocks.push_back(
            row({Flexed(totalBox(text, documentText(u"اجمالي عدد الشحنات", u"Total Shipments"),
                                 QString::number(job.shipments.size())),
                        1),
                 Flexed(totalBox(text, documentText(u"إجمالي التحصيل", u"Total COD"), printedMoney(expectedTotal(job))),
                        1)},
                {.gap = 8}));
        blocks.push_back(space(0, 8));
    }
    QStringList heading;
    std::vector<qreal> widths;
    // Headings, widths and the cells of each row all walk the same key list, so position n means
    // the same column in each of them.
    for (const QString& key : design.columns) {
        heading << runsheetColumnLabel(key);
        widths.push_back(runsheetColumnWidth(key));
    }
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(job.shipments.size()));
    for (int i = 0; i < job.shipments.size(); ++i) {
        QStringList values;
        // The row number starts at 1: with the columns "index" and "cod", the second shipment's
        // row begins with "2".
        for (const QString& key : design.columns) values << runsheetColumnValue(key, job.shipments[i], i + 1);
        rows.push_back(values);
    }
    // A design without columns prints no table, but header and signatures still come out.
    if (!design.columns.isEmpty()) {
        // Body text follows the reading language: left in English, right (the start) in Arabic.
        const TextAlign bodyAlign = AppLocaleRegistry::isEn() ? TextAlign::end : TextAlign::start;
        // The data run sheet has white headings on dark grey, the others black on light grey. Text
        // and fill must change together to stay readable. An absent zebra fill leaves the rows
        // unstriped.
        pdf::TableStyle style{.header = text.style(design.headerFontSize, true, TextAlign::center,
                                                   data ? AppPalette::white : AppPalette::black),
                              .body = text.style(design.tableFontSize, false, bodyAlign),
                              .headerFill = data ? AppPalette::grey800 : AppPalette::grey200,
                              .zebraFill = design.zebraRows ? std::optional(AppPalette::grey100) : std::nullopt,
                              .lineWidth = 0.55,
                              .lineColor = AppPalette::grey500,
                              .cellPadding = QMarginsF(3, 4, 3, 4)};
        blocks.push_back(table(std::move(widths), heading, std::move(rows), std::move(style)));
    }
    if (design.showSignatures) {
        blocks.push_back(space(0, 18));
        blocks.push_back(sheetSignatures(design, text));
    }
    // Stays empty when page numbers are off, and is passed on in that state.
    PageFooter footer;
    if (design.showPageNumbers) {
        // The text helper is captured by copy, so the footer does not depend on this function's
        // local. Page 2 of 5 reads "Page 2 / 5" in English.
        footer = [text](int page, int pages) {
            // Left in Arabic (the end of a right-to-left page), right in English.
            const TextAlign side = AppLocaleRegistry::isEn() ? TextAlign::start : TextAlign::end;
            return pdf::text(documentText(u"صفحة %1 / %2"_s, u"Page %1 / %2"_s).arg(page).arg(pages),
                             text.style(7, false, side));
        };
    }
    // A4 upright in points, 72 to the inch; transposing it gives the landscape sheet, 841.89 wide
    // and 595.28 high.
    const QSizeF a4{595.28, 841.89};
    PdfDocument document;
    document.addFlow({design.landscape ? a4.transposed() : a4, design.pageMargin}, std::move(blocks), {Qt::RightToLeft},
                     footer);
    return document;
}

}  // namespace tarvo
