/*
 * Exercises the audit and security screen with its audit log, permissions and access log tabs
 * against canned replies. open() queues the replies, signs an admin in, makes the three providers
 * read afresh and waits for both log reads, which share one path. Tests then act on a tab and
 * judge the result by the widgets found by key, the number of reads and the bodies sent. Widgets
 * are often looked up again after an action instead of being kept, and a held reply shows the
 * screen while a change is still pending.
 */
#include "features/admin/presentation/screens/audit_security_screen.h"

#include "core/widgets/text/themed_text.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/audit/access_log_tab.h"
#include "features/admin/presentation/audit/audit_log_tab.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/view/lazy_list.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

const QString auditPath = u"/api/v1/admin/audit-logs"_s;
const QString permissionsPath = u"/api/v1/role-permissions"_s;

// One answer serves the audit log and the access log, which read the same path with another query.
const char* const loggedRows = R"({"data":[{"id":7,"action":"UPDATE","table_name":"public.shipments",
    "record_id":"s1","old_data":{"status":"created"},"new_data":{"tracking_number":"AWB-9","hub_id":3},
    "created_at":"2026-03-07T22:15:00Z","event_type":"login","profiles":{"full_name":"Mona Ali"},
    "ip_address":"10.0.0.7","user_agent":"Firefox"}]})";
// Covers the three forms a permission can have: enabled true, enabled missing and enabled false.
// The admin rows stand apart with the courier row between them, so the admin group has to gather
// them.
const char* const twoRoles = R"({"data":[{"role":"admin","permission":"users.manage","enabled":true},
    {"role":"courier","permission":"warehouse.scan"},{"role":"admin","permission":"reports.view","enabled":false}]})";

// Builds a log reply with ids from 0 to count - 1. The rows hold only what a card needs for its
// title, so thousands of them stay cheap to make.
QByteArray manyRows(int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"id", i}, {"action", "INSERT"}, {"table_name", "zones"}, {"new_data", {{"name", "Zone"}}}});
    return QByteArray::fromStdString(Json{{"data", rows}}.dump());
}

// Holds the page under test and the lookups that the permission and audit tests share.
class AuditSecurityScreenTest : public CourierFleetTest {
protected:
    AuditSecurityScreen* page = nullptr;

    void open(const char* logs = loggedRows, const char* permissions = twoRoles) {
        // Dropping the replies queued before lets open() be called again within one test, as the
        // gallery does, without answers left from the earlier page.
        backend.on("GET", auditPath).clear().reply(200, logs);
        backend.on("GET", permissionsPath).clear().reply(200, permissions);
        ProviderContainer& scope = signInWithHubs(UserRole::admin);
        // Values read for an earlier page would otherwise be served again, and the two new log
        // reads awaited below would not come.
        for (const auto* provider : {&auditLogsProvider, &userAccessLogsProvider, &rolePermissionsProvider})
            scope.invalidate(*provider);
        // Counted just before the page is shown, so the wait measures this page's reads alone:
        // two, one for the audit log and one for the access log. The permissions read is not part
        // of the wait.
        const int before = reads(auditPath);
        page = &show(new AuditSecurityScreen, {1100, 900});
        ASSERT_TRUE(waitUntil([&] { return reads(auditPath) == before + 2; }));
    }
    QWidget* shownRow(QWidget* tab, const QString& key) { return shownByKey(tab, key); }
    // Finds the row by its permission and then the switch inside it, since every row uses the same
    // key for its switch. Calling it anew gives the switch that exists now.
    QCheckBox* permissionSwitch(const char* permission) {
        return findByKey<QCheckBox>(findByKey<QWidget>(page, u"permission-"_s + QString::fromLatin1(permission)),
                                    u"permission-switch"_s);
    }
    void openRole(const char* role) {
        QWidget* header = findByKey<QWidget>(shownByKey(page, u"permission-group-"_s + QString::fromLatin1(role)),
                                             u"permission-group-header"_s);
        // Laid out first, so the click lands on it.
        ASSERT_TRUE(waitUntil([&] { return header->isVisible() && header->height() > 0 && header->width() > 0; }));
        // With no receiver named, this delivers the waiting layout requests of all widgets, so the
        // header has its final place when the click is aimed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        click(header);
    }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
};

}  // namespace

TEST_F(AuditSecurityScreenTest, TheThreeTabsListTheirRowsAndTheRefreshReadsAllThreeAgain) {
    open();
    EXPECT_EQ(page->tabs()->count(), 3);
    EXPECT_EQ(page->tabs()->currentIndex(), 0);
    QStringList queries;
    for (const RecordedRequest& request : backend.requestsTo("GET", auditPath)) queries << QString::fromUtf8(request.rawQueryString);
    // The two log reads may arrive in either order, so the queries are sorted before they are
    // compared.
    queries.sort();
    EXPECT_EQ(queries, (QStringList{QString(), u"event=auth."_s}));

    QWidget* row = shownRow(page->auditTab(), u"audit-row-id-7"_s);
    // UPDATE becomes "Change" and the schema prefix of "public.shipments" is dropped. The subtitle
    // takes the waybill from new_data and shows the time as stored.
    EXPECT_EQ(findByKey<ThemedText>(row, u"audit-title"_s)->text(), u"Change - Shipments"_s);
    EXPECT_EQ(findByKey<ThemedText>(row, u"audit-subtitle"_s)->text(), u"Waybill: AWB-9 | 2026/03/07 22:15"_s);
    EXPECT_FALSE(row->findChild<QWidget*>(u"audit-before"_s)) << "a card opens closed";
    click(findByKey<QWidget>(row, u"audit-header"_s));
    // The row is fetched again after the click, so the checks below use the card as it stands once
    // opened.
    row = shownRow(page->auditTab(), u"audit-row-id-7"_s);
    ASSERT_TRUE(waitUntil([&] { return row->findChild<QWidget*>(u"audit-after"_s) != nullptr; }));
    EXPECT_TRUE(shownByKey(row, u"audit-before"_s));
    QStringList values;
    for (const ThemedText* text : findByKey<QWidget>(row, u"audit-after"_s)->findChildren<ThemedText*>(u"record-value"_s))
        values << text->text();
    // The values follow the order of new_data: the tracking number as it is, then hub_id 3, which
    // shows as an internal reference instead of the number.
    EXPECT_EQ(values, (QStringList{u"AWB-9"_s, u"Internal reference"_s}));

    page->tabs()->setCurrentIndex(2);
    QWidget* access = shownByKey(page->accessTab(), u"access-title"_s);
    // The cast holds only as long as this key is put on a ThemedText.
    EXPECT_EQ(static_cast<ThemedText*>(access)->text(), u"Sign-in"_s);

    click(page, u"audit-security-refresh"_s);
    // Opening made two log reads and one permissions read; the refresh doubles both counts,
    // whichever tab is in front.
    ASSERT_TRUE(waitUntil([&] { return reads(auditPath) == 4 && reads(permissionsPath) == 2; }));
}

// Sends the same change twice: the first is refused with 422 after a pause, the second accepted.
// The pause shows that the switch waits for the backend's answer.
TEST_F(AuditSecurityScreenTest, ARefusedPermissionChangeShowsTheFailureAndTheSwitchKeepsItsValue) {
    ReplyGate held;
    backend.on("PUT", permissionsPath)
        .reply(FakeReply(422, R"({"message":"Not allowed"})").heldBy(held))
        .reply(200, R"({"data":{}})");
    open();
    page->tabs()->setCurrentIndex(1);
    openRole("admin");
    openRole("courier");
    QCheckBox* manage = permissionSwitch("users.manage");
    ASSERT_TRUE(waitUntil([&] { return permissionSwitch("warehouse.scan")->isVisible(); }));
    manage = permissionSwitch("users.manage");
    EXPECT_TRUE(manage->isChecked());
    EXPECT_TRUE(permissionSwitch("warehouse.scan")->isChecked()) << "a row without \"enabled\" is on";
    EXPECT_FALSE(permissionSwitch("reports.view")->isChecked());

    click(manage);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PUT", permissionsPath).size() == 1; }));
    EXPECT_TRUE(manage->isChecked()) << "nothing changes on screen before the backend accepts it";
    // While one change is under way every switch is locked, also that of the other role, so no
    // second change can start.
    for (const char* key : {"users.manage", "warehouse.scan", "reports.view"})
        EXPECT_FALSE(permissionSwitch(key)->isEnabled()) << key;
    held.release();
    // The switches coming back to life mark the end of the refused request.
    ASSERT_TRUE(waitUntil([&] { return permissionSwitch("users.manage")->isEnabled(); }));
    // The wording of the failure is left open; it must only be there and not be the success
    // message.
    EXPECT_FALSE(lastSnack().isEmpty());
    EXPECT_NE(lastSnack(), u"Permission updated"_s);
    EXPECT_TRUE(permissionSwitch("users.manage")->isChecked());
    EXPECT_EQ(reads(permissionsPath), 1) << "a refused change reads nothing again";

    click(permissionSwitch("users.manage"));
    // An accepted change reads the permissions again, which makes two with the read on opening.
    ASSERT_TRUE(waitUntil([&] { return reads(permissionsPath) == 2; }));
    // Index 1 is the second PUT. The switch was still on after the refusal, so the click asks for
    // false.
    EXPECT_THAT(backend.requestsTo("PUT", permissionsPath)[1].body,
                JsonIs(R"({"role":"admin","permission":"users.manage","enabled":false})"));
    EXPECT_EQ(lastSnack(), u"Permission updated"_s);
}

TEST_F(AuditSecurityScreenTest, ThousandsOfAuditRowsMakeOnlyTheCardsInView) {
    open(manyRows(3000).constData());
    ASSERT_TRUE(waitUntil([&] { return !page->auditTab()->list()->shownRows().isEmpty(); }));
    EXPECT_EQ(page->auditTab()->list()->model()->count(), 3000);
    // The model knows all 3000 rows while fewer than 60 cards were built. The bound is loose, as
    // the number in view depends on the window's height.
    EXPECT_LT(page->auditTab()->list()->rowsMade(), 60);
}

// Does without open(), which always answers the logs with 200. The 500 applies to the path both
// logs read, while the permissions get a proper reply.
TEST_F(AuditSecurityScreenTest, AFailedReadShowsItsTabsErrorAndLeavesTheOthers) {
    backend.on("GET", auditPath).reply(500, R"({"message":"down"})");
    backend.on("GET", permissionsPath).reply(200, twoRoles);
    signInWithHubs(UserRole::admin);
    page = &show(new AuditSecurityScreen, {1100, 900});
    QWidget* error = shownByKey(page->auditTab(), u"app_error_message"_s);
    // Only the start of the message is fixed; what follows it describes the failure.
    EXPECT_TRUE(static_cast<ClampedText*>(error)->text().startsWith(u"Could not load the audit log: "_s));
    page->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(shownByKey(page, u"permission-group-admin"_s));
}

TEST_F(AuditSecurityScreenTest, GalleryImages) {
    // The builder makes a fresh page at each call and opens one card, so the picture includes the
    // recorded values. It returns a widget, so the ASSERT macros, which need a void function,
    // cannot be used in it.
    galleryOf(u"audit_security_screen"_s, [&]() -> QWidget* {
        open();
        click(findByKey<QWidget>(shownRow(page->auditTab(), u"audit-row-id-7"_s), u"audit-header"_s));
        waitUntil([&] { return page->findChild<QWidget*>(u"audit-after"_s) != nullptr; });
        return page;
    });
}
