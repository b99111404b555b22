/*
 * Checks the admin user card from plain helpers up to whole dialogs. The first tests call the role
 * style, name, avatar, hub and reason helpers directly, with no widget. The later ones build a
 * card from a JSON row through the fixture's show(), then read its labels, menu entries, snack
 * messages and the bodies it posts to the fake backend. Replies have to be queued before an action
 * runs, and an action that opens a dialog has to be launched without waiting, since the test
 * itself must answer the dialog. Language and theme are application-wide, so tests set what they
 * depend on.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/admin_users_fixture.h"
#include "features/admin/presentation/users/account_action_dialogs.h"
#include "features/admin/presentation/users/user_card.h"
#include "features/admin/presentation/users/user_role_style.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <gmock/gmock.h>

using namespace tarvo;

namespace {

// Holds one card at a time inside its own window. The card is a child of that window, so the raw
// pointer is valid only as long as the window lives.
class UserCardTest : public AdminUsersTest {
protected:
    std::unique_ptr<QWidget> window;
    UserCard* card = nullptr;
    int edits = 0;

    // The window goes first, taking the card with it, so no widget outlives what the base fixture
    // tears down.
    void TearDown() override {
        window.reset();
        AdminUsersTest::TearDown();
    }

    // Builds a fresh window and card from a JSON row. It can be called again within a test, but
    // each call destroys the earlier card, so pointers found in that one must not be used
    // afterwards; the edits counter carries on.
    void show(const char* row, bool merchantLayout = false, QList<Hub> hubs = {},
              std::optional<ShippingCompany> company = std::nullopt) {
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        card = new UserCard(
            Json::parse(row), std::move(company), merchantLayout, std::move(hubs), [this] { ++edits; }, window.get());
        card->resize(860, 220);
        window->show();
    }
    // Opens the real actions menu and returns the object names of its actions in menu order.
    // Object names do not change with the language, unlike the visible texts. They are copied out
    // before close(), so the result does not depend on the menu surviving it.
    QStringList menuEntries() {
        QStringList names;
        QMenu* menu = card->openActions();
        for (QAction* action : menu->actions()) names << action->objectName();
        menu->close();
        return names;
    }
    QString text(const QString& key) const { return findByKey<ThemedText>(card, key)->text(); }
    AppStatusChip* status() const { return findByKey<AppStatusChip>(card, u"user-card-status"_s); }
    // Parses the body of every POST to the actions endpoint, so index 0 is the first action sent.
    // A test that expects a refusal can also use the count to show that nothing more went out.
    QList<Json> actionBodies() const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/admin/users/actions"_s))
            bodies << jsonOf(request.body);
        return bodies;
    }
};

}  // namespace

TEST(UserRoleStyle, EveryRoleHasItsLabelKindAndColourAndAnyOtherIsAUser) {
    struct Case {
        const char* code;
        const char* en;
        AppStatusKind kind;
        quint32 colour;
    };
    // The last row is a code that has no style of its own: "owner" gets the same label, kind and
    // colour as "guest", so an unknown role shows as a plain user and not as "platform_owner".
    const Case cases[] = {
        {"platform_owner", "Platform Owner", AppStatusKind::accent, 0xFF06B6D4},
        {"admin", "Company Admin", AppStatusKind::info, 0xFF2563EB},
        {"merchant", "Merchant", AppStatusKind::info, 0xFF2563EB},
        {"courier", "Delivery Courier", AppStatusKind::accent, 0xFF06B6D4},
        {"operation", "Operations", AppStatusKind::inTransit, 0xFF0EA5E9},
        {"hub_manager", "Hub Manager", AppStatusKind::warning, 0xFF475569},
        {"customer_service", "Customer Support", AppStatusKind::warning, 0xFF475569},
        {"finance", "Finance", AppStatusKind::neutral, 0xFF475569},
        {"employee", "Employee", AppStatusKind::neutral, 0xFF475569},
        {"guest", "User", AppStatusKind::neutral, 0xFF475569},
        {"owner", "User", AppStatusKind::neutral, 0xFF475569},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const UserRoleStyle style = userRoleStyle(QString::fromLatin1(c.code));
        EXPECT_EQ(style.en, QString::fromLatin1(c.en));
        EXPECT_EQ(style.kind, c.kind);
        EXPECT_EQ(style.colour, c.colour);
    }
    EXPECT_EQ(userRoleStyle(u"guest"_s).ar, u"مستخدم"_s);
}

TEST(UserCardReaders, NamesLettersAndPickupHubs) {
    EXPECT_EQ(userAvatarLetter(u""_s), u"?"_s);
    EXPECT_EQ(userAvatarLetter(u"omar"_s), u"O"_s);
    const QList<Hub> hubs{{.id = 3, .name = u"Nasr"_s, .city = u"Cairo"_s}};
    struct Case {
        const char* row;
        const char* hub;
    };
    // The only hub has id 3. A number that matches gives its name and 9 gives "Unassigned", while
    // a missing or null hub_id means none was chosen. The text "3" is present but is not matched
    // to the number 3, so it also reads "Unassigned".
    const Case cases[] = {{R"({"hub_id":3})", "Nasr"},
                          {R"({"hub_id":9})", "Unassigned"},
                          {R"({})", "No pickup hub selected"},
                          {R"({"hub_id":null})", "No pickup hub selected"},
                          {R"({"hub_id":"3"})", "Unassigned"}};
    // The expected texts are English, so the language is set before any reader runs; the Arabic
    // fallback name is checked after the switch further down.
    AppLocaleRegistry::update(u"en"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(userPickupHubName(Json::parse(c.row), hubs), QString::fromLatin1(c.hub));
    }
    EXPECT_EQ(userCardName(Json::parse("{}")), u"Unspecified"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(userCardName(Json::parse(R"({"full_name":null})")), u"غير محدد"_s);
}

TEST(DisableReason, AtLeastFourCharactersAfterTrimming) {
    EXPECT_FALSE(isUsableDisableReason(u"abc"_s));
    // Eight characters as typed, but three once trimmed, so the padding does not count towards the
    // four.
    EXPECT_FALSE(isUsableDisableReason(u"  abc   "_s));
    EXPECT_TRUE(isUsableDisableReason(u" abcd "_s));
    EXPECT_FALSE(isUsableDisableReason(u"\t \n"_s));
}

TEST_F(UserCardTest, DisabledAtWinsOverIsActiveAndOffersEnable) {
    // The row says both disabled_at and is_active true; the date decides, which turns the chip to
    // danger and swaps the menu's disable entry for enable.
    show(R"({"id":"u4","full_name":"Ali","role":"admin","disabled_at":"2025-03-07","is_active":true})");
    EXPECT_EQ(status()->label(), u"Disabled"_s);
    EXPECT_EQ(status()->kind(), AppStatusKind::danger);
    EXPECT_EQ(menuEntries(), (QStringList{u"edit"_s, u"enable"_s, u"reset_password"_s}));
    // With no role and no disabled_at the chip falls back to "User", and the account counts as
    // enabled, so disable is offered again.
    show(R"({"id":"u5","full_name":"Mai"})");
    EXPECT_EQ(status()->label(), u"User"_s);
    EXPECT_EQ(menuEntries(), (QStringList{u"edit"_s, u"disable"_s, u"reset_password"_s}));
}

TEST_F(UserCardTest, TheStaffLayoutShowsTheCompanyAndTheMissingPhone) {
    show(R"({"id":"u1","full_name":"Omar","role":"courier"})", false, {},
         ShippingCompany{.id = u"c1"_s, .name = u"Swift"_s, .code = u"SW"_s});
    EXPECT_EQ(text(u"user-card-name"_s), u"Omar"_s);
    EXPECT_EQ(text(u"user-card-phone"_s), u"No phone listed"_s);
    EXPECT_EQ(text(u"user-card-company"_s), u"Swift (SW)"_s);
    EXPECT_EQ(status()->label(), u"Delivery Courier"_s);
}

TEST_F(UserCardTest, TheMerchantLayoutShowsItsStoreHubRegisterAndWallet) {
    // The row leaves out the store name and the register, and its hub 9 is not in the list given,
    // so three fallbacks show at once. The role is merchant, yet the chip reads "Active" because
    // this layout shows the account's state in place of the role.
    show(R"({"id":"m1","full_name":"Mona","role":"merchant","hub_id":9,"wallet_balance":-0.5,
             "pickup_address":"12 Nile"})",
         true, {{.id = 3, .name = u"Nasr"_s, .city = u"Cairo"_s}});
    EXPECT_EQ(text(u"user-card-store"_s), u"Unnamed Store"_s);
    EXPECT_EQ(text(u"user-card-merchant-name"_s), u"Merchant: Mona"_s);
    EXPECT_EQ(text(u"user-card-hub"_s), u"Pickup Hub: Unassigned"_s);
    EXPECT_EQ(text(u"user-card-register"_s), u"No Commercial Reg."_s);
    EXPECT_EQ(text(u"user-card-address"_s), u"12 Nile"_s);
    // Only the prefix is compared, so the way the negative amount is formatted is left open here.
    EXPECT_TRUE(text(u"user-card-wallet-text"_s).startsWith(u"Wallet Balance: "_s));
    EXPECT_EQ(status()->label(), u"Active"_s);
    click(card, u"user-card-edit"_s);
    EXPECT_EQ(edits, 1);
}

TEST_F(UserCardTest, EnableSendsNoReasonAndReportsItsOwnOutcome) {
    // Replies are used in order: the first enable gets the 200 and the second the 422.
    backend.on("POST", u"/api/v1/admin/users/actions"_s).reply(200, "{}").reply(422, R"({"message":"Not allowed"})");
    show(R"({"id":"u4","disabled_at":"x"})");
    waitForTask(card->enableAccount());
    EXPECT_EQ(lastSnack(card), u"Account enabled"_s);
    waitForTask(card->enableAccount());
    // The failure text itself is not fixed; it must only exist and differ from the success
    // message, which would still be showing if the second outcome went unreported.
    EXPECT_FALSE(lastSnack(card).isEmpty());
    EXPECT_NE(lastSnack(card), u"Account enabled"_s);
    ASSERT_EQ(actionBodies().size(), 2);
    EXPECT_THAT(actionBodies()[0], JsonIs(R"({"action":"enable","user_id":"u4"})"));
}

TEST_F(UserCardTest, DisableWaitsForAUsableReasonAndSendsItTrimmed) {
    backend.on("POST", u"/api/v1/admin/users/actions"_s).reply(200, "{}");
    show(R"({"id":"u1","full_name":"Omar"})");
    // The task cannot finish until the dialog is answered, so waiting for it here would block the
    // test; launch() lets it run beside the steps below.
    launch(card->disableAccount(), "test");
    AppDialog* dialog = waitForOpenDialog(*window);
    ASSERT_TRUE(dialog);
    auto* reason = findByKey<QPlainTextEdit>(dialog, u"user-disable-reason"_s);
    auto* confirm = findByKey<AppButton>(dialog, u"user-disable-confirm"_s);
    // Six characters typed, three after trimming, so confirm stays disabled.
    typeText(reason, u" abc  "_s);
    EXPECT_FALSE(confirm->isEnabled());
    typeText(reason, u" abcd "_s, Typing::replace);
    EXPECT_TRUE(confirm->isEnabled());
    click(confirm);
    // The request is recorded before its answer is handled, so the wait covers both the body and
    // the message.
    ASSERT_TRUE(waitUntil([&] { return !actionBodies().isEmpty() && lastSnack(card) == u"Account disabled"_s; }));
    EXPECT_THAT(actionBodies()[0], JsonIs(R"({"action":"disable","user_id":"u1","reason":"abcd"})"));
}

TEST_F(UserCardTest, ACancelledDisableSendsNothing) {
    show(R"({"id":"u1"})");
    launch(card->disableAccount(), "test");
    AppDialog* dialog = waitForOpenDialog(*window);
    ASSERT_TRUE(dialog);
    click(dialog, u"user-disable-cancel"_s);
    // Gives a request sent by mistake time to arrive; checking at once could pass too early.
    QTest::qWait(50);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(UserCardTest, ABlankPasswordIsRefusedAndATypedOneIsSentAsTyped) {
    backend.on("POST", u"/api/v1/admin/users/actions"_s).reply(200, "{}");
    show(R"({"id":"u1","email":"o@x.io"})");
    launch(card->resetPassword(), "test");
    AppDialog* dialog = waitForOpenDialog(*window);
    ASSERT_TRUE(dialog);
    auto* field = findByKey<QLineEdit>(dialog, u"user-reset-password-field"_s);
    // Spaces alone are refused: the dialog stays open with its error showing, and no reply is used
    // up.
    typeText(field, u"   "_s);
    click(dialog, u"user-reset-password-save"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(findByKey<QWidget>(dialog, u"user-reset-password-error"_s)->isHidden());
    // Unlike the disable reason, a password keeps its outer spaces, because they may be part of
    // it.
    typeText(field, u" new pass "_s, Typing::replace);
    click(dialog, u"user-reset-password-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack(card) == u"Password changed"_s; }));
    // Exactly one body shows that the blank attempt above sent nothing.
    ASSERT_EQ(actionBodies().size(), 1);
    EXPECT_THAT(actionBodies()[0], JsonIs(R"({"action":"reset_password","user_id":"u1","password":" new pass "})"));
}

TEST_F(UserCardTest, GalleryImagesOfTheDisableDialog) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the card is built, so both the card and its dialog are
        // created under the look being captured.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        show(R"({"id":"u1","full_name":"Omar"})");
        launch(card->disableAccount(), "test");
        AppDialog* dialog = waitForOpenDialog(*window);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(
            grabToPng(dialog->card(), galleryImagePath(u"user_disable_dialog_"_s + QString::fromLatin1(look.name))));
        dialog->dismiss();
        // The window is destroyed while this round's language is still in force; the scoped
        // language ends only with the loop body.
        window.reset();
    }
    // Theme and layout direction belong to the application and outlast this test, so they are put
    // back for whichever test runs next.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
