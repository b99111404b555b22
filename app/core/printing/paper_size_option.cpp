/*
 * Holds the fixed list of label paper formats and the way some of them divide an A4 sheet. The
 * value strings tie the two together: the catalogue lookup and the sheet layout both compare them
 * exactly, case included, so a new multi-up format needs an entry in each. Page counts follow from
 * the layout.
 */
#include "core/printing/paper_size_option.h"

namespace tarvo {

namespace {

// Shared by the three multi-up entries. The catalogue copies both hints when it is first built, so
// all() must not be called while another file's static objects are still being set up.
const QString multiUpHintAr =
    u"لأي طابعة عادية: البوالص ورا بعض في نفس الورقة علشان توفر ورق. اطبع بحجم Actual size / 100%، وقص على الخط "
    u"المتقطع."_s;
const QString multiUpHintEn =
    u"For any ordinary printer: waybills follow one another on the same sheet to save paper. Print at Actual Size / "
    u"100% and cut on the dashed lines."_s;

}  // namespace

// Built at the first call and kept until the process ends, so references to its entries stay
// valid. An entry gives value, Arabic and English name, Arabic and English size, thermal, then the
// two hints, where {} means no hint.
const QList<PaperSizeOption>& PaperSizeOption::all() {
    static const QList<PaperSizeOption> catalogue{
        {u"A4"_s, u"A4"_s, u"A4"_s, u"210 × 297 مم"_s, u"210 × 297 mm"_s, false, {}, {}},
        {u"A4_3up"_s, u"A4 فيها 3 بوالص"_s, u"A4 — 3 waybills per sheet"_s,
         u"كل بوليصة 21 × 9.9 سم"_s, u"21 × 9.9 cm each"_s, false, multiUpHintAr,
         multiUpHintEn},
        {u"A4_4up"_s, u"A4 فيها 4 بوالص"_s, u"A4 — 4 waybills per sheet"_s,
         u"كل بوليصة 10.5 × 14.8 سم"_s, u"10.5 × 14.8 cm each"_s, false, multiUpHintAr,
         multiUpHintEn},
        {u"A4_6up"_s, u"A4 فيها 6 بوالص"_s, u"A4 — 6 waybills per sheet"_s,
         u"كل بوليصة 10.5 × 9.9 سم"_s, u"10.5 × 9.9 cm each"_s, false, multiUpHintAr,
         multiUpHintEn},
        {u"A5"_s, u"A5"_s, u"A5"_s, u"148 × 210 مم"_s, u"148 × 210 mm"_s, false, {}, {}},
        {u"Label_10x15"_s, u"ليبل 10x15 سم"_s, u"Label 10×15 cm"_s,
         u"100 × 150 مم"_s, u"100 × 150 mm"_s, false, {}, {}},
        {u"Thermal_4x6"_s, u"حراري 4x6 بوصة"_s, u"Thermal 4×6 in"_s,
         u"102 × 152 مم"_s, u"102 × 152 mm"_s, true,
         u"اطبع بحجم Actual size / 100% من غير تصغير. اتأكد إن الورق 4×6 بوصة."_s,
         u"Print at Actual Size / 100% scale with 4×6 in thermal media loaded."_s},
        {u"Thermal_80mm"_s, u"حراري 80 مم"_s, u"Thermal 80 mm"_s,
         u"80 × 183 مم"_s, u"80 × 183 mm"_s, true,
         u"اتأكد إن ورق الطابعة 80 مم، وبعدين اختار Actual size / 100% في إعدادات الطباعة."_s,
         u"Load 80 mm thermal roll paper and set printer scaling to Actual Size / 100%."_s},
        {u"Label_100x100"_s, u"ليبل 10x10 سم"_s, u"Label 10×10 cm"_s,
         u"100 × 100 مم"_s, u"100 × 100 mm"_s, false, {}, {}},
        {u"Thermal_2x1"_s, u"ليبل 2x1 بوصة"_s, u"Barcode Label 2×1 in"_s,
         u"50 × 25 مم"_s, u"50 × 25 mm"_s, true,
         u"ليبل صغير قوي. اتأكد إن الورق حراري 2×1 بوصة."_s,
         u"Compact barcode label; verify 2×1 in thermal stock is loaded."_s},
    };
    return catalogue;
}

const PaperSizeOption& paperSizeOptionFor(const QString& value) {
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    for (const PaperSizeOption& option : catalogue)
        if (option.value == value) return option;
    // The fallback is whatever stands first, so the A4 entry must keep the front place in the
    // catalogue.
    return catalogue.front();
}

std::optional<AwbSheetLayout> awbSheetLayoutFor(const QString& paperSize) {
    if (paperSize == u"A4_3up"_s) return AwbSheetLayout{1, 3, std::nullopt};
    if (paperSize == u"A4_4up"_s) return AwbSheetLayout{2, 2, u"Label_10x15"_s};
    if (paperSize == u"A4_6up"_s) return AwbSheetLayout{2, 3, std::nullopt};
    return std::nullopt;
}

int awbPageCount(const QString& paperSize, int labels) {
    const std::optional<AwbSheetLayout> layout = awbSheetLayoutFor(paperSize);
    if (!layout) return labels;
    const int perSheet = layout->perSheet();
    // Rounds up, so a partly filled sheet counts as a page: 7 labels at 3 per sheet give (7 + 2) /
    // 3 = 3, and 0 labels give 0.
    return (labels + perSheet - 1) / perSheet;
}

}  // namespace tarvo
