/*
 * Checks the wording of the print options dialog in Arabic and English, and when the sheet-filling
 * sentence is given at all. Each table row holds a function instead of a finished string, so the
 * same row can be evaluated again under each language. The texts depend on the language in force
 * at the moment of the call.
 */
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"

#include "scoped_language.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

TEST(PrintOptionsTexts, FollowTheInterfaceLanguage) {
    namespace texts = print_options_texts;
    // The functions must not be replaced by ready strings: those would be fixed in the language in
    // force while the table is built. Where sheetFilling() gives nothing, the empty string makes
    // the row fail against its expected text.
    const struct {
        const char* name;
        std::function<QString()> text;
        QString ar;
        QString en;
    } cases[] = {
        {"one-waybill title", [] { return texts::dialogTitle(1); }, QStringLiteral("طباعة البوليصة"),
         QStringLiteral("Print Waybill")},
        {"many-waybills title", [] { return texts::dialogTitle(3); }, QStringLiteral("طباعة البوالص"),
         QStringLiteral("Print Waybills")},
        {"one waybill", [] { return texts::waybillCount(1); }, QStringLiteral("بوليصة واحدة"),
         QStringLiteral("1 waybill")},
        {"waybills", [] { return texts::waybillCount(12); }, QStringLiteral("12 بوليصة"),
         QStringLiteral("12 waybills")},
        {"paper item", [] { return texts::paperItem(paperSizeOptionFor(QStringLiteral("A5"))); },
         QStringLiteral("A5 · 148 × 210 مم"), QStringLiteral("A5 · 148 × 210 mm")},
        {"own hint", [] { return texts::hint(QStringLiteral("Thermal_2x1")); },
         QStringLiteral("ليبل صغير قوي. اتأكد إن الورق حراري 2×1 بوصة."),
         QStringLiteral("Compact barcode label; verify 2×1 in thermal stock is loaded.")},
        {"general hint of an unknown format", [] { return texts::hint(QStringLiteral("Thermal_58mm")); },
         QStringLiteral("اطبع بحجم Actual size / 100% من غير تصغير."),
         QStringLiteral("Print at Actual Size / 100% without scaling.")},
        {"one copy per sheet", [] { return texts::sheetFilling(QStringLiteral("A4_6up"), 1).value_or(QString()); },
         QStringLiteral("كل ورقة فيها 6 بوالص لشحنات مختلفة."), QStringLiteral("6 different waybills on every sheet.")},
        {"copies in a row", [] { return texts::sheetFilling(QStringLiteral("A4_4up"), 3).value_or(QString()); },
         QStringLiteral("كل بوليصة هتتطبع 3 مرات ورا بعض، 4 في الورقة. اختار نسخة واحدة لو عايز كل ورقة فيها شحنات "
                        "مختلفة."),
         QStringLiteral("Each waybill prints 3 times in a row, 4 per sheet. Choose 1 copy for different shipments on "
                        "every sheet.")},
        {"pages", [] { return texts::pagesGenerated(4); }, QStringLiteral("هيطلع 4 صفحة"),
         QStringLiteral("4 page(s) will be generated")},
    };
    for (const char* language : {"ar", "en"}) {
        // Has to be in place before c.text() is called, and covers one pass over the table.
        ScopedLanguage scoped(QString::fromLatin1(language));
        const bool english = QByteArray(language) == "en";
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << language);
            EXPECT_EQ(c.text(), english ? c.en : c.ar);
        }
    }
}

// A format that holds one waybill per sheet has nothing to explain, even with 2 copies. An unknown
// name is treated the same way instead of being guessed at.
TEST(PrintOptionsTexts, SheetFillingOnlyForMultiUpFormats) {
    for (const char* format : {"A4", "Label_10x15", "Thermal_4x6", "unknown"})
        EXPECT_EQ(print_options_texts::sheetFilling(QString::fromLatin1(format), 2), std::nullopt) << format;
}

}  // namespace
