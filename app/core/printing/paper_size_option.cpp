#include "core/printing/paper_size_option.h"

namespace tarvo {

namespace {

const QString multiUpHintAr = QStringLiteral(
    "لأي طابعة عادية: البوالص ورا بعض في نفس الورقة علشان توفر ورق. اطبع بحجم Actual size / 100%، وقص على الخط "
    "المتقطع.");
const QString multiUpHintEn = QStringLiteral(
    "For any ordinary printer: waybills follow one another on the same sheet to save paper. Print at Actual Size / "
    "100% and cut on the dashed lines.");

}  // namespace

const QList<PaperSizeOption>& PaperSizeOption::all() {
    static const QList<PaperSizeOption> catalogue{
        {"A4", "A4", "A4", QStringLiteral("210 × 297 مم"), QStringLiteral("210 × 297 mm"), false, {}, {}},
        {"A4_3up", QStringLiteral("A4 فيها 3 بوالص"), QStringLiteral("A4 — 3 waybills per sheet"),
         QStringLiteral("كل بوليصة 21 × 9.9 سم"), QStringLiteral("21 × 9.9 cm each"), false, multiUpHintAr,
         multiUpHintEn},
        {"A4_4up", QStringLiteral("A4 فيها 4 بوالص"), QStringLiteral("A4 — 4 waybills per sheet"),
         QStringLiteral("كل بوليصة 10.5 × 14.8 سم"), QStringLiteral("10.5 × 14.8 cm each"), false, multiUpHintAr,
         multiUpHintEn},
        {"A4_6up", QStringLiteral("A4 فيها 6 بوالص"), QStringLiteral("A4 — 6 waybills per sheet"),
         QStringLiteral("كل بوليصة 10.5 × 9.9 سم"), QStringLiteral("10.5 × 9.9 cm each"), false, multiUpHintAr,
         multiUpHintEn},
        {"A5", "A5", "A5", QStringLiteral("148 × 210 مم"), QStringLiteral("148 × 210 mm"), false, {}, {}},
        {"Label_10x15", QStringLiteral("ليبل 10x15 سم"), QStringLiteral("Label 10×15 cm"),
         QStringLiteral("100 × 150 مم"), QStringLiteral("100 × 150 mm"), false, {}, {}},
        {"Thermal_4x6", QStringLiteral("حراري 4x6 بوصة"), QStringLiteral("Thermal 4×6 in"),
         QStringLiteral("102 × 152 مم"), QStringLiteral("102 × 152 mm"), true,
         QStringLiteral("اطبع بحجم Actual size / 100% من غير تصغير. اتأكد إن الورق 4×6 بوصة."),
         QStringLiteral("Print at Actual Size / 100% scale with 4×6 in thermal media loaded.")},
        {"Thermal_80mm", QStringLiteral("حراري 80 مم"), QStringLiteral("Thermal 80 mm"),
         QStringLiteral("80 × 183 مم"), QStringLiteral("80 × 183 mm"), true,
         QStringLiteral("اتأكد إن ورق الطابعة 80 مم، وبعدين اختار Actual size / 100% في إعدادات الطباعة."),
         QStringLiteral("Load 80 mm thermal roll paper and set printer scaling to Actual Size / 100%.")},
        {"Label_100x100", QStringLiteral("ليبل 10x10 سم"), QStringLiteral("Label 10×10 cm"),
         QStringLiteral("100 × 100 مم"), QStringLiteral("100 × 100 mm"), false, {}, {}},
        {"Thermal_2x1", QStringLiteral("ليبل 2x1 بوصة"), QStringLiteral("Barcode Label 2×1 in"),
         QStringLiteral("50 × 25 مم"), QStringLiteral("50 × 25 mm"), true,
         QStringLiteral("ليبل صغير قوي. اتأكد إن الورق حراري 2×1 بوصة."),
         QStringLiteral("Compact barcode label; verify 2×1 in thermal stock is loaded.")},
    };
    return catalogue;
}

const PaperSizeOption& paperSizeOptionFor(const QString& value) {
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    for (const PaperSizeOption& option : catalogue)
        if (option.value == value) return option;
    return catalogue.front();
}

std::optional<AwbSheetLayout> awbSheetLayoutFor(const QString& paperSize) {
    if (paperSize == QLatin1String("A4_3up")) return AwbSheetLayout{1, 3, std::nullopt};
    if (paperSize == QLatin1String("A4_4up")) return AwbSheetLayout{2, 2, QStringLiteral("Label_10x15")};
    if (paperSize == QLatin1String("A4_6up")) return AwbSheetLayout{2, 3, std::nullopt};
    return std::nullopt;
}

int awbPageCount(const QString& paperSize, int labels) {
    const std::optional<AwbSheetLayout> layout = awbSheetLayoutFor(paperSize);
    if (!layout) return labels;
    const int perSheet = layout->perSheet();
    return (labels + perSheet - 1) / perSheet;
}

}  // namespace tarvo
