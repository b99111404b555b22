/*
 * Prepares the two halves of a walk over the app's pages: the pages to open, each with a filled-in
 * route, and canned replies for the requests they send. Page patterns become concrete route
 * states, which either feed the page's own chooser or are attached to its fixed screen request;
 * pages without a built screen drop out. The replies live in one table built on first use, and are
 * registered on a fake backend as GET rules, beside a POST rule that picks its reply from the
 * request's body. The two halves share no mutable state, so the backend has to be filled before an
 * opened page sends its first request.
 */
#include "support/walk/page_walk_data.h"

#include "core/router/app_page.h"
#include "core/router/app_routes.h"
#include "core/router/screen_registration.h"
#include "framework/routing/route_matcher.h"
#include "core/utils/json.h"
#include "support/fake_backend.h"
#include "support/http/recorded_request.h"

namespace tarvo {

namespace {

// The value of each parameter segment: the walk's id, or a segment the page knows.
QString parameterValue(const QString& name) {
    // Arrives without its colon, because stateOf strips it: the segment ":tab" is looked up as
    // "tab" and becomes "overview". The match is on the whole name and is case sensitive, so
    // "tabs" or "Tab" would fall through to the general id at the end. A name belongs in this list
    // when its page accepts a fixed set of words there and an id would not be one of them.
    if (name == u"tab") return u"overview"_s;
    // The word has to be one that the page behind a ":section" segment recognises. Every pattern
    // with a parameter of this name gets the same word, since the lookup sees the name and not the
    // page, so two pages using "section" for different sets of words could not both be served from
    // here.
    if (name == u"section") return u"authentication"_s;
    // As with the two names above, the answer is a plain path segment: it must hold no slash, or
    // the location built from it would have one segment more than the pattern.
    if (name == u"variant") return u"link"_s;
    // Parameters with no word of their own share one id, so a pattern with two such segments gets
    // the same id twice. No length is passed, which makes fromUtf16 read up to the terminating
    // zero; pageWalkId therefore has to stay a zero-terminated UTF-16 string. Changing it also
    // changes the record paths that pages ask for, and single-record answers in the table below
    // are keyed by literal paths such as "/api/v1/runsheets/1".
    return QString::fromUtf16(pageWalkId);
}

// Builds the route state for a page as if its location had been opened, by walking the pattern
// twice: once to collect a value per parameter, once to pair those values with their names. For a
// pattern "/a/:section/:tab" the values are "authentication" and "overview", and the parameters
// become section = authentication and tab = overview. A pattern without parameters gives an empty
// value list and leaves the parameters as they were constructed.
RouteState stateOf(const AppPage& page) {
    // Values are held by position, not by name: entry 0 belongs to the first parameter segment
    // from the left, entry 1 to the second. Both page.location and the pairing loop further down
    // depend on that order.
    QStringList values;
    // Splitting a pattern that begins with a slash gives an empty first segment; startsWith is
    // false for it, so it adds no value. The same holds for fixed segments, which is why the list
    // can be shorter than the number of segments: "/a/:section/:tab" splits into four pieces and
    // yields two values.
    for (const QString& segment : page.path.split(u'/'))
        if (segment.startsWith(u':')) values << parameterValue(segment.mid(1));
    // The fields are filled in an order that matters in one place: location comes first, because
    // path and query are both read out of it. Fields that this function does not set keep what the
    // default constructor gave them.
    RouteState state;
    // The page turns the values into its own location, so the walk uses the same building code as
    // the rest of the program instead of replacing segments in the pattern by hand. The values
    // must match the pattern's parameters in number and order.
    state.location = page.location(values);
    // Parsing the finished location, rather than reusing the pattern, keeps path and query
    // consistent with the location string: if a page's location carries a query, it ends up in the
    // query field and not at the end of the path.
    const ParsedLocation parsed = parseLocation(state.location);
    // This is the path of the concrete location, while routePath below keeps the pattern with its
    // colons. Swapping the two would hand screens a path such as "/a/:section" where they expect
    // "/a/authentication".
    state.path = parsed.path;
    state.query = parsed.query;
    // The pattern is kept unfilled, so that code which asks which route is open gets the same
    // answer whatever values the parameters have.
    state.routePath = page.path;
    // The pattern doubles as the route's name, so name and routePath are equal in every state
    // built here. Code that compares route names has to compare against the pattern for the walk
    // to match.
    state.routeName = page.path;
    // Counts parameter segments, not segments: it moves on only when a value is used, and so stays
    // in step with the list even when fixed segments stand between two parameters.
    int next = 0;
    // Repeats the split and the colon test of the first loop exactly; if one of them changed
    // alone, names would be paired with the wrong values. For "/a/:section/:tab" the counter is 0
    // at ":section" and 1 at ":tab", while the segments themselves are at positions 2 and 3. The
    // key goes in without its colon. QStringList::value gives an empty string past the end, where
    // at() would assert, but equal loops never step past it.
    for (const QString& segment : page.path.split(u'/'))
        if (segment.startsWith(u':')) state.pathParameters.insert(segment.mid(1), values.value(next++));
    // The state owns its strings and does not point back into the local list, so the caller can
    // copy it into a request and keep it after this function has returned.
    return state;
}

// One answer per read path, whatever its query. Texts are long enough to wrap; amounts carry fractions.
struct PageWalkAnswer {
    // Points to a string literal, which lives as long as the program, so nothing owns or frees it.
    // It is turned into a QString as Latin-1 when the rule is registered, so it has to stay plain
    // ASCII. Paths are written out whole, with the version prefix: a list and one of its records,
    // such as "/api/v1/complaints" and "/api/v1/complaints/1", are two separate entries.
    const char* path;
    // The JSON exactly as it goes out, built from a zero-terminated literal. Several bodies hold
    // Arabic text, and JSON travels as UTF-8, so the source has to be compiled with UTF-8 literals
    // for those letters to arrive intact. Nothing parses the body here: a misplaced comma shows up
    // only when a page reads the reply.
    QByteArray body;
};

// Records point to one another by id, so keep ids in step: courier c1 and merchant m1 recur across
// lists. Some ids lead nowhere, as inbound item i2 with product 9 and the agreement with co-9,
// giving pages a name they cannot look up. Second rows often leave out optional members. Many sums
// agree, and an edit should carry through: the carriers' totals are 40 + 24 = 64 handed, 30 + 11 =
// 41 delivered and 4 + 2 = 6 returned, so the rate is 41 / 47 = 87.23; the first balance is
// 18250.5 - 1240.75 - 12000 = 5009.75.
const std::vector<PageWalkAnswer>& pageWalkAnswers() {
    // Built once, on the first call, and shared afterwards. A raw literal ends at the first
    // closing bracket followed directly by a double quote, so a text may hold brackets, as the
    // browser string does, but must not end with one: "Nasr City (north)" would cut the body
    // short. Line breaks may stand between JSON tokens, not inside a quoted text. Shapes and types
    // differ by path on purpose of the reader: some lists sit in "data", others in "data.rows";
    // shipment ids are strings, runsheet ids numbers, and a withdrawal's amount is the string
    // "1250.5".
    static const std::vector<PageWalkAnswer> answers{
        {"/api/v1/me",
         R"({"id":"pw-admin","email":"pw@x.io","profile":{"id":"pw-admin","role":"admin","company_id":"co-1",
            "full_name":"Administrator Margaret Alexandra Whitfield-Henderson"}})"},
        {"/api/v1/shipments", R"({"data":[
            {"id":"1","tracking_number":"AWB-100200300","merchant_id":"m1","status":"out_for_delivery",
             "customer_name":"Christopher Montgomery-Fairweather","customer_phone":"01001234567",
             "customer_address":"Building 17, Apartment 42, Fourth Floor, Abbas El Akkad Street, Nasr City, near the Greenhouse Mall",
             "customer_city":"Cairo","city":"Cairo","amount_to_collect":1250.5,"shipping_cost":45.75,
             "courier_id":"c1","courier_name":"Bartholomew Alexander Richardson","merchant_name":"Northwind Trading Company International",
             "admin_notes":"Call the customer an hour before arriving; the doorman keeps parcels only until six in the evening",
             "created_at":"2026-12-01T10:00:00Z"},
            {"id":"2","tracking_number":"AWB-100200301","merchant_id":"m1","status":"delivered",
             "customer_name":"Evangeline Rosalind Worthington","customer_phone":"01117654321",
             "customer_address":"Villa 8, Street 206, Degla, Maadi","customer_city":"Cairo","city":"Cairo",
             "amount_to_collect":980.25,"shipping_cost":30.5,"created_at":"2026-12-02T11:30:00Z"}],
            "meta":{"total":2,"current_page":1,"last_page":1}})"},
        {"/api/v1/shipments/1", R"({"data":{"id":"1","tracking_number":"AWB-100200300","merchant_id":"m1",
            "status":"out_for_delivery","customer_name":"Christopher Montgomery-Fairweather","customer_phone":"01001234567",
            "customer_address":"Building 17, Apartment 42, Fourth Floor, Abbas El Akkad Street, Nasr City","customer_city":"Cairo",
            "amount_to_collect":1250.5,"shipping_cost":45.75,"created_at":"2026-12-01T10:00:00Z"}})"},
        {"/api/v1/runsheets", R"({"data":[
            {"id":1,"courier_id":"c1","status":"active","hub_id":1,"delivered_count":3,"returned_count":1,"unreceived_count":1,
             "total_amount_expected":2450.75,"total_amount_collected":1830.5,"created_at":"2026-12-01T09:15:02Z"},
            {"id":2,"courier_id":"c2","status":"returns_receiving","hub_id":1,"delivered_count":5,"returned_count":2,
             "unreceived_count":0,"total_amount_expected":3100,"total_amount_collected":2900.25,"created_at":"2026-12-02T09:15:02Z"}]})"},
        {"/api/v1/runsheets/1", R"({"data":{"id":1,"courier_id":"c1","status":"active","hub_id":1,"delivered_count":3,
            "returned_count":1,"unreceived_count":1,"total_amount_expected":2450.75,"total_amount_collected":1830.5,
            "created_at":"2026-12-01T09:15:02Z"}})"},
        {"/api/v1/hubs",
         R"({"data":[{"id":1,"name":"Nasr City Central Distribution Hub and Sorting Warehouse","city":"Cairo","code":"NC"},
            {"id":2,"name":"Dokki Riverside Branch","city":"Giza","code":"DK"}]})"},
        {"/api/v1/couriers",
         R"({"data":[{"id":"c1","full_name":"Bartholomew Alexander Richardson","phone":"01005550001","city":"Cairo"},
            {"id":"c2","full_name":"Maximilian Theodore Vandenberg","phone":"01005550002","city":"Giza"}]})"},
        {"/api/v1/profiles",
         R"({"data":[{"id":"c1","full_name":"Bartholomew Alexander Richardson","role":"courier","phone":"01005550001"},
            {"id":"m1","full_name":"Northwind Trading Company International","role":"merchant","store_name":"Northwind Store"}]})"},
        {"/api/v1/zones", R"({"data":[{"id":1,"name":"Nasr City and Heliopolis Extended Delivery Zone","base_cost":45.5,
            "is_active":true,"created_at":"2026-11-01T10:00:00Z"}]})"},
        {"/api/v1/complaints", R"({"data":[
            {"id":"t1","subject":"Parcel arrived late and the outer box was crushed on one side","status":"open","priority":"urgent",
             "category":"delivery_delay","source":"whatsapp","sla_due_at":"2026-12-20T08:00:00","created_at":"2026-12-01T09:15:00Z",
             "shipment":{"tracking_number":"AWB-100200300","customer_name":"Christopher Montgomery-Fairweather"},
             "description":"The customer waited all day at home and called twice; the courier asked for a landmark and promised to come back tomorrow morning."}],
            "meta":{"total":1}})"},
        {"/api/v1/complaints/1", R"({"data":{"header":{"id":"t1-4f2a","subject":"Parcel arrived late and the outer box was crushed on one side",
            "status":"resolved","priority":"urgent","category":"damaged_item","created_at":"2026-12-01T09:15:00Z",
            "tracking_number":"AWB-100200300","creator_name":"Christopher Montgomery-Fairweather",
            "description":"The customer waited all day at home and called twice; the courier asked for a landmark and promised to come back tomorrow morning.",
            "resolution_note":"Refunded the shipping fee and re-delivered the replacement with a priority courier the next morning."},
            "timeline":[{"summary":"Called the customer and apologised; promised a replacement before noon tomorrow","direction":"outbound",
              "channel":"phone","author_name":"Bartholomew Alexander Richardson","created_at":"2026-12-01T10:00:00Z"},
             {"summary":"Checked the hub camera: the box was crushed while loading the van","created_at":"2026-12-01T11:30:00Z"}]}})"},
        {"/api/v1/platform/demo-leads", R"({"data":[
            {"id":"l1","company_name":"Northwind Express Logistics and Last-Mile Delivery Company","whatsapp_phone":"+20 100 123 4567",
             "governorate":" Giza ","monthly_shipments":"5000-10000","couriers_count":"25-50","branches_count":"3",
             "notes":"Wants cash-on-delivery reconciliation with their own accounting system and daily settlement reports",
             "status":"demo_scheduled","source":"website_demo_form","internal_notes":"Call back after the Eid holiday",
             "last_contacted_at":"2026-12-01T10:00:00Z","follow_up_at":"2026-12-20T08:00:00Z","created_at":"2026-11-28T09:30:00Z"},
            {"id":"l2","company_name":"Gulf Parcel Runners","whatsapp_phone":"0501234567","governorate":"Riyadh",
             "monthly_shipments":"1000","couriers_count":"8","status":"new","source":"signup:ios","created_at":"2026-12-02T12:00:00Z"}]})"},
        {"/api/v1/customer-requests", R"({"data":[
            {"id":"q1","request_type":"reschedule","status":"pending","customer_phone":"01112223334",
             "requested_delivery_date":"2026-12-24T00:00:00","notes":"Please deliver after five in the evening, the office closes early on Thursdays",
             "created_at":"2026-12-01T12:00:00","shipment":{"tracking_number":"AWB-100200301","customer_name":"Evangeline Rosalind Worthington"}},
            {"id":"q2","status":"pending","request_type":"change_address","requested_address":"Building 5, Nile Corniche Street, Garden City",
             "created_at":"2026-12-01T12:00:00"}]})"},
        {"/api/v1/support-interactions", R"({"data":[
            {"channel":"call","direction":"outbound","summary":"Promised delivery before noon and confirmed the landmark near the mosque",
             "contact_name":"Christopher Montgomery-Fairweather","contact_phone":"01001234567","created_at":"2026-12-01T10:00:00",
             "shipment":{"tracking_number":"AWB-100200300"},"complaint":{"subject":"Late parcel"}}]})"},
        {"/api/v1/exceptions", R"({"data":{"rows":[
            {"alert_id":"s1","title":"Delivery running late past the promised window","severity_sla":"exceeded",
             "tracking_number":"AWB-100200300","customer_name":"Christopher Montgomery-Fairweather","shipment_status":"out_for_delivery",
             "age_hours":26.4,"next_action":"reschedule"}],"total":1,"exceeded":1,"warning":0,"normal":0,"has_more":false}})"},
        {"/api/v1/dispatch-targets",
         R"({"data":[{"id":11,"name":"Giza Regional Transfer Hub","target_type":"branch","city":"Giza",
            "phone":"01005550003","capacity_per_day":25},{"id":12,"name":"Aramex Express Logistics","target_type":"external_company"}]})"},
        {"/api/v1/manifests", R"({"data":[{"id":5,"manifest_number":"MF-5","status":"created","created_by":"pw-admin",
            "total_shipments":2,"notes":"Two fragile parcels on top, hand them over to the night shift supervisor"},
            {"id":7,"manifest_number":"MF-7","status":"in_transit","created_by":"pw-admin","external_tracking_number":"AX-1"}]})"},
        {"/api/v1/invoices",
         R"({"data":[{"id":"1","invoice_number":"INV-2026-0001","merchant":{"store_name":"Northwind Trading Company International"},
            "period_start":"2026-11-01","period_end":"2026-11-30","shipments_count":12,"net_payout":11250.75,"status":"issued"}]})"},
        {"/api/v1/finance/transactions", R"({"data":{"scope_required":false,"rows":[
            {"id":"t1","type":"shipping_fee","status":"completed","amount":45.75,"created_at":"2026-12-01T10:00:00",
             "merchant":{"store_name":"Northwind Trading Company International"}},
            {"id":"t2","type":"withdrawal","status":"pending","amount":1500.5,"created_at":"2026-12-02T10:00:00",
             "courier":{"full_name":"Bartholomew Alexander Richardson"}}]}})"},
        {"/api/v1/accounting-ledger", R"({"data":[{"entry_type":"return_fee","account_type":"merchant",
            "description":"Return fee for a parcel refused at the door after two delivery attempts","entry_date":"2026-12-04",
            "debit":35.5,"credit":0}]})"},
        {"/api/v1/reports/accounting-print",
         R"({"data":{"summary":{"total_shipments":120,"delivered_shipments":96,"returned_shipments":14,
            "delivered_cod":152300.5,"shipping_revenue":5400,"courier_commission":1920,"sales_commission":310.5,
            "gross_profit":3169.5,"operating_expenses":650.25,"net_profit":2519.25,"merchant_dues_open":8200,
            "courier_cash_open":1830.5,"merchant_payouts":9800.25,"courier_cash_collected":15230.5,
            "courier_cash_settled":14000},"period":{"from":"2026-11-28","to":"2026-12-04"},
            "merchant_statements":[{"merchant_name":"Northwind Trading Company International","phone":"01005550002",
             "city":"Cairo","total_shipments":64,"delivered_shipments":52,"returned_shipments":6,"delivered_cod":81250.75,
             "shipping_fees":2880,"net_payout":78370.75,"open_balance":4100.5}],
            "courier_statements":[{"courier_name":"Bartholomew Alexander Richardson","phone":"01005550001","city":"Giza",
             "assigned_shipments":48,"delivered_shipments":41,"returned_shipments":4,"cash_collected":61200.5,
             "cash_settled":59370,"courier_commission":960,"cash_in_hand":1830.5,"cash_limit":1500,"over_limit":true}],
            "sales_commissions":[{"sales_agent_name":"Evangeline Rosalind Worthington","entries_count":9,"pending_count":2,
             "approved_count":5,"paid_count":2,"commission_base":27000,"total_commission":310.5,"open_commission":120,
             "paid_commission":190.5}],
            "shipping_activity_by_merchant":[{"merchant_name":"Northwind Trading Company International",
             "shipments_count":64,"shipping_activity":2880,"courier_commission":1024,"sales_commission":310.5,
             "operational_contribution":1545.5}],
            "shipping_activity_by_area":[{"area_name":"Nasr City","shipments_count":40,"shipping_activity":1800}],
            "shipping_activity_by_courier":[{"courier_name":"Bartholomew Alexander Richardson","shipments_count":48}],
            "daily_closing":[{"day":"2026-12-04","shipments_count":22,"delivered_shipments":18,"returned_shipments":2,
             "delivered_cod":28400.5,"shipping_revenue":990,"cash_collected":27100,"cash_settled":26000},
             {"day":"2026-12-03","shipments_count":17,"delivered_shipments":15,"returned_shipments":1,
             "delivered_cod":21300,"shipping_revenue":765,"cash_collected":20100,"cash_settled":19800}]}})"},
        {"/api/v1/reports/daily",
         R"({"data":{"total_created_shipments":42,"total_delivered_shipments":30,"partial_delivered":3,
            "total_returned_shipments":4,"total_failed_shipments":2,"total_out_for_delivery":6,"cod_collected":15230.5,
            "courier_cash_settled":14000,"courier_cash_outstanding":1830.5,"shipping_fees":990,"invoiced_shipping_fees":765,
            "total_pending_money":1500.5,
            "courier_cash":[{"id":"c1","name":"Bartholomew Alexander Richardson","phone":"01005550001","city":"Giza",
             "wallet_balance":1830.5,"is_online":true}],
            "area_performance":[{"city":"Nasr City","total":22,"delivered":18,"returned":2,"out_for_delivery":2}],
            "delayed_shipments":[{"id":"s1","tracking_number":"AWB-100200300","customer_name":"Christopher Montgomery-Fairweather",
             "city":"Cairo","updated_at":"2026-12-03T09:15:00"}],
            "out_not_delivered_shipments":[{"id":"s2","tracking_number":"AWB-100200301","customer_name":"Mona Adel",
             "city":"Giza","status":"out_for_delivery","merchant_name":"Northwind Trading Company International",
             "courier_name":"-","amount_to_collect":1250.5,"updated_at":"2026-12-04T11:00:00"}],
            "high_cod_shipments":[],
            "pending_money":[{"id":"t1","type":"merchant_payout","status":"pending","party_name":"Northwind Trading Company International",
             "amount":1500.5,"description":"November statement","created_at":"2026-12-04T08:00:00"}]}})"},
        {"/api/v1/reports/executive-kpis",
         R"({"data":{"shipments":{"total":120,"cod_expected":152300.5,"avg_delivery_hours":20.5},
            "rates":{"success_rate":84.6,"return_rate":9.5,"failure_rate":5.9},"financial":{"cod_collected":140100.25},
            "alerts":{"open":3,"urgent":1},
            "couriers":[{"full_name":"Bartholomew Alexander Richardson","phone":"01005550001","city":"Giza",
             "assigned":48,"delivered":41,"returned":4,"failed":3,"success_rate":85.4}],
            "areas":[{"city":"Nasr City","total":40,"delivered":31,"returned":5,"out_for_delivery":4,"cod":52000,
             "success_rate":77.5}]}})"},
        {"/api/v1/finance/cod-report",
         R"({"data":{"company_id":null,"cod_collected":15230.5,"courier_settled":14000,"courier_commission":960,
            "shipping_fees":990,"courier_outstanding_current":1830.5,"merchant_payable_current":8200,
            "pending_financial_transactions":{"amount":1500.5,"count":1},"terminal_cod_amount":{"amount":28400.5}}})"},
        {"/api/v1/accounting-closings",
         R"({"data":[{"closing_date":"2026-12-04","status":"closed","delivered_shipments":14,
            "returned_shipments":2,"cod_collected":15230.5,"courier_settled":14000,"merchant_payouts":9800.25,
            "notes":"Closed after the evening count; one courier settles tomorrow morning"}]})"},
        {"/api/v1/courier-receipts",
         R"({"data":[{"receipt_number":"RC-0001","amount":1830.5,"issued_at":"2026-12-04T14:30:00",
            "courier":{"full_name":"Bartholomew Alexander Richardson","phone":"01005550001"}}]})"},
        {"/api/v1/expenses",
         R"({"data":[{"description":"Fuel for the delivery motorcycles of the Nasr City branch","category":"fuel",
            "amount":650.25,"expense_date":"2026-12-03"}]})"},
        // The returns list and the return requests' queue share the path and read different members.
        {"/api/v1/returns", R"({"data":[
            {"id":"r1","inspection_status":"pending","return_awb":"RT-100200300","tracking_number":"AWB-100200300",
             "merchant":{"id":"m1","store_name":"Northwind Trading Company International"},"return_shipping_fee":"15.5",
             "inspection_notes":"Outer box torn on one corner, the item inside looks untouched and sealed"},
            {"id":"r2","inspection_status":"inspected","return_awb":"RT-100200301","merchant_id":"m1",
             "merchant":{"id":"m1","store_name":"Northwind Trading Company International"},"item_condition":"opened",
             "return_shipping_fee":"20","is_partial_return":true,"received_quantity":1,"expected_quantity":3}],
            "rows":[{"return_id":"q1","tracking_number":"AWB-100200302","customer_name":"Evangeline Rosalind Worthington",
             "merchant_name":"Northwind Trading Company International","return_reason":"The size does not fit and the customer wants a larger one",
             "stage":"awaiting_inspection","return_shipping_fee":25.5,"shipment_id":"2"}],"total":1})"},
        {"/api/v1/runsheets/1/return-items",
         R"({"data":[{"id":"ri1","runsheet_id":1,"shipment_id":"1","merchant_id":"m1",
            "tracking_number":"AWB-100200300","status":"pending","receipt_type":"return"}]})"},
        {"/api/v1/staff-scope-report", R"({"data":[
            {"profile_id":"p1","full_name":"Josephine Catherine Ashworth-Llewellyn","role":"operation","hub_id":1},
            {"profile_id":"p2","full_name":"Nathaniel Sebastian Oyelaran","role":"operation","staff_scope":"company"}]})"},
        {"/api/v1/hubs/parity",
         R"({"data":[{"hub_id":1,"manager_id":"p9","parity_status":"matched","manager_role":"hub_manager"}]})"},
        {"/api/v1/couriers/custody",
         R"({"data":{"rows":[{"courier_id":"c1","full_name":"Bartholomew Alexander Richardson",
            "outstanding_custody":1830.5,"credit_limit":5000}],"total":1,"limit":20}})"},
        {"/api/v1/withdrawals", R"({"data":[{"id":"w1","amount":"1250.5","type":"withdrawal","status":"pending",
            "created_at":"2026-12-01T10:00:00Z","merchant":{"store_name":"Northwind Trading Company International"}}]})"},
        {"/api/v1/seller/carriers", R"({"data":{"period":{"from":"2026-12-01","to":"2026-12-17"},"ready_to_hand":7,
            "totals":{"handed":64,"delivered":41,"returned":6,"with_carrier":17,"delivery_rate":87.23},
            "carriers":[
              {"id":"1","name":"Aramex Express International Logistics and Parcel Services","phone":"01005550010",
               "handed":40,"delivered":30,"returned":4,"with_carrier":6,"delivery_rate":88.2,"avg_delivery_days":2.46,
               "returns_waiting":3,"money":{"collected":18250.5,"fees":1240.75,"transferred":12000,"balance":5009.75},
               "cities":[{"city":"Cairo and the New Administrative Capital","handed":25,"delivered":20,"returned":2,
                 "with_carrier":3,"delivery_rate":90.9},{"city":"Giza","handed":15,"delivered":10,"returned":2,"with_carrier":3,
                 "delivery_rate":71.4}]},
              {"id":"2","name":"Bosta Same-Day Courier Partners of Upper Egypt","is_active":false,"handed":24,"delivered":11,
               "returned":2,"with_carrier":11,"delivery_rate":null,"money":{"collected":4200,"fees":350.25,"transferred":4000,
               "balance":-150.25}}]}})"},
        {"/api/v1/sacks", R"({"data":[
            {"id":"1","code":"10001","tracking_number":"SK-100200300","status":"out_for_delivery",
             "merchant_name":"Northwind Trading Company International","origin":"Nasr City Central Distribution Hub",
             "destination":"Damanhour Riverside Receiving Branch","city":"Beheira","pieces":12,"courier_id":"c1",
             "courier_name":"Bartholomew Alexander Richardson","picked_up_at":"2026-12-01T10:00:00Z"},
            {"id":"2","code":"10002","tracking_number":"SK-100200301","status":"created",
             "merchant_name":"Northwind Trading Company International","origin":"Dokki Riverside Branch",
             "destination":"Alexandria Smouha Branch","city":"Alexandria","created_at":"2026-12-02T11:30:00Z"}]})"},
        {"/api/v1/courier/sacks", R"({"data":[
            {"id":"1","code":"10001","tracking_number":"SK-100200300","status":"out_for_delivery",
             "merchant_name":"Northwind Trading Company International","origin":"Nasr City Central Distribution Hub",
             "destination":"Damanhour Riverside Receiving Branch","city":"Beheira"},
            {"id":"2","code":"10002","tracking_number":"SK-100200301","status":"out_for_delivery",
             "merchant_name":"Northwind Trading Company International","origin":"Dokki Riverside Branch",
             "destination":"Alexandria Smouha Branch","city":"Alexandria","picked_up_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/admin/audit-logs", R"({"data":[{"id":1,"action":"UPDATE","table_name":"public.shipments",
            "record_id":"1","created_at":"2026-12-01T10:00:00Z","old_data":{"status":"created","hub_id":1},
            "new_data":{"tracking_number":"AWB-100200300","status":"out_for_delivery",
             "customer_address":"Building 17, Apartment 42, Fourth Floor, Abbas El Akkad Street, Nasr City"},
            "event_type":"login","profiles":{"full_name":"Administrator Margaret Alexandra Whitfield-Henderson"},
            "ip_address":"196.204.17.120",
            "user_agent":"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0"}]})"},
        {"/api/v1/role-permissions", R"({"data":[{"role":"admin","permission":"shipments.bulk_upload","enabled":true},
            {"role":"courier","permission":"warehouse.scan","enabled":false},
            {"role":"admin","permission":"merchant.settlements"}]})"},
        {"/api/v1/settings/delivery-policy", R"({"data":{"otp_enabled":true,"otp_min_cod_amount":2500.5,
            "require_gps_on_delivery":true,"geofence_warn_meters":750}})"},
        {"/api/v1/sales-agents", R"({"data":[{"id":"a1","full_name":"Bartholomew Alexander Richardson",
            "phone":"01005550001","company_id":"co-1"},{"id":"a2","full_name":"Evangeline Rosalind Worthington",
            "email":"evangeline@northwind.example","is_active":false}]})"},
        {"/api/v1/sales-commissions", R"({"data":[{"id":"e1","status":"pending","commission_amount":12.5,
            "commission_base_amount":45.75,"delivered_at":"2026-12-01T10:00:00Z",
            "shipment":{"tracking_number":"AWB-100200300"},"merchant":{"store_name":"Northwind Trading Company International"},
            "sales_agent":{"full_name":"Bartholomew Alexander Richardson"}},
            {"id":"e2","status":"paid","commission_amount":30.5,"commission_base_amount":120}]})"},
        {"/api/v1/employees/mine", R"({"data":{"id":"1","profile_id":"pw-admin","department":"customer_service",
            "job_title":"Senior Customer Experience and Claims Resolution Specialist","hire_date":"2024-02-01",
            "created_at":"2024-02-01T08:00:00Z","updated_at":"2026-11-01T08:00:00Z",
            "profile":{"full_name":"Administrator Margaret Alexandra Whitfield-Henderson"}}})"},
        {"/api/v1/hr/employees", R"({"data":[{"id":"1","profile_id":"pw-admin","department":"customer_service",
            "job_title":"Senior Customer Experience and Claims Resolution Specialist","base_salary":12500.75,
            "hire_date":"2024-02-01","created_at":"2024-02-01T08:00:00Z","updated_at":"2026-11-01T08:00:00Z",
            "profile":{"full_name":"Administrator Margaret Alexandra Whitfield-Henderson"}},
            {"id":"2","profile_id":"c1","department":"delivery","employee_status":"on_leave","salary_model":"salary_plus_commission",
            "base_salary":6500,"hire_date":"2024-05-01","created_at":"2024-05-01T08:00:00Z","updated_at":"2026-11-01T08:00:00Z",
            "profile":{"full_name":"Bartholomew Alexander Richardson"}}],"last_page":1})"},
        {"/api/v1/hr/attendance", R"({"data":[{"id":"a1","employee_id":"1","attendance_date":"2026-12-01","status":"late",
            "check_in_time":"2026-12-01T07:25:00Z","is_late":true,"late_minutes":25,"total_hours":7.5,"overtime_hours":1.5},
            {"id":"a2","employee_id":"2","attendance_date":"2026-12-01","status":"present",
            "check_in_time":"2026-12-01T06:55:00Z","check_out_time":"2026-12-01T15:10:00Z","total_hours":8.25}]})"},
        {"/api/v1/hr/payslips/mine", R"({"data":[{"id":"pr1","employee_id":"1","payroll_month":"2026-11-01","status":"paid",
            "base_salary":12500.75,"allowances":1500,"commission":320.5,"total_earnings":14321.25,"absence_deductions":410,
            "tax":950.25,"total_deductions":1360.25,"net_salary":12961}]})"},
        {"/api/v1/hr/payroll", R"({"data":[{"id":"pr1","employee_id":"1","payroll_month":"2026-11-01","status":"draft",
            "base_salary":12500.75,"allowances":1500,"total_earnings":14000.75,"absence_deductions":410,"days_absent":1,
            "total_deductions":410,"net_salary":13590.75,"days_worked":21,"total_overtime_hours":6.5,
            "employee":{"profile":{"full_name":"Administrator Margaret Alexandra Whitfield-Henderson"}}}]})"},
        {"/api/v1/fulfillment/products", R"({"data":[
            {"id":"1","merchant_id":"m1","sku":"NW-PERFUME-ORIENTAL-100ML","barcode":"6221234567890",
             "name":"Oriental Oud Perfume Gift Set with Travel Atomiser and Velvet Pouch","weight":0.75,
             "created_at":"2026-12-01T10:00:00Z","updated_at":"2026-12-01T10:00:00Z"},
            {"id":"2","merchant_id":"m1","sku":"NW-CANDLE-SANDAL","name":"Sandalwood Candle","weight":1.25,
             "created_at":"2026-12-02T11:30:00Z","updated_at":"2026-12-02T11:30:00Z"}]})"},
        {"/api/v1/fulfillment/inventory", R"({"data":[
            {"id":"s1","product_id":"1","bin_location":"Aisle 14, Rack B, Shelf 3, Bin 27, cold room",
             "quantity_on_hand":5,"quantity_allocated":2,"quantity_available":3,
             "created_at":"2026-12-01T10:00:00Z","updated_at":"2026-12-01T10:00:00Z"},
            {"id":"s2","product_id":"2","bin_location":"A-02","quantity_on_hand":0,"quantity_allocated":0,
             "quantity_available":0,"created_at":"2026-12-01T10:00:00Z","updated_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/fulfillment/inbound-requests", R"({"data":[
            {"id":"1f0c9a7e-inbound","merchant_id":"m1","status":"receiving","expected_date":"2026-12-09T00:00:00",
             "created_at":"2026-12-01T10:00:00Z","updated_at":"2026-12-01T10:00:00Z",
             "items":[{"id":"i1","inbound_request_id":"1f0c9a7e-inbound","product_id":"1","expected_quantity":40,
                       "received_quantity":12},{"id":"i2","inbound_request_id":"1f0c9a7e-inbound","product_id":"9",
                       "expected_quantity":5,"received_quantity":5}]},
            {"id":"2","merchant_id":"m1","status":"pending","created_at":"2026-12-02T11:30:00Z",
             "updated_at":"2026-12-02T11:30:00Z"}]})"},
        {"/api/v1/fulfillment/orders", R"({"data":[
            {"id":"1","merchant_id":"m1","status":"picking","customer_name":"Christopher Montgomery-Fairweather",
             "customer_phone":"01001234567","customer_address":"Building 17, Apartment 42, Fourth Floor, Abbas El Akkad Street, Nasr City",
             "city":"Cairo and the New Administrative Capital","amount_to_collect":1250.5,"shipment_id":"1",
             "created_at":"2026-12-01T10:00:00Z","updated_at":"2026-12-01T10:00:00Z",
             "items":[{"id":"l1","order_id":"1","product_id":"1","quantity":2,"price":450.25}]},
            {"id":"2","merchant_id":"m1","status":"packed","customer_name":"Evangeline Rosalind Worthington",
             "customer_phone":"01117654321","customer_address":"Villa 8, Street 206, Degla, Maadi","city":"Cairo",
             "amount_to_collect":980,"created_at":"2026-12-02T11:30:00Z","updated_at":"2026-12-02T11:30:00Z",
             "items":[{"id":"l2","order_id":"2","product_id":"2","quantity":1,"price":980}]}]})"},
        {"/api/v1/platform/companies/directory", R"({"data":[
            {"company_id":"co-1","name":"Northwind Express Logistics and Courier Services","code":"NW","company_status":"active",
             "active_users":12,"branches":3,"couriers":40,"shipments_30d":1520,"has_active_admin":true,"linehaul_sacks":true},
            {"company_id":"co-2","name":"Delta Couriers","code":"DLT","company_status":"suspended","active_users":2}]})"},
        {"/api/v1/platform/versions", R"({"data":[
            {"id":"1","platform":"windows","app_variant":"full","version":"1.4.0","build_number":12,"is_mandatory":true,
             "download_url":"https://downloads.northwind-express.example.com/releases/windows/tarvo-1.4.0-build-12-full-suite.msix",
             "release_notes":"Faster start-up and the new courier map","created_at":"2026-12-01T10:00:00Z"},
            {"id":"2","platform":"android","app_variant":"courier","version":"2.1.0","build_number":7,"is_mandatory":false,
             "created_at":"2026-12-02T11:30:00Z"}]})"},
        {"/api/v1/platform/inter-company/directory", R"({"data":[
            {"id":"co-1","name":"Northwind Express Logistics and Courier Services","code":"NW"},
            {"id":"co-2","name":"Delta Couriers and Same-Day Delivery of Upper Egypt","code":"DLT"},
            {"id":"co-3","name":"Sinai Fast Freight","code":"SNF"}]})"},
        {"/api/v1/platform/inter-company/agreements", R"({"data":[
            {"id":"1","requester_company_id":"co-2","target_company_id":"co-1","status":"pending"},
            {"id":"2","requester_company_id":"co-1","target_company_id":"co-9","status":"active"}]})"},
        {"/api/v1/platform/inter-company/transfers", R"({"data":[
            {"id":"1","status":"pending","tracking_number":"TRK-2026-000123","customer_name":"Bartholomew Alexander Richardson",
             "customer_phone":"01005550001","city":"Cairo and the New Administrative Capital","amount_to_collect":1250.5,
             "source_company_id":"co-2","target_company_id":"co-2",
             "rejected_reason":"The recipient's address is outside our delivery zones for this week"}]})"},
        {"/api/v1/platform/companies/co-1/detail",
         R"({"data":{"id":"co-1","name":"Northwind Express Logistics and Courier Services","code":"NW"}})"},
        {"/api/v1/whatsapp/templates", R"({"data":[
            {"status":"out_for_delivery","message_template":"Your parcel {{tracking_number}} is out with {{courier_name}} and on its way; please have {{amount_to_collect}} ready.",
             "is_active":true,"is_default":true},
            {"status":"delivered","message_template":"Your parcel {{tracking_number}} from {{merchant_name}} was delivered. Thank you for choosing {{company_name}}.",
             "is_active":false,"is_default":false}]})"},
        {"/api/v1/whatsapp/cloud-settings", R"({"data":{"direct_message_provider":"meta_cloud_api",
            "meta_phone_number_id":"109876543210987","has_meta_token":true}})"},
        {"/api/v1/integrations/api-keys", R"({"data":[{"id":"k1","company_id":"co-1",
            "name":"Northwind Trading Company International Affiliate Platform","key_prefix":"trv_live_4f9a",
            "scopes":["shipments:read","shipments:write","shipping:quote","reports:export"],"is_active":true,
            "expires_at":"2027-06-01T10:00:00Z","last_used_at":"2026-12-02T11:30:00Z","created_at":"2026-12-01T10:00:00Z"},
            {"id":"k2","name":"Old Shopify store","key_prefix":"trv_live_0c1d","scopes":["shipments:read"],
            "is_active":false,"revoked_at":"2026-12-03T09:00:00Z","created_at":"2026-11-01T08:00:00Z"}]})"},
        {"/api/v1/integrations/webhook-endpoints", R"({"data":[{"id":"w1","name":"Northwind Trading Company main store",
            "url":"https://orders.northwind-trading-company-international.example/webhooks/tarvo",
            "subscribed_events":["shipment.created","shipment.delivered","shipment.returned"],"is_active":true,
            "created_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/integrations/webhook-deliveries", R"({"data":[{"id":"d1","endpoint_id":"w1","event_type":"shipment.delivered",
            "attempt_count":2,"max_attempts":5,"status":"failed","http_status":502,
            "response_summary":"Bad gateway from the upstream order service","created_at":"2026-12-02T11:30:00Z"},
            {"id":"d2","endpoint_id":"w1","event_type":"shipment.created","attempt_count":1,"status":"delivered",
            "http_status":200,"created_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/integrations/api-logs", R"({"data":[{"id":"l1","api_key_id":"k1","method":"POST","path":"/api/v1/partner/shipments",
            "status_code":201,"duration_ms":184,"request_id":"req_9f8e7d6c5b4a","created_at":"2026-12-02T11:30:00Z"},
            {"id":"l2","api_key_id":"k1","method":"GET","path":"/api/v1/partner/shipments/AWB-100200300",
            "status_code":404,"duration_ms":35,"request_id":"req_1234","created_at":"2026-12-02T11:31:00Z"}]})"},
        {"/api/v1/reports/inventory-summary",
         R"({"data":{"summary":{"total_products":48,"total_merchants":6,"total_quantity_on_hand":12840,
            "total_quantity_available":11020,"total_quantity_allocated":1820,"low_stock_count":2,"out_of_stock_count":1,
            "pending_inbound":3,"pending_orders":14,"packed_orders":9},
            "order_stats":{"today_orders":12,"this_week_orders":64,"this_month_orders":251,"total_shipped":18420},
            "by_merchant":[{"merchant_name":"Northwind Trading Company International","product_count":22,"total_on_hand":8200,
             "total_available":7100,"shipped_orders":940},{"merchant_name":"Nile Books","product_count":9,
             "total_on_hand":2100,"total_available":1900,"shipped_orders":310}],
            "top_products":[{"product_name":"Ceramic coffee mug with a long descriptive product name","sku":"NW-MUG-01",
             "merchant_name":"Northwind Trading Company International","bin_location":"A-01-03","on_hand":940,
             "allocated":120,"available":820}],
            "low_stock":[{"product_name":"Notebook A5","sku":"NB-A5","merchant_name":"Nile Books","bin_location":"B-02-01",
             "on_hand":4,"available":0},{"product_name":"Pen set","sku":"NB-PEN","merchant_name":"Nile Books",
             "bin_location":"B-02-02","on_hand":9,"available":3}],
            "recent_inbound":[{"status":"receiving","merchant_name":"Nile Books","item_count":4,"total_expected":200,
             "total_received":120},{"merchant_name":"Northwind Trading Company International","item_count":2,
             "total_expected":50,"total_received":0}]}})"},
        {"/api/v1/hr/report",
         R"({"data":{"today_attendance":{"checked_in":16,"late_today":2,"not_checked_in":4},
            "workforce":{"total_employees":24,"active":20,"suspended":1,"on_leave":2,"terminated":1},
            "payroll_summary":{"total_net_salary":152300.5,"total_earnings":171000,"total_deductions":18699.5,
             "total_commission":9200.25,"total_overtime_pay":3100,"payroll_count":20,"approved_count":18,"paid_count":12},
            "attendance_summary":{"total_records":440,"present_days":380,"late_days":30,"absent_days":12,
             "total_overtime_hours":64.5,"avg_hours_per_day":8.2},
            "by_department":[{"department":"delivery","employee_count":12,"active_count":11,"total_base_salary":84000,
             "avg_salary":7000},{"department":"customer_service","employee_count":5,"active_count":5,
             "total_base_salary":30000.5,"avg_salary":6000.1}],
            "by_salary_model":[{"salary_model":"salary_plus_commission","count":12,"total_salary":96000}],
            "top_earners":[{"employee_name":"Bartholomew Alexander Richardson","department":"delivery",
             "job_title":"Senior courier","net_salary":9800.5,"commission":1200,"overtime_pay":350,"days_worked":24,
             "days_absent":1}],
            "pending_leaves":[{"employee_name":"Mona Adel","leave_type":"annual","days_count":3,
             "reason":"Family trip to Aswan for a wedding","start_date":"2026-12-20"}],
            "pending_advances":[{"employee_name":"Omar Hassan","reason":"School fees","amount":2500}]}})"},
        {"/api/v1/integrations/alerts", R"({"data":[{"id":"al1","status":"open","severity":"urgent",
            "alert_type":"delayed_shipment","title":"Shipment AWB-100200300 is two days late",
            "body":"The courier has not updated the shipment since Tuesday morning","created_at":"2026-12-02T09:00:00Z"},
            {"id":"al2","status":"resolved","severity":"low","alert_type":"whatsapp_failed","title":"Message not sent",
            "body":"The WhatsApp gateway was offline","created_at":"2026-12-01T18:00:00Z"}]})"},
        {"/api/v1/integrations/outbox/notifications", R"({"data":[{"id":"n1","channel":"whatsapp","status":"queued",
            "recipient_phone":"+20 100-555-0001","title":"Your shipment is out for delivery",
            "body":"Your shipment AWB-100200300 is with the courier today","created_at":"2026-12-02T09:30:00Z"},
            {"id":"n2","channel":"sms","status":"sent","title":"Delivered","body":"Your shipment was delivered",
            "created_at":"2026-12-01T12:00:00Z"}]})"},
        {"/api/v1/company-site", R"({"data":{"name":"Northwind Trading Company International",
            "public_url":"https://northwind-trading-company-international.tarvo.app","pending_join_requests":2,
            "brand":{"app_name_ar":"نورثويند","app_name_en":"Northwind","primary_color":"#0F5E9C"},
            "site":{"tagline":"Same-day delivery","show_calculator":true}}})"},
        {"/api/v1/company-site/join-requests", R"({"data":[{"id":"j1","full_name":"Margaret Whitfield",
            "store_name":"Whitfield Home and Garden Supplies","phone":"01005550001","city":"Alexandria",
            "email":"margaret@whitfield.example","notes":"About forty parcels a day","status":"pending",
            "created_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/feedback/suggestions", R"({"data":{"items":[
            {"id":"1","title":"Print every label of a runsheet at once from the dispatch desk","status":"planned",
             "description":"Dispatchers print four hundred labels every morning and would save an hour with one bulk print",
             "type":"feature_request","section_slug":"shipments","author_display_name":"Administrator Margaret Whitfield",
             "votes_count":12,"supporting_companies_count":3,"comments_count":2,"is_pinned":true,"has_voted":true,
             "official_response":"Planned for the spring release, with a preview for every label size",
             "created_at":"2026-12-01T10:00:00Z"}],"page":1,"has_more":true}})"},
        {"/api/v1/feedback/suggestions/1", R"({"data":{"suggestion":{"id":"1",
             "title":"Print every label of a runsheet at once from the dispatch desk","status":"duplicate",
             "description":"Dispatchers print four hundred labels every morning and would save an hour with one bulk print",
             "merged_into_id":"2","merged_into_title":"Bulk label printing for runsheets","merge_reason":"The same request",
             "author_display_name":"Administrator Margaret Whitfield","votes_count":12,"followers_count":4,
             "created_at":"2026-12-01T10:00:00Z"},
             "comments":[{"id":"c1","author_name":"Bartholomew Alexander Richardson","body":"This would help our morning shift",
                          "created_at":"2026-12-02T09:00:00Z"},
                         {"id":"c2","parent_id":"c1","author_name":"Product Team","is_official":true,
                          "body":"Thanks, noted for the release","created_at":"2026-12-02T11:00:00Z"}],
             "attachments":[{"file_name":"label-sizes.pdf","file_path":"fb/label-sizes.pdf","mime_type":"application/pdf"}],
             "status_history":[{"new_status":"under_review","changed_by_name":"Product Team","comment":"Looking at label sizes",
                                "created_at":"2026-12-02T08:00:00Z"}]}})"},
        {"/api/v1/feedback/suggestions/similar", R"({"data":[
            {"id":"2","title":"Bulk label printing for every runsheet of the morning shift","status":"planned",
             "votes_count":1,"created_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/feedback/bug-reports", R"({"data":[
            {"id":"1","title":"The thermal label prints blank when the four by six format is selected",
             "description":"Every label of the morning runsheet came out blank on the warehouse printer since the update",
             "severity":"critical","status":"investigating","section_slug":"shipments","section_name_ar":"الشحنات والبوالص",
             "official_response":"We reproduced it and a fix ships with the next release of the desktop program",
             "created_at":"2026-12-01T10:00:00Z"}]})"},
        {"/api/v1/feedback/roadmap", R"({"data":{"planned":[
            {"id":"1","title":"Print every label of a runsheet at once from the dispatch desk","status":"planned",
             "description":"Dispatchers print four hundred labels every morning and would save an hour with one bulk print",
             "type":"feature_request","section_slug":"shipments","votes_count":1,"supporting_companies_count":3,
             "comments_count":2,"official_response":"Planned for the spring release, with a preview for every label size",
             "created_at":"2026-12-01T10:00:00Z"}],
            "in_progress":[{"id":"2","title":"Courier cash custody reminders before the evening settlement","status":"in_progress",
             "description":"A reminder an hour before the settlement closes","type":"improvement","section_slug":"finance",
             "votes_count":12,"supporting_companies_count":1,"comments_count":0,"created_at":"2026-12-02T10:00:00Z"}]}})"},
        {"/api/v1/feedback/changelog", R"({"data":[{"id":"r1","version":"1.4.2","build_number":57,
            "title":"Bulk label printing and faster runsheet settlement for every branch",
            "summary":"Dispatch desks print a whole runsheet's labels at once and settle couriers in fewer steps",
            "release_date":"2026-12-05T10:00:00Z","items":[
              {"item_type":"new_feature","title":"Print every label of a runsheet at once","description":"From the dispatch desk",
               "linked_suggestion_id":"1","linked_suggestion_title":"Print every label of a runsheet at once from the dispatch desk"},
              {"item_type":"improvement","title":"Settlement opens on the courier's open runsheets"},
              {"item_type":"bug_fix","title":"Arabic addresses no longer cut on small labels","linked_suggestion_id":"2"},
              {"item_type":"security","title":"Sessions end after a password change"}]},
            {"id":"r2","version":"1.4.1","title":"Smaller fixes","release_date":"2026-11-20T10:00:00Z","items":[]}]})"},
        {"/api/v1/training/catalog", R"({"data":[{"number":7,"title":"رفع الشحنات بالجملة من شيت إكسل بكل المحافظات والمناطق",
            "category":"الشحنات والمخزن والتوزيع","durationSeconds":754,"updateNote":"v2"},
            {"number":35,"title":"تسوية حساب المندوب","category":"الحسابات","durationSeconds":61,"updateNote":null}]})"},
        {"/api/v1/integrations/stores", R"({"data":[{"id":"st1","merchant_id":"m1","provider":"woocommerce",
            "store_name":"Northwind Trading Company International Home and Garden Store",
            "store_domain":"northwind-trading-company-international-home.example","status":"error",
            "last_sync_at":"2026-12-02T09:00:00Z","last_error":"The store refused the consumer key for the REST API"},
            {"id":"st2","merchant_id":"m1","provider":"shopify","store_name":"Whitfield Supplies",
             "store_domain":"whitfield-supplies.myshopify.com","status":"active",
             "settings":{"apiVersion":"2024-10","scopes":"read_orders,write_orders,read_fulfillments,write_fulfillments",
                         "webhooks":{"createdTopics":["orders/create","orders/updated"],"keptTopics":["app/uninstalled"]}}}]})"},
        {"/api/v1/integrations/stores/st1/orders", R"({"data":[{"id":"o1","integration_id":"st1","provider":"woocommerce",
            "external_order_id":"1001","external_order_name":"#1001-Northwind-International","currency":"egp",
            "total_amount":1250.5,"customer_name":"Bartholomew Alexander Richardson","customer_phone":"01005550001",
            "shipping_city":"Alexandria","shipping_address":"14 Corniche Road, Stanley, next to the bridge",
            "items":[{"id":"i1","name":"Olive oil soap with lavender"},{"id":"i2","name":"Sandalwood candle"},
                     {"id":"i3","name":"Leather wallet"}]},
            {"id":"o2","integration_id":"st1","provider":"woocommerce","external_order_id":"1002",
             "external_order_name":"#1002","currency":"XOF","total_amount":90,"customer_phone":"   ",
             "shipping_address":"Cairo","shipment_id":""}]})"},
        {"/api/v1/integrations/stores/st1/deliveries", R"({"data":[{"delivery_id":"wd1","provider":"woocommerce",
            "integration_id":"st1","store_name":"Northwind Trading Company International Home and Garden Store",
            "event_type":"order.updated","external_order_id":"1001","status":"dead_letter","http_status":500,
            "attempt_count":5,"max_attempts":5,"received_at":"2026-12-02T09:00:00Z",
            "last_error":"The order could not be matched to a merchant account after five attempts","is_replayable":true,
            "replay_requested_at":"2026-12-02T10:00:00Z"},
            {"delivery_id":"wd2","integration_id":"st1","status":"succeeded","received_at":"2026-12-02T08:00:00Z"}]})"},
        {"/api/v1/couriers/field-today", R"({"data":[{"name":"Bartholomew Alexander Richardson","active_count":6,
            "delivered_today":14,"cash_on_hand":3250.75}]})"},
    };
    // The reference stays good until the program ends, because the table is static; callers can
    // loop over it without copying some eighty bodies. It is const, so a test that needs another
    // reply has to set it on its backend and not here.
    return answers;
}

// The WhatsApp gateway's commands by their "action": a linked number with one group and one merchant link.
FakeReply gatewayAnswer(const RecordedRequest& request) {
    // The third argument turns exceptions off: a body that is empty or not JSON gives a discarded
    // value instead of throwing in the middle of a request. The second argument is the parser
    // callback, which is not used. The body is read as UTF-8 bytes, the form the JSON parser
    // expects.
    const Json command = Json::parse(request.body.toStdString(), nullptr, false);
    // The object test has to come before value(), which throws for anything that is not an object,
    // and a discarded value or a JSON array is not one. Both of these, and an object without the
    // member, leave an empty action. An empty action matches none of the names below and so
    // reaches the general reply at the end.
    const std::string action = command.is_object() ? command.value("action", "") : "";
    // Reports the gateway as connected, so a page that asks for the state first can go on to show
    // the linked number and its groups. With another status here, the other two replies might
    // never be asked for.
    if (action == "status")
        return FakeReply(200, R"({"data":{"status":"connected","phone_number":"201001234567"}})");
    // The groups that the linked number belongs to. The jid is the key that ties this reply to the
    // next one: the same jid stands in group_jid there, and the subject here equals group_name
    // there, so the two must be changed together. The long name with its dash also gives the page
    // a text that needs room, and a character outside ASCII.
    if (action == "groups")
        return FakeReply(200, R"({"data":{"groups":[{"jid":"120363041234567890@g.us",
            "subject":"Northwind Trading Company International — delivery updates","participantsCount":14}]}})");
    // The links between merchants and groups, as opposed to the plain groups above. Here the list
    // is nested twice, as "data" inside "data", unlike the table's lists; flattening it would
    // change what the page reads. The link uses merchant m1 and the store name "Northwind Store",
    // the same pair that the profiles answer holds, and names three shipment statuses to notify
    // on: out for delivery, delivered and returned.
    if (action == "list_groups")
        return FakeReply(200, R"({"data":{"data":[{"id":"g1","merchant_id":"m1","store_name":"Northwind Store",
            "group_jid":"120363041234567890@g.us","group_name":"Northwind Trading Company International — delivery updates",
            "notify_on_statuses":["out_for_delivery","delivered","returned"],"is_active":true}]}})");
    // Other commands, such as one that changes something, are accepted with an empty object and no
    // details. Because the status is 200, a page takes them as done and not as an error.
    // Unreadable bodies end here too, so a malformed command does not show up as a failed request.
    return FakeReply(200, R"({"data":{}})");
}

}  // namespace

// Lists the pages that can really be opened, in the order in which they are declared, each with a
// request that is ready to use. Pages are left out without a word at two points: before the state
// is built, when they have nothing to open, and after the screen is known, when it is not built. A
// caller that wants to be sure the walk covers something should check that the list is not empty.
// Each entry keeps a pointer to the declared page and does not own it, so that page has to outlive
// the list.
std::vector<WalkedPage> pageWalkPages() {
    // Filled in declaration order with skipped pages leaving no gap, so an index here is not an
    // index into declaredPages(). To find the page again, use the pointer stored in the entry.
    std::vector<WalkedPage> pages;
    // Works on pointers to the declared pages and reads them as const. What changes per page, the
    // state and the request, is made new in each turn, so one page's values cannot leak into the
    // next.
    for (const AppPage* page : declaredPages()) {
        // A redirect is skipped even if it also names a screen, since opening it leads to another
        // page. Otherwise one source of a screen is enough: a fixed one in opens, or a chooser. A
        // page with a chooser and no fixed screen passes here, and its screen is checked only
        // after the chooser has run; a page with neither has nothing to open and is dropped before
        // a state is built for it.
        if (page->redirect || (!page->opens.screen && !page->chooses)) continue;
        // Has to exist before the request, because a chooser decides from it. It is also built for
        // pages with a fixed screen, whose request carries it all the same.
        const RouteState state = stateOf(*page);
        // A chooser wins over opens when a page has both. Its result depends on the state, so the
        // words given to parameters decide which screen is walked: a page that chooses by ":tab"
        // is seen with "overview" and not with its other tabs. In the fixed case the request is a
        // copy, so filling in its state on the next line leaves the declared page as it was.
        ScreenRequest request = page->chooses ? page->chooses(state) : page->opens;
        // Set after both branches, so the two kinds of page end up alike: a fixed request gets its
        // state here for the first time, and whatever state a chooser put into its request is
        // replaced by the one it was asked with.
        request.state = state;
        // The null test is still needed, since the earlier check lets a page through on its
        // chooser alone and the chooser may return a request without a screen; asking isBuilt()
        // first would go through a null pointer. A screen that is declared but not yet built is
        // left out and joins the walk by itself once isBuilt() turns true. The request can be
        // moved because this is its last use in the turn.
        if (request.screen && request.screen->isBuilt()) pages.push_back({page, std::move(request)});
    }
    // The answer reflects which screens are built at the time of the call and is not cached,
    // unlike the table of replies; a later call runs the choosers again.
    return pages;
}

// Gives the backend a default reply, one GET rule per entry of the table, and the gateway's POST
// rule. It adds to the backend it is given and keeps no reference to it, so each test can fill its
// own. Call it before the pages are opened, since a request sent earlier would not meet these
// rules. To give a page something to show, add its read path to the table; no change is needed
// here.
void installPageWalkData(FakeBackend& backend) {
    // An empty list with status 200 rather than an error, so a page that reads a path outside the
    // table can show its empty state and not a failure. That also means a mistyped path in the
    // table does not fail loudly: the page simply looks empty. The value is a list, so a page that
    // expects an object in "data" needs an entry of its own.
    backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    // These rules are for GET alone: sending a POST to a path such as "/api/v1/shipments" does not
    // get the list back through them. Each path stands in the table once, so the order of
    // registration does not matter between entries; keep it that way, since a second entry for a
    // path would make the outcome depend on how the backend ranks its rules. Each reply is fixed,
    // which means that a change a page sends does not appear when it reads the list again.
    for (const PageWalkAnswer& answer : pageWalkAnswers())
        backend.on("GET", QString::fromLatin1(answer.path)).reply(200, answer.body);
    // The gateway takes different commands on this one path and tells them apart by the body, so a
    // fixed reply as in the loop above would not do; the function is handed over to be run on a
    // request and choose the reply then. It is a free function that captures nothing, so no local
    // of this function has to stay alive for it.
    backend.on("POST", u"/api/v1/whatsapp/gateway"_s).answerWith(gatewayAnswer);
}

}  // namespace tarvo
