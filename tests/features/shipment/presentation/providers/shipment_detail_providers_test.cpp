/*
 * Checks the providers behind the shipment detail page by reading them from a container and
 * comparing both the resulting state and the HTTP requests that a fake backend recorded. A test
 * queues its answers on a route first, then reads a provider, which starts the load, and waits for
 * the state or the task to finish. The user profile is an override fixed when the container is
 * built, so trying another role means building another container. The backend outlives those
 * containers within a test, so its request list keeps growing from case to case.
 */
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"

#include "features/shipment/shipment_backend_fixture.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "framework/state/provider_container.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

// The total is given separately from the rows, so a page can say that more is left: 20 rows of 45
// promise another page. Each page numbers its titles from 0 again.
FakeReply timelinePage(int rows, int total) {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row) data.push_back(Json{{"event_type", "edit"}, {"title", row}});
    return FakeReply(200, QByteArray::fromStdString(Json{{"data", data}, {"meta", {{"total", total}}}}.dump()));
}

// Belongs to company co1 whatever the role, so a request without a company id cannot be explained
// by a profile that lacks one.
std::optional<UserProfile> loadedProfile(UserRole role) {
    return UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt};
}

class ShipmentDetailProvidersTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;

    void TearDown() override {
        // The container goes before the base fixture is torn down, so that its providers are gone
        // while the backend they were reading still stands.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    ProviderContainer& containerWith(std::optional<UserProfile> profile) {
        // The new container replaces the one before it, so references handed out earlier,
        // including notifiers and states read through them, must not be used after this call.
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container_;
    }
    // Built on first use, without a profile. A test that needs a role has to call containerWith()
    // before any helper that comes through here.
    ProviderContainer& container() { return container_ ? *container_ : containerWith(std::nullopt); }

    ShipmentTimelineNotifier& timeline() { return container().read(shipmentDetailTimelineProvider(u"s1"_s).notifier()); }
    // Read afresh on every call, which lets the waiting loops see each new state instead of a
    // reference taken earlier.
    const AsyncValue<ShipmentTimelineState>& timelineState() {
        return container().read(shipmentDetailTimelineProvider(u"s1"_s));
    }
    bool timelineLoaded() {
        // Both conditions are needed: an old value held during a reload must not end the wait.
        return waitUntil([&] { return timelineState().hasValue() && !timelineState().isLoading(); });
    }
    // Page numbers in the order the requests arrived, so a test can prove both which pages were
    // read and that none was read twice.
    QStringList timelinePagesRead() const {
        QStringList pages;
        for (const RecordedRequest& request : backend.requestsTo("GET", u"/api/v1/shipments/s1/timeline"_s))
            pages << request.queryValue(u"page"_s);
        return pages;
    }
};

}  // namespace

TEST_F(ShipmentDetailProvidersTest, TheTimelineLoadsMorePageByPageAndNeverTwiceAtOnce) {
    ReplyGate secondPage;
    // Answers go out in this order. Only page 2 is held, which keeps the first loadMore()
    // unfinished for as long as the test needs.
    backend.on("GET", "/api/v1/shipments/s1/timeline")
        .reply(timelinePage(20, 45))
        .reply(timelinePage(20, 45).heldBy(secondPage))
        .reply(timelinePage(5, 45));
    EXPECT_TRUE(timelineState().isLoading());
    ASSERT_TRUE(timelineLoaded());
    EXPECT_EQ(timelineState().value().loadedCount, 20);
    EXPECT_TRUE(timelineState().value().hasMore);

    // Both calls are made while page 2 is still unanswered. The second must finish without a
    // request of its own; otherwise it would take the 5-row answer and the count below would not
    // be 40.
    auto first = timeline().loadMore();
    auto overlapping = timeline().loadMore();
    ASSERT_TRUE(waitUntil([&] { return timelineState().hasValue() && timelineState().value().isLoadingMore; }));
    // The rows already loaded stay visible while the next page is on its way.
    EXPECT_EQ(timelineState().value().events.size(), 20);
    secondPage.release();
    waitForTask(std::move(first));
    waitForTask(std::move(overlapping));
    EXPECT_EQ(timelineState().value().loadedCount, 40);
    EXPECT_FALSE(timelineState().value().isLoadingMore);

    waitForTask(timeline().loadMore());
    // 20 + 20 + 5 reaches the total of 45, and that is what turns hasMore off.
    EXPECT_EQ(timelineState().value().loadedCount, 45);
    EXPECT_FALSE(timelineState().value().hasMore);
    // With nothing left to load this call ends without a request, so the list of pages read stops
    // at 3.
    waitForTask(timeline().loadMore());
    EXPECT_EQ(timelinePagesRead(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(ShipmentDetailProvidersTest, AFailedPageTurnsTheTimelineIntoItsErrorAndARefreshStartsOver) {
    backend.on("GET", "/api/v1/shipments/s1/timeline")
        .reply(timelinePage(20, 30))
        .reply(500, "{}")
        .reply(timelinePage(20, 30));
    ASSERT_TRUE(timelineLoaded());
    waitForTask(timeline().loadMore());
    // The failure of a later page replaces the whole state with an error; it is not kept as a note
    // beside the 20 loaded rows.
    EXPECT_TRUE(timelineState().hasError());
    EXPECT_FALSE(timelineState().isLoading());

    // The bump makes the timeline start from page 1 rather than retry page 2, so the pages read
    // are 1, 2, 1 and the count is 20, not 40.
    container().read(shipmentDetailRefreshProvider.notifier()).bump();
    ASSERT_TRUE(timelineLoaded());
    EXPECT_FALSE(timelineState().hasError());
    EXPECT_EQ(timelineState().value().loadedCount, 20);
    EXPECT_EQ(timelinePagesRead(), (QStringList{u"1"_s, u"2"_s, u"1"_s}));
}

TEST_F(ShipmentDetailProvidersTest, AMerchantReadsItsOwnViewOfAShipment) {
    backend.onPrefix("GET", "/api/v1/shipments/").reply(200, QByteArray::fromStdString(
                                                                 Json{{"data", shipmentRow(u"s1"_s)}}.dump()));
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        QByteArray query;
    } cases[] = {
        {"merchant", loadedProfile(UserRole::merchant), "scope=merchant"},
        {"staff", loadedProfile(UserRole::operation), ""},
        {"no profile", std::nullopt, ""},
    };
    // Counts over all cases because the backend is shared. Each case has a fresh container, so
    // nothing cached can answer and exactly one request must be added.
    int requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer& scope = containerWith(c.profile);
        const std::optional<Shipment> shipment = waitForTask(scope.read(shipmentDetailProvider(u"s1"_s).future()));
        ASSERT_TRUE(shipment.has_value());
        EXPECT_EQ(shipment->id, u"s1"_s);
        ASSERT_EQ(backend.requests().size(), ++requests);
        // Compares the whole raw query, so staff and a missing profile are shown to send no
        // parameters at all.
        EXPECT_EQ(backend.requests().last().rawQueryString, c.query);
    }
}

TEST_F(ShipmentDetailProvidersTest, TheMerchantDirectoryIsReadOnlyForStaffAndTheOwner) {
    backend.on("GET", "/api/v1/profiles").reply(200, R"({"data":[{"id":"m1","name":"Nour"}]})");
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        int rows;
        const char* companyId;  // nullptr: no request; "": a request without company
    } cases[] = {
        {"no profile", std::nullopt, 0, nullptr},
        {"merchant", loadedProfile(UserRole::merchant), 0, nullptr},
        {"courier", loadedProfile(UserRole::courier), 0, nullptr},
        {"platform owner", loadedProfile(UserRole::platformOwner), 1, ""},
        {"customer service", loadedProfile(UserRole::customerService), 1, "co1"},
    };
    int requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer& scope = containerWith(c.profile);
        EXPECT_EQ(waitForTask(scope.read(merchantDirectoryProvider.future())).size(), c.rows);
        // Only cases that name a company, even an empty one, expect a request. For the others the
        // count must stand still, which proves that the empty list came without asking the
        // backend.
        if (c.companyId) ++requests;
        ASSERT_EQ(backend.requests().size(), requests);
        if (c.companyId) {
            // The platform owner's profile does carry co1, yet the request must leave the company
            // out. An empty text in the table therefore stands for a missing parameter.
            EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s),
                      *c.companyId ? QString::fromUtf8(c.companyId) : QString());
        }
    }
}

TEST_F(ShipmentDetailProvidersTest, TheBulkUploadMerchantsAreThoseOfTheProfilesOwnCompanyOnly) {
    backend.on("GET", "/api/v1/profiles").reply(200, R"({"data":[{"id":"m1","name":"Nour"}]})");
    // The optional company is cleared on a copy, giving an owner whose role would allow the read
    // but who has no company to read for.
    UserProfile ownerWithoutCompany = *loadedProfile(UserRole::platformOwner);
    ownerWithoutCompany.companyId.reset();
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        int rows;
        const char* companyId;  // nullptr: no request
    } cases[] = {
        {"no profile", std::nullopt, 0, nullptr},
        {"merchant", loadedProfile(UserRole::merchant), 0, nullptr},
        {"platform owner of a company", loadedProfile(UserRole::platformOwner), 1, "co1"},
        {"platform owner without one", ownerWithoutCompany, 0, nullptr},
        {"operation", loadedProfile(UserRole::operation), 1, "co1"},
    };
    int requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer& scope = containerWith(c.profile);
        EXPECT_EQ(waitForTask(scope.read(bulkUploadMerchantsProvider.future())).size(), c.rows);
        // Unlike the directory above, an owner with a company sends co1 here, and an owner without
        // one sends nothing and gets an empty list.
        if (c.companyId) ++requests;
        ASSERT_EQ(backend.requests().size(), requests);
        if (c.companyId)
            EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s), QString::fromUtf8(c.companyId));
    }
}

TEST_F(ShipmentDetailProvidersTest, CustodyAndMoneyAreReadSideBySideAndOnlyTheMoneyCanFail) {
    ReplyGate custodyHeld;
    // Custody is held back and will then fail. If the two reads ran one after the other with
    // custody first, the second request would never arrive and the wait below would fail.
    backend.on("GET", "/api/v1/shipments/s1/custody").reply(FakeReply(500, "{}").heldBy(custodyHeld));
    backend.on("GET", "/api/v1/finance/transactions")
        .reply(200, R"({"data":[{"type":"courier_cash_collection","amount":80}]})")
        .reply(200, R"({"data":[{"type":"courier_commission","amount":"5"}]})");
    auto read = container().read(shipmentMoneyCustodyProvider(u"s1"_s).future());
    ASSERT_TRUE(backend.waitForRequest(2));
    custodyHeld.release();
    const ShipmentMoneyCustody both = waitForTask(std::move(read));
    // The 500 for custody turns into an empty snapshot, while the cash of 80 still comes through.
    EXPECT_EQ(both.custody, ShipmentCustodySnapshot());
    EXPECT_EQ(both.money.cashCollected, 80);

    // The bump forces a second read, which gets the second transactions answer. Its amount is the
    // text "5" instead of a number, and this time the whole read must throw.
    container().read(shipmentDetailRefreshProvider.notifier()).bump();
    EXPECT_ANY_THROW(waitForTask(container().read(shipmentMoneyCustodyProvider(u"s1"_s).future())));
}

TEST_F(ShipmentDetailProvidersTest, SettlementStatesAreKeyedByTheJoinedIds) {
    backend.on("GET", "/api/v1/merchants/settlement-states")
        .reply(200, R"({"data":[{"shipment_id":"a","invoice":{"merchant_confirmed_at":"2024-05-01"}}]})");
    // The key is split at the bars, trimmed, and freed of empty and repeated parts: "a| b ||a"
    // leaves a and b, in that order.
    const auto states =
        waitForTask(container().read(shipmentMerchantSettlementStatesProvider(u"a| b ||a"_s).future()));
    EXPECT_EQ(states.value(u"a"_s).stage, MerchantSettlementStage::merchantConfirmed);
    ASSERT_EQ(backend.requests().size(), 1);
    // The brackets of the indexed parameters are percent-encoded, so %5B0%5D is [0].
    EXPECT_EQ(backend.requests().first().rawQueryString, "shipment_ids%5B0%5D=a&shipment_ids%5B1%5D=b");
}
