/*
 * Tests the notification widgets over the center fixture: the panel with its tiles, its cover, the
 * bell button and the relative time texts. A panel is opened over the scope the fixture built, so
 * marks, refreshes and profile changes made through the controller reach it as they would reach
 * any view. Closing and routing go to recorded actions, which lets a test check navigation without
 * a router. Lookups by key find the parts, and visibility is judged relative to the panel or bar
 * that holds them.
 */
#include "features/notifications/notifications_center_fixture.h"
#include "features/notifications/presentation/widgets/notification_tile.h"
#include "features/notifications/presentation/widgets/notification_time_ago.h"
#include "features/notifications/presentation/widgets/notifications_bell_button.h"
#include "features/notifications/presentation/widgets/notifications_panel.h"
#include "features/notifications/presentation/widgets/notifications_panel_cover.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/text/tinted_notice.h"

#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

using K = AppNotificationKind;

// A panel over the center of the fixture, which records how it was closed and what it opened.
class NotificationsPanelTest : public NotificationsCenterTest {
protected:
    std::unique_ptr<NotificationsPanel> openPanel(bool outbox = false) {
        // Called for its effect: the scope with the fake sources must exist before the panel is
        // built, or the panel would have no overridden center to read.
        container();
        NotificationsPanel::Actions actions;
        // The actions capture the fixture and add to its counters, so the counts run on over
        // several panels in one test.
        actions.close = [this] { ++closes; };
        actions.pushRoute = [this](const QString& route) { pushed.append(route); };
        auto panel = std::make_unique<NotificationsPanel>(outbox, std::move(actions));
        panel->resize(400, 600);
        panel->show();
        return panel;
    }
    // A tile that is a child of the panel but hidden, or on a page not shown, is left out. The
    // tests index the result as the order of the list.
    QList<NotificationTile*> tiles(QWidget* panel) {
        QList<NotificationTile*> shown;
        for (NotificationTile* tile : panel->findChildren<NotificationTile*>())
            if (tile->isVisibleTo(panel)) shown.append(tile);
        return shown;
    }

    int closes = 0;
    QStringList pushed;
};

}  // namespace

// The gate holds the first poll, so the panel can be seen in its loading state before any
// notification arrives.
TEST_F(NotificationsPanelTest, TheBodyFollowsTheCenterFromLoadingToItsList) {
    test::Gate& held = heldGate();
    auto requests = source(UserRole::admin, K::customerRequest);
    requests->script->hold = &held;
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon),
                                notificationAt(u"creq:2"_s, K::customerRequest, noon.addSecs(-60))};
    signIn(UserRole::admin);
    auto panel = openPanel();
    EXPECT_EQ(panel->shownPage(), u"notifications-loading"_s);
    // With nothing listed yet there is nothing to mark, so the button stays disabled. The empty
    // and error pages follow the same rule.
    EXPECT_FALSE(findByKey<AppButton>(panel.get(), u"notifications-mark-all"_s)->isEnabled());
    held.open();
    ASSERT_TRUE(waitUntil([&] { return panel->shownPage() == u"notifications-list"_s; }));
    ASSERT_EQ(tiles(panel.get()).size(), 2);
    EXPECT_TRUE(findByKey(tiles(panel.get())[0], u"notification-unread-dot"_s)->isVisibleTo(panel.get()));
    EXPECT_FALSE(findByKey<TintedNotice>(panel.get(), u"notifications-partial"_s)->isVisibleTo(panel.get()));
    EXPECT_EQ(findByKey<QWidget>(panel.get(), u"notifications-panel"_s), panel.get());
    // The panel was opened without the outbox, so the link exists as a widget but is hidden.
    EXPECT_FALSE(findByKey<AppButton>(panel.get(), u"notifications-outbox-link"_s)->isVisibleTo(panel.get()));
}

TEST_F(NotificationsPanelTest, EmptyAndFailedCentersHaveTheirOwnPages) {
    struct Case {
        const char* name;
        bool profileFails;
        const char* page;
    };
    for (const Case& c : {Case{"nothing yet", false, "notifications-empty"}, Case{"failed", true, "notifications-error"}}) {
        SCOPED_TRACE(c.name);
        source(UserRole::admin, K::customerRequest);
        // Set before signIn(), which on the second pass invalidates the profile provider and makes
        // it run again with the new flag.
        profileFails = c.profileFails;
        signIn(UserRole::admin);
        ASSERT_TRUE(settled());
        auto panel = openPanel();
        EXPECT_EQ(panel->shownPage(), QString::fromLatin1(c.page));
        EXPECT_FALSE(findByKey<AppButton>(panel.get(), u"notifications-mark-all"_s)->isEnabled());
    }
}

TEST_F(NotificationsPanelTest, MarkAllReadAndThePartialStrip) {
    auto requests = source(UserRole::customerService, K::customerRequest);
    auto complaints = source(UserRole::customerService, K::complaint);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    // The failing source has no earlier notifications to keep, so the list holds just creq:1, and
    // the strip tells that something is missing.
    complaints->script->fails = true;
    signIn(UserRole::customerService);
    ASSERT_TRUE(settled());
    auto panel = openPanel(true);
    ASSERT_EQ(panel->shownPage(), u"notifications-list"_s);
    EXPECT_TRUE(findByKey<TintedNotice>(panel.get(), u"notifications-partial"_s)->isVisibleTo(panel.get()));
    auto* markAll = findByKey<AppButton>(panel.get(), u"notifications-mark-all"_s);
    ASSERT_TRUE(markAll->isEnabled());
    click(markAll);
    // Checked without waiting: the mark reaches the button during the click.
    EXPECT_FALSE(markAll->isEnabled());
    // The tiles are looked up anew in each round instead of being kept, so the check holds even if
    // the list replaces them.
    ASSERT_TRUE(waitUntil([&] { return tiles(panel.get()).size() == 1 && !tiles(panel.get())[0]->isUnread(); }));
    EXPECT_FALSE(findByKey(tiles(panel.get())[0], u"notification-unread-dot"_s)->isVisibleTo(panel.get()));

    // The link closes the panel and pushes its own route, which belongs to no notification.
    click(panel.get(), u"notifications-outbox-link"_s);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pushed, QStringList{u"/admin/notifications"_s});
}

// The two clicks cover opposite cases: an unread notification without a route, then a read one
// with a route. Both close the panel, but only the first writes to the store and only the second
// navigates.
TEST_F(NotificationsPanelTest, OpeningANotificationMarksItClosesThePanelAndFollowsItsRoute) {
    auto requests = source(UserRole::operation, K::customerRequest);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon, u"/admin/customer-service-center"_s),
                                notificationAt(u"creq:2"_s, K::customerRequest, noon.addSecs(-60))};
    signIn(UserRole::operation);
    ASSERT_TRUE(settled());
    const QString readKey = NotificationReadStore::keyFor(u"u1"_s, u"c1"_s);

    auto panel = openPanel();
    click(tiles(panel.get())[1]);  // unread, no route
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(pushed.isEmpty());
    // Opening a notification marks that one id and leaves its newer neighbour unread.
    EXPECT_EQ(readStore->load(u"u1"_s, u"c1"_s).readIds, QStringList{u"creq:2"_s});

    controller().markAllRead();
    // The raw stored text is kept for comparison, so that a later write which changes it shows up.
    const std::optional<QString> stored = prefs.getString(readKey);
    // The new panel is built before the assignment destroys the old one, and closes keeps its
    // count, hence 2 below.
    panel = openPanel();
    click(tiles(panel.get())[0]);  // already read, with a route
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(pushed, QStringList{u"/admin/customer-service-center"_s});
    EXPECT_EQ(prefs.getString(readKey), stored);  // nothing written
}

TEST_F(NotificationsPanelTest, TimeTextsCountOnWhileThePanelIsShownAndRestWhileItIsHidden) {
    auto requests = source(UserRole::admin, K::customerRequest);
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, noon)};
    signIn(UserRole::admin);
    ASSERT_TRUE(settled());
    // The expected texts are English, and this fixture, unlike the one for the sources, sets no
    // language itself.
    ScopedLanguage english(u"en"_s);
    QDateTime now = noon.addSecs(30);
    FakeTicker* clockTicker = nullptr;
    // The clock is read through a reference, so moving now changes what the panel sees at its next
    // count. Both now and clockTicker are declared before the panel and so outlive it.
    const NotificationTimeRefresh times{.now = [&now] { return now; },
                                        .makeTicker = [&clockTicker] {
                                            auto made = std::make_unique<FakeTicker>();
                                            clockTicker = made.get();
                                            return made;
                                        }};
    // The panel is built directly here, not through openPanel(), so the scope has to be made
    // first.
    container();
    NotificationsPanel panel(false, {}, times);
    EXPECT_EQ(clockTicker, nullptr);  // nothing ticks before the panel is shown
    panel.resize(400, 600);
    panel.show();
    ASSERT_NE(clockTicker, nullptr);
    EXPECT_TRUE(clockTicker->isActive());
    ASSERT_TRUE(waitUntil([&] { return tiles(&panel).size() == 1; }));
    EXPECT_EQ(tiles(&panel)[0]->timeText(), u"Just now"_s);

    now = noon.addSecs(5 * 60);
    // Moving the clock changes no text by itself. The tick makes the tiles count again, from 30
    // seconds to five minutes.
    clockTicker->tick();
    EXPECT_EQ(tiles(&panel)[0]->timeText(), u"5 min ago"_s);

    panel.hide();
    EXPECT_FALSE(clockTicker->isActive());
    now = noon.addSecs(2 * 3600);
    panel.show();  // counted afresh at once, then ticking again
    // No tick has happened since the panel was hidden, so the new text comes from showing it.
    EXPECT_EQ(tiles(&panel)[0]->timeText(), u"2 h ago"_s);
    EXPECT_TRUE(clockTicker->isActive());
    // Two starts on this object show that the same ticker was started again. A fresh one would
    // have replaced the pointer and counted one.
    EXPECT_EQ(clockTicker->starts, 2);
}

TEST_F(NotificationsPanelTest, ThePanelOpensAsACardOnWideWindowsAndAsASheetOnNarrowOnes) {
    using Cover = NotificationsPanelCover;
    // The card keeps 16 from the side and 64 from the top: 1200 - 16 - 400 gives x = 784, and the
    // height of 900 is cut to 600. Right to left puts it at the other side, x = 16.
    EXPECT_EQ(Cover::cardGeometry({1200, 800}, {400, 900}, Qt::LeftToRight), QRect(784, 64, 400, 600));
    EXPECT_EQ(Cover::cardGeometry({1200, 800}, {400, 300}, Qt::RightToLeft), QRect(16, 64, 400, 300));
    // A width of 600 still gives a card, at 600 - 16 - 400 = 184. At 599 it becomes a sheet over
    // the full width, resting on the bottom edge: 120 + 680 = 800.
    EXPECT_EQ(Cover::cardGeometry({600, 800}, {400, 300}, Qt::LeftToRight), QRect(184, 64, 400, 300));
    EXPECT_EQ(Cover::cardGeometry({599, 800}, {400, 300}, Qt::LeftToRight), QRect(0, 120, 599, 680));

    source(UserRole::admin, K::customerRequest);
    signIn(UserRole::admin);
    container();
    QWidget window;
    // A width of 500 lies below the limit of 600, so the cover must open as a sheet.
    window.resize(500, 700);
    window.show();
    auto* cover = qobject_cast<NotificationsPanelCover*>(showNotificationsPanel(&window, false));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isSheet());
    EXPECT_NE(window.findChild<NotificationsPanel*>(u"notifications-panel"_s), nullptr);
    // The click lands near the top left corner, above the sheet, and so hits the cover itself,
    // which closes the panel.
    QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(10, 10));  // beside the sheet
    // Waited for, so the panel may be removed after the click has returned.
    EXPECT_TRUE(waitUntil([&] { return window.findChild<NotificationsPanel*>() == nullptr; }));
}

TEST_F(NotificationsPanelTest, TheBellShowsOnlyWhenEnabledWithItsUnreadCount) {
    auto requests = source(UserRole::admin, K::customerRequest);
    for (int n = 0; n < 3; ++n)
        requests->script->answer.append(notificationAt(u"creq:"_s + QString::number(n), K::customerRequest, noon));
    // This role has no sources in the factory, so the center is not enabled and the bell has to
    // stay hidden.
    signIn(UserRole::finance);
    container();
    ScopedLanguage language(u"en"_s);
    QWidget bar;
    // Owned by bar through its parent, like the second bell below, so neither is deleted by hand.
    auto* hidden = new NotificationsBellButton(true, &bar);
    bar.show();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(hidden->isVisibleTo(&bar));

    signIn(UserRole::admin);
    auto* bell = new NotificationsBellButton(true, &bar);
    ASSERT_TRUE(waitUntil([&] { return bell->unreadCount() == 3; }));
    EXPECT_TRUE(bell->isVisibleTo(&bar));
    EXPECT_TRUE(hidden->isVisibleTo(&bar));  // the profile changed for it too
    auto* button = findByKey<AppIconButton>(bell, u"notifications-bell"_s);
    EXPECT_EQ(button->toolTip(), u"Notifications (3 unread)"_s);
    EXPECT_TRUE(findByKey(bell, u"notifications-bell-badge"_s)->isVisibleTo(bell));
    controller().markAllRead();
    // The bell follows the mark at once, without a wait. At zero the count also leaves the tooltip
    // and the badge is hidden.
    EXPECT_EQ(bell->unreadCount(), 0);
    EXPECT_EQ(button->toolTip(), u"Notifications"_s);
    EXPECT_FALSE(findByKey(bell, u"notifications-bell-badge"_s)->isVisibleTo(bell));

    click(button);
    EXPECT_NE(bar.findChild<NotificationsPanel*>(u"notifications-panel"_s), nullptr);

    // Zero gives an empty text, 99 is the last number shown in full, and from 100 on the text
    // stays at "99+".
    EXPECT_EQ(NotificationsBellButton::badgeText(0), QString());
    EXPECT_EQ(NotificationsBellButton::badgeText(99), u"99"_s);
    EXPECT_EQ(NotificationsBellButton::badgeText(100), u"99+"_s);
}

TEST(NotificationTimeAgo, CountsWholeUnitsInBothLanguages) {
    const QDateTime now = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate).toLocalTime();
    struct Case {
        qint64 secondsAgo;
        const char* english;
        QString arabic;
    };
    // The rows sit at the edges of the units. 59 seconds is still "Just now" and 60 is a minute,
    // 61 minutes counts as one hour, and 2 hours and 59 seconds as two. After 24 hours comes
    // "Yesterday", and at seven days the text turns into a date. The Arabic changes form with the
    // number: 5 and 11 minutes take different nouns, and two hours is a single word without a
    // digit.
    const Case cases[] = {
        {-30, "Just now", u"الآن"_s},
        {59, "Just now", u"الآن"_s},
        {60, "1 min ago", u"منذ دقيقة"_s},
        {5 * 60, "5 min ago", u"منذ 5 دقائق"_s},
        {11 * 60, "11 min ago", u"منذ 11 دقيقة"_s},
        {61 * 60, "1 h ago", u"منذ ساعة"_s},
        {2 * 3600 + 59, "2 h ago", u"منذ ساعتين"_s},
        {24 * 3600, "Yesterday", u"أمس"_s},
        {3 * 86400, "3 days ago", u"منذ 3 أيام"_s},
        {7 * 86400, "2026/03/03", u"2026/03/03"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // A negative secondsAgo puts the time ahead of now: -30 gives a moment 30 seconds in the
        // future, which must also read as "Just now".
        const QDateTime time = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(notificationTimeAgo(time, true, now), QString::fromLatin1(c.english));
        EXPECT_EQ(notificationTimeAgo(time, false, now), c.arabic);
    }
}

TEST_F(NotificationsPanelTest, GalleryInTheFourLooks) {
    auto requests = source(UserRole::customerService, K::customerRequest);
    auto complaints = source(UserRole::customerService, K::complaint);
    // The real clock is used because openPanel() passes no clock of its own. Times set relative to
    // it keep the pictures showing about 5 minutes, 2 hours and 3 days whenever they are made.
    const QDateTime now = QDateTime::currentDateTime();
    requests->script->answer = {notificationAt(u"creq:1"_s, K::customerRequest, now.addSecs(-300))};
    complaints->script->answer = {notificationAt(u"complaint:1"_s, K::complaint, now.addSecs(-7200)),
                                  notificationAt(u"complaint:2"_s, K::complaint, now.addDays(-3))};
    complaints->script->answer[0].status = u"out_for_delivery"_s;
    signIn(UserRole::customerService);
    ASSERT_TRUE(settled());
    // Index 2 is complaint:2, the oldest of the three, so each picture shows unread tiles and a
    // read one.
    controller().markRead(center().value().notifications[2]);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // A new panel is made for each look, after the theme and language are in place, so nothing
        // is left over from the look before.
        auto panel = openPanel(true);
        panel->resize(400, 520);
        ASSERT_TRUE(waitUntil([&] { return panel->shownPage() == u"notifications-list"_s; }));
        EXPECT_TRUE(grabToPng(panel.get(), galleryImagePath(u"notifications_panel_"_s + QString::fromLatin1(look.name))));
    }
    // The theme belongs to the whole application and would otherwise carry over into later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}
