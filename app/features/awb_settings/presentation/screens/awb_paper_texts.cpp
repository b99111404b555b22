/*
 * Supplies the names and printing advice for paper sizes and label styles in the current language.
 * Two tables hold the fixed texts, and the lists of offered values are drawn from them, so a new
 * row is offered without further changes. An unknown value is described by the first row of its
 * table. Sheets with several labels have no fixed entry or guidance; those sentences are composed
 * around the count that the printing layout gives.
 */
#include "features/awb_settings/presentation/screens/awb_paper_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"
#include "framework/view/left_to_right_runs.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

// An empty Arabic text is the mark of a multi-up sheet, so an ordinary paper row needs both its
// entry and its guidance filled in.
struct AwbPaperRow {
    QString value;
    QString entryAr;  // empty for the multi-up sheets, whose entries are composed
    QString entryEn;
    QString label;
    QString guidanceAr;  // empty for the multi-up sheets
    QString guidanceEn;
    // Comes last with a default so that rows can leave it out; only the three thermal papers set
    // it.
    bool warning = false;
};

// The first row must stay A4, as it stands in for any value not listed. The order is also that of
// awbOfferedPaperSizes().
const QList<AwbPaperRow>& awbPaperRows() {
    static const QList<AwbPaperRow> rows{
        {u"A4"_s, u"A4 قياسي"_s, u"A4 Standard"_s, u"A4"_s,
         u"210 × 297 مم، بالطول. اطبع على Actual أو 100% من غير تصغير."_s,
         u"210 × 297 mm — Portrait. Print at Actual Size / 100% scale."_s},
        {u"A4_3up"_s, {}, {}, u"A4 ×3"_s, {}, {}},
        {u"A4_4up"_s, {}, {}, u"A4 ×4"_s, {}, {}},
        {u"A4_6up"_s, {}, {}, u"A4 ×6"_s, {}, {}},
        {u"A5"_s, u"A5 نصف ورقة"_s, u"A5 Half Sheet"_s, u"A5"_s,
         u"148 × 210 مم، بالطول. اطبع على Actual أو 100% من غير تصغير."_s,
         u"148 × 210 mm — Portrait. Print at Actual Size / 100% scale."_s},
        {u"Label_10x15"_s, u"ملصق 10×15 سم"_s, u"Label 10×15 cm"_s, u"10x15"_s,
         u"10 × 15 سم، ملصق شحن. اطبع على Actual أو 100%."_s,
         u"10 × 15 cm — Flat shipping label. Print at Actual Size / 100%."_s},
        {u"Thermal_4x6"_s, u"حراري 4×6 بوصة"_s, u"Thermal 4×6 in"_s, u"4x6"_s,
         u"4 × 6 بوصة، طابعة حرارية. اتأكد إن الرول حراري 4×6."_s,
         u"4 × 6 in — Direct thermal printer. Verify 4×6 thermal roll."_s, true},
        {u"Thermal_80mm"_s, u"حراري 80mm"_s, u"Thermal 80mm Roll"_s, u"80mm"_s,
         u"80 مم، طابعة فواتير حرارية. استخدم رول حراري 80mm بس."_s,
         u"80 mm — Thermal receipt printer. Use an 80mm thermal roll only."_s, true},
        {u"Label_100x100"_s, u"ملصق 10×10 سم"_s, u"Label 10×10 cm"_s, u"10x10"_s,
         u"10 × 10 سم، ملصق مربع. اطبع على Actual أو 100%."_s,
         u"10 × 10 cm — Square label. Print at Actual Size / 100%."_s},
        {u"Thermal_2x1"_s, u"ملصق صغير 2×1 بوصة"_s, u"Mini Label 2×1 in"_s, u"2x1"_s,
         u"2 × 1 بوصة، ملصق حراري صغير للطابعات اللي بتتشال في الإيد."_s,
         u"2 × 1 in — Compact thermal barcode label for mobile printers."_s, true},
    };
    return rows;
}

// The row of the value; the A4 row for any other.
const AwbPaperRow& awbPaperRowFor(const QString& paperSize) {
    for (const AwbPaperRow& row : awbPaperRows())
        if (row.value == paperSize) return row;
    return awbPaperRows().front();
}

// The entry is the longer wording and the label the shorter: "cod_focus" reads "COD Highlight" as
// an entry and "COD Focus" as a label.
struct AwbStyleRow {
    QString value;
    QString entryAr;
    QString entryEn;
    QString labelAr;
    QString labelEn;
};

const QList<AwbStyleRow>& awbStyleRows() {
    static const QList<AwbStyleRow> rows{
        {u"classic"_s, u"كلاسيك"_s, u"Classic"_s, u"كلاسيك"_s, u"Classic"_s},
        {u"compact"_s, u"مضغوط"_s, u"Compact"_s, u"مضغوط"_s, u"Compact"_s},
        {u"cod_focus"_s, u"التحصيل واضح"_s, u"COD Highlight"_s, u"تحصيل"_s, u"COD Focus"_s},
        {u"merchant"_s, u"باسم التاجر"_s, u"Merchant Branded"_s, u"تاجر"_s, u"Merchant"_s},
    };
    return rows;
}

const AwbStyleRow& awbStyleRowFor(const QString& style) {
    for (const AwbStyleRow& row : awbStyleRows())
        if (row.value == style) return row;
    // An unknown style is described as the first row, "classic".
    return awbStyleRows().front();
}

// The count comes from the sheet layout used for printing, not from the value's name; a paper
// without a sheet layout holds one label.
int awbLabelsPerSheet(const QString& paperSize) {
    const std::optional<AwbSheetLayout> sheet = awbSheetLayoutFor(paperSize);
    return sheet ? sheet->perSheet() : 1;
}

}  // namespace

const QStringList& awbOfferedPaperSizes() {
    // Filled once from the table. Only the values are kept, while translated texts are chosen on
    // every call.
    static const QStringList sizes = [] {
        QStringList values;
        for (const AwbPaperRow& row : awbPaperRows()) values << row.value;
        return values;
    }();
    return sizes;
}

QString awbPaperSizeEntry(const QString& paperSize) {
    const AwbPaperRow& row = awbPaperRowFor(paperSize);
    // An unknown size has already become the A4 row, which has an entry, so it returns here and
    // only multi-up sheets go on. With a count of 4, "A4_4up" reads "A4: 4 waybills per sheet
    // (ordinary printer)" in English.
    if (!row.entryAr.isEmpty()) return trText(row.entryAr, row.entryEn);
    const QString count = QString::number(awbLabelsPerSheet(paperSize));
    // The Arabic sentence reads right to left though it starts with the paper's Latin name.
    return trText(isolatedLeftToRight(u"A4") + u": "_s + count + u" بوالص في الورقة (طابعة عادية)"_s,
                  u"A4: "_s + count + u" waybills per sheet (ordinary printer)"_s);
}

QString awbPaperSizeLabel(const QString& paperSize) { return awbPaperRowFor(paperSize).label; }

const QStringList& awbLayoutStyles() {
    static const QStringList styles = [] {
        QStringList values;
        for (const AwbStyleRow& row : awbStyleRows()) values << row.value;
        return values;
    }();
    return styles;
}

QString awbLayoutStyleEntry(const QString& style) {
    const AwbStyleRow& row = awbStyleRowFor(style);
    return trText(row.entryAr, row.entryEn);
}

QString awbLayoutStyleLabel(const QString& style) {
    const AwbStyleRow& row = awbStyleRowFor(style);
    return trText(row.labelAr, row.labelEn);
}

// The guidance is already in the current language when it is joined, so both versions passed to
// trText() contain the same guidance and differ only in how the label is wrapped. In English, "A5"
// gives "A5: 148 × 210 mm" and so on.
QString awbPaperGuidanceLine(const QString& paperSize) {
    const QString label = awbPaperSizeLabel(paperSize);
    const QString guidance = awbPaperGuidance(paperSize).text;
    return trText(isolatedLeftToRight(label) + u": "_s + guidance, label + u": "_s + guidance);
}

AwbPaperGuidance awbPaperGuidance(const QString& paperSize) {
    const AwbPaperRow& row = awbPaperRowFor(paperSize);
    if (!row.guidanceAr.isEmpty()) return {trText(row.guidanceAr, row.guidanceEn), row.warning};
    // Only multi-up rows get this far, and they are found by exact match, so row.value equals the
    // size passed in. Their warning is always false.
    const QString n = QString::number(awbLabelsPerSheet(row.value));
    return {trText(isolatedLeftToRight(u"A4") + u" لأي طابعة عادية: "_s + n +
                       u" بوالص لشحنات مختلفة في كل ورقة، ورا بعض، وبتتقص على الخط المتقطع. "
                       u"لو عدد النسخ أكتر من 1، نسخ البوليصة بتيجي جنب بعض."_s,
                   u"A4 for any ordinary printer: "_s + n +
                       u" different waybills on every sheet, one after another, cut on the dashed lines. "
                       u"With more than 1 copy, the copies sit next to each other."_s),
            false};
}

}  // namespace tarvo
