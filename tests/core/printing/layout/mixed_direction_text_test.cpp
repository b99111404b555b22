// Text of both directions as a reader sees it: in an Arabic view and on an Arabic PDF page, numbers,
// codes, phone numbers, amounts and percentages keep their own left-to-right order, and a sentence of
// either language keeps its full stop at its end.
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/printing/print_fonts.h"
#include "framework/view/left_to_right_runs.h"
#include "support/rendered_pdf.h"

#include <gtest/gtest.h>

#include <QtGui/QFont>
#include <QtGui/QGlyphRun>
#include <QtGui/QTextLayout>

namespace tarvo {
namespace {

struct MixedCase {
    const char* name;
    QString text;
    QString left;   // stands left of
    QString right;  // this one, as laid out
};

// Needles within numbers are single characters: a PDF reader may hand back the digits of a run laid out
// right to left in any order, though each digit keeps its place.
const MixedCase mixedCases[] = {
    {"an Arabic sentence ends on the left", u"وصلت الشحنة."_s, u"."_s, u"وصلت"_s},
    {"an English sentence keeps its full stop at its end", u"Saved."_s, u"Saved"_s, u"."_s},
    {"a percentage", u"حجم الشاشة · 100%"_s, u"1"_s, u"%"_s},
    {"an international phone number", u"الموبايل +201001234567"_s, u"+"_s, u"7"_s},
    {"a negative amount", u"المبلغ -150.00 ج.م"_s, u"-"_s, u"5"_s},
    {"the currency after the amount", u"المبلغ 150.00 ج.م"_s, u"ج"_s, u"5"_s},
    {"a code inside Arabic text", u"الشحنة AWB-12 وصلت"_s, u"A"_s, u"2"_s},
    {"the code read after the words before it", u"الشحنة AWB-12 وصلت"_s, u"وصلت"_s, u"A"_s},
    {"a path inside Arabic text", u"الرابط /awb-settings غير موجود."_s, u"/"_s, u"w"_s},
};

// A bracket pair stays around what it holds in an Arabic view: the opening one on the right of it, the
// closing one on its left (each drawn mirrored). Only views: a PDF reader names a mirrored bracket by
// the glyph it shows.
const MixedCase bracketCases[] = {
    {"a count in brackets opens on the right", u"اختار الكل (6)"_s, u"6"_s, u"("_s},
    {"a count in brackets closes on the left", u"اختار الكل (6)"_s, u")"_s, u"6"_s},
    {"a code in brackets opens on the right", u"مبلغ التحصيل (COD)"_s, u"D"_s, u"("_s},
    {"a code in brackets closes on the left", u"مبلغ التحصيل (COD)"_s, u")"_s, u"C"_s},
    {"a code before a bracketed count", u"شحنات الفاتورة INV-7 (4)"_s, u")"_s, u"I"_s},
    {"the code keeps its own order", u"شحنات الفاتورة INV-7 (4)"_s, u"I"_s, u"7"_s},
};

// Where the first occurrence of `needle` starts, from the left, as a view lays the text out in an
// Arabic page.
qreal viewX(const QString& text, const QString& needle) {
    const ContentDirection direction = contentDirection(text, Qt::RightToLeft);
    const QString drawn = textAsDrawn(text, direction);
    QTextLayout layout(drawn, QFont(u"Noto Sans Arabic"_s, 14));
    QTextOption option;
    option.setTextDirection(direction.order);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine().setLineWidth(2000);
    layout.endLayout();
    QRectF place;
    for (const QGlyphRun& run : layout.glyphRuns(int(drawn.indexOf(needle)), int(needle.size())))
        place |= run.boundingRect();
    return place.left();
}

TEST(MixedDirectionText, ValuesKeepTheirOrderInAnArabicView) {
    for (const MixedCase& c : mixedCases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(viewX(c.text, c.left), viewX(c.text, c.right));
    }
}

TEST(MixedDirectionText, BracketsStayAroundWhatTheyHoldInAnArabicView) {
    for (const MixedCase& c : bracketCases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(viewX(c.text, c.left), viewX(c.text, c.right));
    }
}

TEST(MixedDirectionText, ValuesKeepTheirOrderOnAnArabicPdfPage) {
    pdf::PdfDocument document;
    for (const MixedCase& c : mixedCases) {
        pdf::TextStyle style;
        style.font = printFonts().font(14, false);
        document.addPage({{400, 80}, 10}, pdf::text(c.text, style), {Qt::RightToLeft});
    }
    const RenderedPdf pdf(document.save());
    ASSERT_TRUE(pdf.loaded());
    int page = 0;
    for (const MixedCase& c : mixedCases) {
        SCOPED_TRACE(c.name);
        const auto left = pdf.placeOf(page, c.left);
        const auto right = pdf.placeOf(page, c.right);
        ++page;
        ASSERT_TRUE(left && right) << pdf.text(page - 1).toStdString();
        EXPECT_LT(left->center().x(), right->center().x()) << pdf.text(page - 1).toStdString();
    }
}

TEST(MixedDirectionText, IsolatedRunsAreLeftAsTheyAreAndDecideNoDirection) {
    const QString code = isolatedLeftToRight(u"A4");
    EXPECT_EQ(code, u"\u2066A4\u2069"_s);
    EXPECT_EQ(contentDirection(code + u": ورق قياسي"_s, Qt::LeftToRight).order, Qt::RightToLeft);
    EXPECT_EQ(isolateLeftToRightRuns(code + u" 10%"_s), code + u" \u206610%\u2069"_s);
    EXPECT_EQ(isolateLeftToRightRuns(u"بدون أرقام."_s), u"بدون أرقام."_s);
}

}  // namespace
}  // namespace tarvo
