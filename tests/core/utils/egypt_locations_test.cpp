/*
 * Checks the table of Egyptian governorates and the functions that match free text against it.
 * Normalising turns a text into a token without case, separators or spelling variants, and the two
 * resolvers are tried with just such loosely written input. One resolver gives the Arabic name of
 * a governorate or nothing, the other a list of tokens for a governorate or area. The table is
 * constant data, so the tests do not depend on order.
 */
#include "core/utils/egypt_governorates.h"
#include "core/utils/egypt_location_tokens.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(EgyptGovernorates, TableHoldsEveryGovernorateWithParallelAreaLists) {
    // The counts follow the order of the table, so moving a governorate means moving its count
    // too.
    const int areaCounts[] = {37, 22, 11, 17, 16, 8, 9, 17, 11, 8, 10, 17, 9, 8, 6, 6, 9, 8, 7, 10, 11, 12, 9, 8, 10, 7, 5};
    const auto& table = egyptGovernorates();
    // This has to stop the test, because the loop below indexes areaCounts by the size of the
    // table and would read past its end if the table were longer.
    ASSERT_EQ(table.size(), std::size(areaCounts));
    int totalAreas = 0;
    for (qsizetype i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].nameEn.toStdString());
        EXPECT_EQ(table[i].areasAr.size(), areaCounts[i]);
        EXPECT_EQ(table[i].areasEn.size(), areaCounts[i]);
        EXPECT_FALSE(table[i].aliases.isEmpty());
        totalAreas += int(table[i].areasAr.size());
    }
    EXPECT_EQ(totalAreas, 308);
    EXPECT_EQ(table.front().nameAr, u"القاهرة"_s);
    EXPECT_EQ(table.back().nameEn, u"New Valley"_s);
    // Areas are paired across the languages by index alone, so an entry inserted in one list
    // shifts all later pairs.
    EXPECT_EQ(table[3].areasEn.indexOf(u"Smouha"_s), table[3].areasAr.indexOf(u"سموحة"_s));
}

TEST(EgyptLocationTokens, NormalisingFoldsLettersAndDropsSeparators) {
    struct Case {
        QString text;
        QString token;
    };
    // In "الإسكندرية" the alef loses its hamza and the final ة becomes ه; in "مرسى" the final ى
    // becomes ي.
    const Case cases[] = {
        {u" El-Giza "_s, u"elgiza"_s},
        {u"الإسكندرية"_s, u"الاسكندريه"_s},
        {u"آمنة أحمد"_s, u"امنهاحمد"_s},
        {u"مرسى مطروح"_s, u"مرسيمطروح"_s},
        {u"El Khanka / Khosous"_s, u"elkhankakhosous"_s},
        {u"a_b.c--d\t e"_s, u"abcde"_s},
        {u"Port\u00A0Said"_s, u"portsaid"_s},  // a no-break space is white space too
        {u"6th of October"_s, u"6thofoctober"_s},
        {u"   "_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(normalizeEgyptLocationToken(c.text), c.token);
    }
}

TEST(EgyptLocationTokens, AnySpellingOfAGovernorateGivesItsArabicName) {
    struct Case {
        QString text;
        std::optional<QString> governorate;
    };
    // The answer is the table's own spelling, with its hamza, and not the folded token.
    const Case cases[] = {
        {u"Alex"_s, u"الإسكندرية"_s},
        {u" ALEXANDRIA governorate"_s, u"الإسكندرية"_s},
        {u"محافظة الإسكندرية"_s, u"الإسكندرية"_s},
        {u"الاسكندريه"_s, u"الإسكندرية"_s},
        {u"kafr-el-sheikh"_s, u"كفر الشيخ"_s},
        {u"شمال سينا"_s, u"شمال سيناء"_s},
        {u"مرسى مطروح"_s, u"مطروح"_s},
        {u"Port Said Governorate"_s, u"بورسعيد"_s},
        {u"new valley"_s, u"الوادي الجديد"_s},
        {u"Nasr City"_s, std::nullopt},  // an area, not a governorate
        {u"Atlantis"_s, std::nullopt},
        {u" "_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(resolveEgyptGovernorateAr(c.text), c.governorate);
    }
}

TEST(EgyptLocationTokens, TokensOfAGovernorateOrOfAnAreaUniqueToOne) {
    const QStringList cairo{u"القاهره"_s, u"cairo"_s, u"elcairo"_s, u"alqahirah"_s, u"greatercairo"_s};
    struct Case {
        const char* name;
        QString text;
        QStringList tokens;
    };
    // The text's own token comes first, then the governorate's Arabic name, English name and
    // aliases. For "Giza" the English name is already first, so it is not repeated after الجيزه.
    // Uniqueness depends on the spelling given: "badr" leads to one governorate, while "بدر" fits
    // two and stays alone.
    const Case cases[] = {
        {"a Cairo area in English", u"Nasr City"_s, QStringList{u"nasrcity"_s} + cairo},
        {"a Cairo area in Arabic", u"مدينة نصر"_s, QStringList{u"مدينهنصر"_s} + cairo},
        {"a governorate by name, without repeats", u"Giza"_s,
         {u"giza"_s, u"الجيزه"_s, u"elgiza"_s, u"aljizah"_s}},
        {"an Arabic area unique to one governorate", u"سيوة"_s,
         {u"سيوه"_s, u"مطروح"_s, u"matrouh"_s, u"matruh"_s, u"marsamatrouh"_s, u"marsamatruh"_s, u"مرسيمطروح"_s}},
        {"an English area unique to one governorate", u"badr"_s,
         {u"badr"_s, u"البحيره"_s, u"beheira"_s, u"behira"_s, u"elbeheira"_s, u"albuhayrah"_s}},
        {"an Arabic area of two governorates", u"بدر"_s, {u"بدر"_s}},
        {"an area of two governorates in both languages", u"دار السلام"_s, {u"دارالسلام"_s}},
        {"an unknown place", u" Atlantis "_s, {u"atlantis"_s}},
        {"a blank text", u" \t"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolveEgyptGovernorateTokens(c.text), c.tokens);
    }
}
