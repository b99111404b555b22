/*
 * Checks how the center collects, merges, marks and polls, using scripted sources and no real
 * timers or windows. Most tests sign in a role, wait for the first collection to settle, then
 * change a script and call refresh(), or drive the ticker and window by hand. The state is read
 * back through the center and through the providers derived from it, such as the unread count.
 * Waits are needed wherever a poll starts by itself, since the test then has no task to wait for.
 */
#include "features/notifications/notifications_center_fixture.h"

#include "framework/async/wait_for_task.h"

using namespace std::chrono_literals;
using namespace tarvo;

namespace {
using K = AppNotificationKind;
}  // namespace

// One container serves all the cases, so each also checks that a change of profile leaves nothing
// behind from the case before. The admin source is registered throughout and still must not make a
// center without a company poll.
TEST_F(NotificationsCenterTest, RolesWithoutSourcesAndUsersWithoutACompanyStayEmptyAndNeverPoll) {
    source(UserRole::admin, K::merchantJoin);
    struct Case {
        const char* name;
        std::optional<UserRole> role;
        std::optional<QString> company;
    };
    const Case cases[] = {{"signed out", std::nullopt, std::nullopt},
                          {"finance", UserRole::finance, u"c1"_s},
                          {"admin without a company", UserRole::admin, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.role) {
            signIn(*c.role, c.company);
        } else {
            profile.reset();
            // There is no role to sign in with, so the profile is cleared and the provider
            // invalidated by hand, as signIn() would do.
            container().invalidate(userProfileProvider);
        }
        ASSERT_TRUE(settled());
        ASSERT_TRUE(center().hasValue());
        EXPECT_EQ(center().value(), NotificationsCenterState{});
        EXPECT_FALSE(container().read(notificationsEnabledProvider));
        EXPECT_FALSE(controller().isPolling());
    }
    EXPECT_EQ(factory->byRole[UserRole::admin].first()->kinds(), QList<K>{K::merchantJoin});
}

// Thirty merchant rows, thirty courier rows and two requests make 62, of which mjoin:0 occurs
// twice. That leaves 61 distinct ids, cut to the newest 50.
TEST_F(NotificationsCenterTest, AnAdminsSourcesMergeNewestFirstCutAtFifty) {
    auto merchants = source(UserRole::admin, K::merchantJoin);
    auto couriers = source(UserRole::admin, K::courierJoin);
    auto requests = source(UserRole::admin, K::customerRequest);
    // The two series interleave: merchants fall at 0, -120, -240 seconds from noon and couriers at
    // -60, -180, -300, so a plain joining of the lists would give the wrong order.
    for (int n = 0; n < 30; ++n) {
        merchants->script->answer.append(notificationAt(u"mjoin:"_s + QString::number(n), K::merchantJoin, noon.addSecs(-n * 120)));
        couriers->script->answer.append(notificationAt(u"cjoin:"_s + QString::number(n), K::courierJoin, noon.addSecs(-n * 120 - 60)));
    }
    // The second row reuses the id mjoin:0 at -5 seconds. With the winner of that id in place, the
    // newest times are +30, -5, -60 and -120, which gives the four ids expected below.
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon.addSecs(30)),
                                notificationAt(u"mjoin:0"_s, K::customerRequest, noon.addSecs(-5))};
    signIn(UserRole::admin);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(container().read(notificationsEnabledProvider));
    const QStringList ids = listed();
    ASSERT_EQ(ids.size(), 50);
    EXPECT_EQ(ids.mid(0, 4), (QStringList{u"creq:1"_s, u"mjoin:0"_s, u"cjoin:0"_s, u"mjoin:1"_s}));
    EXPECT_EQ(center().value().notifications[1].kind, K::customerRequest);  // the later source won the id
    EXPECT_FALSE(center().value().partial);
    // The count covers the 50 listed notifications, not the 61 collected.
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 50);
    EXPECT_TRUE(controller().isPolling());
    EXPECT_EQ(ticker->period, 120s);
}

// A failure and an empty answer must have different effects: the first keeps what the source
// reported before, the second clears it.
TEST_F(NotificationsCenterTest, AFailingSourceKeepsItsEarlierNotificationsAndMarksThemPartial) {
    auto requests = source(UserRole::customerService, K::customerRequest);
    auto complaints = source(UserRole::customerService, K::complaint);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    complaints->script->answer = {notificationAt(u"complaint:1"_s, K::complaint, noon.addSecs(-60)),
                                  notificationAt(u"complaint:2"_s, K::complaint, noon.addSecs(-120))};
    signIn(UserRole::customerService);
    ASSERT_TRUE(settled());
    // Marked before the failure, to show that the kept notifications also keep their read state.
    controller().markRead(center().value().notifications[1]);  // complaint:1

    complaints->script->fails = true;
    // The source that works is replaced as usual: creq:1 goes and creq:2 comes, while both
    // complaints stay from the earlier poll.
    requests->script->answer = {notificationAt(u"creq:2"_s, K::customerRequest, noon.addSecs(60))};
    waitForTask(controller().refresh());
    EXPECT_EQ(listed(), (QStringList{u"creq:2"_s, u"complaint:1"_s, u"complaint:2"_s}));
    EXPECT_TRUE(center().value().partial);
    EXPECT_TRUE(center().value().isRead(center().value().notifications[1]));
    EXPECT_FALSE(center().value().isRead(center().value().notifications[2]));

    // Now the source answers with nothing, which is a success, so its complaints disappear and the
    // partial mark with them.
    complaints->script->fails = false;
    complaints->script->answer = {};
    waitForTask(controller().refresh());
    EXPECT_EQ(listed(), QStringList{u"creq:2"_s});
    EXPECT_FALSE(center().value().partial);
}

TEST_F(NotificationsCenterTest, TheFirstCollectionShowsWhatAnsweredInTime) {
    test::Gate& never = heldGate();
    // Set before the center is first read, because the controller takes its limit when it is made.
    sourceLimit = 30ms;
    auto requests = source(UserRole::customerService, K::customerRequest);
    auto complaints = source(UserRole::customerService, K::complaint);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    // This source stays silent well past the 30 ms limit, so the collection must end without it
    // and be marked partial instead of staying in loading.
    complaints->script->hold = &never;
    signIn(UserRole::customerService);
    ASSERT_TRUE(settled());
    EXPECT_EQ(listed(), QStringList{u"creq:1"_s});
    EXPECT_TRUE(center().value().partial);
}

TEST_F(NotificationsCenterTest, MarkAllReadCoversTheNewestListedAndNothingLater) {
    auto requests = source(UserRole::operation, K::customerRequest);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon),
                                notificationAt(u"creq:2"_s, K::customerRequest, noon.addSecs(-60))};
    signIn(UserRole::operation);
    ASSERT_TRUE(settled());
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 2);
    controller().markAllRead();
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 0);
    // The mark is the time of the newest listed notification, not the time of the click, so
    // something that is only slightly newer still counts as unread.
    EXPECT_EQ(readStore->load(u"u1"_s, u"c1"_s).seenUntil, noon);

    // One second past the mark is enough: creq:3 is unread, while creq:1 at noon and creq:2 before
    // it stay read.
    requests->script->answer.prepend(notificationAt(u"creq:3"_s, K::customerRequest, noon.addSecs(1)));
    waitForTask(controller().refresh());
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 1);
    EXPECT_FALSE(center().value().isRead(center().value().notifications.first()));
}

// The refresh brings back the same creq:1 that was marked while it ran. Finishing with the state
// it started from would lose the mark.
TEST_F(NotificationsCenterTest, AMarkMadeWhileARefreshRunsSurvivesIt) {
    test::Gate& held = heldGate();
    auto requests = source(UserRole::hubManager, K::customerRequest);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    signIn(UserRole::hubManager);
    ASSERT_TRUE(settled());
    requests->script->hold = &held;
    // Kept unawaited, so that this poll stays suspended at the gate while the test goes on.
    auto refreshing = controller().refresh();
    waitForTask(controller().refresh());  // a second refresh meanwhile does nothing
    // One poll from the first collection and one from the held refresh. The refresh made in
    // between added none.
    EXPECT_EQ(requests->script->polls, 2);
    controller().markRead(center().value().notifications.first());
    held.open();
    waitForTask(std::move(refreshing));
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 0);
}

TEST_F(NotificationsCenterTest, PollingPausesWhileTheWindowIsHiddenAndCatchesUpOnReturn) {
    auto requests = source(UserRole::admin, K::customerRequest);
    signIn(UserRole::admin);
    ASSERT_TRUE(settled());
    ASSERT_EQ(requests->script->polls, 1);
    ticker->tick();
    // The tick starts the poll without handing back a task, so its effect has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return requests->script->polls == 2; }));

    window->set(false);
    EXPECT_FALSE(controller().isPolling());
    ticker->tick();  // a stopped ticker ticks nothing
    EXPECT_EQ(requests->script->polls, 2);

    const int startsBefore = ticker->starts;
    // Showing the window polls at once, without a tick, and starts the ticker one more time.
    window->set(true);
    EXPECT_TRUE(waitUntil([&] { return requests->script->polls == 3; }));
    EXPECT_TRUE(controller().isPolling());
    EXPECT_EQ(ticker->starts, startsBefore + 1);

    profile.reset();  // signing out stops everything
    container().invalidate(userProfileProvider);
    // The list was empty all along, so this waits for the center to have a value. The two checks
    // after it show that signing out stopped the ticker and the window watch.
    ASSERT_TRUE(waitUntil([&] { return center().hasValue() && center().value().notifications.isEmpty(); }));
    EXPECT_FALSE(controller().isPolling());
    EXPECT_FALSE(window->isWatching());
}

// A source with an unread notification is registered, so the zero count comes from the failed
// profile and not from a lack of data.
TEST_F(NotificationsCenterTest, AFailedProfileReadIsTheErrorStateWithNothingUnread) {
    source(UserRole::admin, K::customerRequest)->script->answer = {
        notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    profileFails = true;
    signIn(UserRole::admin);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(center().hasError());
    EXPECT_EQ(container().read(notificationsUnreadCountProvider), 0);
    EXPECT_FALSE(container().read(notificationsEnabledProvider));
    EXPECT_FALSE(controller().isPolling());
}
