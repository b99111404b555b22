/*
 * Drives CourierOrdering through its states with a queued position source, a scripted road route,
 * a clock the test sets and a frame queue it empties by hand. Switching nearest first on leads to
 * a position request, then a sort by distance, then a road order that replaces the sort when the
 * request succeeds. Work is queued while the list is drawn and runs when the frames are run, so a
 * test has to draw again to see its effect; draw() does this in rounds. Counters on the position
 * source and the road route show when a stored answer was used in place of a new request.
 */
#include "core/services/preference_store.h"
#include "features/courier/data/stores/courier_nearest_first_preference.h"
#include "features/courier/presentation/day/courier_ordering.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment/shipment_ids.h"
#include "framework/async/wait_for_task.h"
#include "support/wait_until.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <qcoro/qcorosignal.h>
#include <deque>

using namespace tarvo;

namespace {

using namespace std::chrono_literals;

// A missing coordinate leaves its key unset, which is different from writing 0. The state test
// uses both, and both must count as having no place.
Shipment cityShipment(const QString& id, std::optional<double> latitude, std::optional<double> longitude,
                 const char* city = "Cairo") {
    Json row = shipmentRow(id);
    row["customer_city"] = city;
    if (latitude) row["customer_latitude"] = *latitude;
    if (longitude) row["customer_longitude"] = *longitude;
    return Shipment::fromJson(row);
}

// Positions the test hands out in turn; without one queued it answers "unavailable".
class QueuedLocationSource : public CourierLocationSource {
public:
    std::deque<CourierLocationResult> results;
    // Counts requests, including those answered with "unavailable" because the queue was empty.
    int asked = 0;
    // Nothing in here suspends, and a QCoro task starts running when it is called, so the answer
    // is ready as soon as the call returns.
    QCoro::Task<CourierLocationResult> currentPositionIfPermitted() override {
        ++asked;
        if (results.empty()) co_return CourierLocationResult::failed(CourierLocationIssue::unavailable);
        CourierLocationResult next = results.front();
        results.pop_front();
        co_return next;
    }
};

const CourierPosition here{30.0444, 31.2357};
// The empty second member means that there is no issue with the position.
CourierLocationResult at(CourierPosition position) { return {position, std::nullopt}; }

// The ordering with a position source and road route of the test's own, the frames run by hand and a
// clock the test moves.
class CourierOrderingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so the store is destroyed before the directory that holds its file is
    // removed.
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s), 0ms};
    std::shared_ptr<QueuedLocationSource> source = std::make_shared<QueuedLocationSource>();
    // One entry answers one road request. An empty optional, or no entry at all, makes the request
    // fail.
    std::deque<std::optional<QList<QString>>> roadAnswers;
    int roadRequests = 0;
    QDateTime now{QDate(2026, 3, 2), QTime(9, 0)};
    std::vector<std::function<void()>> frames;
    int redraws = 0;
    // Declared after the store, the queues and the counters that its callbacks reach, so it is
    // destroyed before them.
    std::unique_ptr<CourierOrdering> ordering;

    // Measured from the position here, near is less than 0.01 degrees away on both axes and far is
    // more than 1 degree away. The base order puts far first, so a sort by distance is visible.
    const QList<Shipment> list{cityShipment(u"far"_s, 31.2, 29.9), cityShipment(u"near"_s, 30.05, 31.24),
                               cityShipment(u"unpinned"_s, std::nullopt, std::nullopt)};

    // Some tests call this again for each case. That replaces just the ordering: the queues,
    // counters, clock and store carry over, so an answer left in a queue would reach the next
    // case.
    void SetUp() override {
        CourierRoadRoute route([this](double, double) -> QCoro::Task<Json> {
            ++roadRequests;
            std::optional<QList<QString>> answer;
            if (!roadAnswers.empty()) {
                answer = roadAnswers.front();
                roadAnswers.pop_front();
            }
            // The request has been counted by now. The exception is kept in the task and reaches
            // the ordering when it awaits the answer.
            if (!answer) throw std::runtime_error("no road order");
            Json stops = Json::array();
            for (const QString& id : *answer) stops.push_back(Json{{"shipment_id", id.toStdString()}});
            // The answer has the form {"data":{"stops":[{"shipment_id":"far"}]}}, and the order of
            // the stops is the road order.
            co_return Json{{"data", {{"stops", stops}}}};
        });
        // The clock reads the member anew on each call, so moving now takes effect without
        // rebuilding the ordering.
        ordering = std::make_unique<CourierOrdering>(
            CourierOrdering::Services{source, route, [this] { return now; }, &store,
                                      [this](std::function<void()> work) { frames.push_back(std::move(work)); }},
            [this] { ++redraws; });
    }

    // What the workspace shows after drawing the list and running what the drawing decided.
    CourierOrderingResult draw(const QList<Shipment>& shipments) {
        ordering->scheduleLocationFor(shipments);
        CourierOrderingResult result = ordering->orderingFor(shipments);
        // Running a frame can lead to more work, such as the road request after the position, so
        // drawing repeats until no frame is queued. Five rounds are the limit, so an ordering that
        // queues work on each drawing cannot hang the test.
        for (int round = 0; round < 5 && !frames.empty(); ++round) {
            // The queue is emptied before its frames run, because a frame may add another one and
            // that would disturb the vector being walked.
            for (const auto& frame : std::exchange(frames, {})) frame();
            QCoreApplication::processEvents();
            ordering->scheduleLocationFor(shipments);
            result = ordering->orderingFor(shipments);
        }
        return result;
    }
};

}  // namespace

TEST_F(CourierOrderingTest, OffShowsTheBaseOrderAndAsksForNothing) {
    const CourierOrderingResult result = draw(list);
    EXPECT_EQ(result.state, CourierOrderingState::off);
    EXPECT_EQ(shipmentIds(result.shipments), shipmentIds(list));
    EXPECT_FALSE(result.position);
    EXPECT_EQ(source->asked, 0);
    EXPECT_EQ(roadRequests, 0);
}

// The first steps are taken by hand and not with draw(), which would run on to the road order and
// hide the sort by distance in between.
TEST_F(CourierOrderingTest, NearestFirstLocatesThenSortsByDistanceAndThenFollowsTheRoadOrder) {
    source->results.push_back(at(here));
    // The road order leaves out near, which is then expected after the shipments it does name.
    roadAnswers.push_back(QList<QString>{u"unpinned"_s, u"far"_s});
    ordering->setNearestFirst(true);
    EXPECT_EQ(ordering->orderingFor(list).state, CourierOrderingState::locating);
    // The company default given here is false, so a true result shows that switching on has also
    // stored the choice.
    EXPECT_TRUE(waitForTask(loadCourierNearestFirstPreference(store, [] () -> QCoro::Task<bool> { co_return false; })));

    ordering->scheduleLocationFor(list);
    for (const auto& frame : std::exchange(frames, {})) frame();  // the position
    ASSERT_TRUE(waitUntil([&] { return !ordering->isLocating(); }));
    CourierOrderingResult sorted = ordering->orderingFor(list);  // decides the road order
    // The order is partial because unpinned has no coordinates. It goes last, behind near and far.
    EXPECT_EQ(sorted.state, CourierOrderingState::sortedPartial);
    EXPECT_EQ(shipmentIds(sorted.shipments), (QStringList{u"near"_s, u"far"_s, u"unpinned"_s}));
    EXPECT_EQ(sorted.position, here);

    const CourierOrderingResult road = draw(list);
    EXPECT_EQ(road.state, CourierOrderingState::roadOptimized);
    EXPECT_EQ(shipmentIds(road.shipments), (QStringList{u"unpinned"_s, u"far"_s, u"near"_s}));
    EXPECT_EQ(source->asked, 1);  // one position per change of the list
    EXPECT_EQ(roadRequests, 1);
}

// The kind of failure decides what happens to an earlier position. A fix that is unavailable for
// now keeps it and the sorted list, while a missing permission or a location service turned off
// drops it and shows that state.
TEST_F(CourierOrderingTest, TheStateFollowsWhatTheShipmentsHaveAndWhatThePositionRequestsSaid) {
    struct Case {
        const char* name;
        QList<CourierLocationResult> results;  // one per refresh
        QList<Shipment> shipments;
        CourierOrderingState state;
        bool position;
    } cases[] = {
        {"every shipment pinned", {at(here)}, {cityShipment(u"a"_s, 30.1, 31.2), cityShipment(u"b"_s, 30.0, 31.2)},
         CourierOrderingState::sorted, true},
        {"no shipment with a place: (0,0) counts as none",
         {at(here)}, {cityShipment(u"a"_s, 0.0, 0.0), cityShipment(u"b"_s, std::nullopt, std::nullopt)},
         CourierOrderingState::noCoordinates, true},
        {"permission missing at first", {CourierLocationResult::failed(CourierLocationIssue::permissionNotGranted)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::permissionNotGranted, false},
        {"location off at first", {CourierLocationResult::failed(CourierLocationIssue::serviceDisabled)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::serviceDisabled, false},
        {"no fix at first", {CourierLocationResult::failed(CourierLocationIssue::unavailable)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::unavailable, false},
        {"a later passing failure keeps the position",
         {at(here), CourierLocationResult::failed(CourierLocationIssue::unavailable)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::sorted, true},
        {"a later withdrawn permission shows itself",
         {at(here), CourierLocationResult::failed(CourierLocationIssue::permissionNotGranted)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::permissionNotGranted, false},
        {"location turned off later shows itself",
         {at(here), CourierLocationResult::failed(CourierLocationIssue::serviceDisabled)},
         {cityShipment(u"a"_s, 30.1, 31.2)}, CourierOrderingState::serviceDisabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const CourierLocationResult& result : c.results) source->results.push_back(result);
        ordering->setNearestFirst(true);
        // The first result is used up by this drawing. No road answer is queued, so the road
        // request fails and the state stays at what the distances give.
        CourierOrderingResult result = draw(c.shipments);
        // Starts at 1 because result 0 was taken by the drawing above. Each further result needs a
        // refresh of its own.
        for (qsizetype refresh = 1; refresh < c.results.size(); ++refresh) {
            waitForTask(ordering->refreshLocation());
            result = draw(c.shipments);
        }
        EXPECT_EQ(result.state, c.state);
        EXPECT_EQ(result.position.has_value(), c.position);
    }
}

// The request fails because no answer is queued. The count stays at 1 through the rounds of
// draw(), so a failure is not retried at once.
TEST_F(CourierOrderingTest, WithoutPlacesTheRoadOrderIsStillAskedFor) {
    source->results.push_back(at(here));
    ordering->setNearestFirst(true);
    draw({cityShipment(u"a"_s, std::nullopt, std::nullopt)});
    EXPECT_EQ(roadRequests, 1);
}

// The clock starts at 9:00. The second request fails at 9:00, the third succeeds at 9:10, and its
// order is held to be old at 10:10, when the fourth is made.
TEST_F(CourierOrderingTest, ARoadOrderLastsAnHourCoversOnlyItsShipmentsAndAFailureWaitsTenMinutes) {
    source->results.push_back(at(here));
    roadAnswers.push_back(QList<QString>{u"far"_s, u"near"_s, u"unpinned"_s});
    ordering->setNearestFirst(true);
    ASSERT_EQ(draw(list).state, CourierOrderingState::roadOptimized);

    // A shipment that left the list does not matter; one that joined it ends the cover, and the next
    // request fails.
    EXPECT_EQ(draw(list.mid(1)).state, CourierOrderingState::roadOptimized);
    source->results.push_back(at(here));
    QList<Shipment> grown = list;
    // The shipment new was not in the list the first road order was asked for, so a second request
    // is made. It finds no answer queued and fails, and the list falls back to distance.
    grown.append(cityShipment(u"new"_s, 30.06, 31.25));
    EXPECT_EQ(draw(grown).state, CourierOrderingState::sortedPartial);
    EXPECT_EQ(roadRequests, 2);
    // 599 seconds after the failure nothing is asked yet. One more second makes it 600, the full
    // ten minutes, and the third request goes out.
    now = now.addSecs(599);
    EXPECT_EQ(draw(grown).state, CourierOrderingState::sortedPartial);
    EXPECT_EQ(roadRequests, 2);
    now = now.addSecs(1);
    // The answer names one of the four shipments, yet no further request follows. What an order
    // covers is the list it was asked for, not the stops that came back.
    roadAnswers.push_back(QList<QString>{u"new"_s});
    EXPECT_EQ(draw(grown).state, CourierOrderingState::roadOptimized);
    EXPECT_EQ(roadRequests, 3);
    EXPECT_EQ(shipmentIds(draw(grown).shipments).first(), u"new"_s);

    // Kept while the switch is off, and used again within its hour; asked again once it is an hour old.
    ordering->setNearestFirst(false);
    EXPECT_EQ(draw(grown).state, CourierOrderingState::off);
    source->results.push_back(at(here));
    ordering->setNearestFirst(true);
    EXPECT_EQ(draw(grown).state, CourierOrderingState::roadOptimized);
    EXPECT_EQ(roadRequests, 3);
    // The clock has not moved since the third answer, so this makes it exactly 3600 seconds old,
    // which already counts as too old.
    now = now.addSecs(3600);
    roadAnswers.push_back(QList<QString>{u"far"_s});
    draw(grown);
    EXPECT_EQ(roadRequests, 4);
}

TEST_F(CourierOrderingTest, SwitchingOffDropsThePositionAndOnTakesItAgain) {
    source->results.push_back(at(here));
    ordering->setNearestFirst(true);
    ASSERT_TRUE(draw(list).position);
    ordering->setNearestFirst(false);
    EXPECT_FALSE(ordering->orderingFor(list).position);
    ordering->setNearestFirst(true);
    // Back on, the state is locating and not a sort by the earlier position, which was dropped
    // when the switch went off.
    EXPECT_EQ(ordering->orderingFor(list).state, CourierOrderingState::locating);
    // No second position is queued, so this request is answered with "unavailable". It still
    // counts, and the count is what is checked.
    draw(list);
    EXPECT_EQ(source->asked, 2);
}

TEST_F(CourierOrderingTest, TheStoredChoiceWinsOverTheCompanyDefaultAndAChoiceDuringTheRestoreStays) {
    const auto companyOn = []() -> QCoro::Task<bool> { co_return true; };
    const auto companyFails = []() -> QCoro::Task<bool> {
        throw std::runtime_error("no preferences");
        // Never reached, but a co_return makes the lambda a coroutine. Without it the exception
        // would leave the call itself instead of being kept in the task.
        co_return true;
    };
    struct Case {
        const char* name;
        std::optional<bool> stored;
        std::function<QCoro::Task<bool>()> company;
        bool on;
    } cases[] = {
        {"never touched, company on", std::nullopt, companyOn, true},
        {"switched off before, company on", false, companyOn, false},
        {"switched on before", true, companyFails, true},
        {"company preferences unreadable", std::nullopt, companyFails, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the cases and SetUp does not clear it, so a choice written by the
        // case before has to be removed.
        store.remove(courierNearestFirstKey);
        if (c.stored) store.setBool(courierNearestFirstKey, *c.stored);
        SetUp();
        // A stored choice wins in both directions: false holds against a company default of true,
        // and true holds when the company preferences cannot be read. With nothing stored, a
        // failing company answer leaves the switch off.
        waitForTask(ordering->restoreNearestFirst(c.company));
        EXPECT_EQ(ordering->nearestFirst(), c.on);
    }

    store.remove(courierNearestFirstKey);
    SetUp();
    QTimer companyAnswer;  // the company's preferences arrive when the test starts it
    companyAnswer.setSingleShot(true);
    // The restore runs up to the wait on the timer and stops there. The timer is started later, so
    // its timeout cannot pass before anyone waits for it.
    auto restoring = ordering->restoreNearestFirst([&]() -> QCoro::Task<bool> {
        co_await qCoro(&companyAnswer, &QTimer::timeout);
        co_return true;
    });
    // The choice falls while the restore is still waiting. The company answer that follows is
    // true, so ending up with false shows that the late answer did not overwrite it.
    ordering->setNearestFirst(false);
    companyAnswer.start(0);
    waitForTask(std::move(restoring));
    EXPECT_FALSE(ordering->nearestFirst());
}
