#include "features/seller/presentation/widgets/statement_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "features/seller/data/models/seller_statement.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

class StatementTextsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

SellerStatementLine lineOf(const char* action, std::optional<QString> error = std::nullopt) {
    SellerStatementLine line;
    line.action = QString::fromLatin1(action);
    line.error = std::move(error);
    return line;
}

}  // namespace

TEST_F(StatementTextsTest, EachActionHasItsLabelAndColourAndAnUnknownOneShowsItself) {
    const struct {
        SellerStatementLine line;
        const char* english;
        const char* arabic;
        quint32 colour;
    } cases[] = {
        {lineOf("deliver"), "Delivered", "اتسلم للعميل", AppPalette::emerald500},
        {lineOf("hand_return"), "Returned (recorded as handed to the carrier)", "رجع (وهيتسجل إنه اتسلم لشركة الشحن)",
         AppPalette::amber500},
        {lineOf("no_change"), "Still with the carrier", "لسه مع شركة الشحن", AppColors::textSubOn()},
        {lineOf("ambiguous"), "Phone matches several orders; an order number is needed",
         "الموبايل ده على أكتر من أوردر، محتاج رقم الأوردر", AppPalette::red500},
        {lineOf("error"), "Not applied", "ماتطبقش", AppPalette::red500},
        {lineOf("error", u"Locked order"_s), "Locked order", "Locked order", AppPalette::red500},
        {lineOf("moved_to_hub"), "moved_to_hub", "moved_to_hub", AppColors::textSubOn()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.action.toStdString());
        AppLocaleRegistry::update(u"en"_s);
        EXPECT_EQ(statementActionLabel(c.line), QString::fromUtf8(c.english));
        EXPECT_EQ(statementActionColour(c.line.action), c.colour);
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(statementActionLabel(c.line), QString::fromUtf8(c.arabic));
    }
}

TEST_F(StatementTextsTest, ALineNamesItsOrderOrTheCarriersStatus) {
    SellerStatementLine found = lineOf("deliver");
    found.shipment = SellerOrderBrief{.trackingNumber = u"TR-5"_s, .externalReference = u"R-5"_s, .customerName = u"Mona"_s};
    found.matchedBy = u"phone"_s;
    found.statusText = u"Delivered"_s;
    EXPECT_EQ(statementLineSubtitle(found), u"\u2068TR-5\u2069 · \u2068R-5\u2069 · \u2068Mona\u2069 · (found by phone)"_s);
    found.shipment->externalReference.reset();
    found.matchedBy = u"awb"_s;
    EXPECT_EQ(statementLineSubtitle(found), u"\u2068TR-5\u2069 · \u2068Mona\u2069"_s);

    SellerStatementLine lost = lineOf("unmatched");
    EXPECT_EQ(statementLineSubtitle(lost), QString());
    lost.statusText = u"Lost in transit"_s;
    EXPECT_EQ(statementLineSubtitle(lost), u"Lost in transit"_s);
}

TEST_F(StatementTextsTest, CountsAndProgressReadInBothLanguages) {
    EXPECT_EQ(statementProgress(500, 1234), u"Working on 500 of 1234…"_s);
    EXPECT_EQ(statementRemainder(50), u"And 50 more rows."_s);
    EXPECT_EQ(statementFileLine(u"dec.csv"_s, 12), u"\u2068dec.csv\u2069 · 12 rows"_s);
    EXPECT_EQ(statementSheetEntry(u"Orders"_s, 12), u"Orders (12)"_s);
    EXPECT_EQ(statementColumnName(u"  "_s, 2), u"Column 3"_s);
    EXPECT_EQ(statementCounterChip(u"no_change"_s, 4), u"4 still out"_s);
    EXPECT_EQ(statementAppliedTitle(u"Aramex"_s), u"Aramex's sheet is applied"_s);
    EXPECT_EQ(statementAppliedProblems(3), u"3 rows need a look:"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(statementProgress(500, 1234), u"بنراجع 500 من 1234…"_s);
    EXPECT_EQ(statementRemainder(50), u"و50 صف كمان."_s);
    EXPECT_EQ(statementFileLine(u"dec.csv"_s, 12), u"\u2068dec.csv\u2069 · 12 صف"_s);
    EXPECT_EQ(statementColumnName(QString(), 0), u"عمود 1"_s);
    EXPECT_EQ(statementCounterChip(u"deliver"_s, 3), u"3 هيتعلم اتسلم"_s);
    EXPECT_EQ(statementProblemsChip(7), u"7 محتاج تبص عليه"_s);
    EXPECT_EQ(statementAppliedTitle(u"Aramex"_s), u"شيت Aramex اتطبق"_s);
}
