/*
 * Builds a merchant statement and a courier cash receipt from JSON, saves each as a PDF and checks
 * the text, positions and codes read back from its pages. Expected words are written run together
 * because compactText is compared with texts that have no spaces. Pages count from 0.
 */
#include "core/printing/print_fonts.h"
#include "features/money/data/documents/record_documents.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

class RecordDocumentsTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
};

TEST_F(RecordDocumentsTest, TheStatementFlowsLeftToRightWithItsHeaderOnTheFirstPageOnly) {
    QList<Json> entries;
    // These 200 rows push the statement onto at least three pages. The extra entry with a bare
    // date brings the count to 201 and, being last, has to show up on the last page.
    for (int i = 0; i < 200; ++i)
        entries << Json{{"entry_date", "2025-03-01T10:15:00Z"},
                        {"account_type", "cash"},
                        {"entry_type", "credit"},
                        {"credit", 100 + i},
                        {"reference_type", "REF" + std::to_string(i)}};
    entries << Json{{"entry_date", "2025-04-02"}};
    const RenderedPdf pdf(createMerchantStatementDocument(entries, std::nullopt, QImage(), printFonts()).save());
    ASSERT_GE(pdf.pageCount(), 3);
    EXPECT_TRUE(pdf.compactText(0).contains(u"Transactions:201"_s));
    EXPECT_FALSE(pdf.compactText(1).contains(u"Transactions"_s));
    EXPECT_FALSE(pdf.compactText(0).contains(u"T10:15"_s));
    EXPECT_TRUE(pdf.compactText(pdf.pageCount() - 1).contains(u"2025-04-02"_s));
    const auto date = pdf.placeOf(0, u"Date"_s);
    const auto reference = pdf.placeOf(0, u"Reference"_s);
    ASSERT_TRUE(date && reference);
    EXPECT_LT(date->left(), reference->left());
}

TEST_F(RecordDocumentsTest, TheReceiptPrintsTheAmountAsSentAndACodeCode128CannotCarryAsText) {
    const Json record = Json::parse(R"({"receipt_number":"إيصال-5","amount":350.5,"notes":"Evening run"})");
    const RenderedPdf pdf(createCourierCashReceiptDocument(record, std::nullopt, QImage(), printFonts()).save());
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString words = pdf.compactText(0);
    for (const QString& expected : {u"350.5"_s, u"CourierCashReceipt"_s, u"Eveningrun"_s, u"SupervisorSignature"_s})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString();
    // The receipt number holds Arabic letters, which Code 128 cannot encode, so no code is
    // expected on the page.
    EXPECT_TRUE(pdf.codes(0, 3).empty());
}

}  // namespace
}  // namespace tarvo
