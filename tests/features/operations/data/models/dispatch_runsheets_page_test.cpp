/*
 * Checks the dispatch desk's page of ready and active runsheets, and the step that turns a backend
 * row into the form the desk uses. dispatchSheetRow renames keys and converts texts to numbers.
 * DispatchRunsheetsPage::fromJson reads the desk's key names and is strict about the id.
 */
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(DispatchRunsheetsPage, ReadsTheDesksRowsAndSkipsWhatIsNoRow) {
    // The "x" is skipped, and the row with only an id gets an empty name and zeros. active is an
    // object instead of a list, so it reads as empty.
    const DispatchRunsheetsPage page = DispatchRunsheetsPage::fromJson(Json::parse(
        R"({"ready":[{"id":5,"courier_name":"Ali","shipment_count":7,"cod_total":350.5},"x",{"id":6}],
            "active":{"id":9}})"));
    EXPECT_EQ(page.ready, (QList<DispatchRunsheetSummary>{{5, u"Ali"_s, 7, 350.5}, {6, QString(), 0, 0}}));
    EXPECT_TRUE(page.active.isEmpty());
    EXPECT_EQ(DispatchRunsheetsPage::fromJson(Json::parse("[1]")), DispatchRunsheetsPage());
}

TEST(DispatchRunsheetsPage, ARunsheetWhoseIdIsNoNumberFailsThePage) {
    // A row that is an object but has a text id is not skipped like "x" above: it fails the whole
    // page.
    EXPECT_THROW(DispatchRunsheetsPage::fromJson(Json::parse(R"({"active":[{"id":"5"}]})")), TypeError);
}

TEST(DispatchRunsheetsPage, TheBackendsRowBecomesTheDesksForm) {
    // shipments_count becomes shipment_count and total_amount_expected becomes cod_total, so "7"
    // and "350.5" turn into 7 and 350.5. Both "many" and "nan" give zero. A courier that is plain
    // text gives an empty name, while absent status, courier id and creation time become null.
    const struct {
        const char* name;
        const char* row;
        const char* desk;
    } cases[] = {
        {"counts sent as texts",
         R"({"id":5,"status":"created","courier_id":"c1","courier":{"name":"Ali"},"created_at":"2026-03-01",
             "shipments_count":"7","total_amount_expected":"350.5"})",
         R"({"id":5,"status":"created","courier_id":"c1","courier_name":"Ali","created_at":"2026-03-01",
             "shipment_count":7,"cod_total":350.5})"},
        {"no courier object, counts that are no numbers",
         R"({"id":6,"courier":"Ali","shipments_count":"many","total_amount_expected":"nan"})",
         R"({"id":6,"status":null,"courier_id":null,"courier_name":"","created_at":null,"shipment_count":0,
             "cod_total":0.0})"},
        {"numbers as numbers", R"({"id":7,"shipments_count":3,"total_amount_expected":12})",
         R"({"id":7,"status":null,"courier_id":null,"courier_name":"","created_at":null,"shipment_count":3,
             "cod_total":12.0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(dispatchSheetRow(Json::parse(c.row)), JsonIs(c.desk));
    }
}
