/*
 * Drives the admin user list through a scripted HTTP backend and checks what it shows and what it
 * requests. A test registers its replies first, then opens the screen, waits until the frame
 * reports data or an error, and only then looks at tabs, cards and buttons. The dialogs are
 * replaced by callbacks that write to a log, so a click can be checked without a real dialog. The
 * backend's request log is the other witness: it shows how often the list was read and with which
 * query.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/screens/admin_user_management_screen.h"
#include "features/admin/presentation/users/user_card.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"
#include "features/admin/admin_users_fixture.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// Four rows chosen for how they sort into tabs: u2 is the one merchant, while u1, u4 and the
// role-less u3 count as staff, giving tab counts of 3 and 1. u4 carries a disabling date yet is
// still listed.
const QByteArray someUsers = R"({"data":{"rows":[
    {"id":"u1","full_name":"Omar","role":"courier","phone":"0100"},
    {"id":"u2","full_name":"Mona","role":"merchant","store_name":"Mona Shop","wallet_balance":-0.5},
    {"id":"u3","full_name":"Sara"},
    {"id":"u4","full_name":"Ali","role":"admin","disabled_at":"2025-03-07","is_active":true}]}})";

class AdminUserManagementScreenTest : public AdminUsersTest {
protected:
    std::unique_ptr<AdminUserManagementScreen> screen;
    // What the dialog callbacks were asked to open, in call order, such as "staff new" or
    // "merchant u2".
    QStringList opened;

    void TearDown() override {
        // Without this the screen would live until the fixture's destructor, which runs after the
        // base TearDown.
        screen.reset();
        AdminUsersTest::TearDown();
    }

    void open() {
        // A row passed to a callback means editing that account, and no row means creating one.
        // Both callbacks capture the fixture, so the screen must not outlive it.
        UserManagementDialogs dialogs{.staff =
                                          [this](QWidget*, std::optional<Json> row) {
                                              opened << u"staff "_s + (row ? (*row)["id"].get<QString>() : u"new"_s);
                                          },
                                      .merchant =
                                          [this](QWidget*, std::optional<Json> row) {
                                              opened << u"merchant "_s + (row ? (*row)["id"].get<QString>() : u"new"_s);
                                          }};
        // The new screen is built before the assignment frees an old one, so tests that open twice
        // reset the screen first to avoid two living side by side.
        screen = std::make_unique<AdminUserManagementScreen>(std::move(dialogs));
        screen->resize(1000, 800);
        screen->show();
    }
    // The ids of the cards of a tab's page, each brought into view on its tab in turn.
    QStringList cards(const QString& list) const {
        QStringList ids;
        auto* cardsView = findByKey<LazyList>(screen.get(), list);
        // A list that is not found gives an empty result, which makes the comparison in the test
        // fail instead of crashing.
        if (!cardsView) return ids;
        const int shownTab = screen->tabs()->currentIndex();
        // The list's own tab has to be current while its rows are walked; the tab shown before is
        // put back afterwards, so the helper leaves the screen as it found it.
        screen->tabs()->setCurrentIndex(cardsView == screen->cards(1) ? 1 : 0);
        forEachRow(cardsView, [&](QWidget* row, int) {
            // Cuts a ten-character prefix off the card's object name and keeps the account id,
            // such as u1.
            if (auto* card = row->findChild<UserCard*>()) ids << card->objectName().mid(10);
        });
        screen->tabs()->setCurrentIndex(shownTab);
        return ids;
    }
    // Needs an open screen, as the frame is looked up afresh and dereferenced at once.
    AsyncValueFrame::Showing showing() const { return screen->findChild<AsyncValueFrame*>()->showing(); }
    int listReads() const { return int(backend.requestsTo("GET", u"/api/v1/admin/users"_s).size()); }
};

}  // namespace

TEST_F(AdminUserManagementScreenTest, OneReadFillsTwoCountedTabsInTheBackendsOrder) {
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, someUsers);
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(listReads(), 1);
    // Index 0 is the first request of the whole test, so nothing else may be sent ahead of the
    // list read.
    EXPECT_EQ(backend.requests()[0].rawQueryString, "limit=500");
    // Qt reads a single ampersand in tab text as a shortcut marker, so the stored text doubles it
    // to show one.
    EXPECT_EQ(screen->tabs()->tabText(0), u"Staff && Couriers (3)"_s);
    EXPECT_EQ(screen->tabs()->tabText(1), u"Merchants (1)"_s);
    // The order is that of the answer with u2 taken out: u1, u3, u4.
    EXPECT_EQ(cards(u"users-staff-cards"_s), (QStringList{u"u1"_s, u"u3"_s, u"u4"_s}));
    EXPECT_EQ(cards(u"users-merchant-cards"_s), (QStringList{u"u2"_s}));
}

TEST_F(AdminUserManagementScreenTest, TheHeaderButtonFollowsTheTabAndOpensItsDialog) {
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, someUsers);
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    // The same button object is used throughout, so the test covers its text and its action
    // changing with the tab, not one button replacing another.
    auto* add = findByKey<AppButton>(screen.get(), u"users-add"_s);
    EXPECT_EQ(add->text(), u"Add Team Member"_s);
    click(add);
    screen->tabs()->setCurrentIndex(1);
    EXPECT_EQ(add->text(), u"Add New Merchant"_s);
    click(add);
    LazyList* merchants = findByKey<LazyList>(screen.get(), u"users-merchant-cards"_s);
    // The row is scrolled to and pending events are run before its widget is asked for, since a
    // lazy list need not have built it yet.
    merchants->scrollToRow(0);
    QCoreApplication::processEvents();
    click(findByKey<QWidget>(merchants->rowWidget(0), u"user-card-edit"_s));
    screen->tabs()->setCurrentIndex(0);
    EXPECT_EQ(add->text(), u"Add Team Member"_s);
    EXPECT_EQ(opened, (QStringList{u"staff new"_s, u"merchant new"_s, u"merchant u2"_s}));
}

TEST_F(AdminUserManagementScreenTest, AnAnswerWithoutRowsShowsTwoEmptyTabs) {
    // The list sits under "users" instead of "rows", so this checks that an answer lacking the
    // expected key counts as empty data and not as an error.
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, R"({"data":{"users":[]}})");
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(screen->tabs()->tabText(0), u"Staff && Couriers (0)"_s);
    EXPECT_EQ(screen->tabs()->tabText(1), u"Merchants (0)"_s);
    EXPECT_TRUE(findByKey<AppEmptyView>(screen.get(), u"users-staff-empty"_s)->isVisibleTo(screen.get()));
    screen->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(findByKey<AppEmptyView>(screen.get(), u"users-merchants-empty"_s)->isVisibleTo(screen.get()));
}

TEST_F(AdminUserManagementScreenTest, AFailedReadShowsOnlyTheErrorAndItsRetryReadsAgain) {
    // Replies are used in order: the first read fails and the retry gets the users.
    backend.on("GET", u"/api/v1/admin/users"_s).reply(500, R"({"message":"down"})").reply(200, someUsers);
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_FALSE(findByKey<QTabBar>(screen.get(), u"users-tabs"_s)->isVisible());
    click(screen.get(), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(listReads(), 2);
}

TEST_F(AdminUserManagementScreenTest, EveryOpeningReadsTheListAgainAndAWriteReloadsIt) {
    // One registered reply serves all three reads this test expects.
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, someUsers);
    backend.on("PATCH", u"/api/v1/profiles/u1"_s).reply(200, "{}");
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    screen.reset();
    open();
    // Waiting for the count as well as the data state keeps users left from the first read from
    // passing as the second.
    ASSERT_TRUE(waitUntil([&] { return listReads() == 2 && showing() == AsyncValueFrame::Showing::data; }));
    auto& controller = rootContainer().read(userAccountsControllerProvider.notifier());
    EXPECT_FALSE(waitForTask(
        controller.updateUser(u"u1"_s, {.fullName = u"Omar"_s, .phone = u"0100"_s}, std::nullopt, std::nullopt)));
    // The third read comes from the write alone, as the screen stays open and is not touched.
    EXPECT_TRUE(waitUntil([&] { return listReads() == 3; }));
}

TEST_F(AdminUserManagementScreenTest, MoreStaffThanAPageArePagedFiftyCardsAtATime) {
    Json rows = Json::array();
    // The rows go straight under "data" here, without the "rows" level of someUsers, so the plain
    // array form is covered too.
    for (int i = 0; i < 120; ++i) rows.push_back(Json{{"id", "s" + std::to_string(i)}, {"role", "courier"}});
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, QByteArray::fromStdString(Json{{"data", rows}}.dump()));
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    // The tab counts all 120 accounts although its list holds just the first page of cards,
    // beginning with s0.
    EXPECT_EQ(screen->tabs()->tabText(0), u"Staff && Couriers (120)"_s);
    EXPECT_EQ(cards(u"users-staff-cards"_s).size(), AdminUserManagementScreen::cardsPerPage);
    EXPECT_EQ(cards(u"users-staff-cards"_s).first(), u"s0"_s);
}

TEST_F(AdminUserManagementScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, someUsers);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        // Theme and language are set before the screen is built, and the language lasts until the
        // end of the loop body.
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"admin_users_"_s + QString::fromLatin1(look.name))));
        screen->tabs()->setCurrentIndex(1);
        EXPECT_TRUE(
            grabToPng(screen.get(), galleryImagePath(u"admin_users_merchants_"_s + QString::fromLatin1(look.name))));
        // Frees the screen while its own theme and language are still in force, before the next
        // look is applied.
        screen.reset();
    }
    // Theme and layout direction belong to the whole application, so they are set back for tests
    // that run later in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
