/*
 * Tests the sources that work out notifications by comparing a new answer from the backend with
 * what they remembered from the last one. A first poll only fills the memory; later polls return
 * the remembered events together with new ones, and a poll that fails must leave the memory alone.
 * The remaining tests take the scan, the merging of events and the memory keys by themselves,
 * without a source.
 */
#include "features/notifications/data/sources/remembering_notification_sources.h"
#include "features/notifications/data/stores/notification_memory_store.h"
#include "features/notifications/notification_backend_fixture.h"
#include "support/http/recorded_request.h"

using namespace tarvo;

namespace {

// Only the id and the status vary between rows. The customer's city is null, so the city field is
// what can show up in a notification's body.
QByteArray shipmentsAnswer(const QList<std::pair<const char*, const char*>>& rows) {
    Json list = Json::array();
    for (const auto& [id, status] : rows)
        list.push_back({{"id", id}, {"status", status}, {"tracking_number", std::string("TR-") + id},
                        {"customer_name", "Ali"}, {"customer_city", nullptr}, {"city", "Giza"},
                        {"updated_at", "2026-03-10T09:00:00Z"}});
    return QByteArray::fromStdString(Json{{"data", list}}.dump());
}

// Only the delivered count varies, which lets a test keep the counts equal or change them at will.
QByteArray summaryAnswer(int delivered) {
    return QByteArray::fromStdString(Json{{"data", {{"by_status", {{"out_for_delivery", 2}, {"delivered", delivered}}}}}}.dump());
}

QStringList ids(const QList<AppNotification>& notifications) {
    QStringList list;
    for (const AppNotification& n : notifications) list.append(n.id);
    return list;
}

class RememberingSources : public NotificationBackendTest {
protected:
    // Writes to the fixture's own preference store, so a test can read the persisted text directly
    // through it.
    std::shared_ptr<NotificationMemoryStore> memory = std::make_shared<NotificationMemoryStore>(store);
    const QString courierKey = NotificationMemoryStore::keyFor(u"courier_assignments"_s, u"u1"_s, u"c1"_s);
    const QString merchantKey = NotificationMemoryStore::keyFor(u"merchant_shipments"_s, u"u1"_s, u"c1"_s);
};

}  // namespace

TEST_F(RememberingSources, ACourierHearsOfEachShipmentThatJoinsTheList) {
    const auto source = courierAssignmentsSource(context(), memory, courierKey);
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(200, shipmentsAnswer({{"1", "processing"}, {"2", "processing"}, {"3", "in_warehouse"},
                                     {"4", "rescheduled"}, {"5", "processing"}}))
        .reply(200, shipmentsAnswer({{"1", "processing"}, {"2", "processing"}, {"3", "in_warehouse"},
                                     {"4", "rescheduled"}, {"5", "processing"}, {"6", "out_for_delivery"}}));
    EXPECT_TRUE(poll(*source).isEmpty());  // the first poll only learns

    const QList<AppNotification> second = poll(*source);
    // Shipments 1 to 5 were learned by the first poll, so only 6 counts as joining the list.
    ASSERT_EQ(ids(second), QStringList{u"assign:6"_s});
    EXPECT_EQ(second[0].title, u"New shipment on your route: TR-6"_s);
    EXPECT_EQ(second[0].body, u"Ali · Giza"_s);
    EXPECT_EQ(second[0].status, u"out_for_delivery"_s);
    EXPECT_EQ(second[0].route, u"/courier"_s);

    EXPECT_EQ(ids(poll(*source)), QStringList{u"assign:6"_s});  // nothing new, the event stays

    const RecordedRequest& sent = backend.requests().last();
    EXPECT_EQ(sent.queryValue(u"per_page"_s), u"100"_s);
    // The first and the fifth status are checked by index, which pins their order in the query as
    // well.
    EXPECT_EQ(sent.queryValue(u"statuses[0]"_s), u"in_warehouse"_s);
    EXPECT_EQ(sent.queryValue(u"statuses[4]"_s), u"not_received_from_courier"_s);
}

TEST_F(RememberingSources, AFailedPollLeavesTheMemoryAsItWas) {
    const auto source = courierAssignmentsSource(context(), memory, courierKey);
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(200, shipmentsAnswer({{"1", "processing"}}))
        .reply(503, R"({"message":"down"})");
    // Run only for its effect: it writes the memory that the failed poll must not touch.
    poll(*source);
    const std::optional<QString> learned = store.getString(courierKey);
    ASSERT_TRUE(learned.has_value());
    EXPECT_ANY_THROW(poll(*source));
    // The raw text is compared, so any rewrite that changed it would show, not just a lost
    // shipment.
    EXPECT_EQ(store.getString(courierKey), learned);
}

TEST_F(RememberingSources, AMerchantScansAgainOnlyWhenCountsChangeOrTheScanIsOld) {
    const auto source = merchantShipmentChangesSource(context(), memory, merchantKey);
    // One summary for each of the four polls. The delivered count stays at 1 for three of them and
    // drops to 0 in the last, which is the only change of counts.
    backend.on("GET", u"/api/v1/shipments/summary"_s)
        .reply(200, summaryAnswer(1))
        .reply(200, summaryAnswer(1))
        .reply(200, summaryAnswer(1))
        .reply(200, summaryAnswer(0));
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(200, shipmentsAnswer({{"a", "processing"}, {"b", "processing"}, {"c", "in_warehouse"}}))
        .reply(200, shipmentsAnswer({{"a", "processing"}, {"b", "line_in_warehouse"}, {"c", "delivered"}}))
        .reply(200, shipmentsAnswer({{"a", "processing"}, {"b", "line_in_warehouse"}, {"c", "returned"}}));
    EXPECT_TRUE(poll(*source).isEmpty());  // the first scan only records
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).value(0).queryValue(u"created_from"_s),
              u"2026-02-24"_s);

    // Nine minutes on with equal counts: the summary is asked for, but the shipments are not
    // scanned again.
    now = now.addSecs(9 * 60);
    EXPECT_TRUE(poll(*source).isEmpty());
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).size(), 1);  // summary only

    // The scan is now old enough to be repeated, although the summary still gives the same counts.
    now = now.addSecs(60);  // ten minutes after the scan
    const QList<AppNotification> changed = poll(*source);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).size(), 2);
    // Two shipments changed since the first scan, but only one is told: b moving to
    // line_in_warehouse raises nothing, while c becoming delivered does.
    ASSERT_EQ(ids(changed), QStringList{u"shipment:c:delivered"_s});
    EXPECT_EQ(changed[0].title, u"Shipment TR-c updated"_s);
    EXPECT_EQ(changed[0].route, u"/shipments/c"_s);

    // The counts changed: scanned again at once.
    EXPECT_EQ(ids(poll(*source)), (QStringList{u"shipment:c:delivered"_s, u"shipment:c:returned"_s}));
}

// A notification opens the shipment it names, whatever its id holds: never another page or a query.
TEST(MerchantShipmentScan, TheRouteOfAChangedShipmentKeepsItsIdInOneSegment) {
    const QDateTime now = QDateTime::fromString(u"2026-03-10T10:00:00Z"_s, Qt::ISODate);
    const struct {
        const char* id;
        QString route;
    } cases[] = {
        {"c", u"/shipments/c"_s},
        {"a/b", u"/shipments/a%2Fb"_s},
        {"deleted?x=1#y", u"/shipments/deleted%3Fx%3D1%23y"_s},
        {"ش 1", u"/shipments/%D8%B4%201"_s},
    };
    // A bare slash, question mark or hash in an id would start a new segment, a query or a
    // fragment, so each is percent-encoded. Letters outside ASCII are encoded byte by byte from
    // UTF-8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Json answer = Json::parse(shipmentsAnswer({{c.id, "delivered"}}).toStdString());
        // The id is remembered as processing and the answer says delivered, so exactly one change
        // comes out, and its route can be checked.
        const MerchantShipmentScan scan =
            scanMerchantShipments(answer, {{QString::fromUtf8(c.id), u"processing"_s}}, true, now);
        ASSERT_EQ(scan.changed.size(), 1);
        EXPECT_EQ(scan.changed[0].route, c.route);
    }
}

TEST(NotificationMemory, KeepsTheThirtyNewestEventsAndSkipsUnreadableOnes) {
    QList<AppNotification> remembered;
    const QDateTime start = QDateTime::fromString(u"2026-01-01T00:00:00Z"_s, Qt::ISODate);
    // Events e0 to e29, one minute apart, fill the memory to its limit.
    for (int n = 0; n < 30; ++n)
        remembered.append({.id = u"e"_s + QString::number(n), .title = u"t"_s, .time = start.addSecs(n * 60)});
    // The fresh e5 replaces the remembered one and, a day later than the rest, comes first. The
    // other event is really new, which makes 31, one too many.
    const QList<AppNotification> merged =
        NotificationMemoryStore::merge({{.id = u"e5"_s, .title = u"again"_s, .time = start.addDays(1)},
                                        {.id = u"new"_s, .title = u"n"_s, .time = start.addSecs(3600)}},
                                       remembered);
    ASSERT_EQ(merged.size(), 30);
    EXPECT_EQ(merged.first().id, u"e5"_s);
    EXPECT_EQ(merged.first().title, u"again"_s);
    EXPECT_FALSE(ids(merged).contains(u"e0"_s));  // the oldest of 31 goes

    Json memory{{"events", Json::array()}};
    memory["events"].push_back(NotificationMemoryStore::toJson(
        {.id = u"kept"_s, .kind = AppNotificationKind::alert, .title = u"x"_s, .time = start, .status = u"lost"_s}));
    memory["events"].push_back({{"id", "k"}, {"kind", "unknownKind"}, {"at", "2026-01-01T00:00:00Z"}});
    memory["events"].push_back({{"id", "t"}, {"kind", "shipment"}, {"at", "yesterday"}});
    memory["events"].push_back({{"kind", "shipment"}, {"at", "2026-01-01T00:00:00Z"}});
    memory["events"].push_back(42);
    // Four of the five stored entries are skipped: an unknown kind, an unreadable time, a missing
    // id and a value that is not an object. None of them stops the readable one from loading.
    const QList<AppNotification> events = NotificationMemoryStore::events(memory);
    ASSERT_EQ(ids(events), QStringList{u"kept"_s});
    EXPECT_EQ(events[0].kind, AppNotificationKind::alert);
    EXPECT_EQ(events[0].time, start);
    // A body that was never set comes back as nullopt, not as an empty string.
    EXPECT_EQ(events[0].body, std::nullopt);
    EXPECT_EQ(events[0].status, u"lost"_s);
}

TEST(NotificationMemory, KeysKeepEveryUserAndCompanyApart) {
    EXPECT_EQ(NotificationMemoryStore::keyFor(u"courier_assignments"_s, u"u-1"_s, u"c-9"_s),
              u"tarvo_notifications_mem_v1_courier_assignments_u-1_c-9"_s);
    // Both pairs would join to a_b_c with plain underscores, so the key has to tell them apart.
    EXPECT_NE(NotificationMemoryStore::keyFor(u"merchant_shipments"_s, u"a_b"_s, u"c"_s),
              NotificationMemoryStore::keyFor(u"merchant_shipments"_s, u"a"_s, u"b_c"_s));
    // A slash in the user id must not reach the key as it stands.
    EXPECT_FALSE(NotificationMemoryStore::keyFor(u"merchant_shipments"_s, u"../x"_s, u"c"_s).contains(u'/'));
}
