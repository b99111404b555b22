/*
 * Checks the branch directory: its cards, the search over them, the count in its header, and its
 * empty and error views. open scripts the branch list afresh, signs in, shows the screen and waits
 * until the entries have loaded. The tests then read the visible cards and the header's subtitle
 * through the fixture's helpers. The failure test builds its own scope instead, because there the
 * profile read has to fail first.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/directory/branch_directory_card.h"
#include "features/branches/presentation/directory/branch_directory_screen.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"

#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Each searchable field has a value found on one branch alone: the code NC-7 on the first, the
// city Giza and the address Road 9 on the third. The first has a manager and the second is
// inactive, for the card test.
Json threeHubs() {
    Json hubs = Json::array({hubRow(7), hubRow(8, "co1", false), hubRow(9)});
    hubs[0]["name"] = "Nasr City";
    hubs[0]["code"] = "NC-7";
    hubs[0]["manager_id"] = "m7";
    hubs[1]["name"] = "Dokki";
    hubs[2]["name"] = "Maadi";
    hubs[2]["city"] = "Giza";
    hubs[2]["address"] = "Road 9";
    return hubs;
}

class BranchDirectoryTest : public BranchScreenTest {
protected:
    BranchDirectoryScreen& open(UserProfile profile, const Json& hubs = threeHubs()) {
        // clear() drops the earlier replies, so a further open in the same test is answered with
        // its own branches.
        backend.on("GET", "/api/v1/hubs").clear().reply(200, listAnswer(hubs));
        backend.on("GET", "/api/v1/hubs/parity").clear().reply(200, listAnswer(Json::array()));
        signInAs(profile);
        auto& screen = show(new BranchDirectoryScreen, {1300, 900});
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchDirectoryEntriesProvider).isLoading(); }));
        // Loading has ended, but the widgets may still have events waiting; these run before the
        // test looks at the cards.
        QCoreApplication::processEvents();
        return screen;
    }
    QStringList shownCards() const {
        QStringList names;
        for (BranchDirectoryCard* card : page_->findChildren<BranchDirectoryCard*>())
            if (!card->isHidden()) names << findByKey<ThemedText>(card, u"branch-directory-name"_s)->text();
        return names;
    }
    QString subtitle() const {
        return findByKey<ThemedText>(page_.get(), u"app_page_header_subtitle"_s)->text();
    }
};

}  // namespace

TEST_F(BranchDirectoryTest, TheSearchFiltersByNameCityCodeOrAddressAndTheCountStaysTheWholeList) {
    ScopedLanguage english(u"en"_s);
    BranchDirectoryScreen& screen = open(branchUser(UserRole::admin));
    EXPECT_EQ(subtitle(), u"Branches & Staff · 3 branches"_s);
    EXPECT_EQ(shownCards(), (QStringList{u"Nasr City"_s, u"Dokki"_s, u"Maadi"_s}));
    const struct {
        const char* typed;
        QStringList shown;
        bool clearShown;
    } steps[] = {
        {"road", {u"Maadi"_s}, true},   {"nc-", {u"Nasr City"_s}, true}, {"GIZA", {u"Maadi"_s}, true},
        {"   ", {u"Nasr City"_s, u"Dokki"_s, u"Maadi"_s}, false},   {"alex", {}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        typeText(screen.searchField(), QString::fromLatin1(step.typed), Typing::replace);
        EXPECT_EQ(shownCards(), step.shown);
        EXPECT_EQ(findByKey<QWidget>(&screen, u"branch-directory-clear"_s)->isVisible(), step.clearShown);
        // The header counts the account's branches, not the matches, so it stays at 3 even when no
        // card is shown.
        EXPECT_EQ(subtitle(), u"Branches & Staff · 3 branches"_s);
    }
    QWidget* empty = findByKey<QWidget>(&screen, u"branch-directory-empty"_s);
    EXPECT_EQ(emptyTitle(empty), u"No branches match \"alex\""_s);
    EXPECT_EQ(emptyMessage(empty), u"Try a different branch name, city, or code"_s);
    click(&screen, u"branch-directory-clear"_s);
    EXPECT_EQ(screen.searchField()->text(), QString());
    EXPECT_EQ(shownCards().size(), 3);
}

TEST_F(BranchDirectoryTest, EachCardStatesItsBranchAndOnlyAnActiveOneOpensItsWorkspace) {
    ScopedLanguage english(u"en"_s);
    open(branchUser(UserRole::admin));
    auto* nasr = findByKey<BranchDirectoryCard>(page_.get(), u"branch-directory-card-7"_s);
    auto* dokki = findByKey<BranchDirectoryCard>(page_.get(), u"branch-directory-card-8"_s);
    auto* maadi = findByKey<BranchDirectoryCard>(page_.get(), u"branch-directory-card-9"_s);
    // The card states only whether a manager is set; the id m7 does not appear in it.
    EXPECT_EQ(findByKey<ThemedText>(nasr, u"branch-directory-manager"_s)->text(), u"Official Manager Assigned"_s);
    EXPECT_EQ(findByKey<ThemedText>(dokki, u"branch-directory-manager"_s)->text(), u"No Official Manager"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(dokki, u"branch-directory-state"_s)->label(), u"Inactive"_s);
    EXPECT_EQ(findByKey<ThemedText>(maadi, u"branch-directory-place"_s)->text(), u"Giza · Road 9"_s);
    EXPECT_EQ(nasr->height(), BranchDirectoryCard::cardHeight);
    // Branch 8 is inactive, so its card is shown but its workspace cannot be opened.
    EXPECT_FALSE(findByKey<AppButton>(dokki, u"branch-directory-open"_s)->isEnabled());
    click(shownByKey(nasr, u"branch-directory-open"_s));
    EXPECT_EQ(router->currentLocation(), u"/branches/7/overview"_s);
}

TEST_F(BranchDirectoryTest, AnEmptyDirectorySaysWhyForThePlatformOwnerWithoutACompany) {
    ScopedLanguage arabic(u"ar"_s);
    // open still scripts three branches for both accounts, so the empty directory comes from the
    // account and not from the branch list: one has no company, the other no membership.
    const struct {
        const char* name;
        UserProfile profile;
        const char* message;
    } cases[] = {
        {"platform owner without a company", branchUser(UserRole::platformOwner, std::nullopt),
         "يتطلب عرض دليل الفروع تحديد سياق شركة الشحن.\n(التبديل بين الشركات مجدول في شريحة لاحقة)"},
        {"hub manager without a membership", branchUser(UserRole::hubManager), "ستظهر الفروع هنا فور إضافتها من الإدارة"},
    };
    // This empty answer is what leaves the hub manager without a branch.
    backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.profile);
        QWidget* empty = findByKey<QWidget>(page_.get(), u"branch-directory-empty"_s);
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(emptyTitle(empty), u"مفيش فروع دلوقتي"_s);
        EXPECT_EQ(emptyMessage(empty), QString::fromUtf8(c.message));
        EXPECT_EQ(subtitle(), u"الفروع والفريق · 0 فرع"_s);
    }
}

TEST_F(BranchDirectoryTest, AFailedListKeepsTheHeaderWithoutItsCountOrRefreshAndOffersARetry) {
    backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(threeHubs()));
    backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    int reads = 0;
    // The branch replies above are good throughout; the error comes from the profile, whose first
    // read throws while later ones give an admin.
    enterScope({userProfileProvider.overrideWith([&reads](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
        if (++reads == 1) throw std::runtime_error("profile down");
        co_return branchUser(UserRole::admin);
    })});
    show(new BranchDirectoryScreen);
    QWidget* error = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (error = page_->findChild<QWidget*>(u"async_error"_s)) && error->isVisible(); }));
    EXPECT_EQ(errorTitle(error), u"Branches did not load"_s);
    // Without a loaded list there is no count to state, so the subtitle ends after the title.
    EXPECT_EQ(subtitle(), u"Branches & Staff"_s);
    EXPECT_TRUE(page_->findChildren<QWidget*>(u"branch-directory-refresh"_s).isEmpty());
    click(error, u"app_error_retry"_s);
    // The failure lies in the profile, so its provider is made to read again too; that second read
    // succeeds and the three cards appear.
    root().invalidate(userProfileProvider);
    ASSERT_TRUE(waitUntil([&] { return shownCards().size() == 3; }));
    EXPECT_FALSE(page_->findChildren<QWidget*>(u"branch-directory-refresh"_s).isEmpty());
}

TEST_F(BranchDirectoryTest, GalleryImages) {
    galleryOf(u"branch_directory"_s, [&]() -> QWidget* { return &open(branchUser(UserRole::admin)); });
}
