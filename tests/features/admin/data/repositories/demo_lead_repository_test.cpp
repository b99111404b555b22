/*
 * Follows demo leads from the list filters to the changes made on a single lead. listLeads returns
 * raw JSON objects, and readLeads turns such rows into leads in a separate step, so an unreadable
 * field surfaces there and not during the request. The change tests run each call against a
 * catch-all reply and compare the recorded method, path and body. Dates go out as UTC text, and
 * the contact time comes from the clock given to the repository.
 */
#include "features/admin/data/repositories/demo_lead_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>
#include <functional>

using namespace tarvo;

namespace {

// The 5 milliseconds make a timestamp that lost its fraction differ from the expected one.
const QDateTime leadContactedAt(QDate(2026, 3, 2), QTime(10, 0, 0, 5));
const QString demoLeadsPath = u"/api/v1/platform/demo-leads"_s;

// Converting to UTC before formatting gives the text its final "Z"; a local QDateTime formatted
// directly would have no such suffix.
QString utcIsoText(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

class DemoLeadRepositoryTest : public ShipmentBackendTest {
protected:
    DemoLeadRepository repository{[] { return leadContactedAt; }};
};

}  // namespace

TEST_F(DemoLeadRepositoryTest, TheListSendsEachFilterOnlyWhenItHoldsSomething) {
    backend.on("GET", demoLeadsPath).reply(200, R"({"data":[]})");
    const QDate first(2026, 1, 1);
    const QDate last(2026, 1, 31);
    // Blank filters are dropped and the others are trimmed before sending. The expected dates are
    // computed with startOfDay(), so they follow the time zone of the machine running the test
    // instead of assuming one.
    const struct {
        const char* name;
        DemoLeadQuery query;
        QList<std::pair<QString, QString>> sent;
    } cases[] = {
        {"the empty query sends nothing", {}, {}},
        {"blank texts send nothing", {u"  "_s, u" "_s, QString()}, {}},
        {"texts go trimmed", {u" acme "_s, u"won "_s, u" الجيزة"_s},
         {{u"search"_s, u"acme"_s}, {u"status"_s, u"won"_s}, {u"governorate"_s, u"الجيزة"_s}}},
        {"a start alone sends only from", {std::nullopt, std::nullopt, std::nullopt, first, std::nullopt},
         {{u"from"_s, utcIsoText(first.startOfDay())}}},
        {"both days as the UTC moments of their local midnights", {std::nullopt, std::nullopt, std::nullopt, first, last},
         {{u"from"_s, utcIsoText(first.startOfDay())}, {u"to"_s, utcIsoText(last.startOfDay())}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(repository.listLeads(c.query));
        const RecordedRequest request = backend.requests().last();
        EXPECT_EQ(request.query, c.sent);
        // The expected values come from the same conversion, so the "Z" is also checked on what
        // was really sent.
        for (const auto& [key, value] : request.query)
            if (key == u"from"_s || key == u"to"_s) EXPECT_TRUE(value.endsWith(u'Z'));
    }
}

TEST_F(DemoLeadRepositoryTest, TheListKeepsItsObjectsInOrderAndRefusesAnswersWithoutAList) {
    // Five replies for five reads, in order: a mixed list, a bare list, two malformed answers and
    // a server error. Non-objects inside a list are skipped, but an answer with no list at all is
    // refused.
    backend.on("GET", demoLeadsPath)
        .reply(200, R"({"data":[{"id":"a"},3,"x",{"id":"b"}]})")
        .reply(200, R"([{"id":"c"}])")
        .reply(200, R"({"data":{"id":"a"}})")
        .reply(200, R"({"leads":[]})")
        .reply(500, R"({"message":"boom"})");
    const QList<Json> rows = waitForTask(repository.listLeads({}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["id"], "a");
    EXPECT_EQ(rows[1]["id"], "b");
    EXPECT_EQ(waitForTask(repository.listLeads({})).size(), 1) << "a bare list arrives as data";
    for (const char* shape : {"an object as data", "no data"}) {
        SCOPED_TRACE(shape);
        try {
            waitForTask(repository.listLeads({}));
            ADD_FAILURE() << "no error";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), "Invalid demo leads response");
        }
    }
    EXPECT_THROW(waitForTask(repository.listLeads({})), BackendApiException);
}

TEST_F(DemoLeadRepositoryTest, OneUnreadableLeadFailsTheWholeList) {
    // The number 12 in couriers_count is of the wrong type for this field. The error is not
    // confined to its row: with both rows the read throws, and with the first alone it returns one
    // lead.
    const QList<Json> rows{Json::parse(R"({"id":"a"})"), Json::parse(R"({"id":"b","couriers_count":12})")};
    EXPECT_THROW(DemoLeadRepository::readLeads(rows, leadContactedAt), TypeError);
    EXPECT_EQ(DemoLeadRepository::readLeads({rows[0]}, leadContactedAt).size(), 1);
}

TEST_F(DemoLeadRepositoryTest, EachChangeSendsItsExactRequest) {
    // One reply serves all the methods and ids under this prefix, so only the recorded request can
    // tell the calls apart.
    backend.onPrefix("*", demoLeadsPath + u"/"_s).reply(200, R"({"data":{}})");
    const QDateTime followUp(QDate(2026, 3, 9), QTime(0, 0));
    // The note case also passes the existing note "old", which must not appear in the body. The
    // contact time is not an argument and must equal the fixture's clock.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* method;
        const char* rawPath;
        Json body;  // null for no body
    } cases[] = {
        {"a status", [&] { waitForTask(repository.updateStatus(u"l1"_s, u"demo_scheduled"_s)); }, "PATCH",
         "/api/v1/platform/demo-leads/l1", Json{{"status", "demo_scheduled"}}},
        {"a note goes trimmed, without the notes held",
         [&] { waitForTask(repository.addInternalNote(u"l1"_s, u"  call Sunday \n"_s, u"old"_s)); }, "PATCH",
         "/api/v1/platform/demo-leads/l1", Json{{"note", "call Sunday"}}},
        {"a follow-up as UTC ending in Z", [&] { waitForTask(repository.setFollowUp(u"l 1"_s, followUp)); }, "PATCH",
         "/api/v1/platform/demo-leads/l%201", Json{{"follow_up_at", utcIsoText(followUp)}}},
        {"a contact now, by the clock", [&] { waitForTask(repository.markLastContacted(u"l1"_s)); }, "PATCH",
         "/api/v1/platform/demo-leads/l1", Json{{"last_contacted_at", utcIsoText(leadContactedAt)}}},
        {"a deletion with its id as one segment", [&] { waitForTask(repository.deleteLead(u"l/../2"_s)); }, "DELETE",
         "/api/v1/platform/demo-leads/l%2F..%2F2", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = backend.requests().size();
        c.call();
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.rawPath, c.rawPath);
        // A null body in the table skips this comparison, as in the deletion case.
        if (!c.body.is_null()) EXPECT_EQ(jsonOf(request.body), c.body);
    }
    // A note of only white space finishes without reaching the backend, so the request count must
    // stand still.
    const qsizetype before = backend.requests().size();
    waitForTask(repository.addInternalNote(u"l1"_s, u" \n "_s, std::nullopt));
    EXPECT_EQ(backend.requests().size(), before) << "a blank note sends nothing";
    EXPECT_TRUE(utcIsoText(leadContactedAt).endsWith(u"Z"_s));
}
