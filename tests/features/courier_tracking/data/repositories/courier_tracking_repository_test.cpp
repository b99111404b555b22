/*
 * Checks the repository that loads courier positions once over HTTP, then follows a company's
 * channel, and that also reads the courier directory. A watch reports through two callbacks, one
 * for lists and one for errors, and the fixture gathers both in a shared record. The channel is
 * registered after a good snapshot, so stopping early or failing must leave the channel client
 * empty. Events are fed in by hand through applyEvent(), so no socket is needed.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_reverb_client.h"
#include "core/utils/type_error.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/courier_tracking/data/repositories/courier_tracking_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

const QString channelName = u"private-courier-tracking.co1"_s;

// What one live watch handed out.
struct LiveRowsHeard {
    // One entry per callback call, so the size tells how often the watch spoke as well as what it
    // said.
    QList<QList<Json>> lists;
    QList<std::exception_ptr> errors;
};

// The repository with channel clients the test can look into.
class CourierTrackingRepositoryTest : public ShipmentBackendTest {
protected:
    // Declared ahead of the repository, whose factory writes into it. Keeping the clients here
    // lets a test look at their channels after a watch has stopped.
    std::vector<std::shared_ptr<LaravelReverbClient>> channels;
    // Called when a watch has a company to follow; without one no client is made, and a test below
    // relies on that.
    CourierTrackingRepository repository{[this] {
        channels.push_back(std::make_shared<LaravelReverbClient>(*client));
        return channels.back();
    }};
    std::shared_ptr<LiveRowsHeard> heard = std::make_shared<LiveRowsHeard>();

    std::shared_ptr<CourierLiveRowsWatch> watch(std::optional<QString> companyId) {
        // The callbacks hold their own share of the record, so it lives as long as a watch that
        // may still call them.
        return repository.watchLiveLocationRows(
            std::move(companyId), [heard = heard](QList<Json> rows) { heard->lists.append(std::move(rows)); },
            [heard = heard](std::exception_ptr error) { heard->errors.append(std::move(error)); });
    }

    static QStringList courierIdsOf(const QList<Json>& rows) {
        QStringList ids;
        // Ids are written out as JSON, so the text "7" and the number 7 stay different, and a
        // missing id would show as "?" in quotes.
        for (const Json& row : rows) ids << QString::fromStdString(row.value("courier_id", Json("?")).dump());
        return ids;
    }
};

}  // namespace

TEST_F(CourierTrackingRepositoryTest, TheSnapshotKeepsOneRowPerCourierNewestFirstThenRegistersTheChannel) {
    // The blank id, the missing id and the entry that is no object fall out, which leaves c1, 7
    // and c2. In descending order "null" sorts ahead of times that begin with a digit, so c2 comes
    // first, then c1 at 10:00 and 7 at 08:00.
    backend.on("GET", u"/api/v1/couriers/locations"_s).reply(200, R"({"data":[
        {"courier_id":"c1","last_seen_at":"2025-03-01T09:00:00Z","v":1},
        {"courier_id":"","last_seen_at":"2025-03-01T11:00:00Z"},
        {"last_seen_at":"2025-03-01T11:00:00Z"},
        {"courier_id":7,"last_seen_at":"2025-03-01T08:00:00Z"},
        {"courier_id":"c2"},
        {"courier_id":"c1","last_seen_at":"2025-03-01T10:00:00Z","v":2},
        "not a row"]})");
    const auto live = watch(u"co1"_s);
    ASSERT_TRUE(waitUntil([&] { return !heard->lists.isEmpty(); }));
    EXPECT_TRUE(expectSingleRequest(backend, {"GET", "/api/v1/couriers/locations", "company_id=co1", {}}));
    ASSERT_EQ(heard->lists.size(), 1);
    const QList<Json>& rows = heard->lists[0];
    EXPECT_EQ(courierIdsOf(rows), (QStringList{u"\"c2\""_s, u"\"c1\""_s, u"7"_s}))
        << "a missing time sorts as the text \"null\"; a numeric id is kept, for the reader to refuse";
    EXPECT_EQ(rows[1]["v"], 2) << "the later row of a courier replaces the earlier";

    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels[0]->channels(), QStringList{channelName});
    // Held across the stop, since the client then no longer lists it and its active flag is still
    // to be checked.
    const auto subscription = channels[0]->subscription(channelName);
    ASSERT_TRUE(subscription);
    EXPECT_TRUE(subscription->active);

    // The event stands in for c2's row, which had no time. At 12:00 it is now truly the newest, so
    // the order stays the same for a different reason.
    live->applyEvent(Json::parse(R"({"courier_id":"c2","last_seen_at":"2025-03-01T12:00:00Z","lat":1})"));
    live->applyEvent(Json::parse(R"({"last_seen_at":"2025-03-01T13:00:00Z"})"));
    ASSERT_EQ(heard->lists.size(), 2) << "an event without a courier is ignored";
    EXPECT_EQ(courierIdsOf(heard->lists[1]), (QStringList{u"\"c2\""_s, u"\"c1\""_s, u"7"_s}));
    // The event had no updated_at; the watch fills it from the event's last_seen_at.
    EXPECT_EQ(heard->lists[1][0]["updated_at"], "2025-03-01T12:00:00Z");

    live->stop();
    EXPECT_TRUE(channels[0]->channels().isEmpty());
    EXPECT_FALSE(subscription->active);
    live->applyEvent(Json::parse(R"({"courier_id":"c3","last_seen_at":"2025-03-01T14:00:00Z"})"));
    EXPECT_EQ(heard->lists.size(), 2) << "nothing is handed out after the stop";
    EXPECT_TRUE(heard->errors.isEmpty());
}

TEST_F(CourierTrackingRepositoryTest, AWatchStoppedBeforeItsSnapshotDropsItAndRegistersNothing) {
    ReplyGate gate;
    backend.on("GET", u"/api/v1/couriers/locations"_s).reply(FakeReply(200, R"({"data":[{"courier_id":"c1"}]})").heldBy(gate));
    const auto live = watch(u"co1"_s);
    // Waits until the request is out, so the stop falls between question and answer.
    ASSERT_TRUE(backend.waitForRequest());
    live->stop();
    gate.release();
    // The watch holds itself while its snapshot loads, and lets go once the answer is in.
    ASSERT_TRUE(waitUntil([&] { return live.use_count() == 1; }));
    EXPECT_TRUE(heard->lists.isEmpty());
    // A channel client exists already, because it is made with the watch and not with the answer;
    // it just has no channel.
    EXPECT_TRUE(channels[0]->channels().isEmpty());
}

TEST_F(CourierTrackingRepositoryTest, AFailedSnapshotIsAnErrorOfTheWatchAndRegistersNoChannel) {
    backend.on("GET", u"/api/v1/couriers/locations"_s).reply(500, R"({"message":"down"})");
    const auto live = watch(u"co1"_s);
    ASSERT_TRUE(waitUntil([&] { return !heard->errors.isEmpty(); }));
    // The error arrives as an exception_ptr, so it must be thrown again for its type to be
    // checked.
    EXPECT_THROW(std::rethrow_exception(heard->errors[0]), BackendApiException);
    EXPECT_TRUE(heard->lists.isEmpty());
    EXPECT_TRUE(channels[0]->channels().isEmpty());
}

TEST_F(CourierTrackingRepositoryTest, WithoutACompanyTheSessionsIsWatchedAndWithoutEitherOneEmptyList) {
    backend.on("GET", u"/api/v1/couriers/locations"_s).reply(200, R"({"data":[]})");
    {
        // Must come before the session is seeded below, since afterwards a company can be found.
        SCOPED_TRACE("nowhere a company");
        const auto live = watch(std::nullopt);
        // No wait is needed: the empty list is handed out during the call to watch() itself.
        ASSERT_EQ(heard->lists.size(), 1);
        EXPECT_TRUE(heard->lists[0].isEmpty());
        EXPECT_TRUE(channels.empty()) << "no channel client is made";
        EXPECT_EQ(live->channel(), nullptr);
        EXPECT_TRUE(backend.requests().isEmpty());
    }
    // From here on the session knows company co1, which a watch without its own company falls back
    // to.
    BackendSession::instance().seedMe(Json::parse(R"({"user":{"id":"u1"},"tenant":{"company_id":"co1"}})"));
    // The second value is an optional that does hold a string, but an empty one. It must be
    // treated like no company at all and not be sent as an empty company_id.
    for (const std::optional<QString>& none : {std::optional<QString>(), std::optional(QString())}) {
        SCOPED_TRACE(none ? "an empty company" : "no company");
        // Without this the second round would find the first round's list and not wait for its
        // own.
        heard->lists.clear();
        const auto live = watch(none);
        ASSERT_TRUE(waitUntil([&] { return !heard->lists.isEmpty(); }));
        EXPECT_EQ(backend.requests().last().rawQueryString, "company_id=co1");
        EXPECT_EQ(channels.back()->channels(), QStringList{channelName});
        live->stop();
    }
}

TEST_F(CourierTrackingRepositoryTest, TheDirectoryKeepsOneEntryPerCourierInTheBackendsOrder) {
    // The id 5 is no text and is dropped, as is the row without an id. A blank full_name gives the
    // placeholder and does not fall back to "Hany", whereas c3, which has no full_name, takes its
    // name. The second c1 replaces the first entry whole, so the phone 010 is lost, but it keeps
    // the first place.
    const QByteArray couriers = R"({"data":[
        {"id":"c1","full_name":" Omar ","phone":"010"},
        {"id":5,"full_name":"No id"},
        {"full_name":"Nobody"},
        {"id":"c2","full_name":"   ","name":"Hany","city":"Giza"},
        {"id":"c3","name":"Sara","city":null},
        {"id":"c1","full_name":"Omar Ali"}]})";
    backend.on("GET", u"/api/v1/couriers"_s)
        .reply(200, couriers)
        .reply(200, couriers)
        .reply(200, R"({"data":[{"id":"c1","full_name":"Omar","phone":10}]})");
    ScopedLanguage english(u"en"_s);
    const QList<CourierProfileSummary> directory = waitForTask(repository.getCourierDirectory(u"co1"_s));
    EXPECT_EQ(backend.requests().last().rawQueryString, "company_id=co1");
    EXPECT_EQ(directory, (QList<CourierProfileSummary>{{u"c1"_s, u"Omar Ali"_s, std::nullopt, std::nullopt},
                                                       {u"c2"_s, u"Unnamed Courier"_s, std::nullopt, u"Giza"_s},
                                                       {u"c3"_s, u"Sara"_s, std::nullopt, std::nullopt}}));
    // Uses up the second reply. Without a company the query is left empty, and the session's
    // company is not looked up as it is for a watch.
    waitForTask(repository.getCourierDirectory(std::nullopt));
    EXPECT_EQ(backend.requests().last().rawQueryString, "");

    EXPECT_THROW(waitForTask(repository.getCourierDirectory(std::nullopt)), TypeError)
        << "a phone that is no text fails the whole directory";
}
