/*
 * Takes one gallery picture for each of the four tabs of the integrations page, with data rich
 * enough to show their different states. SetUp scripts the four lists, and the test then walks a
 * table of tabs, opening the page anew on each and waiting for a part that appears once its data
 * is in. A picture taken before that part is shown could catch the page still loading.
 */
#include "core/widgets/data_table/premium_data_table.h"
#include "features/admin/presentation/integrations/integrations_fixture.h"

using namespace tarvo;

namespace {

class IntegrationsGalleryTest : public IntegrationsScreenTest {
protected:
    // The base class sets up first, then all four lists are scripted, because the page starts
    // reading as soon as it is shown on a tab.
    void SetUp() override {
        IntegrationsScreenTest::SetUp();
        // One key of each state: k1 is active, k2 is switched off, and k3 ran out on 1 February,
        // before the fixture's clock of 2 March 2026.
        backend.on("GET", partnerKeysPath).reply(200, R"({"data":[
            {"id":"k1","name":"Northwind affiliate platform","key_prefix":"trv_live_4f9a",
             "scopes":["shipments:read","shipments:write","shipping:quote","reports:export"],
             "expires_at":"2027-06-01T10:00:00Z","last_used_at":"2026-03-01T11:30:00Z","created_at":"2026-02-01T10:00:00Z"},
            {"id":"k2","name":"Old Shopify store","key_prefix":"trv_live_0c1d","scopes":["shipments:read"],
             "is_active":false,"created_at":"2026-01-01T08:00:00Z"},
            {"id":"k3","name":"Trial","key_prefix":"trv_test_77aa","scopes":["shipments:cancel"],
             "expires_at":"2026-02-01T08:00:00Z","created_at":"2026-01-01T08:00:00Z"}]})");
        // An endpoint that does not mention is_active beside one that is off, so both looks are in
        // the picture.
        backend.on("GET", partnerEndpointsPath).reply(200, R"({"data":[
            {"id":"w1","name":"Northwind main store","url":"https://orders.northwind.example/webhooks/tarvo",
             "subscribed_events":["shipment.created","shipment.delivered","shipment.returned"]},
            {"id":"w2","name":"ERP","url":"https://erp.example/webhooks/tarvo","subscribed_events":["shipment.failed"],
             "is_active":false}]})");
        // Four deliveries with four different statuses. The pending one has neither an attempt
        // count nor an HTTP status, which shows the cells for missing values.
        backend.on("GET", partnerDeliveriesPath).reply(200, R"({"data":[
            {"id":"d1","event_type":"shipment.delivered","status":"failed","attempt_count":2,"http_status":502,
             "response_summary":"Bad gateway from the upstream order service","created_at":"2026-03-01T11:30:00Z"},
            {"id":"d2","event_type":"shipment.created","status":"delivered","attempt_count":1,"http_status":200,
             "created_at":"2026-03-01T10:00:00Z"},
            {"id":"d3","event_type":"shipment.returned","status":"dead_letter","attempt_count":5,"http_status":500,
             "created_at":"2026-02-28T10:00:00Z"},
            {"id":"d4","event_type":"shipment.created","status":"pending","created_at":"2026-03-01T12:00:00Z"}]})");
        // Three methods with a success, a client error and a server error, so that the coloured
        // pills differ from row to row.
        backend.on("GET", partnerLogsPath).reply(200, R"({"data":[
            {"id":"l1","api_key_id":"k1","method":"POST","path":"/api/v1/partner/shipments","status_code":201,
             "duration_ms":184,"request_id":"req_9f8e7d6c5b4a","created_at":"2026-03-01T11:30:00Z"},
            {"id":"l2","api_key_id":"k1","method":"GET","path":"/api/v1/partner/shipments/AWB-100200300",
             "status_code":404,"duration_ms":35,"request_id":"req_1234","created_at":"2026-03-01T11:31:00Z"},
            {"id":"l3","api_key_id":"k2","method":"DELETE","path":"/api/v1/partner/shipments/AWB-1","status_code":500,
             "duration_ms":1200,"request_id":"req_abcdef","created_at":"2026-03-01T11:32:00Z"}]})");
    }
};

}  // namespace

TEST_F(IntegrationsGalleryTest, GalleryImagesOfTheFourTabs) {
    struct Tab {
        int index;
        const char* name;
        const char* ready;  // a part shown once the tab's data is in
    };
    // For the keys tab the last key of the reply is the sign that the list is in. A tab added here
    // needs such a key of its own, plus a scripted reply for any list it reads.
    const Tab tabs[] = {{IntegrationsSettingsScreen::keysTab, "integrations_keys", "api-key-k3"},
                        {IntegrationsSettingsScreen::webhooksTab, "integrations_webhooks", "webhook-deliveries-table"},
                        {IntegrationsSettingsScreen::logsTab, "integrations_logs", "api-logs-table"},
                        {IntegrationsSettingsScreen::guideTab, "integrations_guide", "docs-overview-title"}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        // The page is opened inside the callback, so each call builds a fresh screen instead of
        // reusing one from an earlier picture.
        galleryOf(QString::fromLatin1(tab.name), [&]() -> QWidget* {
            open(tab.index, {1200, 1000});
            shownByKey(page, QString::fromLatin1(tab.ready));
            // Handles the events still waiting, such as layout and repaint requests, before the
            // page is handed over for its picture.
            QCoreApplication::processEvents();
            return page;
        });
    }
}
