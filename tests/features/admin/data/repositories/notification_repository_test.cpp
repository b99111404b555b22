/*
 * Exercises the notification repository over two routes. Group commands, template restoring and
 * the gateway status travel as actions through the WhatsApp gateway, where the fixture's answer()
 * and commands() script and record them. Templates, merchants, alerts and the outbox use their own
 * REST paths on the scripted backend. Lists keep only their objects and turn unexpected shapes
 * into an empty result, and some alert and outbox calls complete without sending anything.
 */
#include "features/admin/data/repositories/notification_repository.h"

#include "features/admin/presentation/whatsapp/whatsapp_session_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>

using namespace tarvo;

namespace {
using NotificationRepositoryTest = WhatsAppSessionTest;
}

TEST_F(NotificationRepositoryTest, EachGroupAndTemplateCommandSendsItsFieldsThroughTheGateway) {
    const NotificationRepository repository;
    // The gateway wraps its payload, so the groups sit in a `data` inside `data`. The 7 between
    // them is skipped, which leaves two.
    answer("list_groups", R"({"data":{"data":[{"id":"g1"},7,{"id":"g2"}]}})");
    answer("group_stats", R"({"data":{"links":2}})");
    EXPECT_EQ(waitForTask(repository.getWhatsAppGroups(u"co-1"_s)).size(), 2);
    EXPECT_THAT(waitForTask(repository.getWhatsAppGroupStats(std::nullopt)), JsonIs(R"({"links":2})"));
    waitForTask(repository.toggleWhatsAppGroup(u"g1"_s, false));
    waitForTask(repository.deleteWhatsAppGroup(u"g2"_s));
    // The group id and name go in with outer spaces and must be sent without them. The statuses
    // keep their order, and is_active is sent as true although the caller does not pass it.
    EXPECT_EQ(waitForTask(repository.saveMerchantGroupMapping(u" 1@g.us "_s, u" Team "_s, u"m1"_s,
                                                              {u"delivered"_s, u"lost"_s})),
              u"created"_s);
    waitForTask(repository.restoreDefaultWhatsAppTemplate(u"co-1"_s, u"delivered"_s));
    waitForTask(repository.getBaileysStatus());
    QStringList sent;
    for (const Json& command : commands()) sent << QString::fromStdString(command.dump());
    // The texts are compared whole and in sequence, so both the order of commands and the order of
    // keys within each are fixed. A company_id of nullopt leaves the key out, as in group_stats.
    EXPECT_EQ(sent, (QStringList{
                        uR"({"action":"list_groups","company_id":"co-1"})"_s,
                        uR"({"action":"group_stats"})"_s,
                        uR"({"action":"toggle_group","id":"g1","is_active":false})"_s,
                        uR"({"action":"delete_group","id":"g2"})"_s,
                        uR"({"action":"save_merchant_group_mapping","merchant_id":"m1","group_jid":"1@g.us","group_name":"Team","notify_on_statuses":["delivered","lost"],"is_active":true})"_s,
                        uR"({"action":"restore_template","status":"delivered","company_id":"co-1"})"_s,
                        uR"({"action":"baileys_status"})"_s,
                    }));
    // This answer takes the place of the earlier one for list_groups. An object where the list
    // belongs gives no groups and no error.
    answer("list_groups", R"({"data":{"data":{"id":"g1"}}})");
    EXPECT_TRUE(waitForTask(repository.getWhatsAppGroups(std::nullopt)).isEmpty());
}

TEST_F(NotificationRepositoryTest, TemplatesAreReadAndStoredWithTheirTrimmedBody) {
    const NotificationRepository repository;
    // The first read drops the "x" and keeps two templates; the second finds an object instead of
    // a list and returns none. A company of nullopt removes the query parameter altogether.
    backend.on("GET", u"/api/v1/whatsapp/templates"_s)
        .reply(200, R"({"data":[{"status":"delivered"},"x",{"status":"lost"}]})")
        .reply(200, R"({"data":{"status":"delivered"}})");
    backend.on("POST", u"/api/v1/whatsapp/templates"_s).reply(200, R"({"data":{}})");
    EXPECT_EQ(waitForTask(repository.getWhatsAppTemplates(u"co-1"_s)).size(), 2);
    EXPECT_TRUE(waitForTask(repository.getWhatsAppTemplates(std::nullopt)).isEmpty());
    const QList<RecordedRequest> reads = backend.requestsTo("GET", u"/api/v1/whatsapp/templates"_s);
    EXPECT_EQ(reads[0].rawQueryString, "company_id=co-1");
    EXPECT_EQ(reads[1].rawQueryString, "");
    // The boolean becomes the text "active" or "inactive" under `status`, while the delivery
    // status given last is sent as `name`. The body loses its outer white space but keeps the
    // {{city}} placeholder untouched. Comparing raw text also fixes the key order.
    waitForTask(repository.updateWhatsAppTemplate(u"co-1"_s, false, u"  Hi {{city}}\n"_s, u"delivered"_s));
    waitForTask(repository.updateWhatsAppTemplate(std::nullopt, true, u"Hi"_s, u"lost"_s));
    const QList<RecordedRequest> stores = backend.requestsTo("POST", u"/api/v1/whatsapp/templates"_s);
    ASSERT_EQ(stores.size(), 2);
    EXPECT_EQ(stores[0].body, R"({"name":"delivered","company_id":"co-1","body":"Hi {{city}}","status":"inactive"})");
    EXPECT_EQ(stores[1].body, R"({"name":"lost","body":"Hi","status":"active"})");
}

TEST_F(NotificationRepositoryTest, MerchantsAreOnePageOfTwoHundredActiveOnes) {
    backend.on("GET", u"/api/v1/profiles"_s).reply(200, R"({"data":[{"id":"m1","store_name":"Blue"}]})");
    // The size passed as per_page is an upper limit for this read, since only one page of
    // merchants is requested.
    EXPECT_EQ(waitForTask(NotificationRepository().getMerchants()).size(), 1);
    const RecordedRequest read = backend.requestsTo("GET", u"/api/v1/profiles"_s)[0];
    EXPECT_EQ(read.queryValue(u"role"_s), u"merchant"_s);
    EXPECT_EQ(read.queryValue(u"is_active"_s), u"true"_s);
    EXPECT_EQ(read.queryValue(u"per_page"_s), u"200"_s);
}

TEST_F(NotificationRepositoryTest, AlertsAndTheOutboxAreReadInOrderWhetherOrNotTheAnswerWrapsAPage) {
    const NotificationRepository repository;
    backend.on("GET", u"/api/v1/integrations/alerts"_s).reply(200, R"({"data":[{"id":"a1"},"x",{"id":"a2"}]})");
    // The list may be `data` itself or a `data` within it, as in a paginated answer. A list under
    // `items` is not looked for, so that answer yields nothing, as does a plain text.
    const struct {
        const char* answer;
        std::vector<std::string> ids;
    } outboxes[] = {
        {R"({"data":[{"id":"n1"},{"id":"n2"}]})", {"n1", "n2"}},
        {R"({"data":{"data":[{"id":"p1"},3],"total":1}})", {"p1"}},
        {R"({"data":{"items":[{"id":"x"}]}})", {}},
        {R"({"data":"nothing"})", {}},
    };
    for (const auto& outbox : outboxes) {
        SCOPED_TRACE(outbox.answer);
        // clear() drops the reply of the previous round, so each read gets the answer it is
        // compared with.
        backend.on("GET", u"/api/v1/integrations/outbox/notifications"_s).clear().reply(200, outbox.answer);
        std::vector<std::string> ids;
        // at() throws if an entry has no id, so a wrongly kept value such as the 3 would fail the
        // test here.
        for (const Json& entry : waitForTask(repository.getOutbox())) ids.push_back(entry.at("id").get<std::string>());
        EXPECT_EQ(ids, outbox.ids);
    }
    const QList<Json> alerts = waitForTask(repository.getOperationalAlerts());
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].at("id"), "a2");
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/integrations/outbox/notifications"_s).last().rawQueryString, "");
}

TEST_F(NotificationRepositoryTest, OnlyResolvingSendsResolveAndGeneratingOrMarkingSendsNothing) {
    const NotificationRepository repository;
    backend.on("POST", u"/api/v1/integrations/alerts/a1/acknowledge"_s).reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/integrations/alerts/a1/resolve"_s).reply(200, R"({"data":{}})");
    // Only "resolved" selects the resolve path. The unknown "ignored" is treated like
    // "acknowledged", which is why that path appears twice below.
    for (const char* status : {"acknowledged", "resolved", "ignored"})
        waitForTask(repository.resolveOperationalAlert(u"a1"_s, QString::fromLatin1(status)));
    QStringList paths;
    for (const RecordedRequest& request : backend.requests()) paths << QString::fromLatin1(request.method) + u' ' + request.path;
    EXPECT_EQ(paths, (QStringList{u"POST /api/v1/integrations/alerts/a1/acknowledge"_s,
                                  u"POST /api/v1/integrations/alerts/a1/resolve"_s,
                                  u"POST /api/v1/integrations/alerts/a1/acknowledge"_s}));
    EXPECT_EQ(backend.requests().first().body, "{}");
    // The result is produced locally: no reply is scripted for it, and the final count shows that
    // no request was made.
    EXPECT_THAT(waitForTask(repository.runOperationalAlerts()), JsonIs(R"({"ok":true,"dispatched":true})"));
    waitForTask(repository.markSent(u"n1"_s));
    waitForTask(repository.markFailed(u"n1"_s));
    // Still the three requests from the loop, so neither the run nor the two marks reached the
    // backend.
    EXPECT_EQ(backend.requests().size(), 3);
}
