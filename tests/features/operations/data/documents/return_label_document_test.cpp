/*
 * Renders one return label to PDF in English and checks its words, page size and scannable codes,
 * then tries two recordText lookups.
 */
#include "features/operations/data/documents/return_label_document.h"

#include "core/printing/documents/record_blocks.h"
#include "core/printing/print_fonts.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

class ReturnLabelDocumentTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
};

TEST_F(ReturnLabelDocumentTest, AReturnLabelPrintsDashesForWhatTheRecordLacks) {
    // store_name is null, so the label must show full_name instead. The record holds no original
    // waybill, so that field must print a dash, "OriginalAWB-" once the spaces are gone.
    const Json record = Json::parse(R"({"return_awb":"RET-9","merchant":{"store_name":null,"full_name":"Ali"},
        "return_reason":"Refused"})");
    const RenderedPdf pdf(createReturnLabelDocument(record, std::nullopt, QImage(), printFonts()).save());
    ASSERT_EQ(pdf.pageCount(), 1);
    // A4 is 210 mm wide, and 210 / 25.4 * 72 gives 595.28 points.
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 0.5);
    const QString words = pdf.compactText(0);
    for (const QString& expected : {u"RETURNAWB"_s, u"ReturnWaybill"_s, u"ShippingCompany"_s, u"Ali"_s, u"Refused"_s,
                                    u"OriginalAWB-"_s, u"WarehouseSignature"_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << "\n" << words.toStdString();
    // Comparing the whole list makes an extra or repeated code fail too.
    std::vector<QString> codes;
    for (const DecodedCode& code : pdf.codes(0, 3)) codes.push_back(code.text);
    EXPECT_EQ(codes, std::vector<QString>{u"RET-9"_s});
    // The record has no return_shipping_fee, so the fallback argument must come back.
    EXPECT_EQ(recordText(record, "return_shipping_fee", u"0"_s), u"0"_s);
    EXPECT_EQ(recordText(Json::parse(R"({"a":350.5})"), "a"), u"350.5"_s);
}

}  // namespace
}  // namespace tarvo
