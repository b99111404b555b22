/*
 * Checks the wording of the print options in Arabic and English. Each text is produced by a
 * function that is called again under each language, so the table pairs one call with its two
 * expected results. The last test covers the formats for which the sentence about filling sheets
 * is absent.
 */
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"

#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

// Singular and plural are separate texts, chosen by the count: 1 gives "1 waybill" and 12 gives
// "12 waybills". The sentence about filling sheets likewise changes between one copy and several.
TEST(PrintOptionsTexts, FollowTheInterfaceLanguage) {
    namespace texts = print_options_texts;
    const struct {
        const char* name;
        // Holds a call and not a finished string: the text has to be made after the language is
        // set, while the table is built before the loop sets one.
        std::function<QString()> text;
        QString ar;
        QString en;
    } cases[] = {
        {"one-waybill title", [] { return texts::dialogTitle(1); }, u"طباعة البوليصة"_s,
         u"Print Waybill"_s},
        {"many-waybills title", [] { return texts::dialogTitle(3); }, u"طباعة البوالص"_s,
         u"Print Waybills"_s},
        {"one waybill", [] { return texts::waybillCount(1); }, u"بوليصة واحدة"_s,
         u"1 waybill"_s},
        {"waybills", [] { return texts::waybillCount(12); }, u"12 بوليصة"_s,
         u"12 waybills"_s},
        {"paper item", [] { return texts::paperItem(paperSizeOptionFor(u"A5"_s)); },
         u"A5 · 148 × 210 مم"_s, u"A5 · 148 × 210 mm"_s},
        {"own hint", [] { return texts::hint(u"Thermal_2x1"_s); },
         u"ليبل صغير قوي. اتأكد إن الورق حراري 2×1 بوصة."_s,
         u"Compact barcode label; verify 2×1 in thermal stock is loaded."_s},
        {"general hint of an unknown format", [] { return texts::hint(u"Thermal_58mm"_s); },
         u"اطبع بحجم Actual size / 100% من غير تصغير."_s,
         u"Print at Actual Size / 100% without scaling."_s},
        {"one copy per sheet", [] { return texts::sheetFilling(u"A4_6up"_s, 1).value_or(QString()); },
         u"كل ورقة فيها 6 بوالص لشحنات مختلفة."_s, u"6 different waybills on every sheet."_s},
        {"copies in a row", [] { return texts::sheetFilling(u"A4_4up"_s, 3).value_or(QString()); },
         u"كل بوليصة هتتطبع 3 مرات ورا بعض، 4 في الورقة. اختار نسخة واحدة لو عايز كل ورقة فيها شحنات "
          "مختلفة."_s,
         u"Each waybill prints 3 times in a row, 4 per sheet. Choose 1 copy for different shipments on "
          "every sheet."_s},
        {"pages", [] { return texts::pagesGenerated(4); }, u"هيطلع 4 صفحة"_s,
         u"4 page(s) will be generated"_s},
    };
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage scoped(QString::fromLatin1(language));
        const bool english = QByteArray(language) == "en";
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << language);
            EXPECT_EQ(c.text(), english ? c.en : c.ar);
        }
    }
}

// Two copies are asked for, so it is the format and not the copy count that leaves the sentence
// out. An unknown format is treated like an undivided one.
TEST(PrintOptionsTexts, SheetFillingOnlyForMultiUpFormats) {
    for (const char* format : {"A4", "Label_10x15", "Thermal_4x6", "unknown"})
        EXPECT_EQ(print_options_texts::sheetFilling(QString::fromLatin1(format), 2), std::nullopt) << format;
}

}  // namespace
