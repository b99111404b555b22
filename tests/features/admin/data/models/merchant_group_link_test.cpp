/*
 * Covers the links between merchants and WhatsApp groups: reading them from loosely typed JSON,
 * and the choice a user builds up before saving. The choice is made from the merchants, the live
 * groups and the existing links; selecting a merchant loads its link, and later calls change the
 * group and the statuses. Submitting either returns a draft or returns nothing and leaves a flag
 * that tells what is missing.
 */
#include "features/admin/data/models/merchant_group_link.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json linkJson(const char* text) { return Json::parse(text); }

// One id is a number and the other a text, and one phone is padded and the other blank, so both
// forms of each are read.
const QList<Json> twoMerchants{linkJson(R"({"id":1,"store_name":"Blue","phone":" 0100 "})"),
                               linkJson(R"({"id":"m2","full_name":"Red","phone":"  "})")};
const QList<WaGroup> liveGroups{{.jid = u"1@g.us"_s, .subject = u" Blue team "_s, .participantsCount = 5},
                                {.jid = u"2@g.us"_s, .subject = std::nullopt, .participantsCount = 0}};

}  // namespace

// Number ids become text, and a number among the statuses does too, so 3 reads as "3". A flag
// given as the text "true" leaves the link inactive.
TEST(MerchantGroupLinkTest, LinksAndMerchantsReadTheirNamesAndFlagsTolerantly) {
    const Json link = linkJson(R"({"id":7,"merchant_id":12,"merchant_name":"M","group_jid":"1@g.us",
        "notify_on_statuses":["delivered","",3,"lost"],"is_active":"true"})");
    EXPECT_EQ(MerchantGroupLink::id(link), u"7"_s);
    EXPECT_EQ(MerchantGroupLink::merchantId(link), u"12"_s);
    EXPECT_EQ(MerchantGroupLink::merchantName(link, u"تاجر"_s), u"M"_s);
    EXPECT_EQ(MerchantGroupLink::groupName(link, u"جروب واتساب"_s), u"جروب واتساب"_s);
    EXPECT_EQ(MerchantGroupLink::statuses(link), (QStringList{u"delivered"_s, u"3"_s, u"lost"_s}));
    EXPECT_FALSE(MerchantGroupLink::isActive(link));
    EXPECT_TRUE(MerchantGroupLink::isActive(linkJson(R"({"is_active":true})")));
    EXPECT_EQ(merchantOptionId(twoMerchants[0]), u"1"_s);
    // The phone is trimmed and joined to the name with a dot. A blank phone drops the dot as well,
    // as the next merchant shows.
    EXPECT_EQ(merchantOptionText(twoMerchants[0]), u"Blue · 0100"_s);
    EXPECT_EQ(merchantOptionText(twoMerchants[1]), u"Red"_s);
    EXPECT_EQ(merchantOptionText(linkJson(R"({"id":"m3"})")), u"تاجر"_s);
}

TEST(MerchantGroupLinkTest, AMerchantsExistingLinkFillsTheGroupEvenWhenItIsNoLiveGroup) {
    const QList<Json> links{linkJson(R"({"merchant_id":"m2","group_jid":" 99 88 ","group_name":" Old group ",
                                    "notify_on_statuses":["delivered"]})"),
                            linkJson(R"({"merchant_id":1,"group_jid":"1@g.us","group_name":"Stored","notify_on_statuses":[]})")};
    MerchantGroupChoice choice(twoMerchants, liveGroups, links);
    // With two merchants to pick from, none is chosen in advance.
    EXPECT_EQ(choice.merchantId(), std::nullopt);
    choice.selectMerchant(u"m2"_s);
    EXPECT_EQ(choice.groupJid(), u"99 88"_s);
    EXPECT_EQ(choice.groupName(), u"Old group"_s);
    EXPECT_EQ(choice.statuses(), QStringList{u"delivered"_s});
    // The count comes from the live groups, so a group known just from its stored link has none.
    EXPECT_EQ(choice.chosenGroupMembers(), std::nullopt);
    const std::optional<MerchantGroupDraft> kept = choice.submit();
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (MerchantGroupDraft{u"m2"_s, u"9988@g.us"_s, u"Old group"_s, {u"delivered"_s}}));

    choice.selectMerchant(u"1"_s);  // a live group names it; an empty stored list keeps the six
    EXPECT_EQ(choice.groupName(), u"Blue team"_s);
    EXPECT_EQ(choice.statuses(), defaultMerchantGroupStatuses());
    EXPECT_EQ(choice.chosenGroupMembers(), 5);
}

// A missing group is reported before missing statuses. A group id of spaces is treated like no
// group at all.
TEST(MerchantGroupLinkTest, SubmittingNeedsAGroupThenAStatusAndKeepsTheOrderChosen) {
    MerchantGroupChoice choice({twoMerchants[1]}, liveGroups, {});
    EXPECT_EQ(choice.merchantId(), u"m2"_s);  // the only merchant is chosen
    EXPECT_EQ(choice.submit(), std::nullopt);
    EXPECT_TRUE(choice.groupMissing());
    choice.selectGroup(u"   "_s);
    EXPECT_EQ(choice.submit(), std::nullopt);
    EXPECT_TRUE(choice.groupMissing());
    choice.selectGroup(u"2@g.us"_s);
    EXPECT_EQ(choice.groupName(), u"جروب بدون اسم"_s);
    EXPECT_FALSE(choice.groupMissing());
    for (const QString& code : defaultMerchantGroupStatuses()) choice.setStatus(code, false);
    EXPECT_EQ(choice.submit(), std::nullopt);
    EXPECT_TRUE(choice.noStatus());
    // Switching a status off and on again moves it to the end: lost, then lost and delivered, then
    // delivered, then delivered and lost.
    choice.setStatus(u"lost"_s, true);
    choice.setStatus(u"delivered"_s, true);
    choice.setStatus(u"lost"_s, false);
    choice.setStatus(u"lost"_s, true);
    EXPECT_FALSE(choice.noStatus());
    const std::optional<MerchantGroupDraft> draft = choice.submit();
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->statuses, (QStringList{u"delivered"_s, u"lost"_s}));
    choice.selectGroup(std::nullopt);
    EXPECT_TRUE(choice.groupName().isEmpty());
    // This id is no live group and has no stored name, so the draft carries a general name.
    // Reading the result directly relies on the group and the two statuses still being set.
    choice.selectGroup(u"typed@g.us"_s);
    EXPECT_EQ(choice.submit()->groupName, u"جروب إشعارات التاجر"_s);
}
