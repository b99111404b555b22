#include "features/shipment/data/documents/awb_document.h"

#include "core/localization/app_locale_registry.h"
#include "core/printing/print_fonts.h"
#include "core/utils/type_error.h"
#include "features/shipment/data/documents/awb_page_input.h"
#include "features/shipment/data/documents/awb_test_shipments.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo {
namespace {

QList<Shipment> awbShipments(int count) {
    QList<Shipment> shipments;
    for (int i = 1; i <= count; ++i) shipments << awbTestShipment(u"TRV%1"_s.arg(10000000 + i));
    return shipments;
}

RenderedPdf awbPdf(const QList<Shipment>& shipments, const std::optional<AwbConfig>& config) {
    return RenderedPdf(createAwbDocument(shipments, config, QImage(), printFonts()).save());
}

std::vector<QString> decoded(const RenderedPdf& pdf, int page, const QString& format) {
    std::vector<QString> texts;
    for (const DecodedCode& code : pdf.codes(page))
        if (code.format == format) texts.push_back(code.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

class AwbDocumentTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
};

TEST_F(AwbDocumentTest, EachPaperGivesItsPageSizeAndCount) {
    struct Case {
        std::optional<QString> paper;
        int shipments;
        int copies;
        QSizeF page;
        int pages;
    };
    const QSizeF a4{595.28, 841.89};
    const Case cases[] = {
        {std::nullopt, 2, 1, a4, 2},
        {u"A4"_s, 1, 0, a4, 1},
        {u"A5"_s, 1, 9, {419.53, 595.28}, 5},
        {u"Label_10x15"_s, 2, 2, {288, 432}, 4},
        {u"Thermal_80mm"_s, 1, 1, {226.8, 518.4}, 1},
        {u"Label_100x100"_s, 1, 3, {283.68, 283.68}, 3},
        {u"Thermal_2x1"_s, 1, 3, {144, 72}, 3},
        {u"A4_6up"_s, 5, 2, a4, 2},
        {u"A4_3up"_s, 1, 1, a4, 1},
        {u"A4_4up"_s, 3, 1, a4, 1},
        {u"Letter"_s, 1, 1, a4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.value_or(u"none"_s).toStdString());
        std::optional<AwbConfig> config;
        if (c.paper) config = awbTestConfig(*c.paper, c.copies);
        const RenderedPdf pdf = awbPdf(awbShipments(c.shipments), config);
        ASSERT_TRUE(pdf.loaded());
        ASSERT_EQ(pdf.pageCount(), c.pages);
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_NEAR(pdf.pageSize(page).width(), c.page.width(), 0.5);
            EXPECT_NEAR(pdf.pageSize(page).height(), c.page.height(), 0.5);
        }
    }
}

TEST_F(AwbDocumentTest, TheClassicLabelReadsBackWithItsCodesAndArabicTexts) {
    const RenderedPdf pdf = awbPdf({awbTestShipment()}, awbTestConfig(u"A4"_s));
    const QString words = pdf.text(0);
    for (const QString& expected : {u"Nile Express"_s, u"Air Waybill"_s, u"Consignee Details"_s, u"منى عبد الرحمن"_s,
                                    u"الجيزة"_s, u"1500.00"_s, u"2.50"_s, u"Standard"_s, u"Not Allowed"_s,
                                    u"متجر النيل"_s, u"Return Instructions"_s, u"Attempt 3"_s, u"Courier Signature"_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << "\n" << words.toStdString();
    EXPECT_EQ(decoded(pdf, 0, u"Code128"_s), std::vector<QString>{u"TRV12345678"_s});
    EXPECT_EQ(decoded(pdf, 0, u"QRCode"_s), std::vector<QString>{u"TRV12345678"_s});
    // Right to left: the brand stands at the right edge, the status pill at the left.
    const auto brand = pdf.placeOf(0, u"Nile Express"_s);
    const auto status = pdf.placeOf(0, u"Created"_s);
    ASSERT_TRUE(brand && status) << words.toStdString();
    EXPECT_GT(brand->right(), 500);
    EXPECT_LT(status->left(), 100);
}

TEST_F(AwbDocumentTest, DisplaySwitchesAndStylesChooseTheBlocks) {
    struct Case {
        const char* name;
        std::function<void(AwbConfig&, Shipment&)> change;
        std::vector<QString> present;
        std::vector<QString> absent;
        int barcodes;
        int qrCodes;
    };
    const Case cases[] = {
        {"barcode off", [](AwbConfig& c, Shipment&) { c.showBarcode = false; }, {}, {}, 0, 1},
        {"cod focus",
         [](AwbConfig& c, Shipment&) { c.layoutStyle = u"cod_focus"_s; },
         {u"Amount to Collect"_s},
         {},
         1,
         1},
        {"cod focus hidden",
         [](AwbConfig& c, Shipment&) {
             c.layoutStyle = u"cod_focus"_s;
             c.showCodAmount = false;
         },
         {},
         {u"Amount to Collect"_s, u"COD Amount"_s},
         1,
         1},
        {"plain reference",
         [](AwbConfig&, Shipment& s) { s.externalReference = u"ORD-77"_s; },
         {u"Reference: ORD-77"_s},
         {},
         2,
         1},
        {"arabic reference",
         [](AwbConfig&, Shipment& s) { s.externalReference = u"طلب-77"_s; },
         {u"طلب"_s, u"Reference"_s},
         {},
         1,
         1},
        {"thermal roll",
         [](AwbConfig& c, Shipment&) { c.paperSize = u"Thermal_80mm"_s; },
         {},
         {u"Return Instructions"_s},
         1,
         1},
        {"merchant template",
         [](AwbConfig& c, Shipment&) {
             c.templateName = u"merchant"_s;
             c.labelNotes = u"Handle with care"_s;
         },
         {u"Merchant Waybill"_s, u"Handle with care"_s},
         {u"Air Waybill"_s},
         1,
         1},
        {"copies", [](AwbConfig& c, Shipment&) { c.defaultCopies = 3; }, {u"Copy 1 / 3"_s}, {}, 1, 1},
        {"pieces", [](AwbConfig&, Shipment& s) { s.originalItemCount = 3; }, {u"Pieces"_s}, {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AwbConfig config = awbTestConfig(u"A4"_s);
        Shipment shipment = awbTestShipment();
        c.change(config, shipment);
        const RenderedPdf pdf = awbPdf({shipment}, config);
        const QString words = pdf.text(0);
        for (const QString& expected : c.present) EXPECT_TRUE(words.contains(expected)) << expected.toStdString();
        for (const QString& hidden : c.absent) EXPECT_FALSE(words.contains(hidden)) << hidden.toStdString();
        EXPECT_EQ(decoded(pdf, 0, u"Code128"_s).size(), std::size_t(c.barcodes));
        EXPECT_EQ(decoded(pdf, 0, u"QRCode"_s).size(), std::size_t(c.qrCodes));
    }
}

TEST_F(AwbDocumentTest, ANumberCode128CannotCarryPrintsAsTextWithoutItsBarcode) {
    for (const QString& paper : {u"A4"_s, u"Label_100x100"_s, u"Thermal_2x1"_s}) {
        SCOPED_TRACE(paper.toStdString());
        const RenderedPdf pdf = awbPdf({awbTestShipment(u"شحنة٧٧"_s)}, awbTestConfig(paper));
        ASSERT_EQ(pdf.pageCount(), 1);
        EXPECT_TRUE(pdf.text(0).contains(u"شحنة٧٧"_s));
        EXPECT_TRUE(decoded(pdf, 0, u"Code128"_s).empty());
    }
}

TEST_F(AwbDocumentTest, SheetsFillTheirCellsRowByRowFromTheLeft) {
    const RenderedPdf four = awbPdf(awbShipments(3), awbTestConfig(u"A4_4up"_s));
    ASSERT_EQ(four.pageCount(), 1);
    const auto first = four.placeOf(0, u"TRV10000001"_s);
    const auto second = four.placeOf(0, u"TRV10000002"_s);
    const auto third = four.placeOf(0, u"TRV10000003"_s);
    ASSERT_TRUE(first && second && third) << four.text(0).toStdString();
    EXPECT_LT(first->right(), 298);
    EXPECT_GT(second->left(), 298);
    EXPECT_LT(second->bottom(), 421);
    EXPECT_GT(third->top(), 421);
    EXPECT_LT(third->right(), 298);
    EXPECT_EQ(decoded(four, 0, u"QRCode"_s).size(), 3);

    const RenderedPdf six = awbPdf(awbShipments(1), awbTestConfig(u"A4_6up"_s, 2));
    const auto copy1 = six.placeOf(0, u"Copy 1 / 2"_s);
    const auto copy2 = six.placeOf(0, u"Copy 2 / 2"_s);
    ASSERT_TRUE(copy1 && copy2) << six.text(0).toStdString();
    EXPECT_LT(copy1->top(), 280);
    EXPECT_LT(copy2->top(), 280);
    EXPECT_LT(copy1->left(), copy2->left());
    const RenderedPdf three = awbPdf(awbShipments(1), awbTestConfig(u"A4_3up"_s));
    EXPECT_TRUE(three.text(0).contains(u"Air Waybill"_s));
    const auto strip = three.placeOf(0, u"TRV10000001"_s);
    ASSERT_TRUE(strip);
    EXPECT_LT(strip->bottom(), 842.0 / 3);
}

TEST_F(AwbDocumentTest, TheMiniLabelAndTheStripKeepToTheirOwnSwitches) {
    AwbConfig mini = awbTestConfig(u"Thermal_2x1"_s);
    mini.showCodAmount = false;
    const RenderedPdf small = awbPdf({awbTestShipment()}, mini);
    EXPECT_TRUE(small.text(0).contains(u"COD Hidden | الجيزة"_s))
        << small.text(0).toStdString();  // as it reads on the page
    EXPECT_EQ(decoded(small, 0, u"Code128"_s), std::vector<QString>{u"TRV12345678"_s});

    AwbConfig square = awbTestConfig(u"Label_100x100"_s, 3);
    square.showReceiverPhone = false;
    Shipment shipment = awbTestShipment();
    shipment.originalItemCount = 3;
    shipment.adminNotes = u"Contents: Shoes"_s;
    const RenderedPdf strip = awbPdf({shipment}, square);
    ASSERT_EQ(strip.pageCount(), 3);
    EXPECT_TRUE(strip.text(2).contains(u"Copy 3 / 3"_s));
    EXPECT_FALSE(strip.text(0).contains(u"01012345678"_s));
    EXPECT_TRUE(strip.text(0).contains(u"Shoes"_s)) << strip.text(0).toStdString();
    EXPECT_EQ(decoded(strip, 0, u"Code128"_s), std::vector<QString>{u"TRV12345678"_s});
}

TEST_F(AwbDocumentTest, HandPlacedElementsScaleOntoThePrintableArea) {
    AwbConfig config = awbTestConfig(u"Label_10x15"_s);
    config.visualLayout = Json::parse(R"({"elements":[
        {"id":"a","type":"text","fieldKey":"merchant_name","x":20,"y":170,"width":100,"fontSize":12},
        {"id":"b","type":"qr","x":200,"y":300,"width":120,"height":120},
        {"id":"c","type":"circle","fieldKey":"static_text","label":"NEVER"},
        "junk",
        {"id":"d","type":"text","fieldKey":"static_text","label":"Fragile","x":20,"y":20}]})");
    const RenderedPdf pdf = awbPdf({awbTestShipment()}, config);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString words = pdf.text(0);
    EXPECT_FALSE(words.contains(u"NEVER"_s));
    EXPECT_TRUE(words.contains(u"Fragile"_s));
    const auto merchant = pdf.placeOf(0, u"Nile Express"_s);
    ASSERT_TRUE(merchant) << words.toStdString();
    EXPECT_NEAR(merchant->left(), 10 + 14.18, 2.5);
    EXPECT_GE(merchant->top(), 10 + 120.53 - 0.5);  // the letters stand below the top of their line
    EXPECT_LT(merchant->top(), 10 + 120.53 + 8.51);
    EXPECT_EQ(decoded(pdf, 0, u"QRCode"_s), std::vector<QString>{u"TRV12345678"_s});

    config.visualLayout["elements"][0]["x"] = "20";
    EXPECT_THROW(createAwbDocument({awbTestShipment()}, config, QImage(), printFonts()), TypeError);
}

TEST_F(AwbDocumentTest, PiecesReadInEachLanguage) {
    struct Case {
        qint64 count;
        QString arabic;
        QString english;
    };
    const Case cases[] = {{2, u"قطعتين"_s, u"2 pieces"_s},
                          {5, u"5 قطع"_s, u"5 pieces"_s},
                          {10, u"10 قطع"_s, u"10 pieces"_s},
                          {11, u"11 قطعة"_s, u"11 pieces"_s},
                          {1, u"1 قطعة"_s, u"1 pieces"_s}};
    for (const Case& c : cases) {
        ScopedLanguage::set(u"en"_s);
        EXPECT_EQ(piecesText(c.count), c.english);
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(piecesText(c.count), c.arabic);
    }
    ScopedLanguage::set(u"en"_s);
    Shipment shipment = awbTestShipment();
    shipment.originalItemCount = 3;
    shipment.adminNotes = u"Contents: Shoes"_s;
    EXPECT_EQ(parcelText(shipment), u"3 pieces · Shoes"_s);
    shipment.originalItemCount = 1;
    EXPECT_EQ(parcelText(shipment), u"Shoes"_s);
}

}  // namespace
}  // namespace tarvo
