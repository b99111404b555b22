/*
 * Drives the courier management screen over a fake backend and checks the widgets it builds and
 * the requests it sends. The screen draws on three reads: the courier directory, an operations
 * summary for the ids in it, and the join requests, which decide who is left out of the list.
 * Replies are registered before anything reads the lists, so that they are ready when asked for.
 * Since loading runs through the event loop, the tests poll with waitUntil before they look at a
 * result.
 */
#include "features/admin/presentation/screens/courier_management_screen.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/theme/app_theme.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_stat_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/couriers/courier_card.h"
#include "features/admin/presentation/couriers/courier_join_requests_section.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "features/admin/presentation/screens/delivery_charge_screen.h"
#include "framework/view/lazy_list.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QTabBar>
#include <QtTest/QTest>

using namespace tarvo;

namespace {

// Each courier stands for one case. Omar's balance of 700 is above his limit of 500, Pete is the
// person behind the join request, and Sara has both is_active and disabled_at, where disabled_at
// wins.
const char* const threeCouriers = R"({"data":[
    {"id":"1","full_name":"Omar","is_online":true,"delivery_capacity":3,"credit_limit":500,"wallet_balance":700},
    {"id":"2","full_name":"Pending Pete"},
    {"id":"3","full_name":"Sara","is_active":true,"disabled_at":"2025-01-01","delivery_capacity":2}]})";
// One courier_id is a number and the other a string; both have to match the string ids of the
// directory. Courier 2 has no row here.
const char* const theirSummary = R"({"data":[{"courier_id":1,"custody_count":3,"active_count":1,"return_count":0},
    {"courier_id":"3","custody_count":3}]})";
// The link to the directory is profile_id, which names courier 2, and not the request's own id.
const char* const onePending = R"({"data":[{"id":"r1","profile_id":"2","status":"pending","full_name":"Pete",
    "email":"0100@mobile.tarvo.invalid","requested_at":"not a time"}]})";

class CourierManagementScreenTest : public CourierFleetTest {
protected:
    CourierManagementScreen* screen = nullptr;

    // Returns once the couriers area shows data, so it suits only tests whose directory read
    // succeeds. A failed ASSERT_TRUE leaves this function but not the test that called it.
    void open() {
        screen = &show(new CourierManagementScreen, {1100, 900});
        ASSERT_TRUE(waitUntil([&] { return showing(u"couriers-area"_s) == AsyncValueFrame::Showing::data; }));
    }
    // An area that isn't built yet counts as loading, so a caller can poll this from the start
    // without meeting a null frame.
    AsyncValueFrame::Showing showing(const QString& area) const {
        auto* frame = screen->findChild<AsyncValueFrame*>(area);
        return frame ? frame->showing() : AsyncValueFrame::Showing::loading;
    }
    // Gives the ids of the listed couriers in row order, or nothing, without touching the list
    // widget, when no courier is listed.
    QStringList cards() {
        QStringList ids;
        if (screen->listedCouriers().isEmpty()) return ids;
        // The first 13 characters of a row's object name are a fixed prefix; what follows them is
        // the courier id.
        forEachRow(screen->list(), [&](QWidget* row, int) { ids << row->objectName().mid(13); });
        return ids;
    }
    // The retry of the error view that area shows (the inner area's view is inside the outer one).
    void clickRetryOf(const QString& area) {
        QWidget* retry = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // A retry button in a hidden view is passed over. If several are visible, the last one
            // found is clicked.
            for (QWidget* each : findByKey<QWidget>(screen, area)->findChildren<QWidget*>(u"app_error_retry"_s))
                if (each->isVisible()) retry = each;
            return retry != nullptr;
        }));
        click(retry);
    }
    // Takes a row position, not a courier id. The row is scrolled to and pending events are run
    // before its widget is asked for, and the cast is unchecked, so the row has to exist and hold
    // a CourierCard.
    CourierCard* card(int row) {
        screen->list()->scrollToRow(row);
        QCoreApplication::processEvents();
        return static_cast<CourierCard*>(screen->list()->rowWidget(row));
    }
    // Joins the tile's texts with '|' after cutting each one up to its first ": ". A text without
    // that separator becomes empty, and a tile that isn't there gives an empty string.
    QString tile(const char* key) const {
        auto* tile = screen->findChild<AppStatCard*>(QString::fromLatin1(key));
        if (!tile) return {};
        QStringList texts;
        for (const QString& text : shownTexts(tile)) texts << text.section(u": "_s, 1);
        return texts.join(u'|');
    }
};

}  // namespace

TEST_F(CourierManagementScreenTest, TheDirectoryMergedWithItsSummaryListsOnlyCouriersWithoutOpenRequests) {
    signInWithHubs(UserRole::admin);
    serve(threeCouriers, theirSummary, onePending);
    open();
    // The summary is asked for all three directory ids, including courier 2, who is then left out
    // of the cards.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/couriers/ops-summary"_s)[0].queryValue(u"courier_ids"_s), u"1,2,3"_s);
    EXPECT_EQ(cards(), (QStringList{u"1"_s, u"3"_s}));
    // The count may stand before or after the tile's other texts, so the separator is accepted on
    // either side of it.
    EXPECT_TRUE(tile("couriers-tile-total").contains(u"|2"_s) || tile("couriers-tile-total").contains(u"2|"_s));
    // Three shipments in custody for Omar and three for Sara make 6.
    EXPECT_TRUE(tile("couriers-tile-custody").contains(u"6"_s));
    // Both cards below show a warning, yet this tile expects 1, so the tile and the warning don't
    // count the same thing.
    EXPECT_TRUE(tile("couriers-tile-over-limit").contains(u"1"_s));

    // Custody equal to capacity is not over; one more is, and a disabled courier offers its activation.
    CourierCard* omar = card(0);
    EXPECT_EQ(findByKey<AppStatusChip>(omar, u"courier-badge-load"_s)->label(), u"الشحنات: 3 من 3"_s);
    // isVisibleTo(omar) asks whether the card itself hides the widget, whatever the state of the
    // windows around the card.
    EXPECT_TRUE(findByKey<QWidget>(omar, u"courier-card-warning"_s)->isVisibleTo(omar));  // over the cash limit
    EXPECT_FALSE(findByKey<QWidget>(omar, u"courier-card-enable"_s)->isVisibleTo(omar));
    CourierCard* sara = card(1);
    EXPECT_EQ(findByKey<AppStatusChip>(sara, u"courier-card-status"_s)->label(), u"معطل"_s);
    EXPECT_TRUE(findByKey<QWidget>(sara, u"courier-card-warning"_s)->isVisibleTo(sara));
    EXPECT_TRUE(findByKey<QWidget>(sara, u"courier-card-enable"_s)->isVisibleTo(sara));

    auto* requests = findByKey<CourierJoinRequestsSection>(screen, u"courier-join-requests"_s);
    ASSERT_TRUE(requests->isVisibleTo(screen));
    EXPECT_TRUE(shownTexts(requests).join(u'\n').contains(u"طلبات انضمام المندوبين (1)"_s));
    EXPECT_TRUE(shownTexts(requests).join(u'\n').contains(u"بيدخل برقم الموبايل"_s));
}

// Courier 2 is in the directory in both cases and is left out in both, so a rejected request keeps
// a courier off the list just as a pending one does. Only the wording of the empty view differs.
TEST_F(CourierManagementScreenTest, WithNoListedCourierTheEmptyViewSaysWhetherARequestIsPending) {
    struct Case {
        const char* name;
        const char* requests;
        QString empty;
    };
    const Case cases[] = {
        {"a pending request", onePending, u"لسه مفيش مناديب متفعلين"_s},
        {"none pending", R"({"data":[{"profile_id":"2","status":"rejected"}]})", u"No couriers found"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh backend because the join request replies differ. It is declared
        // before the client pointer, so it is destroyed after that pointer.
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        other.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"2"}]})");
        other.on("GET", u"/api/v1/couriers/ops-summary"_s).reply(200, R"({"data":[]})");
        other.on("GET", u"/api/v1/couriers/join-requests"_s).reply(200, c.requests);
        signInWithHubs(UserRole::operation);
        open();
        auto* empty = findByKey<AppEmptyView>(screen, u"couriers-empty"_s);
        EXPECT_TRUE(empty->isVisibleTo(screen));
        EXPECT_TRUE(shownTexts(empty).join(u'\n').contains(c.empty));
        // With nobody listed the stat tiles aren't built at all, whereas the charges button below
        // exists but stays hidden for the operation role.
        EXPECT_FALSE(screen->findChild<AppStatCard*>(u"couriers-tile-total"_s));
        EXPECT_FALSE(findByKey<QWidget>(screen, u"couriers-charges"_s)->isVisibleTo(screen));
    }
}

TEST_F(CourierManagementScreenTest, EachListShowsItsOwnErrorAndItsRetryReloadsOnlyIt) {
    signInWithHubs(UserRole::admin);
    // Replies are used in order: the first read of each list fails and the retry succeeds.
    backend.on("GET", u"/api/v1/couriers/join-requests"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":[]})");
    backend.on("GET", u"/api/v1/couriers"_s).reply(500, R"({"message":"down"})").reply(200, R"({"data":[{"id":"1"}]})");
    backend.on("GET", u"/api/v1/couriers/ops-summary"_s).reply(200, R"({"data":[]})");
    // open() can't be used here, since it waits for the couriers area to show data and that read
    // fails first.
    screen = &show(new CourierManagementScreen, {1100, 900});
    ASSERT_TRUE(waitUntil([&] { return showing(u"join-requests-area"_s) == AsyncValueFrame::Showing::error; }));
    // Counted before the click, so that the check after the retry proves that the directory was
    // not read again.
    const int courierReads = requestsTo("GET", u"/api/v1/couriers"_s);
    clickRetryOf(u"join-requests-area"_s);
    ASSERT_TRUE(waitUntil([&] { return showing(u"join-requests-area"_s) == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(showing(u"couriers-area"_s), AsyncValueFrame::Showing::error);
    EXPECT_EQ(requestsTo("GET", u"/api/v1/couriers"_s), courierReads);
    // One failed read and one retry make 2; the same count after the couriers retry shows that the
    // two lists reload apart.
    EXPECT_EQ(requestsTo("GET", u"/api/v1/couriers/join-requests"_s), 2);
    clickRetryOf(u"couriers-area"_s);
    ASSERT_TRUE(waitUntil([&] { return showing(u"couriers-area"_s) == AsyncValueFrame::Showing::data; }));
    EXPECT_EQ(cards(), QStringList{u"1"_s});
    EXPECT_EQ(requestsTo("GET", u"/api/v1/couriers/join-requests"_s), 2);
}

TEST_F(CourierManagementScreenTest, TheRefreshKeyReloadsBothListsAndKeepsWhatWasShown) {
    signInWithHubs(UserRole::admin);
    serve(threeCouriers, theirSummary, onePending);
    open();
    // sendEvent delivers the key to the screen at once, whatever has the focus, and doesn't take
    // ownership, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &press);
    // A request is counted before its answer has been handled, so the wait also needs the provider
    // to have finished loading.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", u"/api/v1/couriers"_s) == 2 &&
               requestsTo("GET", u"/api/v1/couriers/join-requests"_s) == 2 &&
               !rootContainer().read(couriersProvider).isLoading();
    }));
    EXPECT_EQ(showing(u"couriers-area"_s), AsyncValueFrame::Showing::data);
    EXPECT_EQ(cards(), (QStringList{u"1"_s, u"3"_s}));
}

TEST_F(CourierManagementScreenTest, AdminAndFinanceOpenTheChargePageFromTheHeader) {
    for (const UserRole role : {UserRole::admin, UserRole::finance}) {
        SCOPED_TRACE(int(role));
        signInWithHubs(role);
        serve(threeCouriers);
        backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, R"({"data":{"people":[],"policies":[]}})");
        backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, R"({"data":{"rows":[],"total":0}})");
        open();
        auto* charges = findByKey<AppButton>(screen, u"couriers-charges"_s);
        ASSERT_TRUE(charges->isVisibleTo(screen));
        EXPECT_EQ(charges->text(), u"Charges and Attempt Approval"_s);
        click(charges);
        DeliveryChargeScreen* page = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (page = screen->window()->findChild<DeliveryChargeScreen*>()) != nullptr; }));
        EXPECT_EQ(page->tabs()->currentIndex(), 0);
        // Both roles reach the page, but the save button is built only for the admin; the
        // comparison covers both outcomes in one line.
        EXPECT_EQ(page->findChild<QWidget*>(u"delivery-charge-save"_s) != nullptr, role == UserRole::admin);
        click(page, u"delivery-charge-back"_s);
        // Waiting until the page has left the window shows that the back button really removes it.
        ASSERT_TRUE(waitUntil([&] { return !screen->window()->findChild<DeliveryChargeScreen*>(); }));
    }
}

// Works on the provider without a screen. The same read has to give courier 1 for the first user
// and courier 9 after a second user signs in.
TEST_F(CourierManagementScreenTest, TheListsBelongToTheSignedInUser) {
    ProviderContainer& providers = enterScope({});
    backend.on("GET", u"/api/v1/couriers"_s)
        .reply(200, R"({"data":[{"id":"1"}]})")
        .reply(200, R"({"data":[{"id":"9"}]})");
    backend.on("GET", u"/api/v1/couriers/ops-summary"_s).reply(200, R"({"data":[]})");
    EXPECT_EQ(waitForTask(providers.read(couriersProvider.future())).size(), 1);
    // The session holds the new user before signedIn is announced, so whatever reacts to the event
    // finds u2 there.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] {
        const AsyncValue<QList<Json>>& couriers = providers.read(couriersProvider);
        // Both answers have one entry, so the size alone can't tell a stale list from the new one;
        // the id does.
        return !couriers.isLoading() && couriers.hasValue() && couriers.value().size() == 1 &&
               couriers.value()[0]["id"] == "9";
    }));
    EXPECT_EQ(requestsTo("GET", u"/api/v1/couriers"_s), 2);
}

TEST_F(CourierManagementScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        signInWithHubs(UserRole::admin);
        serve(threeCouriers, theirSummary, onePending);
        open();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"courier_fleet_"_s + QString::fromLatin1(look.name))));
        click(findByKey<QWidget>(card(0), u"courier-card-edit"_s));
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        EXPECT_TRUE(
            grabToPng(screen->window(), galleryImagePath(u"courier_settings_"_s + QString::fromLatin1(look.name))));
        // Closes the settings dialog so that the next look starts without it.
        dialog->dismiss();
    }
    // Theme and layout direction belong to the whole application, so they are reset for the tests
    // that follow.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
