/*
 * Runs a table of typed texts through citySuggestions, each with an optional zone, and compares
 * the whole returned list, so the order of the areas counts as much as which ones are found.
 */
#include "features/shipment_intake/data/services/city_suggestions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CitySuggestions, FoldedAreaNamesContainingTheTextTheZonesGovernorateFirst) {
    // With the same text, the zone Qalyubia moves شبرا الخيمة ahead of شبرا while the other two
    // keep their table order. The text "ال" is short enough to match many names, which is what
    // makes the limit of eight show.
    const struct {
        const char* name;
        QString text;
        std::optional<QString> zone;
        QStringList areas;
    } cases[] = {
        {"table order without a zone", u"شبر"_s, std::nullopt, {u"شبرا"_s, u"شبرا الخيمة"_s, u"شبراخيت"_s}},
        {"the zone's governorate first, named in English", u"شبر"_s, u"Qalyubia"_s,
         {u"شبرا الخيمة"_s, u"شبرا"_s, u"شبراخيت"_s}},
        {"a zone that names no governorate changes nothing", u"شبر"_s, u"Zone 7"_s,
         {u"شبرا"_s, u"شبرا الخيمة"_s, u"شبراخيت"_s}},
        {"hamza forms and blanks fold", u" اكتوبر "_s, std::nullopt,
         {u"6 أكتوبر"_s, u"حدائق أكتوبر"_s, u"أكتوبر الجديدة"_s}},
        {"teh marbuta folds", u"مدينه"_s, std::nullopt, {u"مدينة نصر"_s}},
        {"anywhere in the name, at most eight", u"ال"_s, std::nullopt,
         {u"مصر الجديدة"_s, u"النزهة"_s, u"القاهرة الجديدة"_s, u"التجمع الأول"_s, u"التجمع الثالث"_s,
          u"التجمع الخامس"_s, u"الشروق"_s, u"العاصمة الإدارية"_s}},
        {"a blank text", u" - "_s, std::nullopt, {}},
        {"nothing matches", u"xyz"_s, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(citySuggestions(c.text, c.zone), c.areas);
    }
}
