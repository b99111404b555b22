/*
 * Checks the functions behind merchant numbering on plain values, with no widget or backend:
 * reading a row, matching a search, building the sample, judging a save and choosing the selected
 * row. Rows are raw JSON, so a missing, null or mistyped value has to give a fallback instead of
 * an error.
 */
#include "features/awb_settings/presentation/screens/merchant_numbering_rows.h"

#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(MerchantNumberingRows, RowsReadWithTheirFallbacks) {
    ScopedLanguage english(u"en"_s);
    struct Case {
        const char* row;
        const char* name;
        const char* prefix;
        int length;
    };
    // store_name wins over full_name, and a null name counts as missing. A length that is no
    // number gives 8, and a row that is no object takes all three fallbacks.
    const Case cases[] = {
        {R"({"id":"m1","store_name":"Shop","full_name":"Sara","awb_prefix":"FAST","awb_random_length":12})", "Shop",
         "FAST", 12},
        {R"({"id":"m2","full_name":"Sara"})", "Sara", "TRV", 8},
        {R"({"id":"m3","store_name":null,"awb_random_length":"x"})", "Merchant", "TRV", 8},
        {R"("not a row")", "Merchant", "TRV", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Json row = Json::parse(c.row);
        EXPECT_EQ(merchantNumberingName(row), QString::fromUtf8(c.name));
        EXPECT_EQ(merchantNumberingPrefix(row), QString::fromUtf8(c.prefix));
        EXPECT_EQ(merchantNumberingLength(row), c.length);
    }
}

TEST(MerchantNumberingRows, SearchMatchesAnyNamedTextInAnyLetterCase) {
    const Json row =
        Json::parse(R"({"store_name":"Nile Shop","full_name":"Sara Adel","phone":"0100","awb_prefix":"FAST"})");
    // The fields behave as one text joined by spaces: "shop sara" matches across the end of one
    // name and the start of the next. The search is not trimmed, so "fast " fails, as nothing
    // follows the prefix.
    const std::pair<const char*, bool> searches[] = {{"", true},       {"nile", true},  {"ADEL", true},
                                                     {"0100", true},   {"fast", true},  {"shop sara", true},
                                                     {"fast ", false}, {"cairo", false}};
    for (const auto& [search, matches] : searches)
        EXPECT_EQ(merchantNumberingMatches(row, QString::fromUtf8(search)), matches) << search;
}

TEST(MerchantNumberingRows, TheSampleAndTheSaveChecks) {
    // The sample has 16 characters to draw on, so a length of 20 still shows 16. A length of 2 is
    // raised to 4, and an unreadable one counts as 8.
    const std::tuple<const char*, const char*, const char*> samples[] = {{" fast ", "20", "FAST-1234567890ABCDEF"},
                                                                         {"", "x", "TRV-12345678"},
                                                                         {"a", "2", "A-1234"},
                                                                         {"a", "16", "A-1234567890ABCDEF"}};
    for (const auto& [prefix, length, sample] : samples)
        EXPECT_EQ(merchantNumberingSample(QString::fromUtf8(prefix), QString::fromUtf8(length)),
                  QString::fromUtf8(sample));

    using P = MerchantNumberingProblem;
    // Both limits, 4 and 20, are allowed. The length is judged first, so a blank prefix with 99
    // reports the length.
    const std::tuple<const char*, const char*, std::optional<P>> checks[] = {
        {"TRV", "4", std::nullopt}, {"TRV", " 12 ", std::nullopt}, {"TRV", "20", std::nullopt},
        {"TRV", "3", P::length},    {"TRV", "21", P::length},      {"TRV", "ab", P::length},
        {"   ", "8", P::prefix},    {"   ", "99", P::length}};
    for (const auto& [prefix, length, problem] : checks)
        EXPECT_EQ(merchantNumberingProblem(QString::fromUtf8(prefix), QString::fromUtf8(length)), problem)
            << prefix << "/" << length;
}

TEST(MerchantNumberingRows, ANewListKeepsTheSelectionByIdElseTheFirstRow) {
    const QList<Json> rows{Json{{"id", "m1"}}, Json{{"id", "m2"}}};
    EXPECT_EQ(merchantNumberingSelectedFor(rows, std::nullopt), rows[0]);
    // Only the id is compared, and the row of the new list is returned, so the old prefix OLD does
    // not survive a reload.
    EXPECT_EQ(merchantNumberingSelectedFor(rows, Json{{"id", "m2"}, {"awb_prefix", "OLD"}}), rows[1]);
    EXPECT_EQ(merchantNumberingSelectedFor(rows, Json{{"id", "gone"}}), rows[0]);
    EXPECT_EQ(merchantNumberingSelectedFor({}, Json{{"id", "m1"}}), std::nullopt);
}
