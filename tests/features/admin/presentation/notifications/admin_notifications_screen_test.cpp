/*
 * Runs the notifications screen against a fake backend and checks which tiles and buttons it
 * draws, which requests it sends and which link it opens. A test queues its answers for both the
 * outbox and the alerts path, then calls open(), and calls openAlertsTab() as well when it looks
 * at alerts. Widgets are found by object name through shown() and texts(), which count only what
 * is visible within the page. Request counts are taken just before a click and compared after it,
 * so that the reads made while opening do not disturb the result.
 */
#include "features/admin/presentation/screens/admin_notifications_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/notifications/notification_alerts_tab.h"
#include "framework/view/lazy_list.h"
#include "support/fake_link_opener.h"
#include "support/scoped_fake_platform.h"

#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

const QString alertsScreenPath = u"/api/v1/integrations/alerts"_s;
const QString outboxScreenPath = u"/api/v1/integrations/outbox/notifications"_s;

// The rows are chosen to split two against three: a1 and a5 have the status open, while a2
// (acknowledged), a3 (resolved) and a4 (no status at all) go to the closed list. Changing a status
// here changes the counts expected in several tests.
const char* const someAlerts = R"({"data":[
    {"id":"a1","status":"open","severity":"urgent","title":"Late shipment","alert_type":"delayed_shipment"},
    {"id":"a2","status":"acknowledged","severity":"high","title":"Reviewed one","alert_type":"whatsapp_failed"},
    {"id":"a3","status":"resolved","title":"Done one"},
    {"id":"a4","title":"No status","alert_type":"brand_new"},
    {"id":"a5","status":"open","severity":"high","title":"Cash","created_at":"2026-12-02T09:00:00Z"}]})";

// Only n1 is a WhatsApp entry with a phone, so only one chat button is expected. Its phone holds a
// plus, spaces and a dash, and its body an ampersand, to exercise the link's cleaning and
// encoding.
const char* const someMessages = R"({"data":[
    {"id":"n1","channel":"whatsapp","status":"queued","recipient_phone":"+20 100-555 0001","title":"Out today",
     "body":"Hi & welcome"},
    {"id":"n2","channel":"whatsapp","status":"sent","title":"No phone"},
    {"id":"n3","channel":"sms","status":"failed","title":"Failed SMS"}]})";

class AdminNotificationsScreenTest : public CourierFleetTest {
protected:
    ScopedFakePlatform platform;
    AdminNotificationsScreen* page = nullptr;

    // Signs in before the screen is made. Answers must be queued before this call. Calling it
    // again makes a new screen and points page at it, so widgets found under the earlier page must
    // be looked up again.
    void open(int width = 1100) {
        signInAs(branchUser(UserRole::admin));
        page = &show(new AdminNotificationsScreen, {width, 1400});
    }
    // Waits until the alerts frame shows data, so it also fits an empty list, but not an answer
    // that fails.
    void openAlertsTab() {
        page->tabs()->setCurrentIndex(1);
        ASSERT_TRUE(waitUntil([&] {
            return findByKey<AsyncValueFrame>(page, u"notification-alerts"_s)->showing() == AsyncValueFrame::Showing::data;
        }));
        // Runs the events still queued once the data state is reached, so that the tests look at a
        // settled tab.
        QCoreApplication::processEvents();
    }
    // Visibility is measured against the page even when the search starts lower down, so a widget
    // inside a hidden tab is left out although it exists. The page itself need not be on screen
    // for this.
    QList<QWidget*> shown(const QString& key, QWidget* under = nullptr) const {
        QList<QWidget*> found;
        QWidget* root = under ? under : page;
        for (QWidget* child : root->findChildren<QWidget*>())
            if (child->objectName() == key && child->isVisibleTo(page)) found << child;
        return found;
    }
    // Reads what each widget paints, in the same order as shown() returns them.
    QStringList texts(const QString& key, QWidget* under = nullptr) const {
        QStringList found;
        for (QWidget* widget : shown(key, under)) found << paintedText(widget);
        return found;
    }
};

TEST_F(AdminNotificationsScreenTest, TheOutboxTabOffersOnlyTheButtonsThatApply) {
    backend.on("GET", outboxScreenPath).reply(200, someMessages);
    backend.on("GET", alertsScreenPath).reply(200, R"({"data":[]})");
    open();
    ASSERT_TRUE(waitUntil([&] { return shown(u"outbox-tile"_s).size() == 3; }));
    EXPECT_EQ(page->tabs()->currentIndex(), 0);
    EXPECT_EQ(shown(u"outbox-whatsapp"_s).size(), 1);  // a WhatsApp entry without a phone has none
    EXPECT_EQ(shown(u"outbox-mark-sent"_s).size(), 1);
    click(shown(u"outbox-whatsapp"_s).first());
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 1);
    // The phone keeps its digits only, so +20 100-555 0001 becomes 201005550001. The ampersand
    // must travel as %26, because a bare one would end the text parameter after "Hi ".
    EXPECT_EQ(platform.linkOpener().openedUrls().first().toString(QUrl::FullyEncoded),
              u"https://wa.me/201005550001?text=Hi%20%26%20welcome"_s);
    const qsizetype reads = backend.requestsTo("GET", outboxScreenPath).size();
    click(shown(u"outbox-mark-sent"_s).first());
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", outboxScreenPath).size() == reads + 1; }));
    // The total equals the outbox reads plus the alert reads, which proves that marking an entry
    // sent no write of any kind: it only led to one more outbox read.
    EXPECT_EQ(backend.requests().size(), size_t(reads + 1 + backend.requestsTo("GET", alertsScreenPath).size()));
    EXPECT_TRUE(lastSnack().isEmpty());  // a mark says nothing
}

TEST_F(AdminNotificationsScreenTest, AlertsAreCountedAndGroupedWithAnUnstatusedOneAmongTheClosed) {
    // Set before the screen is opened, so that its labels are made in Arabic.
    ScopedLanguage arabic(u"ar"_s);
    backend.on("GET", outboxScreenPath).reply(200, R"({"data":[]})");
    backend.on("GET", alertsScreenPath).reply(200, someAlerts);
    open();
    openAlertsTab();
    auto* strip = findByKey<AppKpiStrip>(page, u"alert-counts"_s);
    ASSERT_TRUE(strip);
    auto* tab = page->alertsTab();
    // Tiles can appear after the frame reports data, hence the wait; a2, a3 and a4 are the three
    // expected.
    ASSERT_TRUE(waitUntil([&] { return shown(u"alert-tile"_s, tab->closedList()).size() == 3; }));
    EXPECT_EQ(shown(u"alert-tile"_s, tab->openList()).size(), 2);
    EXPECT_EQ(texts(u"alerts-open-header-title"_s), QStringList{u"مفتوحة"_s});
    // The unstatused alert reads as open on its tile: it offers the open buttons.
    EXPECT_EQ(shown(u"alert-acknowledge"_s, tab->closedList()).size(), 1);
    EXPECT_EQ(shown(u"alert-resolve"_s, tab->closedList()).size(), 2);  // acknowledged and unstatused
    EXPECT_EQ(shown(u"alert-ignore"_s, tab->openList()).size(), 2);
    // The caption joins type, status and time. For a4 an unknown type is shown as it came, the
    // missing status reads as open, and the missing time becomes a dash.
    EXPECT_TRUE(texts(u"alert-caption"_s, tab->closedList()).contains(u"brand_new | مفتوح | -"_s));
    // a5 has no alert_type, so its caption begins with an empty part before the first bar.
    EXPECT_TRUE(texts(u"alert-caption"_s, tab->openList()).contains(u" | مفتوح | 2026/12/02 09:00"_s));
    EXPECT_FALSE(shown(u"alerts-empty"_s).size());
}

TEST_F(AdminNotificationsScreenTest, IgnoringSendsTheAcknowledgeCallAndEachChangeReportsItsOwnEnd) {
    backend.on("GET", outboxScreenPath).reply(200, R"({"data":[]})");
    backend.on("GET", alertsScreenPath).reply(200, someAlerts);
    // The answers are used in order: the first ignore succeeds and the second is refused with a
    // message.
    backend.on("POST", alertsScreenPath + u"/a1/acknowledge"_s).reply(200, "{}").reply(422, R"({"message":"Already closed"})");
    open();
    openAlertsTab();
    ScopedLanguage english(u"en"_s);
    auto* tab = page->alertsTab();
    ASSERT_TRUE(waitUntil([&] { return shown(u"alert-ignore"_s, tab->openList()).size() == 2; }));
    // Taken after the tab has loaded, so reads + 1 below means exactly one reload.
    const qsizetype reads = backend.requestsTo("GET", alertsScreenPath).size();
    // The first open tile is a1, the only alert whose acknowledge path has an answer queued.
    click(shown(u"alert-ignore"_s, tab->openList()).first());
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Alert updated"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(backend.requestsTo("POST", alertsScreenPath + u"/a1/acknowledge"_s).size(), 1);
    EXPECT_EQ(backend.requestsTo("POST", alertsScreenPath + u"/a1/acknowledge"_s).first().body, "{}");
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", alertsScreenPath).size() == reads + 1; }));
    // The reload gets the same list again, so a1 is still open and can be ignored a second time.
    ASSERT_TRUE(waitUntil([&] { return shown(u"alert-ignore"_s, tab->openList()).size() == 2; }));
    click(shown(u"alert-ignore"_s, tab->openList()).first());
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Already closed"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(backend.requestsTo("GET", alertsScreenPath).size(), reads + 1);  // no reload after a failure
}

TEST_F(AdminNotificationsScreenTest, GeneratingSendsNothingReportsNoneCreatedAndReloadsBothLists) {
    ScopedLanguage arabic(u"ar"_s);
    backend.on("GET", outboxScreenPath).reply(200, R"({"data":[]})");
    backend.on("GET", alertsScreenPath).reply(200, R"({"data":[]})");
    open();
    openAlertsTab();
    EXPECT_EQ(shown(u"alerts-empty"_s).size(), 1);
    EXPECT_TRUE(shown(u"alert-tile"_s).isEmpty());
    ASSERT_TRUE(findByKey<AppKpiStrip>(page, u"alert-counts"_s));
    // Both lists are counted, because generating must read each of them again exactly once.
    const qsizetype alertReads = backend.requestsTo("GET", alertsScreenPath).size();
    const qsizetype outboxReads = backend.requestsTo("GET", outboxScreenPath).size();
    click(page, u"alerts-generate"_s);
    // No count comes back from a server here, and the message still names a number: zero.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"اتعمل 0 تنبيه جديد"_s; })) << lastSnack().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return backend.requestsTo("GET", alertsScreenPath).size() == alertReads + 1 &&
               backend.requestsTo("GET", outboxScreenPath).size() == outboxReads + 1;
    }));
    EXPECT_TRUE(backend.requestsTo("POST", alertsScreenPath).isEmpty());
}

TEST_F(AdminNotificationsScreenTest, GalleryImages) {
    backend.on("GET", outboxScreenPath).reply(200, someMessages);
    backend.on("GET", alertsScreenPath).reply(200, someAlerts);
    for (const GalleryLook& look : galleryLooks) {
        // Each look is drawn once for each of the three tabs, with a newly opened screen every
        // time.
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(look.name);
            // Theme and language are set before open(), so the new screen is built with them. The
            // language ends with each turn of the loop, but the theme belongs to the application
            // and stays.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(1100);
            page->resize(1100, 900);
            page->tabs()->setCurrentIndex(tab);
            // Waits for a widget that belongs to the chosen tab, so that the picture is not taken
            // while the tab is still loading: outbox tiles for 0, alert tiles for 1 and the setup
            // card for 2.
            ASSERT_TRUE(waitUntil([&] { return !shown(tab == 2 ? u"setup-card"_s : tab ? u"alert-tile"_s : u"outbox-tile"_s).isEmpty(); }));
            QCoreApplication::processEvents();
            EXPECT_TRUE(grabToPng(page, galleryImagePath(u"admin_notifications_tab%1_"_s.arg(tab) +
                                                         QString::fromLatin1(look.name))));
        }
    }
    // Puts the light theme back, since the last look would otherwise carry over into later tests
    // in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
