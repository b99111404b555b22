/*
 * Checks the inventory and HR reports and the two notification lists through one container with a
 * fixed clock. A loaded report is kept, errors included, until it is invalidated, another user
 * signs in or, for HR, the picked month changes. Notification actions must reload the lists they
 * affect when they succeed and none when they fail. The tests tell a kept value from a fresh one
 * by counting GET requests at the fake backend.
 */
#include "features/admin/presentation/providers/admin_reports_providers.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/app_timing_providers.h"
#include "core/utils/format_error.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/providers/notification_controller.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/providers/report_date_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/scoped_time_zone.h"
#include "support/wait_until.h"

#include <memory>

using namespace tarvo;

namespace {

const QString inventoryPath = u"/api/v1/reports/inventory-summary"_s;
const QString hrPath = u"/api/v1/hr/report"_s;
const QString alertsPath = u"/api/v1/integrations/alerts"_s;
const QString outboxPath = u"/api/v1/integrations/outbox/notifications"_s;

class StaffStockProvidersTest : public ShipmentBackendTest {
protected:
    // Declared before the container, so Cairo time is in force while the container is built.
    const ScopedTimeZone cairo{"Africa/Cairo"};
    // The clock stands on the last evening of April, from which the HR report must derive 1 April
    // as its month.
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        clockProvider.overrideWithValue(
            std::function<QDateTime()>([] { return QDateTime(QDate(2025, 4, 30), QTime(23, 30)); }))});

    void TearDown() override {
        // The container is released while the backend fixture is still up.
        container.reset();
        ShipmentBackendTest::TearDown();
    }
    template <typename T>
    T read(const FutureProvider<T>& provider) {
        // Waits for the provider's future and throws what the load threw. A value already kept
        // comes back without a new request, so the callers can use repeated reads to test caching.
        return waitForTask(container->read(provider.future()));
    }
    // Order matters: the session is seeded before the event announces it, and the helper then
    // waits until the container shows the new id. A report read before that could still belong to
    // the previous user.
    void signInAs(const QString& id, const QString& company) {
        BackendSession::instance().seed(id, id + u"@x.io"_s, Json{{"company_id", company.toStdString()}});
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return container->read(currentUserIdProvider) == id; }));
    }
};

TEST_F(StaffStockProvidersTest, TheInventoryReportNeedsItsFourPartsAndIsKeptUntilRefreshed) {
    // Each invalid answer breaks one part of the valid one: summary is a list, by_merchant is an
    // object, or top_products is missing.
    const struct {
        const char* answer;
        bool valid;
    } answers[] = {
        {R"({"data":{"summary":{},"order_stats":{},"by_merchant":[],"top_products":[]}})", true},
        {R"({"data":{"summary":[],"order_stats":{},"by_merchant":[],"top_products":[]}})", false},
        {R"({"data":{"summary":{},"order_stats":{},"by_merchant":{},"top_products":[]}})", false},
        {R"({"data":{"summary":{},"order_stats":{},"by_merchant":[]}})", false},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.answer);
        backend.on("GET", inventoryPath).clear().reply(200, answer.answer);
        // Without this the read would return the result kept from the previous case instead of the
        // new answer.
        container->invalidate(inventoryReportProvider);
        if (answer.valid) {
            EXPECT_TRUE(read(inventoryReportProvider).data.contains("summary"));
        } else {
            // A try block is used because the message is checked as well as the type, and
            // ADD_FAILURE reports a read that did not throw.
            try {
                read(inventoryReportProvider);
                ADD_FAILURE() << "no format error";
            } catch (const FormatError& error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), u"Invalid warehouse summary response"_s);
            }
        }
    }
    // The last case left the provider holding an error, so the read below must throw again while
    // the number of requests stays as it was.
    const qsizetype asked = backend.requestsTo("GET", inventoryPath).size();
    EXPECT_THROW(read(inventoryReportProvider), FormatError);  // kept, not asked again
    EXPECT_EQ(backend.requestsTo("GET", inventoryPath).size(), asked);
    EXPECT_EQ(backend.requestsTo("GET", inventoryPath).last().rawQueryString, "");
}

TEST_F(StaffStockProvidersTest, TheHrReportAsksTheFirstDayOfThePickedMonth) {
    backend.on("GET", hrPath).reply(200, R"({"data":{"workforce":{"active":3}}})");
    EXPECT_EQ(read(hrReportProvider).month, QDate(2025, 4, 1));  // this month at first
    EXPECT_EQ(backend.requestsTo("GET", hrPath).last().queryValue(u"month"_s), u"2025-04-01"_s);
    // Any day may be given, but the first of its month is stored: 17 March becomes 1 March. The
    // change alone makes the next read ask again, with no invalidation.
    container->read(hrReportMonthProvider.notifier()).setMonth(QDate(2025, 3, 17));
    EXPECT_EQ(container->read(hrReportMonthProvider), QDate(2025, 3, 1));
    const UserReport march = read(hrReportProvider);
    EXPECT_EQ(march.month, QDate(2025, 3, 1));
    EXPECT_EQ(march.data.at("workforce").at("active"), 3);
    EXPECT_EQ(backend.requestsTo("GET", hrPath).last().queryValue(u"month"_s), u"2025-03-01"_s);
    // Another day of the same month is the same month: nothing is asked again.
    container->read(hrReportMonthProvider.notifier()).setMonth(QDate(2025, 3, 30));
    read(hrReportProvider);
    // One request was for April and one for March.
    EXPECT_EQ(backend.requestsTo("GET", hrPath).size(), 2);
    backend.on("GET", hrPath).clear().reply(200, R"({"message":"no data"})");
    // The month is still March, so its kept report has to be dropped before the new answer can be
    // seen.
    container->invalidate(hrReportProvider);
    EXPECT_EQ(read(hrReportProvider).data, Json::object());  // an answer without "data" is an empty report
}

TEST_F(StaffStockProvidersTest, AnotherUserOfAnotherCompanyGetsReportsAndListsOfTheirOwn) {
    backend.on("GET", inventoryPath)
        .reply(200, R"({"data":{"summary":{"total_products":1},"order_stats":{},"by_merchant":[],"top_products":[]}})");
    backend.on("GET", hrPath).reply(200, R"({"data":{}})");
    backend.on("GET", alertsPath).reply(200, R"({"data":[{"id":"a1"}]})");
    backend.on("GET", outboxPath).reply(200, R"({"data":[{"id":"n1"}]})");
    signInAs(u"first"_s, u"co-1"_s);
    EXPECT_EQ(read(inventoryReportProvider).ownerId, u"first"_s);
    EXPECT_EQ(read(hrReportProvider).ownerId, u"first"_s);
    // The reports name their owner but these lists are not checked for one, so the request counts
    // below have to show that they were loaded again.
    read(operationalAlertsProvider);
    read(notificationOutboxProvider);
    signInAs(u"second"_s, u"co-2"_s);
    EXPECT_EQ(read(inventoryReportProvider).ownerId, u"second"_s);
    EXPECT_EQ(read(hrReportProvider).ownerId, u"second"_s);
    read(operationalAlertsProvider);
    read(notificationOutboxProvider);
    // One request per user for each path, though nothing was invalidated by hand between the two
    // sign-ins.
    for (const QString& path : {inventoryPath, hrPath, alertsPath, outboxPath})
        EXPECT_EQ(backend.requestsTo("GET", path).size(), 2) << path.toStdString();
    // The month stays across users.
    container->read(hrReportMonthProvider.notifier()).setMonth(QDate(2025, 1, 9));
    // The month was picked while the second user was signed in, and 9 January must still read as 1
    // January for the first.
    signInAs(u"first"_s, u"co-1"_s);
    EXPECT_EQ(container->read(hrReportMonthProvider), QDate(2025, 1, 1));
}

TEST_F(StaffStockProvidersTest, EachNotificationActionReloadsOnlyItsListsAfterASuccess) {
    backend.on("GET", alertsPath).reply(200, R"({"data":[{"id":"a1","status":"open"}]})");
    backend.on("GET", outboxPath).reply(200, R"({"data":[]})");
    backend.on("POST", alertsPath + u"/a1/resolve"_s).reply(200, R"({})");
    backend.on("POST", alertsPath + u"/a2/acknowledge"_s).reply(500, R"({"message":"down"})");
    read(operationalAlertsProvider);
    read(notificationOutboxProvider);
    NotificationController& controller = container->read(notificationControllerProvider.notifier());
    // Reads both lists before counting, so that a reload asked for by an action has been sent. A
    // list that was left alone answers from its kept value and adds nothing. The pair is alerts
    // first, then outbox.
    const auto reads = [&] {
        read(operationalAlertsProvider);
        read(notificationOutboxProvider);
        return std::pair{backend.requestsTo("GET", alertsPath).size(), backend.requestsTo("GET", outboxPath).size()};
    };
    const ActionOutcome<Json> generated = waitForTask(controller.runOperationalAlerts());
    ASSERT_TRUE(generated);
    // value() falls back to 0 when the key is absent, so an object without totalCreated also
    // counts as none created.
    EXPECT_EQ(generated.value().value("totalCreated", 0), 0);
    // From one load each, generating alerts reloads both lists (2, 2). Resolving an alert then
    // moves the alerts alone (3, 2), and marking a notification sent or failed moves the outbox
    // alone (3, 3, then 3, 4).
    EXPECT_EQ(reads(), (std::pair<qsizetype, qsizetype>{2, 2}));
    EXPECT_TRUE(waitForTask(controller.resolveOperationalAlert(u"a1"_s, u"resolved"_s)));
    EXPECT_EQ(reads(), (std::pair<qsizetype, qsizetype>{3, 2}));
    EXPECT_TRUE(waitForTask(controller.markSent(u"n1"_s)));
    EXPECT_EQ(reads(), (std::pair<qsizetype, qsizetype>{3, 3}));
    EXPECT_TRUE(waitForTask(controller.markFailed(u"n1"_s)));
    EXPECT_EQ(reads(), (std::pair<qsizetype, qsizetype>{3, 4}));
    const ActionOutcome<> failed = waitForTask(controller.resolveOperationalAlert(u"a2"_s, u"ignored"_s));
    EXPECT_FALSE(failed);
    // The failure reaches the caller as the outcome and is also left in the controller's state.
    EXPECT_TRUE(container->read(notificationControllerProvider).hasError());
    EXPECT_EQ(reads(), (std::pair<qsizetype, qsizetype>{3, 4}));  // no reload after a failure
}

}  // namespace
