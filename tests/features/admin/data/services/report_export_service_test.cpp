/*
 * Checks the shipments workbook and the merchant invoice's workbook and PDF, first as built in
 * memory and then as saved through ReportExportService. Shared fixtures supply one shipment
 * template and one invoice with two items, which the tests vary or pass on as they are. Save tests
 * set the fake dialog's answer, run the export to its end, then read the suggested name and the
 * written file. Numbers and sheet order can change between memory and file, so the expectations
 * for the two differ.
 */
#include "features/admin/data/services/report_export_service.h"

#include "core/printing/print_fonts.h"
#include "core/spreadsheets/excel_lenient.h"
#include "features/admin/data/services/merchant_invoice_export.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The column order of the shipments sheet, which the tests address by index: 4 is the city, 9 the
// service type, 10 the courier, 11 the creation day, 12 the last update and 13 the notes. A column
// added or moved here shifts those indexes and the 14 in rowOf.
const QList<CellValue> kHeaders = {u"رقم البوليصة"_s, u"اسم العميل"_s, u"هاتف العميل"_s,  u"العنوان"_s,
                                   u"المدينة"_s,      u"الحالة"_s,     u"مبلغ التحصيل"_s, u"تكلفة الشحن"_s,
                                   u"الوزن"_s,        u"نوع الخدمة"_s, u"المندوب"_s,      u"تاريخ الإنشاء"_s,
                                   u"آخر تحديث"_s,    u"ملاحظات"_s};

// A shipment with no courier, no admin edit and no notes, so a test adds just the fields it is
// about. Its creation time is 23:30 at two hours ahead of UTC; one hour further east it would
// already be 2 March, yet the sheet must say 2025-03-01.
Shipment exported(const QString& tracking) {
    Shipment shipment;
    shipment.id = tracking.toLower();
    shipment.trackingNumber = tracking;
    shipment.customerName = u"منى أحمد"_s;
    shipment.customerPhone = u"01001234567"_s;
    shipment.customerAddress = u"12 شارع النيل"_s;
    shipment.customerCity = u"الجيزة"_s;
    shipment.status = ShipmentStatus::outForDelivery;
    shipment.amountToCollect = 1250.5;
    shipment.shippingCost = 45;
    shipment.weight = 1.5;
    shipment.serviceType = u"standard"_s;
    // Late in the evening: formatted as held, never moved to another day by a time-zone conversion.
    shipment.createdAt = QDateTime(QDate(2025, 3, 1), QTime(23, 30), Qt::OffsetFromUTC, 7200);
    return shipment;
}

// Reads as many columns as kHeaders has, so a whole row can be compared with one list.
QList<CellValue> rowOf(const Sheet& sheet, int row) {
    QList<CellValue> cells;
    for (int column = 0; column < 14; ++column) cells.append(sheet.cell(row, column));
    return cells;
}

TEST(ShipmentsWorkbookTest, WritesTheArabicHeadersAndOneRowPerShipmentInOrder) {
    Shipment edited = exported(u"TRV-1"_s);
    edited.courierId = u"c-4"_s;
    // The spaces around the name must be gone in the sheet.
    edited.courierName = u"  هاني عادل "_s;
    edited.lastAdminEditedAt = QDateTime(QDate(2025, 3, 9), QTime(10, 0), Qt::UTC);
    edited.adminNotes = u"Contents: ملابس"_s;
    Shipment bare = exported(u"TRV-2"_s);
    // An optional text that is unset and a plain text that is empty both have to end up as an
    // empty text cell.
    bare.serviceType.reset();
    bare.customerCity.clear();
    Shipment nameless = exported(u"TRV-3"_s);
    // A courier id without a name: the shipment is assigned, so it must not be labelled as having
    // no courier.
    nameless.courierId = u"c-9"_s;

    struct Case {
        const char* language;
        QString unassigned;
        QString nameMissing;
    };
    // The two courier labels follow the interface language, while the headers and the status key
    // stay the same in both.
    const Case cases[] = {{"ar", u"من غير مندوب"_s, u"اسم المندوب مش ظاهر"_s},
                          {"en", u"Unassigned"_s, u"Courier name not available"_s}};
    for (const Case& c : cases) {
        // Lives for one round of the loop, so each language is in force while its workbook is
        // built.
        ScopedLanguage language(QString::fromUtf8(c.language));
        const Workbook book = shipmentsWorkbook({edited, bare, nameless});
        ASSERT_EQ(book.sheets().size(), 2u);
        EXPECT_EQ(book.sheets()[0].name(), u"Sheet1"_s);
        EXPECT_EQ(book.sheets()[0].rowCount(), 0);
        const Sheet& sheet = book.sheets()[1];
        EXPECT_EQ(sheet.name(), u"shipments"_s);
        // The header and three shipments; the row numbers below follow the order of the list
        // passed in.
        ASSERT_EQ(sheet.rowCount(), 4);
        EXPECT_EQ(rowOf(sheet, 0), kHeaders) << c.language;  // Arabic in either language
        EXPECT_EQ(rowOf(sheet, 1),
                  (QList<CellValue>{u"TRV-1"_s, u"منى أحمد"_s, u"01001234567"_s, u"12 شارع النيل"_s, u"الجيزة"_s,
                                    u"out_for_delivery"_s, 1250.5, 45.0, 1.5, u"standard"_s, u"هاني عادل"_s,
                                    u"2025-03-01"_s, u"2025-03-09"_s, u"Contents: ملابس"_s}));
        EXPECT_EQ(sheet.cell(2, 4), CellValue(QString()));  // a missing text is an empty text
        EXPECT_EQ(sheet.cell(2, 9), CellValue(QString()));
        EXPECT_EQ(sheet.cell(2, 10), CellValue(c.unassigned)) << c.language;
        EXPECT_EQ(sheet.cell(2, 12), sheet.cell(2, 11));  // never edited: the creation day twice
        EXPECT_EQ(sheet.cell(2, 13), CellValue(QString()));
        EXPECT_EQ(sheet.cell(3, 10), CellValue(c.nameMissing)) << c.language;
    }
    // No shipments still gives the sheet with its header row.
    EXPECT_EQ(shipmentsWorkbook({}).findSheet(u"shipments"_s)->rowCount(), 1);
}

TEST(ShipmentsWorkbookTest, IsNamedAfterTheDayOfTheExport) {
    EXPECT_EQ(shipmentsExportFileName(QDate(2025, 3, 10)), u"tarvo-shipments-2025-03-10.xlsx"_s);
}

TEST(ReportExportServiceTest, SavesTheShipmentsWorkbookAndTellsHowTheSaveEnded) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    const QString target = folder.filePath(u"saved.xlsx"_s);

    // No save file has been set yet, and the fake then answers as a cancelled dialog.
    EXPECT_EQ(waitForTask(ReportExportService().exportShipmentsExcel({exported(u"TRV-1"_s)})),
              FileSaveOutcome::cancelled);
    // Checked before the next export, which records a further call.
    const FileDialogRequest& asked = platform.fileSelection().calls().front().request;
    EXPECT_EQ(asked.suggestedName, shipmentsExportFileName(QDate::currentDate()));
    EXPECT_EQ(asked.nameFilters, QStringList{u"XLSX (*.xlsx)"_s});

    platform.fileSelection().setSaveFile(target);
    EXPECT_EQ(waitForTask(ReportExportService().exportShipmentsExcel({exported(u"TRV-1"_s), exported(u"TRV-2"_s)})),
              FileSaveOutcome::saved);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const Workbook read = decodeExcelLenient(saved.readAll());
    ASSERT_EQ(read.sheets().size(), 2u);
    // The file opens on its data; the writer's empty sheet stays behind it.
    EXPECT_EQ(read.sheets()[1].name(), u"Sheet1"_s);
    const Sheet& sheet = read.sheets()[0];
    EXPECT_EQ(sheet.name(), u"shipments"_s);
    ASSERT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(rowOf(sheet, 0), kHeaders);
    EXPECT_EQ(sheet.cell(2, 0), CellValue(u"TRV-2"_s));
    EXPECT_EQ(sheet.cell(2, 6), CellValue(1250.5));
    // The same cost is 45.0 in the workbook built in memory. Read back from the file, a number
    // without a fraction comes as an integer, while 1250.5 above stays a double.
    EXPECT_EQ(sheet.cell(2, 7), CellValue(qint64(45)));  // the file holds one kind of number
}

// Counts and amounts come partly as texts, the start has a time part and the end has none, and one
// count is left out, so the summary test covers each of these conversions.
const Json invoiceRow = Json::parse(R"({"invoice_number":"INV 2024/05","merchant":{"profile":{"store_name":"متجر النيل"}},
    "period_start":"2025-03-01T00:00:00Z","period_end":"2025-03-31","shipments_count":"2","delivered_count":2,
    "delivered_cod":"1500.5","net_payout":1180.5,"merchant_confirmed_at":"2025-04-01"})");
// The first tracking number begins like a spreadsheet formula. The second item lacks its status
// and net payout and has its fee as text.
const QList<Json> invoiceItems{
    {{"tracking_number", "=HYPERLINK(1)"}, {"status_at_invoice", "delivered"}, {"net_payout", 600}},
    {{"tracking_number", "TRV-2"}, {"shipping_fee", "12.5"}}};

TEST(MerchantInvoiceExportTest, TheWorkbookHoldsTheSummaryThenOneRowPerItem) {
    ScopedLanguage english(u"en"_s);
    const Workbook workbook = merchantInvoiceWorkbook(invoiceRow, invoiceItems);
    ASSERT_EQ(workbook.sheets().size(), 2u);
    const Sheet& summary = workbook.sheets()[0];
    EXPECT_EQ(summary.name(), u"summary"_s);
    // There is no header row here: row 0 already holds the invoice number, with the values in
    // column 1.
    ASSERT_EQ(summary.rowCount(), 11);
    EXPECT_EQ(summary.cell(0, 1), CellValue(u"INV 2024/05"_s));
    EXPECT_EQ(summary.cell(1, 1), CellValue(u"متجر النيل"_s));  // the profile's store name
    // The timestamp 2025-03-01T00:00:00Z is cut down to its day.
    EXPECT_EQ(summary.cell(2, 1), CellValue(u"2025-03-01"_s));
    EXPECT_EQ(summary.cell(4, 1), CellValue(qint64(2)));
    EXPECT_EQ(summary.cell(6, 1), CellValue(qint64(0)));  // a missing count
    EXPECT_EQ(summary.cell(7, 1), CellValue(1500.5));
    // The invoice's status stays Arabic although the interface is English, unlike the item status
    // further down, which is translated.
    EXPECT_EQ(summary.cell(10, 1), CellValue(u"مؤكدة وجاهزة للصرف"_s));
    const Sheet& items = workbook.sheets()[1];
    EXPECT_EQ(items.name(), u"items"_s);
    ASSERT_EQ(items.rowCount(), 3);
    EXPECT_EQ(items.cell(0, 0), CellValue(u"البوليصة"_s));
    EXPECT_EQ(items.cell(1, 0), CellValue(u"=HYPERLINK(1)"_s)) << "a text cell, never a formula";
    EXPECT_EQ(items.cell(1, 1), CellValue(u"Delivered"_s));  // the interface language's label
    EXPECT_EQ(items.cell(2, 3), CellValue(12.5));            // a number sent as text
    EXPECT_EQ(items.cell(2, 4), CellValue(0.0));             // a missing amount
}

TEST(MerchantInvoiceExportTest, NamesStatusesAndFileTokens) {
    // In file names a run of unsuitable characters becomes one underscore: the space and the slash
    // of "INV 2024/05" give one each, the whole Arabic word gives a single one. Without a number
    // the id is used, and without either the word invoice. A released payout, a confirmation and
    // neither give three different statuses. For the merchant, store_name goes before full_name,
    // and the merchant's own full_name before the profile's.
    const struct {
        const char* invoice;
        const char* file;
        QString status;
        QString merchant;
    } cases[] = {
        {R"({"invoice_number":"INV 2024/05","payout_released_at":"2025-04-02"})",
         "tarvo-merchant-invoice-INV_2024_05.pdf", u"تم الصرف"_s, u"تاجر"_s},
        {R"({"invoice_number":"فاتورة","merchant":{"store_name":"S","full_name":"F"}})", "tarvo-merchant-invoice-_.pdf",
         u"مستنية تأكيد التاجر"_s, u"S"_s},
        {R"({"id":42,"merchant_confirmed_at":"2025-04-01","merchant":{"name":"N"}})", "tarvo-merchant-invoice-42.pdf",
         u"مؤكدة وجاهزة للصرف"_s, u"N"_s},
        {R"({"merchant":{"profile":{"full_name":"P"},"full_name":"F"}})", "tarvo-merchant-invoice-invoice.pdf",
         u"مستنية تأكيد التاجر"_s, u"F"_s},
    };
    for (const auto& c : cases) {
        const Json invoice = Json::parse(c.invoice);
        EXPECT_EQ(merchantInvoiceFileName(invoice, u"pdf"_s), QString::fromUtf8(c.file)) << c.invoice;
        EXPECT_EQ(merchantInvoiceStatusLabel(invoice), c.status) << c.invoice;
        // An invoice without a merchant passes an empty object, which yields the general word for
        // a merchant, as the first case expects.
        EXPECT_EQ(merchantInvoiceMerchantName(invoice.value("merchant", Json::object())), c.merchant) << c.invoice;
    }
    EXPECT_EQ(merchantInvoiceFileName(Json::object(), u"xlsx"_s), u"tarvo-merchant-invoice-invoice.xlsx"_s);
}

TEST(MerchantInvoiceExportTest, ThePdfIsAnA4PortraitOfEveryItem) {
    QList<Json> many;
    // Enough items to need a second page, numbered from 0, so the last one is TRV-119.
    for (int i = 0; i < 120; ++i) many << Json{{"tracking_number", QString(u"TRV-%1"_s).arg(i).toStdString()}};
    const RenderedPdf pdf(createMerchantInvoiceDocument(invoiceRow, many, printFonts()).save(u"invoice"_s));
    ASSERT_TRUE(pdf.loaded());
    ASSERT_GE(pdf.pageCount(), 2);
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 1);
    EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 1);
    // Spaces are dropped from the page text, so the number and the store name are searched for
    // without theirs.
    EXPECT_TRUE(pdf.compactText(0).contains(u"INV2024/05"_s));
    EXPECT_TRUE(pdf.compactText(0).contains(u"متجرالنيل"_s));
    EXPECT_TRUE(pdf.compactText(0).contains(u"1,500.50"_s));
    // The last item on the last page shows that the table runs on to its end.
    EXPECT_TRUE(pdf.compactText(pdf.pageCount() - 1).contains(u"TRV-119"_s));
}

TEST(ReportExportServiceTest, SavesTheInvoiceFilesUnderTheInvoicesName) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    platform.fileSelection().setSaveFile(folder.filePath(u"invoice.pdf"_s));
    EXPECT_EQ(waitForTask(ReportExportService().exportMerchantInvoicePdf(invoiceRow, invoiceItems, nullptr)),
              FileSaveOutcome::saved);
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, u"tarvo-merchant-invoice-INV_2024_05.pdf"_s);
    QFile saved(folder.filePath(u"invoice.pdf"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));

    // A new path for the second export; otherwise the workbook would be written over the PDF.
    platform.fileSelection().setSaveFile(folder.filePath(u"invoice.xlsx"_s));
    EXPECT_EQ(waitForTask(ReportExportService().exportMerchantInvoiceExcel(invoiceRow, invoiceItems, nullptr)),
              FileSaveOutcome::saved);
    QFile workbook(folder.filePath(u"invoice.xlsx"_s));
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // The invoice workbook has the summary first both when built and when saved, with no Sheet1 to
    // be moved behind it.
    EXPECT_EQ(decodeExcelLenient(workbook.readAll()).sheets().front().name(), u"summary"_s);
}

}  // namespace
}  // namespace tarvo
