/*
 * Checks a printed runsheet from its saved design to the finished PDF. RunsheetDesign::read first
 * merges the config's layout JSON with the chosen template and the flags for addresses and
 * amounts. The fixture then passes that design and its fonts to createRunsheetDocument and reads
 * the saved PDF back as words, positions and codes. The last test checks the label, width and
 * value of single columns without rendering.
 */
#include "features/operations/data/documents/runsheet_document.h"

#include "core/printing/print_fonts.h"
#include "features/shipment/data/documents/awb_test_shipments.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using T = RunsheetPrintTemplate;

// Puts the given JSON under the "runsheet" key of the visual layout, where RunsheetDesign::read is
// expected to find it. It returns an optional so that a case can hold either this config or
// std::nullopt for no config at all.
std::optional<AwbConfig> withDesign(const char* design) {
    AwbConfig config = awbTestConfig(u"A4"_s);
    config.companyPhone = u"0225"_s;
    config.visualLayout = Json{{"runsheet", Json::parse(design)}};
    return config;
}

TEST(RunsheetDesign, EachValueFallsBackToTheDefaultOfItsTemplate) {
    struct Case {
        const char* name;
        std::optional<AwbConfig> config;
        T chosen;
        bool amounts;
        T effective;
        bool landscape;
        bool zebra;
        QStringList columns;
    };
    // The default columns of the data run sheet, in print order. customer_address is among them
    // although the test passes false for showing addresses.
    const QStringList dataColumns{u"index"_s,         u"tracking_number"_s,  u"merchant"_s,
                                  u"customer_name"_s, u"customer_address"_s, u"customer_phone"_s,
                                  u"cod"_s,           u"shipping_cost"_s,    u"courier_net"_s,
                                  u"notes"_s};
    // Saved columns keep their order, the number 7 becomes the text "7" and the empty name is
    // dropped. With amounts hidden, cod and actual_collected go and only index is left. T::visual
    // lets the saved template decide, so "compact" becomes the effective one and brings its own
    // seven columns. A saved empty list counts as a choice and is not replaced by defaults.
    const Case cases[] = {
        {"visual without a design", std::nullopt, T::visual, true, T::dataRunSheet, true, true, dataColumns},
        {"saved columns govern a chosen template",
         withDesign(R"({"columns":["notes","cod",7,""]})"),
         T::standard,
         true,
         T::standard,
         false,
         false,
         {u"notes"_s, u"cod"_s, u"7"_s}},
        {"amounts hidden",
         withDesign(R"({"columns":["cod","index","actual_collected"]})"),
         T::cashReview,
         false,
         T::cashReview,
         true,
         false,
         {u"index"_s}},
        {"text flags are unreadable",
         withDesign(R"({"template":"compact","landscape":"true","zebra_rows":true})"),
         T::visual,
         true,
         T::compact,
         true,
         true,
         {u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"city"_s, u"customer_phone"_s, u"cod"_s, u"notes"_s}},
        {"an empty list stays empty",
         withDesign(R"({"columns":[]})"),
         T::standard,
         true,
         T::standard,
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The false is the flag for showing addresses, the one printed() takes from
        // job.showAddresses.
        const RunsheetDesign design = RunsheetDesign::read(c.config, c.chosen, false, c.amounts);
        EXPECT_EQ(design.effective, c.effective);
        EXPECT_EQ(design.landscape, c.landscape);
        EXPECT_EQ(design.zebraRows, c.zebra);
        EXPECT_EQ(design.columns, c.columns);
    }
    // The font size sent as the text "9" still reads as 9, and the title loses its outer spaces.
    // Header size and page margin are not in the design, so 10 and 12 are defaults. Arial must
    // lead to the same regular font as no family at all.
    const RunsheetDesign sizes = RunsheetDesign::read(withDesign(R"({"template":"compact","table_font_size":"9",
        "title":"  Mine ","font_family":"Arial"})"),
                                                      T::visual, false, true);
    EXPECT_EQ(sizes.tableFontSize, 9);
    EXPECT_EQ(sizes.headerFontSize, 10);
    EXPECT_EQ(sizes.pageMargin, 12);
    EXPECT_EQ(sizes.title, u"Mine"_s);
    EXPECT_EQ(printFonts(sizes.fontFamily).regular, printFonts().regular);
}

class RunsheetDocumentTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};

    // Reads the design from the job on each call, so a test can change the template, config or
    // flags after job() and still get a matching sheet.
    RenderedPdf printed(const RunsheetPrintJob& job) {
        const RunsheetDesign design =
            RunsheetDesign::read(job.config, job.printTemplate, job.showAddresses, job.showAmounts);
        return RenderedPdf(createRunsheetDocument(job, design, QImage(), printFonts(design.fontFamily)).save());
    }

    // Numbers the shipments from TRV20000001, so the last of 60 is TRV20000060. The blank courier
    // name calls up the placeholder text, and the two dates lie a day apart so that each can be
    // found on the page by itself. The design "{}" leaves all values to the template.
    RunsheetPrintJob job(int shipments, T printTemplate) {
        RunsheetPrintJob sheet;
        sheet.runsheetId = 4711;
        for (int i = 1; i <= shipments; ++i) sheet.shipments << awbTestShipment(u"TRV%1"_s.arg(20000000 + i));
        sheet.config = withDesign("{}");
        sheet.courierName = u"  "_s;
        sheet.createdAt = QDateTime(QDate(2025, 3, 1), QTime(9, 5));
        sheet.printedAt = QDateTime(QDate(2025, 3, 2), QTime(14, 30));
        sheet.printTemplate = printTemplate;
        return sheet;
    }
};

TEST_F(RunsheetDocumentTest, TheDataRunSheetFlowsOverLandscapePagesWithTotalsAndPageNumbers) {
    RunsheetPrintJob sheet = job(60, T::visual);
    sheet.shipments[0].shippingCost = 2000;  // more than it collects: the courier's net stays at zero
    const RenderedPdf pdf = printed(sheet);
    // The checks below need a second page, because they show that the last row has moved off the
    // first one.
    ASSERT_GE(pdf.pageCount(), 2);
    EXPECT_GT(pdf.pageSize(0).width(), pdf.pageSize(0).height());
    const QString first = pdf.compactText(0);
    for (const QString& expected : {u"DataRunSheet"_s, u"Couriernameunavailable"_s, u"2025/03/02"_s, u"2025/03/01"_s,
                                    u"Tel:0225"_s, u"TotalShipments"_s, u"0.00"_s, u"CourierNet"_s})
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(first.contains(u"90000.00"_s));  // the expected total of 60 times 1500
    const int pages = pdf.pageCount();
    for (int page = 0; page < pages; ++page) {
        // The page index starts at 0 but the printed number at 1. The assertion that follows stops
        // the test before an absent place is dereferenced.
        const auto number = pdf.placeOf(page, u"Page %1 / %2"_s.arg(page + 1).arg(pages));
        ASSERT_TRUE(number) << page;
        EXPECT_GT(number->right(), pdf.pageSize(page).width() - 40);  // English: at the right edge
    }
    // Adds 1 for each page that contains the last tracking number. A sum of 0 would mean a row
    // lost at a page break, and 2 a row printed on two pages.
    int lastRowSeen = 0;
    for (int page = 0; page < pages; ++page) lastRowSeen += pdf.compactText(page).contains(u"TRV20000060"_s);
    EXPECT_EQ(lastRowSeen, 1);
    EXPECT_FALSE(pdf.compactText(0).contains(u"TRV20000060"_s));
    // Other codes may stand on the page as well, so it is enough that one of them is a Code128
    // with the runsheet id.
    bool idRead = false;
    for (const DecodedCode& code : pdf.codes(0, 3)) idRead |= code.format == u"Code128"_s && code.text == u"4711"_s;
    EXPECT_TRUE(idRead);
}

TEST_F(RunsheetDocumentTest, TheStandardSheetShowsItsInfoCellsAndHidesTheExpectedTotalWithoutAmounts) {
    // With no shipments there are no rows, so the words found come from the title, info cells and
    // column headings. The dispatch time 11:40 differs from the print time 14:30, which tells the
    // two cells apart.
    RunsheetPrintJob sheet = job(0, T::standard);
    sheet.showAmounts = false;
    sheet.dispatchedAt = QDateTime(QDate(2025, 3, 1), QTime(11, 40));
    const RenderedPdf pdf = printed(sheet);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_LT(pdf.pageSize(0).width(), pdf.pageSize(0).height());
    const QString words = pdf.compactText(0);
    for (const QString& expected :
         {u"CourierDeliveryRunsheet"_s, u"Runsheet#4711-0shipments"_s, u"RunsheetID"_s, u"DispatchTime"_s, u"11:40"_s,
          u"14:30"_s, u"Template"_s, u"Standard"_s, u"Tracking"_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(words.contains(u"ExpectedTotalCOD"_s));
    // This match covers the cod column heading as well as the total, since "COD" is also part of
    // "ExpectedTotalCOD".
    EXPECT_FALSE(words.contains(u"COD"_s));
    // Arabic: the page number stands at the left edge.
    ScopedLanguage::set(u"ar"_s);
    // One shipment on the compact template fits one page, so the number to look for is "1 / 1".
    // The search leaves out the word for page, which differs by language.
    const RenderedPdf arabic = printed(job(1, T::compact));
    const auto number = arabic.placeOf(0, u"1 / 1"_s);
    ASSERT_TRUE(number);
    EXPECT_LT(number->left(), 60);
    ScopedLanguage::set(u"en"_s);
}

// An unknown key must not break the sheet: it prints its own name as heading, takes width 1 and
// leaves its cells empty. actual_collected gives an empty cell too. The index column prints the
// number passed as last argument, here 7.
TEST(RunsheetColumns, UnknownKeysPrintUnderTheirOwnName) {
    EXPECT_EQ(runsheetColumnLabel(u"weird"_s), u"weird"_s);
    EXPECT_EQ(runsheetColumnWidth(u"weird"_s), 1);
    EXPECT_EQ(runsheetColumnWidth(u"customer_address"_s), 2.15);
    EXPECT_TRUE(runsheetColumnValue(u"weird"_s, awbTestShipment(), 1).isEmpty());
    EXPECT_TRUE(runsheetColumnValue(u"actual_collected"_s, awbTestShipment(), 1).isEmpty());
    EXPECT_EQ(runsheetColumnValue(u"index"_s, awbTestShipment(), 7), u"7"_s);
}

}  // namespace
}  // namespace tarvo
