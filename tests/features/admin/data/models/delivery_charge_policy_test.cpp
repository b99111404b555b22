/*
 * Checks the delivery charge rules from loading to saving: the two answers are unwrapped into one
 * data set, a stored policy fills six rows of editor fields, the amounts are validated as text,
 * and the rows go back as a request body. The rows have a fixed order that ties each index to an
 * outcome, and both the lookup and the body rely on it. The choice of outcomes for a review and
 * the paging of attempts are checked on their own.
 */
#include "features/admin/data/models/delivery_charge_policy.h"

#include "core/utils/format_error.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(DeliveryChargePolicy, AmountsAreDigitsWithUpToTwoDecimalsUpToAMillion) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A decimal point needs digits on both sides, so "25." and ".5" fail. The million itself is
    // allowed, also as 1000000.00, and one hundredth more is not. Signs, exponents, separators,
    // inner spaces and non-ASCII digits are refused.
    const Case cases[] = {
        {"25.5", true},        {"0", true},       {"1000000", true}, {"1000000.00", true},
        {"25.50", true},       {"25.555", false}, {"-1", false},     {"1,000", false},
        {"1000000.01", false}, {"", false},       {"25.", false},    {".5", false},
        {"+5", false},         {"1e3", false},    {"٢٥", false},     {"25 5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidChargeAmount(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(DeliveryChargePolicy, TheEditorRequiresCourierAmountsAndAllowsAnEmptyMerchantFee) {
    // Six rows, one for each outcome in the order of the body below: delivered, partial_delivered,
    // refused, evasion, returned, rescheduled.
    PolicyFields fields(6);
    EXPECT_TRUE(arePolicyAmountsValid(fields));
    // A merchant fee of only spaces counts as empty and is allowed; the spaces around the courier
    // amount are trimmed.
    fields[2].merchantAmount = u"  "_s;
    fields[3].courierAmount = u" 25.5 "_s;
    EXPECT_TRUE(arePolicyAmountsValid(fields));
    // The merchant fee may be empty, but one that is filled in must still be a valid amount.
    fields[5].merchantAmount = u"25.555"_s;
    EXPECT_FALSE(arePolicyAmountsValid(fields));
    // Made valid again so that the empty courier amount is the only thing left to fail the next
    // check.
    fields[5].merchantAmount = u"1"_s;
    fields[0].courierAmount = QString();
    EXPECT_FALSE(arePolicyAmountsValid(fields));
}

TEST(DeliveryChargePolicy, TheScopesPolicyFillsTheFieldsAndItsBodySendsThemBack) {
    // The second policy has the same courier but an empty text as its merchant. It does not match
    // a lookup without a merchant, or the delivered amount below would be "1" and not "25.50".
    const QList<Json> policies{
        Json::parse(R"({"courier_id":null,"merchant_id":null,"rules":{"delivered":{"courier_amount":10}}})"),
        Json::parse(R"({"courier_id":"c1","merchant_id":"","rules":{"delivered":{"courier_amount":"1"}}})"),
        Json::parse(R"({"courier_id":"c1","merchant_id":null,"rules":{
            "delivered":{"courier_amount":"25.50","merchant_amount":null,"merchant_frequency":"per_attempt"},
            "refused":{"merchant_amount":7.5}}})"),
    };
    // Courier c2 has no policy, and the general one does not step in: the fields are the defaults,
    // not its amount of 10.
    const PolicyFields none = policyFieldsFor(policies, u"c2"_s, std::nullopt);
    EXPECT_EQ(none, PolicyFields(6));
    EXPECT_EQ(policyFieldsFor(policies, std::nullopt, std::nullopt)[0].courierAmount, u"10"_s);

    const PolicyFields courier = policyFieldsFor(policies, u"c1"_s, std::nullopt);
    // A null merchant amount gives an empty field, while an absent one gives "0"; the two must
    // stay apart because the body sends them differently.
    EXPECT_EQ(courier[0], (OutcomeFields{u"25.50"_s, QString(), u"per_attempt"_s}));
    EXPECT_EQ(courier[1], OutcomeFields{});
    EXPECT_EQ(courier[2], (OutcomeFields{u"0"_s, u"7.5"_s, u"once"_s}));

    // The empty merchant field goes back as null. All six outcomes are written, also those the
    // stored policy lacked, and the amounts are sent as text, so the number 7.5 returns as "7.5".
    EXPECT_THAT(policyBody(u"c1"_s, std::nullopt, courier), JsonIs(R"({"courier_id":"c1","merchant_id":null,"rules":{
        "delivered":{"courier_amount":"25.50","merchant_amount":null,"merchant_frequency":"per_attempt"},
        "partial_delivered":{"courier_amount":"0","merchant_amount":"0","merchant_frequency":"once"},
        "refused":{"courier_amount":"0","merchant_amount":"7.5","merchant_frequency":"once"},
        "evasion":{"courier_amount":"0","merchant_amount":"0","merchant_frequency":"once"},
        "returned":{"courier_amount":"0","merchant_amount":"0","merchant_frequency":"once"},
        "rescheduled":{"courier_amount":"0","merchant_amount":"0","merchant_frequency":"once"}}})"));
}

// The argument is a recorded status, not an outcome: failed offers refused and evasion but not
// itself, and refused is no recorded status here, so it offers nothing.
TEST(DeliveryChargePolicy, ReviewsOfferTheOutcomesOfTheRecordedStatus) {
    EXPECT_EQ(allowedOutcomes(u"failed"_s), (QStringList{u"refused"_s, u"evasion"_s}));
    EXPECT_EQ(allowedOutcomes(u"returned"_s), (QStringList{u"returned"_s, u"refused"_s, u"evasion"_s}));
    EXPECT_EQ(allowedOutcomes(u"rescheduled"_s), (QStringList{u"rescheduled"_s, u"refused"_s, u"evasion"_s}));
    EXPECT_EQ(allowedOutcomes(u"delivered"_s), QStringList{u"delivered"_s});
    EXPECT_EQ(allowedOutcomes(u"partial_delivered"_s), QStringList{u"partial_delivered"_s});
    EXPECT_TRUE(allowedOutcomes(u"refused"_s).isEmpty());
}

TEST(DeliveryChargePolicy, PagesOfFiftyReachEveryAttempt) {
    struct Case {
        int offset;
        int total;
        bool previous;
        bool next;
    };
    // A next page exists while offset + 50 is less than the total: from 50 of 120 the next starts
    // at 100, but from 100 it would start at 150. A total of exactly 50 fits on one page, and 51
    // needs a second.
    const Case cases[] = {
        {0, 120, false, true}, {50, 120, true, true}, {100, 120, true, false},
        {0, 50, false, false}, {0, 51, false, true},  {0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " of " << c.total);
        EXPECT_EQ(hasPreviousAttemptPage(c.offset), c.previous);
        EXPECT_EQ(hasNextAttemptPage(c.offset, c.total), c.next);
    }
}

TEST(DeliveryChargePolicy, ALoadOfTheWrongShapeFails) {
    const Json policies = Json::parse(R"({"data":{"people":[{"id":"c1"}],"policies":[],"enabled":true}})");
    const Json attempts = Json::parse(R"({"data":{"rows":[{"attempt_id":"a"}],"total":1}})");
    // Reading the valid pair first shows that a later throw comes from the answer that was swapped
    // in.
    const DeliveryChargeData data = deliveryChargeDataOf(policies, attempts);
    EXPECT_TRUE(data.approvalEnabled);
    EXPECT_EQ(data.people.size(), 1);
    EXPECT_EQ(data.total, 1);
    // In turn: a total written as text, a row that is no object, data that is a list, and an
    // answer without its data wrapper.
    const char* wrong[] = {
        R"({"data":{"rows":[],"total":"1"}})",
        R"({"data":{"rows":[1],"total":1}})",
        R"({"data":[]})",
        R"({"rows":[],"total":1})",
    };
    for (const char* answer : wrong) {
        SCOPED_TRACE(answer);
        EXPECT_THROW(deliveryChargeDataOf(policies, Json::parse(answer)), FormatError);
    }
    EXPECT_THROW(deliveryChargeDataOf(Json::parse(R"({"data":{"people":{},"policies":[]}})"), attempts), FormatError);
}
