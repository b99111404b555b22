/*
 * Checks what the sacks repository sends and what it makes of the answers. A route of the fake
 * backend hands out its queued replies in order, one for each call, so the order of the calls in a
 * test has to match the order of the replies. After a call, the last request on the backend shows
 * the query, body and headers that went out. Odd answers are mixed in with good ones: rows that
 * are no objects, lists in another wrapping, or no list at all.
 */
#include "features/sacks/data/repositories/sacks_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_registration.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <QtCore/QRegularExpression>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

class SacksRepositoryTest : public ShipmentBackendTest {
protected:
    SacksRepository repository;
};

}  // namespace

TEST_F(SacksRepositoryTest, ListsReadPlainAndPagedAnswersAndSendTheFilterOnlyWhenGiven) {
    FakeRoute& office = backend.on("GET", u"/api/v1/sacks"_s);
    // The list may sit right under `data` or one level deeper in a page. Under neither, as with
    // `rows`, the result is empty and not an error.
    office.reply(200, R"({"data":[{"id":"a","code":"1"},"junk",{"id":"b"}]})")
        .reply(200, R"({"data":{"data":[{"id":"c"}],"current_page":1}})")
        .reply(200, R"({"data":{"rows":[]}})");
    // An empty filter is treated like none: no `status` key goes out, not even a blank one.
    const struct {
        std::optional<QString> filter;
        QStringList ids;
        Query query;
    } cases[] = {
        {std::nullopt, {u"a"_s, u"b"_s}, {}},
        {u"with_courier"_s, {u"c"_s}, {{u"status"_s, u"with_courier"_s}}},
        {u""_s, {}, {}},
    };
    for (const auto& c : cases) {
        const QList<Sack> sacks = waitForTask(repository.list(c.filter));
        QStringList ids;
        for (const Sack& sack : sacks) ids << sack.id;
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(backend.requests().last().query, c.query);
        EXPECT_TRUE(backend.requests().last().headers.value("idempotency-key").isEmpty());
    }

    backend.on("GET", u"/api/v1/courier/sacks"_s).reply(200, R"({"data":[{"id":"m1","picked_up_at":null}]})");
    const QList<Sack> mine = waitForTask(repository.mine());
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].id, u"m1"_s);
    EXPECT_TRUE(backend.requests().last().query.isEmpty()) << "no paging";
}

TEST_F(SacksRepositoryTest, DetailsSendTheIdAsOneSegmentAndFailuresPassUnchanged) {
    // The route is registered under the decoded path, so the raw target below is what shows the
    // escaping. Unescaped, the slash in "a/b?c" would start a new segment and the question mark a
    // query.
    backend.on("GET", u"/api/v1/sacks/a/b?c"_s).reply(200, R"({"data":{"id":"a/b?c","code":"9"}})");
    EXPECT_EQ(waitForTask(repository.details(u"a/b?c"_s)).code, u"9"_s);
    EXPECT_EQ(backend.requests().last().rawTarget, QByteArray("/api/v1/sacks/a%2Fb%3Fc"));

    // The first answer has a list where the object belongs and reads as an empty sack; the second
    // is a server error, which must arrive as the backend's own exception.
    backend.on("GET", u"/api/v1/sacks/x"_s).reply(200, R"({"data":[1]})").reply(503, R"({"message":"down"})");
    EXPECT_EQ(waitForTask(repository.details(u"x"_s)).id, QString()) << "no data object: empty texts";
    EXPECT_THROW(waitForTask(repository.details(u"x"_s)), BackendApiException);
    const int sent = backend.requests().size();
    // As a path segment ".." means the parent, so it can't be sent as an id.
    EXPECT_ANY_THROW(waitForTask(repository.details(u".."_s)));
    EXPECT_EQ(backend.requests().size(), sent) << "refused before any request";
}

TEST_F(SacksRepositoryTest, ARegistrationSendsItsKeysInOrderAndOnlyThoseGiven) {
    FakeRoute& route = backend.on("POST", u"/api/v1/sacks"_s);
    route.reply(200, R"({"data":{"sacks":[{"id":"s1","code":"10001"},7,{"id":"s2"}],"runsheet_id":"31"}})");
    // Codes and a count are both given, and the expected body has the codes but no `count`: the
    // codes win. Texts go out trimmed, and some names change on the way: the company is sent as
    // `merchant_id`, the price as `shipping_cost` and the parcels as `pieces`.
    SackRegistrationRequest full{.companyId = u"m9"_s,
                                 .origin = u" Cairo "_s,
                                 .destination = u" Damanhour "_s,
                                 .city = u" البحيرة "_s,
                                 .codes = {u"A1"_s, u"A2"_s},
                                 .count = 5,
                                 .pricePerSack = 12.5,
                                 .parcelsPerSack = 3,
                                 .receivingPhone = u" 0100 "_s,
                                 .notes = u" fragile "_s,
                                 .courierId = u"c7"_s,
                                 .receiverGroup = SackGroupChoice{u"1@g.us"_s, u"Branch"_s}};
    const SackRegistration registered = waitForTask(repository.registerSacks(full));
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"merchant_id":"m9","origin":"Cairo","destination":"Damanhour","city":"البحيرة",
                   "codes":["A1","A2"],"shipping_cost":12.5,"pieces":3,"destination_phone":"0100","notes":"fragile",
                   "courier_id":"c7","receiver_group_jid":"1@g.us","receiver_group_name":"Branch"})"));
    ASSERT_EQ(registered.sacks.size(), 2);
    // The 7 between the two sacks is skipped, so s2 moves up to index 1.
    EXPECT_EQ(registered.sacks[1].id, u"s2"_s);
    EXPECT_EQ(registered.runsheetId, 31);

    // `clear` makes way for the next answer, in which `sacks` is a single object and not a list,
    // so no sack is read.
    route.clear().reply(200, R"({"data":{"sacks":{"id":"s1"}}})");
    // Without codes the count is sent. A phone of spaces, notes of a line break and an empty
    // courier are left out of the body altogether, not sent as blanks.
    const SackRegistration bare = waitForTask(repository.registerSacks({.companyId = u"m9"_s,
                                                                        .origin = u"a"_s,
                                                                        .destination = u"b"_s,
                                                                        .city = u"c"_s,
                                                                        .count = 4,
                                                                        .receivingPhone = u"  "_s,
                                                                        .notes = u"\n"_s,
                                                                        .courierId = u""_s}));
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"merchant_id":"m9","origin":"a","destination":"b","city":"c","count":4})"));
    EXPECT_TRUE(bare.sacks.isEmpty());
    EXPECT_EQ(bare.runsheetId, std::nullopt);
}

TEST_F(SacksRepositoryTest, AHandoverSendsItsKeysInOrderAndReadsTheCount) {
    FakeRoute& route = backend.on("POST", u"/api/v1/courier/sack-handovers"_s);
    route.reply(200, R"({"data":{"count":"2"}})").reply(200, R"({"data":{}})");
    // The handover id goes out as `id` and the sacks as `shipment_ids`. The count comes back as
    // the text "2" and is read as a number.
    const SackHandoverRequest placed{.handoverId = u"h-1"_s,
                                     .kind = u"delivery"_s,
                                     .lat = 30.5,
                                     .lng = 31.25,
                                     .photoPath = u"shipment_images/h-1.jpg"_s,
                                     .recipientName = u" Hany "_s,
                                     .sackIds = {u"s1"_s, u"s2"_s}};
    EXPECT_EQ(waitForTask(repository.handOver(placed)).count, 2);
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"id":"h-1","kind":"delivery","shipment_ids":["s1","s2"],
                   "photo_path":"shipment_images/h-1.jpg","recipient_name":"Hany","lat":30.5,"lng":31.25})"));
    EXPECT_TRUE(backend.requests().last().headers.value("idempotency-key").isEmpty());

    // Without a position neither `lat` nor `lng` is sent, so the backend isn't given a false 0,0;
    // a blank recipient is left out too.
    const SackHandoverRequest unplaced{.handoverId = u"h-2"_s,
                                       .kind = u"pickup"_s,
                                       .photoPath = u"p"_s,
                                       .recipientName = u"  "_s,
                                       .sackIds = {u"s3"_s}};
    EXPECT_EQ(waitForTask(repository.handOver(unplaced)).count, 0) << "no count reads as 0";
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"id":"h-2","kind":"pickup","shipment_ids":["s3"],"photo_path":"p"})"));
}

TEST_F(SacksRepositoryTest, APhotoGoesToTheHandoverBucketUnderItsNameAndItsStoredPathComesBack) {
    FakeRoute& upload = backend.on("POST", u"/api/v1/storage/shipment_images/upload"_s);
    // The second answer is an error in plain text, which must fail the upload even though there is
    // no JSON to read.
    upload.reply(200, R"({"data":{"path":"shipment_images/2024/h-1.jpg"}})").reply(500, "disk full", "text/plain");
    // The result is the path from the answer: it holds a "2024" folder that the given name doesn't
    // have.
    EXPECT_EQ(waitForTask(repository.uploadPhoto("jpeg-bytes", u"h-1.jpg"_s)), u"shipment_images/2024/h-1.jpg"_s);
    const MultipartPart* file = backend.requests().last().part(u"file"_s);
    // Ends the test when the part is missing, because the lines below dereference the pointer.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, u"h-1.jpg"_s);
    EXPECT_EQ(file->body, QByteArray("jpeg-bytes"));
    EXPECT_ANY_THROW(waitForTask(repository.uploadPhoto("jpeg-bytes", u"h-1.jpg"_s)));
}

TEST_F(SacksRepositoryTest, HandoverIdsAreFreshVersionFourUuids) {
    // The third block starts with the version, 4, and the fourth with 8, 9, a or b for the
    // variant. Letters must be lower case and there are no braces, unlike the default form of
    // `QUuid::toString`.
    static const QRegularExpression uuid(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s);
    const QString first = repository.newHandoverId();
    EXPECT_TRUE(uuid.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(repository.newHandoverId(), first);
}

TEST_F(SacksRepositoryTest, GroupsKeepOnlyWhatsAppGroupsNamedAndSorted) {
    FakeRoute& gateway = backend.on("POST", u"/api/v1/whatsapp/gateway"_s);
    gateway
        .reply(200, R"({"groups":[{"jid":"2@g.us","subject":"beta"},{"jid":"20100@s.whatsapp.net","subject":"Ali"},
                        {"jid":"1@g.us","subject":"  "},{"jid":"3@g.us","subject":"Alpha"},"junk"]})")
        .reply(200, R"({"data":{"groups":[{"jid":"9@g.us","subject":"Nine"}]}})")
        .reply(200, R"({"data":{"groups":"none"}})");
    const QList<SackGroupChoice> top = waitForTask(repository.groups());
    EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(R"({"action":"groups"})"));
    EXPECT_EQ(top, (QList<SackGroupChoice>{{u"1@g.us"_s, u"1@g.us"_s}, {u"3@g.us"_s, u"Alpha"_s}, {u"2@g.us"_s, u"beta"_s}}));
    // The same list is also accepted inside `data`, and a text in its place gives no groups.
    EXPECT_EQ(waitForTask(repository.groups()), (QList<SackGroupChoice>{{u"9@g.us"_s, u"Nine"_s}}));
    EXPECT_TRUE(waitForTask(repository.groups()).isEmpty());
}

TEST_F(SacksRepositoryTest, CouriersLeaveOutOnlyTheBooleanInactiveAndTheDisabled) {
    // c1 stays because its "false" is text and not the boolean, and c3 because its `disabled_at`
    // is null. c2 and c4 go, and so does the row without an id. A blank `full_name` falls back to
    // `name`, and the result is sorted by name, Amr before Zed.
    backend.on("GET", u"/api/v1/couriers"_s)
        .reply(200, R"({"data":[{"id":"c1","full_name":" Zed ","is_active":"false"},
                        {"id":"c2","full_name":"Gone","is_active":false},
                        {"id":"c3","name":"Amr","full_name":"  ","disabled_at":null},
                        {"id":"c4","full_name":"Off","disabled_at":"2024-01-01"},
                        {"full_name":"No id"}]})");
    EXPECT_EQ(waitForTask(repository.couriers()),
              (QList<SackChoice>{{u"c3"_s, u"Amr"_s}, {u"c1"_s, u"Zed"_s}}));
    EXPECT_EQ(backend.requests().last().query, (Query{{u"per_page"_s, u"50"_s}}));

    Json many = Json::array();
    // The fake backend ignores `per_page` and returns all 60, so the cut to 50 has to happen in
    // the repository.
    for (int i = 0; i < 60; ++i) many.push_back({{"id", "k" + std::to_string(i)}, {"full_name", "C"}});
    backend.on("GET", u"/api/v1/couriers"_s).clear().reply(200, jsonBytes(Json{{"data", many}}));
    EXPECT_EQ(waitForTask(repository.couriers()).size(), 50) << "only the first 50 the backend lists";
}

TEST_F(SacksRepositoryTest, CompaniesAreNamedByStoreThenFullNameThenTheRowsName) {
    // A blank name counts as missing: m1 takes its trimmed store name, m2 has an empty one and
    // takes the full name, and m3 has no profile and takes the row's own name. The row with an
    // empty id is dropped, and the rest are sorted by the name chosen.
    backend.on("GET", u"/api/v1/profiles"_s)
        .reply(200, R"({"data":{"data":[{"id":"m1","name":"Row","profile":{"store_name":" Store ","full_name":"Full"}},
                        {"id":"m2","name":"Row2","profile":{"store_name":"","full_name":" Acme "}},
                        {"id":"m3","name":"Bare"},{"id":"","name":"Nobody"}]}})");
    EXPECT_EQ(waitForTask(repository.companies()),
              (QList<SackChoice>{{u"m2"_s, u"Acme"_s}, {u"m3"_s, u"Bare"_s}, {u"m1"_s, u"Store"_s}}));
    // The filter for active merchants is left to the backend through the query; the rows in this
    // answer carry no such flag.
    EXPECT_EQ(backend.requests().last().query,
              (Query{{u"role"_s, u"merchant"_s}, {u"is_active"_s, u"true"_s}, {u"per_page"_s, u"200"_s}}));
}
