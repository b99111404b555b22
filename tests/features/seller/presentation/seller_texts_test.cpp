#include "features/seller/presentation/widgets/seller_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/business_terms.h"
#include "features/seller/data/models/seller_carrier.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

class SellerTextsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override {
        AppLocaleRegistry::update(u"ar"_s);
        BusinessTerms::setSeller(false);
    }
};

}  // namespace

TEST_F(SellerTextsTest, PercentagesAndDaysAreWholeOrCarryOneDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{12, "12"}, {12.34, "12.3"}, {2.46, "2.5"}, {0, "0"}, {350.76, "350.8"}, {1200, "1200"}};
    for (const auto& c : cases) EXPECT_EQ(sellerPercent(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(carrierDeliveryDays(0.5), u"Delivers within a day"_s);
    EXPECT_EQ(carrierDeliveryDays(1), u"Delivers in 1 days"_s);
    EXPECT_EQ(carrierDeliveryDays(2.46), u"Delivers in 2.5 days"_s);
    EXPECT_EQ(carrierBalanceLabel(0), u"Still holds"_s);
    EXPECT_EQ(carrierBalanceLabel(-150), u"You owe it"_s);
}

TEST_F(SellerTextsTest, TheHomeCardLineNamesTheRateRoundedAndItsArabicRateFollowsALeftToRightMark) {
    SellerCarrier carrier;
    carrier.handed = 12;
    EXPECT_EQ(sellerHomeCarrierLine(carrier), u"12 orders"_s);
    carrier.deliveryRate = 82.5;
    EXPECT_EQ(sellerHomeCarrierLine(carrier), u"12 orders · 83% delivered"_s) << "halves away from zero";
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(sellerHomeCarrierLine(carrier), u"12 أوردر · تسليم \u200E83%"_s);
    carrier.deliveryRate.reset();
    EXPECT_EQ(sellerHomeCarrierLine(carrier), u"12 أوردر"_s);
}

TEST_F(SellerTextsTest, OnlyTheLowerCaseWordInsufficientAsksForTheDeliverySheet) {
    EXPECT_EQ(transferFailure(u"amount insufficient"_s, u"Aramex"_s),
              u"That is more than Aramex should hold. Upload its delivery sheet first."_s);
    EXPECT_EQ(transferFailure(u"Insufficient balance"_s, u"Aramex"_s), u"Insufficient balance"_s);
    EXPECT_EQ(transferDefaultNote(u"Aramex"_s), u"تحويل من Aramex"_s) << "Arabic in both languages";
    EXPECT_EQ(transferRecorded(u"350.8"_s, u"Aramex"_s), u"Recorded a transfer of 350.8 from Aramex."_s);
}

TEST_F(SellerTextsTest, HandoverLabelsCountWhatIsCollectedAndCarrierNamesKeepTheirOwnWords) {
    EXPECT_EQ(handoverSubmitLabel(0, u"Aramex"_s), u"Hand over"_s);
    EXPECT_EQ(handoverSubmitLabel(3, std::nullopt), u"Hand over 3 orders"_s);
    EXPECT_EQ(handoverSubmitLabel(3, u"Aramex"_s), u"Hand 3 orders to Aramex"_s);
    EXPECT_EQ(handoverResultTitle(0, u"Aramex"_s), u"No orders were handed over"_s);
    // The seller wording turns courier words into carrier words, but never inside a carrier's own name.
    BusinessTerms::setSeller(true);
    EXPECT_EQ(handoverResultTitle(2, u"Fast Courier"_s), u"2 orders handed to Fast Courier"_s);
    EXPECT_EQ(carrierCitiesTitle(u"Fast Courier"_s), u"Fast Courier by governorate"_s);
    EXPECT_EQ(cityFiguresLine(4, 3, 1, 0), u"Handed 4  ·  Delivered 3  ·  Returned 1"_s);
    EXPECT_EQ(cityFiguresLine(4, 2, 1, 1), u"Handed 4  ·  Delivered 2  ·  Returned 1  ·  Still out 1"_s);
    EXPECT_EQ(sellerHomeSubtitle(1, 3, 17, 3), u"Numbers from 1/3 to 17/3; money all time."_s);
    EXPECT_EQ(returnsCardTitle(0), u"Scan the return"_s);
    EXPECT_EQ(returnsCardTitle(2), u"2 returns received"_s);
}
