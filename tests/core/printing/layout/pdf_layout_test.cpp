/*
 * Lays out small block trees, saves them as PDF and reads the result back, so the checks see what
 * a reader of the finished document would: text, its place, pixels and decoded codes. Most tests
 * go through onePage(), while those about page counts build the document themselves. Expected
 * positions are worked out from the page sizes and margins, so changing a format means working out
 * the numbers again.
 */
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_scaling.h"
#include "core/printing/layout/pdf_stack.h"
#include "core/printing/layout/pdf_table.h"
#include "core/printing/layout/pdf_wrap.h"
#include "core/printing/print_fonts.h"
#include "core/theme/app_palette.h"
#include "support/qt_printers.h"
#include "support/rendered_pdf.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::pdf {
namespace {

constexpr LayoutContext rtl{Qt::RightToLeft};
constexpr LayoutContext ltr{Qt::LeftToRight};
// With a margin of 10 the content runs from 10 to 290 across and 10 to 190 down, which is 280 x
// 180. The bounds in the tests below, such as 285, 290 and 192, come from this.
const PageFormat smallPage{{300, 200}, 10};

TextStyle style(qreal size = 12, TextAlign align = TextAlign::start) {
    TextStyle s;
    s.font = printFonts().font(size, false);
    s.align = align;
    return s;
}

// Saves and reloads the document, so positions and pixels come from the written file and not from
// the layout's own figures.
RenderedPdf onePage(BlockPtr content, LayoutContext context, PageFormat format = smallPage) {
    PdfDocument document;
    document.addPage(format, std::move(content), context);
    return RenderedPdf(document.save());
}

TEST(PdfLayout, RowsAndStartAlignedTextMirrorInRightToLeft) {
    const auto pair = [] { return row({text(u"ALPHA"_s, style()), text(u"OMEGA"_s, style())}, {.gap = 20}); };
    const auto lone = [] { return text(u"SOLO"_s, style()); };
    for (const LayoutContext context : {rtl, ltr}) {
        SCOPED_TRACE(context.rtl() ? "right to left" : "left to right");
        const RenderedPdf pdf = onePage(column({pair(), lone()}), context);
        ASSERT_TRUE(pdf.loaded());
        const auto alpha = pdf.placeOf(0, u"ALPHA"_s);
        const auto omega = pdf.placeOf(0, u"OMEGA"_s);
        const auto solo = pdf.placeOf(0, u"SOLO"_s);
        ASSERT_TRUE(alpha && omega && solo);
        // Comparing with context.rtl() tests both directions at once: ALPHA must be on the right
        // in one and on the left in the other.
        EXPECT_EQ(alpha->center().x() > omega->center().x(), context.rtl());
        // The first child and a start-aligned text sit at the start margin.
        const qreal startGap = context.rtl() ? 290 - alpha->right() : alpha->left() - 10;
        EXPECT_LT(startGap, 3);
        // 150 is the middle of the page.
        EXPECT_EQ(solo->center().x() > 150, context.rtl());
    }
}

TEST(PdfLayout, ArabicIsShapedAndStaysExtractableInReadingOrder) {
    const QString words = u"بوليصة شحن رقم TRV123"_s;
    const RenderedPdf pdf = onePage(text(words, style(14)), rtl);
    ASSERT_TRUE(pdf.loaded());
    EXPECT_TRUE(pdf.text(0).contains(u"بوليصة"_s)) << pdf.text(0).toStdString();
    EXPECT_TRUE(pdf.text(0).contains(u"TRV123"_s)) << pdf.text(0).toStdString();
    const auto latin = pdf.placeOf(0, u"TRV123"_s);
    const auto arabic = pdf.placeOf(0, u"بوليصة"_s);
    ASSERT_TRUE(latin && arabic);
    EXPECT_LT(latin->center().x(), arabic->center().x());  // the Latin run, read last, ends the line on the left
    EXPECT_GT(arabic->right(), 285);                       // and the line starts at the right margin
}

TEST(PdfLayout, TextKeepsToItsLineLimitAndEndAlignment) {
    TextStyle limited = style(10);
    limited.maxLines = 2;
    const QString longText = u"one two three four five six seven eight nine ten eleven twelve thirteen"_s;
    const BlockPtr cut = text(longText, limited);
    const BlockPtr whole = text(longText, style(10));
    // At a width of 80 the full text needs more than two lines, so the limited block must measure
    // lower.
    EXPECT_LT(cut->measure(80, rtl).height(), whole->measure(80, rtl).height());
    const RenderedPdf pdf = onePage(column({box(cut, {.width = 80}), text(u"END"_s, style(10, TextAlign::end))}), ltr);
    // "thirteen" is the last word, so its absence shows that the lines past the limit are dropped.
    EXPECT_FALSE(pdf.compactText(0).contains(u"thirteen"_s));
    const auto end = pdf.placeOf(0, u"END"_s);
    ASSERT_TRUE(end) << pdf.text(0).toStdString();
    EXPECT_GT(end->right(), 285);
}

TEST(PdfLayout, ATallLabelShrinksOntoItsOnePage) {
    std::vector<Flexed> lines;
    // Sixty lines at size 12 need about 720 even without line spacing, four times the 180
    // available, so they fit only if shrunk.
    for (int i = 0; i < 60; ++i) lines.emplace_back(text(u"LINE%1"_s.arg(i), style(12)));
    PdfDocument document;
    document.addPage(smallPage, shrinkToFit(column(std::move(lines))), rtl);
    EXPECT_EQ(document.pageCount(), 1);
    const RenderedPdf pdf(document.save());
    ASSERT_EQ(pdf.pageCount(), 1);
    const auto last = pdf.placeOf(0, u"LINE59"_s);
    ASSERT_TRUE(last);
    // The content ends at 190; the extra 2 is tolerance.
    EXPECT_LT(last->bottom(), 192);
}

TEST(PdfLayout, FlowsBreakTablesBetweenRowsRepeatTheHeadingAndNumberThePages) {
    std::vector<QStringList> rows;
    for (int i = 1; i <= 80; ++i) rows.push_back({u"R%1"_s.arg(i), u"value"_s});
    TableStyle tableStyle{.header = style(9, TextAlign::center), .body = style(9), .zebraFill = AppPalette::grey100};
    const PageFooter footer = [](int page, int pages) {
        return text(u"Page %1 / %2"_s.arg(page).arg(pages), style(7));
    };
    PdfDocument document;
    document.addFlow({{595.28, 841.89}, 20},
                     {text(u"TITLE"_s, style(18)), table({1, 2}, {u"HEAD"_s, u"Value"_s}, rows, tableStyle)}, ltr,
                     footer);
    // A page of another format after the flow, to show that it keeps its own size and stays out of
    // the flow's page numbering.
    document.addPage({{144, 72}, 4}, text(u"MINI"_s, style(7)), ltr);
    const int pages = document.pageCount();
    // At least two flow pages plus the small one, since a table on a single page would prove
    // nothing about breaks.
    ASSERT_GE(pages, 3);
    const RenderedPdf pdf(document.save());
    ASSERT_EQ(pdf.pageCount(), pages);
    EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 0.5);
    EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 0.5);
    EXPECT_EQ(pdf.pageSize(pages - 1).toSize(), QSize(144, 72));
    const int flowPages = pages - 1;
    int rowsSeen = 0;
    for (int page = 0; page < flowPages; ++page) {
        SCOPED_TRACE(page);
        const QString words = pdf.compactText(page);
        EXPECT_TRUE(words.contains(u"HEAD"_s)) << words.toStdString();
        EXPECT_EQ(words.contains(u"TITLE"_s), page == 0);
        // The total counts flow pages only: with 4 pages in the document the first footer reads
        // "Page1/3". The spaces are missing because compactText leaves them out.
        EXPECT_TRUE(words.contains(u"Page%1/%2"_s.arg(page + 1).arg(flowPages)));
        // The label is searched together with its value, so "R1value" does not match inside
        // "R11value". A row found on two pages would count twice and push the sum past 80.
        for (int i = 1; i <= 80; ++i)
            if (words.contains(u"R%1value"_s.arg(i))) ++rowsSeen;
    }
    EXPECT_EQ(rowsSeen, 80);  // every row once, none cut across a page
}

TEST(PdfLayout, ZebraRowsAreShadedAndTheFirstColumnStartsOnTheStartSide) {
    // A line width of 0 keeps table rules away from the sampled pixels.
    TableStyle tableStyle{.header = style(9), .body = style(9), .zebraFill = AppPalette::grey100, .lineWidth = 0};
    // Each row fills one of two columns, which leaves the other free of ink for sampling the
    // shade.
    const BlockPtr shaded =
        table({1, 1}, {u"FIRST"_s, u"SECOND"_s}, {{u"ROWA"_s}, {u"ROWB"_s}, {u"ROWC"_s}}, tableStyle);
    const RenderedPdf pdf = onePage(shaded, rtl);
    const auto first = pdf.placeOf(0, u"FIRST"_s);
    const auto second = pdf.placeOf(0, u"SECOND"_s);
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->left(), second->left());
    const QImage page = pdf.image(0, 2);
    // Sampled in the empty second column (at the left), level with each row's text.
    const auto shadeOf = [&](const QString& rowText) {
        const auto place = pdf.placeOf(0, rowText);
        // The image is rendered at twice the page size, so the text's height is doubled and x = 40
        // is 20 on the page, inside the left column. A row that is not found gives 0, which has no
        // alpha and so cannot pass for white.
        return place ? page.pixelColor(QPoint(40, int(place->center().y() * 2))).rgb() : 0u;
    };
    EXPECT_EQ(shadeOf(u"ROWA"_s), QColor(Qt::white).rgb());
    // Only the second row is shaded; the heading does not count.
    EXPECT_EQ(shadeOf(u"ROWB"_s), QColor::fromRgba(AppPalette::grey100).rgb());
    EXPECT_EQ(shadeOf(u"ROWC"_s), QColor(Qt::white).rgb());
}

TEST(PdfLayout, StacksClipAndFitScalesKeepingProportions) {
    // The stack covers 10 to 110 across and 10 to 60 down, and the box starts 20 further in each
    // way. Ink may thus appear only from 30 to 110 across and 30 to 60 down, though the box itself
    // would reach 230.
    const BlockPtr overflowing =
        stack({100, 50}, {{box(nullptr, {.fill = AppPalette::black, .width = 200, .height = 200}), {20, 20}}});
    const QImage clipped = onePage(column({overflowing}, {.cross = CrossAlign::start}), ltr).image(0, 1);
    EXPECT_EQ(clipped.pixelColor(60, 40).rgb(), QColor(Qt::black).rgb());   // inside the stack
    EXPECT_EQ(clipped.pixelColor(60, 100).rgb(), QColor(Qt::white).rgb());  // below it: clipped
    EXPECT_EQ(clipped.pixelColor(150, 40).rgb(), QColor(Qt::white).rgb());  // beside it: clipped

    const BlockPtr design = box(nullptr, {.fill = AppPalette::black, .width = 100, .height = 100});
    const QImage fit = onePage(fitted(design, {100, 100}), ltr).image(0, 1);
    // 280 x 180 content: a 180 square centred across.
    EXPECT_EQ(fit.pixelColor(150, 100).rgb(), QColor(Qt::black).rgb());
    // The square is scaled by 1.8 and spans 60 to 240, so 50 and 245 lie just outside it.
    EXPECT_EQ(fit.pixelColor(50, 100).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(fit.pixelColor(245, 100).rgb(), QColor(Qt::white).rgb());
}

TEST(PdfLayout, WrapFlowsIntoRunsFromTheStartSide) {
    std::vector<BlockPtr> cells;
    // Two cells and the gap take 120 + 8 + 120 = 248 of the 280 available and a third would need
    // 376, so CELL2 has to open the second run.
    for (int i = 0; i < 5; ++i) cells.push_back(box(text(u"CELL%1"_s.arg(i), style()), {.width = 120, .height = 30}));
    const RenderedPdf pdf = onePage(wrap(cells, 8, 8), rtl);
    const auto c0 = pdf.placeOf(0, u"CELL0"_s);
    const auto c1 = pdf.placeOf(0, u"CELL1"_s);
    const auto c2 = pdf.placeOf(0, u"CELL2"_s);
    ASSERT_TRUE(c0 && c1 && c2);
    EXPECT_GT(c0->left(), c1->left());
    EXPECT_NEAR(c0->top(), c1->top(), 1);
    EXPECT_GT(c2->top(), c0->bottom());
}

TEST(PdfLayout, DashedCutLinesAlternateInkAndPaper) {
    const BlockPtr cut = horizontalLine(12, {.thickness = 2, .color = AppPalette::black, .dash = 6});
    const QImage page = onePage(column({cut}), ltr).image(0, 1);
    int changes = 0;
    // Walks along y = 16, the middle of a 12 high line block that starts at the margin of 10, and
    // counts switches between dark and light. A solid line would give none.
    for (int x = 12; x < 288; ++x)
        if ((page.pixelColor(x, 16).lightness() < 128) != (page.pixelColor(x + 1, 16).lightness() < 128)) ++changes;
    EXPECT_GT(changes, 20);
}

TEST(PdfBarcodes, CodesReadBackAndCode128RefusesWhatItCannotCarry) {
    const BlockPtr bars = code128Block(u"TRV12345678"_s, {240, 66});
    // The block is null for text it cannot encode, so this is checked before it goes into the
    // layout.
    ASSERT_TRUE(bars);
    const RenderedPdf pdf =
        onePage(column({bars, space(0, 20), qrBlock(u"TRV12345678"_s, 72)}, {.cross = CrossAlign::center}), rtl,
                {{300, 220}, 10});
    std::vector<DecodedCode> codes = pdf.codes(0);
    ASSERT_EQ(codes.size(), 2);
    // The order in which the reader finds the codes is not relied on; sorted by format, "Code128"
    // comes before "QRCode".
    std::sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return a.format < b.format; });
    EXPECT_EQ(codes[0].format, u"Code128"_s);
    EXPECT_EQ(codes[0].text, u"TRV12345678"_s);
    EXPECT_EQ(codes[1].format, u"QRCode"_s);
    EXPECT_EQ(codes[1].text, u"TRV12345678"_s);
    EXPECT_EQ(codes[1].ecLevel, u"L"_s);
    // Arabic letters, an empty text and a tab are each refused with a null block, not an
    // exception.
    for (const QString& refused : {u"شحنة123"_s, QString(), u"tab\there"_s})
        EXPECT_EQ(code128Block(refused, {100, 20}), nullptr) << refused.toStdString();
}

}  // namespace
}  // namespace tarvo::pdf
