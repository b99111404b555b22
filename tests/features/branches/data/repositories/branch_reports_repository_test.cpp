/*
 * Checks how the branch report numbers are fetched and how a failure of one number is kept apart
 * from the others. Each number arrives as a metric result, which is a value, a refusal or a
 * failure; the helpers turn a whole snapshot or period into a list of short words for one
 * comparison. The first test feeds the wrapper that makes these results with prepared exceptions.
 * The others run the repository on a fake backend and check which counts are asked, with what date
 * range, and when no request is needed.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "features/branches/branch_request_log.h"
#include "features/branches/data/repositories/branch_reports_repository.h"
#include "support/scoped_time_zone.h"

#include <stdexcept>

using namespace tarvo;

namespace {

using BranchReportsRequests = BranchRequestTable;

// Used on both the expected and the sent lines, so the period test checks which requests go out
// and how often, but not their order.
QStringList sortedReportRequests(QStringList lines) {
    lines.sort();
    return lines;
}

// Gives the number itself, "denied" or "failed". A zero therefore shows as "0" and stays distinct
// from a count that could not be read.
QString shownMetric(const MetricResult<qint64>& result) {
    if (const auto* success = std::get_if<MetricSuccess<qint64>>(&result)) return QString::number(success->value);
    return std::holds_alternative<MetricPermissionDenied>(result) ? u"denied"_s : u"failed"_s;
}

// The order here is the order of the expected lists in the tests, so a new or moved field has to
// be changed in both places.
QStringList shownMetric(const BranchReportsSnapshotData& s) {
    return {shownMetric(s.branchCustody),        shownMetric(s.warehouseWorkload),     shownMetric(s.activeRunsheets),
            shownMetric(s.activeCouriers),       shownMetric(s.activeOperationsStaff), shownMetric(s.incomingTransfersOpen),
            shownMetric(s.outgoingTransfersOpen)};
}

QStringList shownMetric(const BranchReportsHistoricalData& h) {
    return {shownMetric(h.runsheetsCreated),         shownMetric(h.runsheetsClosed),          shownMetric(h.incomingTransfersReceived),
            shownMetric(h.incomingTransfersCreated), shownMetric(h.outgoingTransfersCreated), shownMetric(h.outgoingTransfersReceived)};
}

// The co_return is never reached but makes this a coroutine. The exception is thus kept in the
// task and comes out when it is awaited; in a plain function it would be thrown at the call,
// before the wrapper under test could catch it.
QCoro::Task<qint64> failingWith(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return 0;
}

// Two branch targets of which only 5 belongs to hub 3, so the requests must carry target_ids=5 and
// leave 6 out.
const QByteArray ownTarget =
    R"({"data":[{"id":5,"target_type":"branch","hub_id":3},{"id":6,"target_type":"branch","hub_id":4}]})";

}  // namespace

// A refusal is recognised by the text of the exception, whatever its type and without regard to
// case: "Permission Denied" and "NOT ALLOWED" both match. The 403 counts as an ordinary failure,
// since neither its status nor its separate message field is looked at.
TEST(SafeMetricFetchTest, OnlyTheTextMarkersMakeARefusal) {
    const struct {
        const char* name;
        std::exception_ptr failure;
        const char* shownAs;
    } cases[] = {
        {"permission denied", std::make_exception_ptr(std::runtime_error("Permission Denied for table hubs")),
         "denied"},
        {"not allowed", std::make_exception_ptr(StateError(u"This is NOT ALLOWED here"_s)), "denied"},
        {"42501", std::make_exception_ptr(std::runtime_error("code 42501")), "denied"},
        {"a 403 whose text form names no marker",
         std::make_exception_ptr(
             BackendApiException(403, u"http_403"_s, u"Permission denied"_s, std::nullopt, u"r1"_s, false, false)),
         "failed"},
        {"anything else", std::make_exception_ptr(std::runtime_error("boom")), "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownMetric(waitForTask(safeMetricFetch(failingWith(c.failure)))), QString::fromLatin1(c.shownAs));
    }
    const MetricResult<qint64> failed =
        waitForTask(safeMetricFetch(failingWith(std::make_exception_ptr(std::runtime_error("x")))));
    // The failure carries this fixed message for the user, not the "x" of the exception.
    EXPECT_EQ(std::get<MetricFailure>(failed).message, u"البيانات ماتحملتش"_s);
    // A task that succeeds passes through with its value unchanged.
    EXPECT_EQ(shownMetric(waitForTask(safeMetricFetch([]() -> QCoro::Task<qint64> { co_return 8; }()))), u"8"_s);
}

// One answer is registered per path and serves repeated requests to it. Memberships and targets
// fail while shipments, runsheets and manifests work, so the cards must come out mixed and the
// snapshot itself must not throw.
TEST_F(BranchReportsRequests, TheSnapshotAsksEveryCountOnceAndOneFailureFailsOnlyItsOwnCards) {
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[],"meta":{"total":4}})");
    // No meta here, so the two rows are counted; the shipments and manifests above and below take
    // their totals from the meta instead.
    backend.on("GET", u"/api/v1/runsheets"_s).reply(200, R"({"data":[{},{}]})");
    backend.on("GET", u"/api/v1/manifests"_s).reply(200, R"({"meta":{"total":6}})");
    backend.on("GET", u"/api/v1/branch-memberships"_s).reply(500, R"({"message":"down"})");
    backend.on("GET", u"/api/v1/dispatch-targets"_s).reply(500, R"({"message":"down"})");

    const BranchReportsSnapshotData snapshot = waitForTask(BranchReportsRepository().fetchSnapshot(3));

    // The workload fails with the warehouse's transfers count, though that count is no part of it.
    EXPECT_EQ(shownMetric(snapshot),
              (QStringList{u"4"_s, u"failed"_s, u"2"_s, u"failed"_s, u"failed"_s, u"failed"_s, u"6"_s}));
    const QStringList sent = sentRequests(backend);
    // The courier and the staff cards both come out failed, yet the memberships are asked a single
    // time.
    EXPECT_EQ(sent.count(u"GET /api/v1/branch-memberships?branch_id=3&is_active=1&per_page=500"_s), 1);
    // Only the total in the meta matters for this count, so a page of one row is enough.
    EXPECT_TRUE(
        sent.contains(u"GET /api/v1/manifests?origin_hub_id=3&target_type=branch&statuses=created,in_transit"
                      u"&per_page=1"_s));
    EXPECT_EQ(sent.size(), 1 + 1 + 3 + 2 + 2 + 1);  // members, custody, 3 queues, 2 targets, 2 runsheets, outgoing
}

// The outgoing counts begin no earlier than 2026-09-07T00:00Z, while runsheets and incoming
// transfers use the full period. When the period ends before that moment, the outgoing counts are
// 0 without a request.
TEST_F(BranchReportsRequests, ThePeriodCountsSendTheRangeAndReachNoFurtherBackThanTheCoverageStart) {
    // Must stand before the dates are built, because they are in local time. With Cairo at UTC+3
    // on these days, local midnight on 22 August is sent as 21:00Z on 21 August.
    const ScopedTimeZone cairo("Africa/Cairo");
    const struct {
        const char* name;
        QDate today;
        QStringList sent;
        QStringList shownAs;
    } cases[] = {
        {"a period that spans the coverage start",
         QDate(2026, 9, 20),
         {u"GET /api/v1/runsheets?hub_id=3&created_from=2026-08-21T21:00:00.000Z&created_to=2026-09-20T21:00:00.000Z"
          u"&per_page=1"_s,
          u"GET /api/v1/runsheets?hub_id=3&status=closed&closed_from=2026-08-21T21:00:00.000Z"
          u"&closed_to=2026-09-20T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/dispatch-targets?per_page=100"_s, u"GET /api/v1/dispatch-targets?per_page=100"_s,
          u"GET /api/v1/manifests?target_ids=5&status=received&received_from=2026-08-21T21:00:00.000Z"
          u"&received_to=2026-09-20T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/manifests?target_ids=5&created_from=2026-08-21T21:00:00.000Z"
          u"&created_to=2026-09-20T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/manifests?origin_hub_id=3&created_from=2026-09-07T00:00:00.000Z"
          u"&created_to=2026-09-20T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/manifests?origin_hub_id=3&status=received&received_from=2026-09-07T00:00:00.000Z"
          u"&received_to=2026-09-20T21:00:00.000Z&per_page=1"_s},
         {u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"2"_s, u"2"_s}},
        {"a period before the coverage start sends no outgoing count",
         QDate(2026, 8, 1),
         {u"GET /api/v1/runsheets?hub_id=3&created_from=2026-07-02T21:00:00.000Z&created_to=2026-08-01T21:00:00.000Z"
          u"&per_page=1"_s,
          u"GET /api/v1/runsheets?hub_id=3&status=closed&closed_from=2026-07-02T21:00:00.000Z"
          u"&closed_to=2026-08-01T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/dispatch-targets?per_page=100"_s, u"GET /api/v1/dispatch-targets?per_page=100"_s,
          u"GET /api/v1/manifests?target_ids=5&status=received&received_from=2026-07-02T21:00:00.000Z"
          u"&received_to=2026-08-01T21:00:00.000Z&per_page=1"_s,
          u"GET /api/v1/manifests?target_ids=5&created_from=2026-07-02T21:00:00.000Z"
          u"&created_to=2026-08-01T21:00:00.000Z&per_page=1"_s},
         {u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"0"_s, u"0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The thirty days include today. For 20 September they run from 22 August to the start of
        // 21 September, an end that is sent as 2026-09-20T21:00Z.
        const BranchReportsDateRange range =
            BranchReportsDateRange::forPreset(BranchReportsDatePreset::last30Days, QDateTime(c.today, QTime(9, 0)));
        QStringList sent;
        // The runsheet answer has no total, so its one row gives 1, while the manifest counts give
        // the 2 from the meta. The 0 of the second case can therefore only come from the skipped
        // requests.
        const BranchReportsHistoricalData period = runOnOwnBackend<BranchReportsHistoricalData>(
            {{"GET", u"/api/v1/runsheets"_s, R"({"data":[{}]})"},
             {"GET", u"/api/v1/dispatch-targets"_s, ownTarget},
             {"GET", u"/api/v1/manifests"_s, R"({"data":[],"meta":{"total":2}})"}},
            [&range, repository = BranchReportsRepository()] { return repository.fetchHistorical(3, range); }, sent);
        EXPECT_EQ(sortedReportRequests(sent), sortedReportRequests(c.sent));
        EXPECT_EQ(shownMetric(period), c.shownAs);
    }
}

// The target's hub id is text and does not match, as in the operations tests. No manifest route is
// set up, and the three counts must reach 0 from the targets alone.
TEST_F(BranchReportsRequests, ABranchWithoutItsOwnTargetCountsNoIncomingTransfersWithoutAManifestRequest) {
    backend.on("GET", u"/api/v1/dispatch-targets"_s)
        .reply(200, R"({"data":[{"id":5,"target_type":"branch","hub_id":"3"}]})");
    const BranchReportsDateRange range =
        BranchReportsDateRange::forPreset(BranchReportsDatePreset::today, QDateTime(QDate(2026, 9, 1), QTime(12, 0)));
    EXPECT_EQ(waitForTask(BranchReportsRepository().fetchIncomingTransfersReceivedCount(3, range)), 0);
    EXPECT_EQ(waitForTask(BranchReportsRepository().fetchIncomingTransfersCreatedCount(3, range)), 0);
    EXPECT_EQ(waitForTask(BranchReportsRepository().fetchIncomingTransfersCount(3)), 0);
    // Each of the three calls asks for the targets again; nothing is remembered between them.
    EXPECT_EQ(sentRequests(backend), QStringList(3, u"GET /api/v1/dispatch-targets?per_page=100"_s));
}
