/*
 * Checks which cached complaint reads are dropped after a complaint action and how its result
 * reaches the caller. The fixture keeps two queue pages and two complaint details watched, so a
 * dropped entry is fetched again without being asked for and shows up as one more recorded GET.
 * Each test starts from the counts reached in SetUp, runs a controller action against a faked POST
 * and compares the counts afterwards.
 */
#include "features/admin/presentation/providers/complaint_controller.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/admin/data/repositories/complaint_repository.h"
#include "features/admin/presentation/providers/complaint_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

const QString complaintQueuePath = u"/api/v1/complaints"_s;
const QString firstComplaintPath = u"/api/v1/complaints/c1"_s;
const QString secondComplaintPath = u"/api/v1/complaints/c2"_s;

// Two queue pages and two complaints watched, as the screens watch them.
class ComplaintControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;
    std::vector<ProviderSubscription> watches_;

    // The replies are registered before the first listen, since listening starts the requests. The
    // final wait fixes the baseline of two queue reads and one read per complaint.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", complaintQueuePath).reply(200, R"({"data":[{"id":"c1"}],"meta":{"total":1}})");
        backend.on("GET", firstComplaintPath).reply(200, R"({"header":{"id":"c1","status":"open"}})");
        backend.on("GET", secondComplaintPath).reply(200, R"({"header":{"id":"c2"}})");
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            complaintRepositoryProvider.overrideWithValue(std::make_shared<const ComplaintRepository>())});
        for (const ComplaintQueueKey& key : {ComplaintQueueKey{0, std::nullopt, u"open,in_progress"_s},
                                             ComplaintQueueKey{2, u"late"_s, u"resolved,closed"_s}})
            watches_.push_back(container_->listen(complaintQueueProvider(key), [](const auto&, const auto&) {}));
        for (const QString& id : {u"c1"_s, u"c2"_s})
            watches_.push_back(container_->listen(complaintDetailProvider(id), [](const auto&, const auto&) {}));
        EXPECT_TRUE(waitUntil([&] { return reads(complaintQueuePath) == 2 && reads(firstComplaintPath) == 1 && reads(secondComplaintPath) == 1; }));
    }
    void TearDown() override {
        // The subscriptions belong to the container's providers, so they are released before it
        // is.
        watches_.clear();
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    ComplaintController& controller() { return container_->read(complaintControllerProvider.notifier()); }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
    // The condition never holds, so this simply keeps waiting for 150 ms. It gives an unwanted
    // request time to appear before a test claims that none was sent.
    void settle() { waitUntil([] { return false; }, std::chrono::milliseconds(150)); }
};

}  // namespace

TEST_F(ComplaintControllerTest, APageKeyAsksItsOffsetSearchAndStatuses) {
    // The offset is the page index times the limit of 25, so page 2 asks for 50. The search is
    // left out when the key has none, and the comma between statuses is percent-encoded.
    const QList<RecordedRequest> pages = backend.requestsTo("GET", complaintQueuePath);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].rawQueryString, "limit=25&offset=0&status=open%2Cin_progress&mine=0");
    EXPECT_EQ(pages[1].rawQueryString, "limit=25&offset=50&status=resolved%2Cclosed&mine=0&search=late");
}

TEST_F(ComplaintControllerTest, AStatusChangeRereadsEveryPageAndTheComplaintAndANoteOnlyTheComplaint) {
    backend.on("POST", firstComplaintPath + u"/transition"_s).reply(200, R"({"data":{}})");
    backend.on("POST", firstComplaintPath + u"/notes"_s).reply(201, R"({"data":{}})");
    const ActionOutcome<QString> moved = waitForTask(controller().transition(u"c1"_s, u"start"_s, std::nullopt));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved.value(), u"start"_s);
    // Both watched pages are read again (2 + 2 = 4) and so is the changed complaint (1 + 1 = 2).
    // These reads may still be under way when the action returns, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return reads(complaintQueuePath) == 4 && reads(firstComplaintPath) == 2; }));
    settle();
    EXPECT_EQ(reads(secondComplaintPath), 1) << "another complaint stays cached";
    EXPECT_FALSE(container_->read(complaintControllerProvider).isLoading());

    ASSERT_TRUE(waitForTask(controller().addNote(u"c1"_s, u"Called"_s)));
    EXPECT_TRUE(waitUntil([&] { return reads(firstComplaintPath) == 3; }));
    settle();
    EXPECT_EQ(reads(complaintQueuePath), 4) << "a note leaves the queue as it is";
}

TEST_F(ComplaintControllerTest, AFailureIsTheStateAndTheCallersOutcomeAndDropsNothing) {
    backend.on("POST", firstComplaintPath + u"/transition"_s).reply(422, R"({"message":"illegal transition"})");
    backend.on("POST", firstComplaintPath + u"/notes"_s).reply(500, R"({"message":"down"})");
    const ActionOutcome<QString> moved = waitForTask(controller().transition(u"c1"_s, u"close"_s, std::nullopt));
    ASSERT_FALSE(moved);
    // The outcome carries the failure as an exception pointer; rethrowing it is the way to check
    // its type.
    EXPECT_THROW(std::rethrow_exception(moved.error()), BackendApiException);
    EXPECT_TRUE(container_->read(complaintControllerProvider).hasError());
    EXPECT_FALSE(waitForTask(controller().addNote(u"c1"_s, u"n"_s)));
    settle();
    // Both counts are still those of SetUp, after two failed actions.
    EXPECT_EQ(reads(complaintQueuePath), 2);
    EXPECT_EQ(reads(firstComplaintPath), 1);
}
