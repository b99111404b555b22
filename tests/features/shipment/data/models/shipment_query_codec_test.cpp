/*
 * Tests the JSON form in which shipment queries are stored, and the named filters that wrap such a
 * query. A query with nearly every field set goes through toJson and fromJson and must come back
 * equal, while damaged entries are made by overwriting one key of a default query. Most wrong
 * values fall back to a default, but some make the codec throw FormatError. SavedShipmentFilter
 * carries the query under a name and answers with nullopt when its name or query object is
 * unusable.
 */
#include "features/shipment/data/models/saved_shipment_filter.h"
#include "features/shipment/data/models/shipment_query_codec.h"

#include "core/utils/format_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

// Gives most fields a value other than their default, so a key the codec forgets shows up as a
// difference. assignedOnly and updatedBefore stay at their defaults. createdFrom is in UTC and
// createdTo in local time on purpose, because the two are written differently.
ShipmentQuery fullQuery() {
    ShipmentQuery query;
    query.search = u"AWB-1"_s;
    query.statuses = {S::outForDelivery, S::pendingPickup};
    query.merchantId = u"m1"_s;
    query.courierId = u"c2"_s;
    query.unassignedOnly = true;
    query.inTransitToBranchOnly = true;
    query.city = u"Giza"_s;
    query.serviceType = u"same_day"_s;
    query.minCod = 250;
    query.maxCod = 900.5;
    query.createdFrom = QDateTime(QDate(2024, 5, 1), QTime(21, 0), Qt::UTC);
    query.createdTo = QDateTime(QDate(2024, 5, 9), QTime(8, 30), Qt::LocalTime);
    query.minAttempts = 2;
    query.rescheduledBefore = QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
    query.rowState = ShipmentRowState::deleted;
    query.sortField = ShipmentSortField::amountToCollect;
    query.sortDirection = SortDirection::asc;
    query.pageSize = 100;
    return query;
}

// The value is parsed as JSON, so a stored string needs its own quotes: "250" inside the raw
// literal is text, while 250 is a number. The map is taken by value, which leaves the caller's
// base unchanged for the next case.
Json withKey(Json map, const char* key, const char* value) {
    map[key] = Json::parse(value);
    return map;
}

}  // namespace

// Statuses are written by their camel-case names, unlike the snake-case names that toFilters
// sends. A UTC date ends in Z and a local one has no suffix, which is how the reader tells them
// apart. Unset fields are still written, as null, false, an empty text or an empty list.
TEST(ShipmentQueryCodec, WritesAllTwentyKeysInOrderWithNamesAndZones) {
    EXPECT_THAT(ShipmentQueryCodec::toJson(fullQuery()), JsonIs(R"({
        "search":"AWB-1","statuses":["outForDelivery","pendingPickup"],"merchant_id":"m1","courier_id":"c2",
        "unassigned_only":true,"assigned_only":false,"in_transit_to_branch_only":true,"city":"Giza",
        "service_type":"same_day","min_cod":250.0,"max_cod":900.5,"created_from":"2024-05-01T21:00:00.000Z",
        "created_to":"2024-05-09T08:30:00.000","min_attempts":2,"updated_before":null,
        "rescheduled_before":"2024-06-01T00:00:00.000Z","row_state":"deleted","sort_field":"amountToCollect",
        "sort_dir":"asc","page_size":100})"));
    EXPECT_THAT(ShipmentQueryCodec::toJson(ShipmentQuery{}), JsonIs(R"({
        "search":"","statuses":[],"merchant_id":null,"courier_id":null,"unassigned_only":false,
        "assigned_only":false,"in_transit_to_branch_only":false,"city":null,"service_type":null,"min_cod":null,
        "max_cod":null,"created_from":null,"created_to":null,"min_attempts":null,"updated_before":null,
        "rescheduled_before":null,"row_state":"active","sort_field":"createdAt","sort_dir":"desc","page_size":50})"));
}

TEST(ShipmentQueryCodec, ReadsBackWhatItWroteWithEachDateInItsZone) {
    const ShipmentQuery back = ShipmentQueryCodec::fromJson(ShipmentQueryCodec::toJson(fullQuery()));
    EXPECT_EQ(back, fullQuery());
    // The zones are checked by themselves because QDateTime's == compares instants: on a machine
    // running in UTC, a date read back in the wrong zone would still be equal.
    EXPECT_EQ(back.createdFrom->timeSpec(), Qt::UTC);
    EXPECT_EQ(back.createdTo->timeSpec(), Qt::LocalTime);
}

// Each case spoils one key and looks at the field it feeds. Numbers are cut to int rather than
// refused: 2.9 attempts become 2, 1e300 becomes the largest int and -99999999999 the smallest.
// Reading does not clamp the page size to its allowed range; clampedPageSize does that later. Enum
// names must match exactly, so "ASC" and "created_at" give the default sort.
TEST(ShipmentQueryCodec, ReadsValuesOfTheWrongKindAsTheirDefaults) {
    const Json base = ShipmentQueryCodec::toJson(ShipmentQuery{});
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool(const ShipmentQuery&)> holds;
    };
    const std::vector<Case> cases{
        {"search", "5", [](const ShipmentQuery& q) { return q.search.isEmpty(); }},
        {"statuses", R"(["out_for_delivery","delivered",7,"delivered"])",
         [](const ShipmentQuery& q) {
             // Unknown entries are skipped one by one without losing the list: the snake-case name
             // and the 7 go, and both copies of "delivered" stay, since duplicates are not merged.
             return q.statuses == QList<S>{S::delivered, S::delivered};
         }},
        {"statuses", "null", [](const ShipmentQuery& q) { return q.statuses.isEmpty(); }},
        {"merchant_id", "12", [](const ShipmentQuery& q) { return !q.merchantId; }},
        {"unassigned_only", R"("true")", [](const ShipmentQuery& q) { return !q.unassignedOnly; }},
        {"assigned_only", "1", [](const ShipmentQuery& q) { return !q.assignedOnly; }},
        {"min_cod", R"("250")", [](const ShipmentQuery& q) { return !q.minCod; }},
        {"max_cod", "12", [](const ShipmentQuery& q) { return q.maxCod == 12.0; }},
        {"created_from", R"("yesterday")", [](const ShipmentQuery& q) { return !q.createdFrom; }},
        {"created_to", "20240501", [](const ShipmentQuery& q) { return !q.createdTo; }},
        {"min_attempts", "2.9", [](const ShipmentQuery& q) { return q.minAttempts == 2; }},
        {"min_attempts", "1e300",
         [](const ShipmentQuery& q) { return q.minAttempts == std::numeric_limits<int>::max(); }},
        {"page_size", "null", [](const ShipmentQuery& q) { return q.pageSize == 50; }},
        {"page_size", "-99999999999",
         [](const ShipmentQuery& q) { return q.pageSize == std::numeric_limits<int>::min(); }},
        {"row_state", R"("archived")", [](const ShipmentQuery& q) { return q.rowState == ShipmentRowState::active; }},
        {"sort_field", R"("created_at")",
         [](const ShipmentQuery& q) { return q.sortField == ShipmentSortField::createdAt; }},
        {"sort_dir", R"("ASC")", [](const ShipmentQuery& q) { return q.sortDirection == SortDirection::desc; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(ShipmentQueryCodec::fromJson(withKey(base, c.key, c.stored))))
            << c.key << " = " << c.stored;
    EXPECT_EQ(ShipmentQueryCodec::fromJson(Json::object()), ShipmentQuery{});  // every key missing
}

// Marks the limit of the tolerance above. A null list reads as empty, but a number or text in its
// place throws, and so does a text or list where a count belongs. A min_cod of "250" is merely
// ignored, while a min_attempts of "2" is an error.
TEST(ShipmentQueryCodec, AListOrCountOfTheWrongKindMakesTheEntryUnreadable) {
    const Json base = ShipmentQueryCodec::toJson(ShipmentQuery{});
    for (const auto& [key, stored] : std::vector<std::pair<const char*, const char*>>{
             {"statuses", "5"}, {"statuses", R"("delivered")"}, {"min_attempts", R"("2")"}, {"page_size", "[]"}})
        EXPECT_THROW(ShipmentQueryCodec::fromJson(withKey(base, key, stored)), FormatError) << key << " = " << stored;
    EXPECT_THROW(ShipmentQueryCodec::fromJson(Json::array()), FormatError);
}

TEST(SavedShipmentFilter, NeedsANameAndAQueryObject) {
    const Json query = ShipmentQueryCodec::toJson(ShipmentQuery{});
    // Passing nullptr leaves the name key out altogether, which is a different case from a name of
    // blanks.
    const auto read = [&](const char* name) {
        Json element = Json::object();
        if (name) element["name"] = Json::parse(name);
        element["query"] = query;
        return SavedShipmentFilter::fromJson(element);
    };
    EXPECT_EQ(read(R"("  Cairo returns ")")->name, u"Cairo returns"_s);
    EXPECT_EQ(read("42")->name, u"42"_s);  // the text form of the value
    EXPECT_EQ(read(R"("   ")"), std::nullopt);
    EXPECT_EQ(read(nullptr), std::nullopt);
    // The codec throws FormatError for an array in place of a query, but here the answer is
    // nullopt, so one bad entry can be passed over without a catch.
    EXPECT_EQ(SavedShipmentFilter::fromJson(Json::parse(R"({"name":"x","query":[]})")), std::nullopt);
    EXPECT_EQ(SavedShipmentFilter::fromJson(Json::parse(R"(["x"])")), std::nullopt);

    const SavedShipmentFilter filter{u"Late"_s, fullQuery()};
    EXPECT_EQ(SavedShipmentFilter::fromJson(filter.toJson()), filter);
}

// Only the ends are trimmed. Blanks inside a name count, so one and two spaces between the words
// make two different names.
TEST(SavedShipmentFilter, NamesMatchTrimmedAndInAnyCase) {
    EXPECT_TRUE(SavedShipmentFilter::sameName(u" Cairo Returns "_s, u"cairo returns"_s));
    EXPECT_FALSE(SavedShipmentFilter::sameName(u"Cairo returns"_s, u"Cairo  returns"_s));
}
