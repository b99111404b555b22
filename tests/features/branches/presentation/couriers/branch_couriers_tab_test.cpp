/*
 * Checks a branch's couriers tab: its filter chips with counts, its figures, cards, search,
 * options menu and error view. SetUp scripts the reads beside the list, with work for courier c1
 * alone; open then scripts the memberships, signs in, shows the tab and waits for the list and its
 * cards. The expected counts and names follow from the four rows of fourCouriers, whose order the
 * tests also use to pick a card by index.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/couriers/branch_courier_card.h"
#include "features/branches/presentation/couriers/branch_couriers_tab.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace tarvo;

namespace {

// Times are set relative to now, so a row stays current or ended whenever the tests run: 5 * 86400
// is five days ahead, -60 a minute ago.
QString isoFromNow(qint64 seconds) { return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODate); }

Json courierRow(const char* id, const Json& membership, const Json& profile) {
    Json row = branchMembershipRow(7, id, membership);
    // The membership's id differs from the courier's, m-c1 against c1, so mixing them up would
    // show.
    row["id"] = std::string("m-") + id;
    row["profiles"] = profile;
    // The role is added after the profile is assigned, since that assignment replaces the whole
    // object.
    row["profiles"]["role"] = "courier";
    return row;
}

// Four couriers: a primary one on line with work, a helper with an end, a disabled account, an ended
// membership.
Json fourCouriers() {
    return Json::array({
        courierRow("c1", {{"is_primary", true}},
                   {{"full_name", "Mona Adel"}, {"phone", "0100 555"}, {"courier_code", "CR-7"}, {"is_online", true},
                    {"vehicle_type", "Motorbike"}}),
        courierRow("c2", {{"assignment_function", "helper"}, {"ended_at", isoFromNow(5 * 86400)}, {"reason", "peak"}},
                   {{"full_name", "Karim Samy"}}),
        courierRow("c3", {{"is_primary", true}}, {{"full_name", "Off Duty"}, {"disabled_at", "2024-01-01T00:00:00Z"}}),
        courierRow("c4", {{"is_primary", true}, {"ended_at", isoFromNow(-60)}}, {{"full_name", "Gone Away"}}),
    });
}

class BranchCouriersTabTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hubRow(7)})));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        // Together with the one active runsheet below, this gives c1's card its figures: 1
        // runsheet, 3 shipments with the courier, 1 in custody.
        backend.on("GET", "/api/v1/couriers/ops-summary")
            .reply(200, listAnswer(Json::array({{{"courier_id", "c1"}, {"active_count", 3}, {"custody_count", 1}}})));
        backend.on("GET", "/api/v1/runsheets").reply(200, listAnswer(Json::array({{{"status", "active"}, {"courier_id", "c1"}}})));
    }
    BranchCouriersTab& open(UserProfile profile, const Json& rows = fourCouriers()) {
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(rows));
        signInAs(profile);
        Hub hub = Hub::fromJson(hubRow(7));
        auto& tab = show(new BranchCouriersTab(hub), {1200, 1000});
        // The list must finish loading before the cards are compared: while nothing is loaded,
        // zero cards for zero couriers would pass at once.
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchCouriersListProvider(7)).isLoading(); }));
        // The lazy list makes its cards once the page has its width.
        EXPECT_TRUE(waitUntil([&] { return tab.shownCards().size() == tab.shownCouriers().size(); }));
        return tab;
    }
    static QStringList names(const QList<BranchCourierCard*>& cards) {
        QStringList shown;
        for (BranchCourierCard* card : cards) shown << card->courier().fullName;
        return shown;
    }
    QString chip(const char* key) const { return findByKey<AppButton>(page_.get(), QString::fromLatin1(key))->text(); }
};

}  // namespace

TEST_F(BranchCouriersTabTest, TheCountsChipsAndCardsComeFromTheListAtOneMoment) {
    BranchCouriersTab& tab = open(branchUser(UserRole::admin));
    EXPECT_EQ(chip("branch-couriers-chip-all"), u"الكل (4)"_s);
    // Three rows have is_primary set, but the disabled c3 and the ended c4 are left out, so the
    // count is 1. The ended c4 is in none of the three narrower counts, which is why they add up
    // to 3 and not 4.
    EXPECT_EQ(chip("branch-couriers-chip-primary"), u"أساسي (1)"_s);
    EXPECT_EQ(chip("branch-couriers-chip-helper"), u"مساعد مؤقت (1)"_s);
    EXPECT_EQ(chip("branch-couriers-chip-disabled"), u"معطل (1)"_s);
    // The strip may break its figures over two rows, so the sizes of both are added; value() gives
    // 0 for a row that is not there.
    EXPECT_EQ(findByKey<AppKpiStrip>(&tab, u"branch-couriers-kpis"_s)->rowSizes().value(0) +
                  findByKey<AppKpiStrip>(&tab, u"branch-couriers-kpis"_s)->rowSizes().value(1),
              4)
        << "with a disabled account the strip shows its fourth figure";
    EXPECT_EQ(names(tab.shownCards()), (QStringList{u"Mona Adel"_s, u"Karim Samy"_s, u"Off Duty"_s, u"Gone Away"_s}));

    BranchCourierCard* mona = tab.shownCards().first();
    EXPECT_EQ(findByKey<ThemedText>(mona, u"branch-courier-runsheets"_s)->text(), u"1"_s);
    EXPECT_EQ(findByKey<ThemedText>(mona, u"branch-courier-with"_s)->text(), u"3"_s);
    EXPECT_EQ(findByKey<ThemedText>(mona, u"branch-courier-custody"_s)->text(), u"1"_s);
    EXPECT_FALSE(mona->findChildren<QWidget*>(u"branch-courier-online"_s).isEmpty());
    BranchCourierCard* karim = tab.shownCards().at(1);
    // Only the end of the text is compared, as the helper's end date moves with the day of the
    // run.
    EXPECT_TRUE(findByKey<ThemedText>(karim, u"branch-courier-help-text"_s)->text().endsWith(u" · peak"_s));
    // The number of requests does not grow with the number of couriers: four cards share one
    // summary and one runsheet read.
    EXPECT_EQ(backend.requests().size(), 5) << "hub, parity, memberships, one summary, one runsheet page";
}

TEST_F(BranchCouriersTabTest, TheSearchAndFilterOnlyShowAndHideTheCardsMadeOnce) {
    BranchCouriersTab& tab = open(branchUser(UserRole::admin));
    // The card pointers are kept before the first search, to be compared with those found after
    // the last one.
    const QList<BranchCourierCard*> made = tab.findChildren<BranchCourierCard*>();
    const struct {
        const char* chip;  // none keeps the filter
        const char* typed;
        QStringList shown;
    } steps[] = {
        {nullptr, " MONA ", {u"Mona Adel"_s}},
        {nullptr, "555", {u"Mona Adel"_s}},
        {nullptr, "cr-", {u"Mona Adel"_s}},
        {nullptr, "   ", {u"Mona Adel"_s, u"Karim Samy"_s, u"Off Duty"_s, u"Gone Away"_s}},
        {"branch-couriers-chip-disabled", "", {u"Off Duty"_s, u"Gone Away"_s}},
        {"branch-couriers-chip-disabled", "", {u"Off Duty"_s, u"Gone Away"_s}},
        {"branch-couriers-chip-helper", "karim", {u"Karim Samy"_s}},
        {nullptr, "zzz", {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        if (step.chip) click(page_.get(), QString::fromLatin1(step.chip));
        // Typing replaces the field's text here, so no step builds on the search before it.
        typeText(tab.searchField(), QString::fromUtf8(step.typed), Typing::replace);
        EXPECT_EQ(names(tab.shownCards()), step.shown);
        if (step.chip) EXPECT_TRUE(findByKey<AppButton>(page_.get(), QString::fromLatin1(step.chip))->isChecked());
    }
    EXPECT_TRUE(findByKey<QWidget>(&tab, u"branch-couriers-empty"_s)->isVisible());
    EXPECT_EQ(emptyTitle(findByKey<QWidget>(&tab, u"branch-couriers-empty"_s)), u"مفيش مناديب بالبحث ده"_s);
    EXPECT_EQ(tab.findChildren<BranchCourierCard*>(), made) << "not one card was made again";
}

TEST_F(BranchCouriersTabTest, TheOptionsMenuOffersMovesOnlyToHeadOfficeAndOnlyForUsableAccounts) {
    const struct {
        const char* name;
        UserProfile profile;
        // An index into fourCouriers: 0 is the usable Mona Adel, 2 the disabled Off Duty.
        int courier;  // of the four
        QStringList entries;
        bool movable;
    } cases[] = {
        {"admin, usable", branchUser(UserRole::admin), 0, {u"shipments"_s, u"move"_s, u"help"_s}, true},
        {"admin, disabled", branchUser(UserRole::admin), 2, {u"shipments"_s, u"move"_s, u"help"_s}, false},
        {"branch operation", branchUser(UserRole::operation, u"co1"_s, u"branch"_s), 0, {u"shipments"_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BranchCouriersTab& tab = open(c.profile);
        QMenu* menu = tab.shownCards().at(c.courier)->openOptions();
        QStringList entries;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) {
                entries << action->objectName();
                // The shipments entry is left out of this check because it also works for a
                // disabled account, where moving and helping are greyed out.
                if (action->objectName() != u"shipments"_s) EXPECT_EQ(action->isEnabled(), c.movable);
            }
        EXPECT_EQ(entries, c.entries);
        menu->findChild<QAction*>(u"shipments"_s)->trigger();
        EXPECT_EQ(router->currentLocation(), u"/branches/7/shipments"_s);
    }
}

TEST_F(BranchCouriersTabTest, AFailedListIsTheTabsErrorWithARetry) {
    // The first list read fails and the retry takes the second reply. The tab is shown without
    // open, which would add a good list of its own and wait for its cards.
    backend.on("GET", "/api/v1/branch-memberships").reply(500, R"({"message":"down"})").reply(200, listAnswer(fourCouriers()));
    signInAs(branchUser(UserRole::admin));
    show(new BranchCouriersTab(Hub::fromJson(hubRow(7))));
    QWidget* error = nullptr;
    // The condition also assigns error, so after the wait it points to the visible error view.
    ASSERT_TRUE(waitUntil([&] { return (error = page_->findChild<QWidget*>(u"async_error"_s)) && error->isVisible(); }));
    EXPECT_EQ(errorTitle(error), u"مناديب الفرع ماتحملوش"_s);
    click(error, u"app_error_retry"_s);
    EXPECT_TRUE(waitUntil([&] { return page_->findChildren<BranchCourierCard*>().size() == 4; }));
}

TEST_F(BranchCouriersTabTest, GalleryImages) {
    galleryOf(u"branch_couriers"_s, [&]() -> QWidget* { return &open(branchUser(UserRole::admin)); });
}
