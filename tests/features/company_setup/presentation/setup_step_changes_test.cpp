/*
 * Checks the plain functions that turn a step's form into what is sent, and the order of the
 * steps. Each takes the entered values and what the company already has, and gives back a JSON
 * body or a list, so no screen or backend is needed. Unreadable numbers are refused with a
 * FormatError whose text the user sees. The tests that compare these texts run on the English
 * fixture.
 */
#include "features/company_setup/presentation/steps/setup_step_changes.h"

#include "core/localization/app_locale_registry.h"
#include "core/utils/format_error.h"
#include "features/company_setup/presentation/screens/company_setup_flow.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The language is set for the whole application, so it is put back to Arabic after each test.
struct EnglishTexts : ::testing::Test {
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

template <typename F>
std::string formatMessageOf(F call) {
    try {
        call();
    } catch (const FormatError& error) {
        return error.what();
    }
    // A call that throws nothing gives this text, which matches no expected message, so the
    // comparison fails. Exceptions of another type pass through and fail the test as well.
    return "nothing thrown";
}

TEST(BrandChanges, OnlyWhatDiffersFromTheSite) {
    const CompanySiteSettings site{.logoUrl = {}, .primaryColor = u"#0F766E"_s, .supportPhone = u"0100"_s};
    const struct {
        const char* name;
        std::optional<QString> colour;
        QString phone;
        CompanySiteSettings site;
        const char* changes;
    } cases[] = {
        {"nothing changed", u"#0F766E"_s, u" 0100 "_s, site, "{}"},
        {"a cleared phone is null", u"#0F766E"_s, u"  "_s, site, R"({"support_phone":null})"},
        {"a new colour and phone", u"#DC2626"_s, u"0111"_s, site,
         R"({"primary_color":"#DC2626","support_phone":"0111"})"},
        {"no colour chosen, no phone anywhere", std::nullopt, QString(), CompanySiteSettings{}, "{}"},
        {"a colour where the site has none", u"#1D4ED8"_s, QString(), CompanySiteSettings{},
         R"({"primary_color":"#1D4ED8"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The phone is compared after trimming, so " 0100 " is no change. An empty phone becomes
        // null only where the site had one; with none on either side the key is left out.
        EXPECT_THAT(brandChanges(c.colour, c.phone, c.site), JsonIs(c.changes));
    }
}

TEST_F(EnglishTexts, TierPricesFollowTheChoiceAndRefuseAnUnreadablePrice) {
    // The fields also hold text for tiers that are not chosen. Arabic digits and a thousands comma
    // can be read; an empty text, a negative number and an exponent cannot.
    const QHash<QString, QString> fields{{u"delta"_s, u" ٧٠ "_s},        {u"greater_cairo"_s, u"62.5"_s},
                                         {u"upper_egypt"_s, u"1,500"_s}, {u"canal"_s, QString()},
                                         {u"remote"_s, u"-3"_s},         {u"alexandria"_s, u"1e9"_s}};
    // The three unreadable fields do no harm here, because only the chosen tiers are looked at.
    EXPECT_EQ(chosenTierPrices({u"delta"_s, u"greater_cairo"_s, u"upper_egypt"_s}, fields),
              (TierPrices{{u"delta"_s, 70}, {u"greater_cairo"_s, 62.5}, {u"upper_egypt"_s, 1500}}));
    EXPECT_TRUE(chosenTierPrices({}, fields).isEmpty());
    for (const char* tier : {"canal", "remote", "alexandria"}) {
        SCOPED_TRACE(tier);
        // Delta has a good price, yet one bad tier beside it refuses the whole choice.
        EXPECT_EQ(formatMessageOf([&] { chosenTierPrices({u"delta"_s, QString::fromLatin1(tier)}, fields); }),
                  "Enter a valid price for every chosen area.");
    }
}

TEST_F(EnglishTexts, CourierChangesSendTheCommissionAndApplyItOnlyWithCouriers) {
    const struct {
        const char* name;
        QString field;
        qint64 couriers;
        const char* changes;
    } cases[] = {
        {"empty: null and never applied", u" "_s, 4, R"({"default_courier_commission":null,"max_delivery_attempts":3})"},
        {"a number with couriers", u"12.5"_s, 4,
         R"({"default_courier_commission":12.5,"apply_commission_to_couriers":false,"max_delivery_attempts":3})"},
        {"a number without couriers", u"10"_s, 0, R"({"default_courier_commission":10.0,"max_delivery_attempts":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The apply key needs both a commission and at least one courier. With 4 couriers it is
        // sent even when false; with none it is left out.
        EXPECT_THAT(courierChanges(c.field, false, 3, c.couriers), JsonIs(c.changes));
    }
    EXPECT_EQ(formatMessageOf([] { courierChanges(u"ten"_s, true, 3, 1); }), "Enter the commission as a number.");
    // The wish to apply is true here but is dropped, since there is neither a commission nor a
    // courier.
    EXPECT_THAT(courierChanges(QString(), true, 8, 0), JsonIs(R"({"default_courier_commission":null,"max_delivery_attempts":8})"));
}

TEST(FlagChanges, MissingFlagsAreOnExceptSacksAndCompletionIsAdded) {
    const QStringList keys{u"tracking_queue_position"_s, u"courier_route_auto"_s, u"linehaul_sacks"_s};
    EXPECT_THAT(flagChanges(keys, {}, true),
                JsonIs(R"({"tracking_queue_position":true,"courier_route_auto":true,"linehaul_sacks":false,"complete_setup":true})"));
    // A saved value wins over the default in both directions: the automatic route is off and the
    // sacks are on. Without completion its key is absent, not false.
    EXPECT_THAT(flagChanges(keys, {{u"courier_route_auto"_s, false}, {u"linehaul_sacks"_s, true}}, false),
                JsonIs(R"({"tracking_queue_position":true,"courier_route_auto":false,"linehaul_sacks":true})"));
    // With no flags to ask about, the body still carries the completion.
    EXPECT_THAT(flagChanges({}, {}, true), JsonIs(R"({"complete_setup":true})"));
}

TEST(CarriersToCreate, EachNewNameOnceInTheOrderChosen) {
    // J&T is both picked and typed with spaces, and comes out once. Picked names keep their order,
    // and a typed name is trimmed before it is compared.
    EXPECT_EQ(carriersToCreate({u"J&T"_s, u"بوسطة"_s}, u" J&T "_s, {u" أرامكس "_s}), (QStringList{u"J&T"_s, u"بوسطة"_s}));
    // The existing name is trimmed too, so the picked carrier is recognised and dropped, leaving
    // just the typed one.
    EXPECT_EQ(carriersToCreate({u"أرامكس"_s}, u"Speedy"_s, {u" أرامكس "_s}), (QStringList{u"Speedy"_s}));
    EXPECT_TRUE(carriersToCreate({}, u"  "_s, {}).isEmpty());
}

TEST(SetupPriceText, WholePricesHaveNoDecimalsOthersTwo) {
    EXPECT_EQ(setupPriceText(55), u"55"_s);
    EXPECT_EQ(setupPriceText(62.5), u"62.50"_s);
    EXPECT_EQ(setupPriceText(0), u"0"_s);
}

TEST(SetupFlow, CourierModeAsksFiveQuestionsSellerModeTwo) {
    using enum SetupStep;
    EXPECT_EQ(setupQuestionSteps(false), (QList<SetupStep>{brand, zones, couriers, whatsapp, experience}));
    EXPECT_EQ(setupQuestionSteps(true), (QList<SetupStep>{brand, couriers}));
    // Couriers is the seller's last question, so done follows. The two ends stay where they are:
    // done has no next step and welcome no previous one.
    EXPECT_EQ(nextSetupStep(couriers, true), done);
    EXPECT_EQ(nextSetupStep(done, true), done);
    EXPECT_EQ(previousSetupStep(welcome, false), welcome);
    EXPECT_EQ(previousSetupStep(couriers, false), zones);
    EXPECT_EQ(nextSetupStep(zones, true), welcome);  // not in the seller flow
}

}  // namespace
