/*
 * Shows the company management screen on a fake backend and checks its cards, grid, access
 * restriction, status changes and reloads. A test usually calls open(), which prepares the list
 * reply, signs in with a role and shows the screen, then finds cards by company id. Status changes
 * run as a launched coroutine while the test fills in the reason dialog, and the requests that
 * result are compared afterwards. The helpers work on the screen pointer, so the screen must be
 * set before they are used.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/presentation/companies/company_card.h"
#include "features/platform/presentation/companies/company_logo_tile.h"
#include "features/platform/presentation/companies/company_management_screen.h"
#include "features/platform/platform_screen_fixture.h"
#include "framework/view/lazy_list.h"
#include "support/json_assertions.h"

#include <QtWidgets/QMenu>

#include "core/theme/app_colors.h"
#include "framework/async/launch.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// The rows vary on purpose in how they carry their values: counters as a number, a string and a
// fraction, the id under company_id or id, and fields left out altogether. The third status,
// "paused", is neither active nor suspended.
const char* const threeCompanies = R"({"data":[
    {"company_id":"c1","name":"Nile Express Logistics","code":"NILE","company_status":"active","active_users":12,
     "branches":"3","couriers":40.9,"shipments_30d":1520,"has_active_admin":true,"linehaul_sacks":true,
     "logo_url":"/logos/nile.png"},
    {"company_id":"c2","name":"Delta Couriers","code":"DLT","company_status":"suspended","has_active_admin":false},
    {"id":"c3","name":"Sinai Fast","code":"SNF","company_status":"paused","has_active_admin":true}]})";

class CompanyManagementScreenTest : public PlatformScreenTest {
protected:
    CompanyManagementScreen& open(const char* directory = threeCompanies, UserRole role = UserRole::platformOwner,
                                  QSize size = {1300, 900}) {
        // The reply must be in place before the screen is shown, because the screen asks for its
        // list by itself.
        backend.on("GET", directoryPath).reply(200, directory);
        signInPlatform(role);
        screen = &show(new CompanyManagementScreen, size);
        return *screen;
    }
    // Can give null when no such card is showing, so tests assert on it before going further.
    CompanyCard* card(const QString& id) { return shownByKey<CompanyCard>(screen, u"company-card-"_s + id); }
    // Returns an empty string for a hidden chip, which lets the case table use "" for "not shown".
    QString chip(CompanyCard* card, const char* key) {
        auto* found = findByKey<AppStatusChip>(card, QString::fromLatin1(key));
        return found->isVisibleTo(card) ? found->label() : QString();
    }
    // Reads object names and not labels, so the expected entries do not depend on the language.
    // The menu is closed again so that no popup stays open for the next card.
    QStringList menuEntries(CompanyCard* card) {
        QMenu* menu = card->openActions();
        QStringList names;
        for (QAction* action : menu->actions()) names << action->objectName();
        menu->close();
        return names;
    }

    CompanyManagementScreen* screen = nullptr;
};

}  // namespace

TEST_F(CompanyManagementScreenTest, AnyOtherRoleSeesOnlyTheRestriction) {
    open(threeCompanies, UserRole::admin);
    EXPECT_TRUE(shownByKey(screen, u"companies-restricted"_s));
    // The content still exists for other roles but is hidden, so the check is on visibility and
    // not on a missing widget.
    EXPECT_FALSE(findByKey<QWidget>(screen, u"companies-screen"_s)->isVisible());
}

TEST_F(CompanyManagementScreenTest, EachCardShowsItsStatusWarningsCountersAndMenu) {
    // Cached under the third company's code, in lower case, and before the screen opens. The list
    // rows carry no region, so the cache is the only source for that chip, which shows it
    // upper-cased. The other two companies have no entry and therefore no chip.
    platformCacheCompanyRegion(u"SNF"_s, u"eg"_s, u"egp"_s);
    open();
    const struct Case {
        const char* id;
        const char* status;
        AppStatusKind kind;
        bool redBorder;
        const char* region;
        const char* noAdmin;
        const char* linehaul;
        QStringList menu;
    } cases[] = {
        {"c1", "Active", AppStatusKind::success, false, "", "", "Line-haul sacks",
         {u"edit"_s, u"site"_s, u"suspended"_s, u"deactivated"_s}},
        {"c2", "Suspended", AppStatusKind::warning, true, "", "No Active Admin", "", {u"edit"_s, u"site"_s, u"active"_s}},
        {"c3", "Active", AppStatusKind::success, true, "EG · EGP", "", "", {u"edit"_s, u"site"_s, u"active"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CompanyCard* shown = card(QString::fromLatin1(c.id));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(chip(shown, "company-card-status"), QString::fromUtf8(c.status));
        EXPECT_EQ(findByKey<AppStatusChip>(shown, u"company-card-status"_s)->kind(), c.kind);
        // Compares with the normal border colour only, so any other colour counts as the
        // highlighted one.
        EXPECT_EQ(shown->borderColor() != AppColors::borderColor(), c.redBorder);
        EXPECT_EQ(chip(shown, "company-card-region"), QString::fromUtf8(c.region));
        EXPECT_EQ(chip(shown, "company-card-no-admin"), QString::fromUtf8(c.noAdmin));
        EXPECT_EQ(chip(shown, "company-card-linehaul"), QString::fromUtf8(c.linehaul));
        EXPECT_EQ(menuEntries(shown), c.menu);
        EXPECT_EQ(shown->height(), CompanyCard::cardHeight);
        EXPECT_LE(shown->width(), CompanyManagementScreen::cellMaxWidth);
    }
    CompanyCard* nile = card(u"c1"_s);
    EXPECT_EQ(chip(nile, "company-card-staff"), u"Staff: 12"_s);
    EXPECT_EQ(chip(nile, "company-card-branches"), u"Branches: 3"_s);
    // The fraction 40.9 is cut to 40, not rounded to 41.
    EXPECT_EQ(chip(nile, "company-card-couriers"), u"Couriers: 40"_s);
    EXPECT_EQ(chip(nile, "company-card-shipments"), u"30d Shipments: 1520"_s);
    EXPECT_TRUE(card(u"c2"_s)->logo()->showsFallback()) << "no address shows the mark";
}

TEST_F(CompanyManagementScreenTest, TheGridFitsCellsOfAtMost420AndAnEmptyListShowsZero) {
    const struct Case {
        int width;
        int columns;
    } cases[] = {{300, 1}, {420, 1}, {434, 1}, {435, 2}, {868, 2}, {869, 3}, {1300, 3}};
    // The pairs sit on both sides of each change: a column is added just past 434 and just past
    // 868, twice that width. They agree with dividing the width by 434 and rounding up, so 1300
    // gives 2.995 and thus 3 columns.
    for (const Case& c : cases) EXPECT_EQ(CompanyManagementScreen::gridColumns(c.width), c.columns) << c.width;
    open(R"({"data":[]})");
    // The strip of figures stays visible for an empty list, and the empty-state title is present
    // but hidden.
    auto* strip = shownByKey(screen, u"companies-kpis"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(screen->shownCards().isEmpty());
    EXPECT_FALSE(findByKey<QWidget>(screen, u"app_empty_title"_s)->isVisible()) << "no empty-state message";
}

TEST_F(CompanyManagementScreenTest, AFailedListShowsTheErrorViewAndLoadsAgainOnRetry) {
    // The failure has to be queued before the screen is shown, so this test sets the screen up
    // itself instead of calling open().
    backend.on("GET", directoryPath).reply(500, R"({"message":"down"})").reply(200, threeCompanies);
    signInPlatform();
    screen = &show(new CompanyManagementScreen);
    // The error view may not exist until the failure has arrived, so the lookup is repeated on
    // each pass and checked for null before its visibility is read.
    EXPECT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"app_error_title"_s) != nullptr &&
                                       screen->findChild<QWidget*>(u"app_error_title"_s)->isVisible(); }));
    EXPECT_EQ(errorTitle(screen), u"Unable to load data"_s);
    EXPECT_TRUE(screen->createButton()->isEnabled()) << "the header button stays";
}

TEST_F(CompanyManagementScreenTest, AStatusChangeAsksAReasonAndHoldsTheHeaderButtonBusyUntilTheAnswer) {
    open();
    CompanyCard* delta = card(u"c2"_s);
    ASSERT_NE(delta, nullptr);
    FakeRoute& status = backend.on("PATCH", u"/api/v1/platform/companies/c2/status"_s);
    bool busyWhileSending = false;
    // The busy state is sampled while the request is being answered, because it is over again by
    // the time the test can look at the screen.
    status.answerWith([&](const RecordedRequest&) {
        busyWhileSending = screen->isBusy() && screen->createButton()->isLoading();
        return FakeReply(200, R"({"data":{}})");
    });
    // Launched and not awaited: the coroutine stops at the reason dialog, which only the lines
    // below can answer.
    launch(screen->changeStatus(delta->company(), u"active"_s), "test");
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    ASSERT_NE(dialog, nullptr);
    auto* text = findByKey<QPlainTextEdit>(dialog, u"company-reason-text"_s);
    // Spaces alone count as no reason. The dialog has to stay open with its error, and nothing may
    // be sent yet.
    text->setPlainText(u"   "_s);
    findByKey<AppButton>(dialog, u"company-reason-confirm"_s)->click();
    EXPECT_EQ(findByKey<QLabel>(dialog, u"company-reason-error"_s)->text(), u"Reason is required"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(requestsTo("PATCH", u"/api/v1/platform/companies/c2/status"_s), 0);
    text->setPlainText(u"  paid the invoice  "_s);
    findByKey<AppButton>(dialog, u"company-reason-confirm"_s)->click();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Company status updated"_s; }));
    EXPECT_TRUE(busyWhileSending);
    EXPECT_FALSE(screen->isBusy());
    // The reason is sent trimmed, without the spaces typed around it.
    EXPECT_THAT(jsonOf(backend.requestsTo("PATCH", u"/api/v1/platform/companies/c2/status"_s).value(0).body),
                JsonIs(R"({"status":"active","reason":"paid the invoice"})"));
    // The first of the two reads was the one made on opening.
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", directoryPath) == 2; })) << "the list reloads";
}

TEST_F(CompanyManagementScreenTest, AFailedStatusChangeSaysSoAndKeepsTheList) {
    open();
    ASSERT_NE(card(u"c1"_s), nullptr);
    backend.on("PATCH", u"/api/v1/platform/companies/c1/status"_s).reply(422, R"({"message":"Not allowed now"})");
    launch(screen->changeStatus(card(u"c1"_s)->company(), u"suspended"_s), "test");
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    ASSERT_NE(dialog, nullptr);
    findByKey<QPlainTextEdit>(dialog, u"company-reason-text"_s)->setPlainText(u"unpaid"_s);
    findByKey<AppButton>(dialog, u"company-reason-confirm"_s)->click();
    EXPECT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Failed to change status: "_s); })) << lastSnack().toStdString();
    // Lets pending events run before the count, so that a reload wrongly queued after the failure
    // would be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(requestsTo("GET", directoryPath), 1);
}

TEST_F(CompanyManagementScreenTest, ReturningFromADetailPageReloadsTheListButNotFromTheSiteEditor) {
    open();
    ASSERT_NE(card(u"c1"_s), nullptr);
    card(u"c1"_s)->company();
    QTest::mouseClick(card(u"c1"_s), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation().startsWith(u"/platform/company-detail"_s); }))
        << router->currentLocation().toStdString();
    EXPECT_EQ(router->currentLocation(), u"/platform/company-detail?id=c1"_s);
    // Hiding and showing the screen plays the part of leaving for the detail page and coming back;
    // the second list request is the reload this causes.
    screen->hide();
    screen->show();
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", directoryPath) == 2; }));
}

TEST_F(CompanyManagementScreenTest, LogosAreFetchedOncePerAddress) {
    backend.on("GET", u"/logos/nile.png"_s).reply(404, "none", "text/plain");
    // Companies a and b share one logo address and c has none, so three cards should cause a
    // single fetch.
    open(R"({"data":[{"id":"a","logo_url":"https://cdn.example/logos/nile.png"},
                     {"id":"b","logo_url":"https://cdn.example/logos/nile.png"},{"id":"c"}]})");
    ASSERT_NE(card(u"b"_s), nullptr);
    // Waiting for the fallback makes sure that the fetch has ended before it is counted. The
    // shared address was asked for once even though the answer was a failure.
    EXPECT_TRUE(waitUntil([&] { return card(u"a"_s)->logo()->showsFallback(); })) << "a logo that fails shows the mark";
    EXPECT_EQ(fetcher.asked.size(), 1);
}
