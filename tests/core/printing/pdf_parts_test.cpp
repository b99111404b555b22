// Documents laid out in parts on several cores: where the parts are cut, the parts joined in order, and
// a failure in any part or in the join failing the whole document.
#include "core/printing/pdf_parts.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/printing/print_fonts.h"
#include "core/utils/state_error.h"
#include "support/rendered_pdf.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtPdf/QPdfDocument>
#include <stdexcept>

namespace tarvo {
namespace {

using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;

// A range is a first item and a count. For 100 items in granules of 3 there are 34 granules, the
// last holding a single item; four parts take 9, 9, 8 and 8 of them, which is 27, 27, 24 and 24
// items, and the last range is cut to the 22 that remain. With 120 items and at least 50 per part,
// two parts are the limit even though 8 are allowed.
TEST(PdfPartsTest, PartsAreCutAfterWholeGranulesAndSpreadEvenly) {
    struct Case {
        const char* name;
        qsizetype items;
        PdfPartsPlan plan;
        Ranges ranges;
    };
    const Case cases[] = {
        {"nothing to print is one empty part", 0, {.parts = 4}, {{0, 0}}},
        {"too few items for a second part", 49, {.leastPerPart = 50, .parts = 8}, {{0, 49}}},
        {"no more parts than the items are worth", 120, {.leastPerPart = 50, .parts = 8}, {{0, 60}, {60, 60}}},
        {"no more parts than cores", 10, {.leastPerPart = 1, .parts = 3}, {{0, 4}, {4, 3}, {7, 3}}},
        {"whole sheets, the last part takes the partial one",
         10,
         {.granule = 4, .leastPerPart = 1, .parts = 3},
         {{0, 4}, {4, 4}, {8, 2}}},
        {"no more parts than granules", 5, {.granule = 4, .leastPerPart = 1, .parts = 8}, {{0, 4}, {4, 1}}},
        {"uneven granules go to the first parts",
         100,
         {.granule = 3, .leastPerPart = 1, .parts = 4},
         {{0, 27}, {27, 27}, {54, 24}, {78, 22}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pdfPartRanges(c.items, c.plan), c.ranges);
    }
}

// Serves as the layout callback for one range. Pages are numbered by the item's place in the whole
// document, not within the part, so parts joined out of order or twice show up in the page texts.
pdf::PdfDocument numberedPages(qsizetype first, qsizetype count) {
    pdf::PdfDocument document;
    const pdf::PdfFonts fonts = printFonts();
    for (qsizetype item = first; item < first + count; ++item)
        document.addPage({{200, 100}, 10}, pdf::text(u"page %1"_s.arg(item + 1), {.font = fonts.font(12, false)}),
                         {Qt::LeftToRight});
    return document;
}

TEST(PdfPartsTest, JoinedPartsHoldEveryPageInOrderWithTheTitle) {
    const QByteArray bytes = savedInParts(7, numberedPages, {.leastPerPart = 1, .parts = 3}, u"Parts"_s);
    const RenderedPdf pdf(bytes);
    ASSERT_TRUE(pdf.loaded());
    ASSERT_EQ(pdf.pageCount(), 7);
    // The pages are laid out as "page 1" with a space, which compactText leaves out.
    for (int page = 0; page < 7; ++page) EXPECT_EQ(pdf.compactText(page), u"page%1"_s.arg(page + 1));
    // The buffer is declared before the reader so that it outlives it: the reader loads from the
    // device without owning it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument reader;
    reader.load(&buffer);
    EXPECT_EQ(reader.metaData(QPdfDocument::MetaDataField::Title).toString(), u"Parts"_s);
}

TEST(PdfPartsTest, AFailingPartFailsTheDocumentWithItsOwnError) {
    const auto failingThird = [](qsizetype first, qsizetype count) {
        // Six items in three parts give ranges starting at 0, 2 and 4, so just the last one
        // throws.
        if (first >= 4) throw std::invalid_argument("the third part");
        return numberedPages(first, count);
    };
    EXPECT_THROW(savedInParts(6, failingThird, {.leastPerPart = 1, .parts = 3}), std::invalid_argument);
}

TEST(PdfPartsTest, UnreadablePartsAreAStateError) {
    // The first part is a valid PDF, so the error comes from the second. An empty list fails in
    // the same way instead of giving an empty document.
    EXPECT_THROW(joinedPdfs({numberedPages(0, 1).save(), QByteArray("not a document")}), StateError);
    EXPECT_THROW(joinedPdfs({}), StateError);
}

}  // namespace
}  // namespace tarvo
