/*
 * Drives the shipping calculator card as a visitor would, against a fake backend: the zones load,
 * a zone is picked, a weight is typed and the button is pressed. Each test then looks at the
 * requests that were sent and at the labels the card shows. `loadedCard` has to come after the
 * zones route is set up, because the card asks for its zones by itself, and `choose` and
 * `calculate` need the card it returns. Tests that loop over cases take a new backend for each, so
 * the request counts start again.
 */
#include "features/public_site/presentation/widgets/shipping_calculator.h"
#include "features/public_site/presentation/widgets/shipping_weight.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"
#include "core/widgets/buttons/app_button.h"

#include "features/public_site/public_site_fixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString zonesPath = u"/api/v1/public/zones"_s;
const QString quotePath = u"/api/v1/public/quote"_s;
// The picker's index is not the zone's id: index 0 is zone 1 and index 1 is zone 2.
const char* twoZones = R"({"data":[{"zone_id":1,"zone_name":"Cairo"},{"zone_id":2,"zone_name":"Giza"}]})";

class ShippingCalculatorTest : public PublicSiteTest {
protected:
    // A shown card whose zones have arrived.
    std::unique_ptr<ShippingCalculator> loadedCard(std::optional<QString> code = std::nullopt,
                                                   std::optional<BrandConfig> tenant = std::nullopt) {
        // The scope is replaced before the card is made, so that the card finds this case's tenant
        // and not the one of an earlier case.
        scope(std::move(tenant), true);
        auto card = std::make_unique<ShippingCalculator>(std::move(code));
        card->show();
        // The progress also goes away when the zones fail to load, so this helper serves the
        // unavailable cases too. EXPECT is used because ASSERT can't stand in a function that
        // returns a value.
        EXPECT_TRUE(
            waitUntil([&] { return !findByKey(card.get(), u"shipping-calculator-zones-progress"_s)->isVisible(); }));
        return card;
    }
    static void choose(ShippingCalculator& card, int index) {
        auto* picker = findByKey<QComboBox>(&card, u"shipping-calculator-zone"_s);
        picker->setCurrentIndex(index);
        // QComboBox sends `activated` for a user's choice but not for `setCurrentIndex`, so it is
        // sent by hand here.
        emit picker->activated(index);
    }
    static void calculate(ShippingCalculator& card, const QString& weight) {
        typeText(findByKey<QLineEdit>(&card, u"shipping-calculator-weight"_s), weight, Typing::replace);
        click(&card, u"shipping-calculator-calculate"_s);
    }
    static QString shown(ShippingCalculator& card, const QString& key) {
        auto* label = findByKey<QLabel>(&card, key);
        // A hidden label reads as empty text, so a leftover text that nobody sees doesn't count as
        // shown. Visibility is taken relative to the card.
        return label->isVisibleTo(&card) ? label->text() : QString();
    }
};

}  // namespace

TEST(ShippingWeight, ReadsEveryDecimalMarkAndLocalDigitsAsTheSameNumber) {
    struct Case {
        const char* typed;
        std::optional<double> weight;
    };
    // A comma is a decimal mark and not a thousands separator: "1,500" is 1.5 and not 1500.
    // Exponents and "inf", which a general number parser may accept, give no weight.
    const Case cases[] = {
        {" 1.5 ", 1.5},        {"1,5", 1.5},          {"1٫5", 1.5},
        {"١٫٥", 1.5},          {"۱,۵", 1.5},          {"1,500", 1.5},
        {"", std::nullopt},    {".", std::nullopt},   {"1.2.3", std::nullopt},
        {"1e2", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(parseShippingWeight(QString::fromUtf8(c.typed)), c.weight);
    }
}

TEST_F(ShippingCalculatorTest, PricesForTheCodeItWorksOut) {
    struct Case {
        const char* name;
        std::optional<QString> parameter;
        std::optional<QString> tenantCode;
        const char* sent;
    };
    // The order is the parameter, then the tenant's code, then the built-in one. Codes are
    // trimmed, and one that is blank after trimming counts as not given.
    const Case cases[] = {
        {"neither parameter nor tenant", std::nullopt, std::nullopt, "TARVO"},
        {"a tenant brand", std::nullopt, u" FAST "_s, "FAST"},
        {"a blank tenant code", std::nullopt, u"  "_s, "TARVO"},
        {"the parameter wins", u" ACME "_s, u"FAST"_s, "ACME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", zonesPath).reply(200, twoZones);
        caseBackend.on("GET", quotePath).reply(200, R"({"data":{"zone_name":"Cairo","final_cost":50}})");
        std::optional<BrandConfig> tenant;
        if (c.tenantCode) tenant = BrandConfig{.id = u"b1"_s, .name = u"Fast"_s, .code = *c.tenantCode};
        auto card = loadedCard(c.parameter, tenant);
        choose(*card, 0);
        calculate(*card, u"1"_s);
        // Two requests are the zones and the quote, in that order; the checks below index them, so
        // a failed wait must end the test.
        ASSERT_TRUE(waitUntil([&] { return caseBackend.requests().size() == 2 && !card->isCalculating(); }));
        EXPECT_EQ(caseBackend.requests().at(0).queryValue(u"company_code"_s), QString::fromLatin1(c.sent));
        // The raw string pins the order of the keys and the form of the weight: a typed "1" goes
        // out as "1.0".
        EXPECT_EQ(caseBackend.requests().at(1).rawQueryString,
                  "zone_id=1&weight=1.0&company_code=" + QByteArray(c.sent));
    }
}

TEST_F(ShippingCalculatorTest, ChecksTheZoneFirstThenTheWeightBeforeAsking) {
    backend.on("GET", zonesPath).reply(200, twoZones);
    backend.on("GET", quotePath).reply(200, R"({"data":{"zone_name":"Giza","final_cost":75.5}})");
    auto card = loadedCard();
    const QString message = u"shipping-calculator-validation"_s;

    // Both zone and weight are missing here, and the message about the zone has to win.
    calculate(*card, QString());
    EXPECT_EQ(shown(*card, message), u"Please select a delivery zone first"_s);
    choose(*card, 1);
    EXPECT_EQ(shown(*card, message), QString());  // choosing a zone clears the message
    // Nothing typed, just under 0.1, just over 100, and no number at all: all four get the same
    // message.
    for (const char* weight : {"", "0.09", "100.5", "abc"}) {
        SCOPED_TRACE(weight);
        calculate(*card, QString::fromLatin1(weight));
        EXPECT_EQ(shown(*card, message), u"Enter a valid weight between 0.1 and 100 kg"_s);
    }
    // Counts the refused presses above, the one without a zone included: none of them may reach
    // the backend.
    EXPECT_EQ(backend.requestsTo("GET", quotePath).size(), 0);

    // The bounds are priced, and a typed comma or Arabic digits go as the same decimal.
    const std::pair<const char*, const char*> priced[] = {
        {"0.1", "0.1"}, {"100", "100.0"}, {"2,250", "2.25"}, {"٢٫٥", "2.5"}};
    for (const auto& [typed, sent] : priced) {
        SCOPED_TRACE(typed);
        // The route keeps counting through the loop, so each round waits for one request more than
        // it started with.
        const qsizetype before = backend.requestsTo("GET", quotePath).size();
        calculate(*card, QString::fromUtf8(typed));
        ASSERT_TRUE(waitUntil(
            [&] { return backend.requestsTo("GET", quotePath).size() == before + 1 && !card->isCalculating(); }));
        EXPECT_EQ(backend.requestsTo("GET", quotePath).last().queryValue(u"weight"_s), QString::fromLatin1(sent));
        EXPECT_EQ(backend.requestsTo("GET", quotePath).last().queryValue(u"zone_id"_s), u"2"_s);
        EXPECT_EQ(shown(*card, message), QString());
    }
}

TEST_F(ShippingCalculatorTest, ShowsTheQuoteInTheCurrencysDigitsAndTheFeeOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        const char* answer;
        const char* cost;
        bool feeLine;
    };
    // The cost has two decimals and no thousands separator: 1234.5 shows as "1234.50". An answer
    // without figures still gives a result, with a cost of 0.00.
    const Case cases[] = {
        {"with a fee", R"({"data":{"zone_name":"Giza","final_cost":1234.5,"extra_weight_fee":20}})", "1234.50", true},
        {"a zero fee", R"({"data":{"zone_name":"Giza","final_cost":80,"extra_weight_fee":0}})", "80.00", false},
        {"no figures", R"({"data":{}})", "0.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", zonesPath).reply(200, twoZones);
        caseBackend.on("GET", quotePath).reply(200, c.answer);
        auto card = loadedCard();
        choose(*card, 1);
        calculate(*card, u"1"_s);
        ASSERT_TRUE(waitUntil([&] { return findByKey(card.get(), u"shipping-calculator-result"_s)->isVisible(); }));
        EXPECT_EQ(shown(*card, u"shipping-calculator-result-cost"_s), QString::fromLatin1(c.cost));
        // A fee of zero and a missing fee both leave the line out.
        EXPECT_EQ(shown(*card, u"shipping-calculator-result-fee"_s).isEmpty(), !c.feeLine);
        if (c.feeLine) {
            EXPECT_TRUE(shown(*card, u"shipping-calculator-result-fee"_s).startsWith(u"Includes 20.00"_s));
        }

        choose(*card, 0);  // another zone takes the result away
        EXPECT_FALSE(findByKey(card.get(), u"shipping-calculator-result"_s)->isVisible());
    }
}

TEST_F(ShippingCalculatorTest, WithoutZonesThePricingIsUnavailable) {
    // An empty list and a failed request must end in the same state: the zone picker is hidden,
    // while the weight and the button are disabled and the button's text says why.
    for (FakeReply answer : {FakeReply(200, R"({"data":[]})"), FakeReply(500, R"({"message":"down"})")}) {
        SCOPED_TRACE(answer.status);
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", zonesPath).reply(answer);
        auto card = loadedCard();
        EXPECT_TRUE(findByKey(card.get(), u"shipping-calculator-unavailable"_s)->isVisible());
        EXPECT_FALSE(findByKey(card.get(), u"shipping-calculator-zone"_s)->isVisible());
        EXPECT_FALSE(findByKey(card.get(), u"shipping-calculator-weight"_s)->isEnabled());
        auto* button = findByKey<AppButton>(card.get(), u"shipping-calculator-calculate"_s);
        EXPECT_EQ(button->text(), u"Pricing Unavailable"_s);
        EXPECT_FALSE(button->isEnabled());
    }
}

TEST_F(ShippingCalculatorTest, AFailedQuoteSaysSoAndTheNextPressAsksAgain) {
    backend.on("GET", zonesPath).reply(200, twoZones);
    // The answers are given out in order. The first press has to use up both dropped ones, since
    // the second press must get the 200; a single press therefore asks again once before it
    // reports a failure.
    backend.on("GET", quotePath)
        .reply(FakeReply::dropped())
        .reply(FakeReply::dropped())
        .reply(200, R"({"data":{"zone_name":"Cairo","final_cost":40}})");
    auto card = loadedCard();
    choose(*card, 0);
    calculate(*card, u"3"_s);
    // This relies on the click marking the card as calculating before it returns; otherwise the
    // wait would end before the failure is known.
    ASSERT_TRUE(waitUntil([&] { return !card->isCalculating(); }));
    EXPECT_EQ(card->validation(), ShippingCalculator::Validation::calculationFailed);
    EXPECT_FALSE(findByKey(card.get(), u"shipping-calculator-result"_s)->isVisible());

    // Zone and weight are still in place, so pressing again is enough, and the success also clears
    // the failure message.
    click(card.get(), u"shipping-calculator-calculate"_s);
    ASSERT_TRUE(waitUntil([&] { return findByKey(card.get(), u"shipping-calculator-result"_s)->isVisible(); }));
    EXPECT_EQ(card->validation(), std::nullopt);
    EXPECT_EQ(shown(*card, u"shipping-calculator-result-cost"_s), u"40.00"_s);
}

TEST_F(ShippingCalculatorTest, ALateQuoteForAZoneOrWeightNoLongerOnScreenIsDropped) {
    struct Case {
        const char* name;
        std::function<void(ShippingCalculator&)> change;
    };
    const Case cases[] = {
        {"another zone", [](ShippingCalculator& card) { choose(card, 1); }},
        {"another weight",
         [](ShippingCalculator& card) {
             typeText(findByKey<QLineEdit>(&card, u"shipping-calculator-weight"_s), u"7"_s, Typing::replace);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend& caseBackend = backendForCase();
        // Declared before the card so that it outlives it. The gate holds the quote back until the
        // visitor has changed something.
        ReplyGate gate;
        caseBackend.on("GET", zonesPath).reply(200, twoZones);
        caseBackend.on("GET", quotePath).reply(FakeReply(200, R"({"data":{"final_cost":99}})").heldBy(gate));
        auto card = loadedCard();
        choose(*card, 0);
        calculate(*card, u"2"_s);
        // The quote must already be on its way with zone 1 and weight 2 before the change;
        // otherwise the answer would not be a late one.
        ASSERT_TRUE(caseBackend.waitForRequest(2));
        c.change(*card);
        gate.release();
        ASSERT_TRUE(waitUntil([&] { return !card->isCalculating(); }));
        EXPECT_FALSE(findByKey(card.get(), u"shipping-calculator-result"_s)->isVisible());
        // Dropping a late answer is no failure, so no message may appear either.
        EXPECT_EQ(card->validation(), std::nullopt);
    }
}
