/*
 * Tests what a shipment query sends to the server, the signature that identifies it, and the
 * paging and summary values that go with it. toFilters leaves out fields that do not filter, while
 * signature writes a fixed row of parts for every query, including the sort but not the page size.
 * copyWith builds variants from a base query. The cursor and summary tests then show which
 * malformed values are forgiven and which throw TypeError.
 */
#include "features/shipment/data/models/shipment_page_cursor.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_summary.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

const QDateTime may1 = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

}  // namespace

// The signature keeps a place for each part even when unset: missing texts are empty and missing
// numbers and dates are "null". That gives 4 texts, 3 flags, 2 texts, 7 nulls and 3 closing names,
// 19 parts in all. The row state is sent even at its default.
TEST(ShipmentQuery, TheDefaultQueryFiltersOnActiveRowsAlone) {
    const ShipmentQuery query;
    EXPECT_THAT(query.toFilters(), JsonIs(R"({"row_state":"active"})"));
    EXPECT_EQ(query.signature(), u"||||false|false|false|||null|null|null|null|null|null|null|active|createdAt|desc"_s);
    EXPECT_EQ(query.signature().split(u'|').size(), 19);
}

// A search of two blanks is sent as typed, while an empty courier or service type is dropped.
// unassigned and assigned are both sent when both are set; neither cancels the other. The sort
// shows up in the signature but not in the filters.
TEST(ShipmentQuery, FiltersAreSentInTheirOrderEachOnlyWhenItFilters) {
    ShipmentQuery query;
    query.search = u"  "_s;
    query.statuses = {S::rescheduled, S::outForDelivery};
    query.merchantId = u"m1"_s;
    query.courierId = u""_s;
    query.unassignedOnly = true;
    query.assignedOnly = true;
    query.inTransitToBranchOnly = true;
    query.city = u"Giza"_s;
    query.serviceType = u""_s;
    query.minCod = 100;
    query.maxCod = 250.5;
    query.createdFrom = may1;
    query.createdTo = may1.addDays(1);
    query.minAttempts = 2;
    query.updatedBefore = may1;
    query.rescheduledBefore = may1;
    query.rowState = ShipmentRowState::all;
    query.sortField = ShipmentSortField::amountToCollect;
    query.sortDirection = SortDirection::asc;
    EXPECT_THAT(query.toFilters(), JsonIs(R"({"q":"  ","statuses":["rescheduled","out_for_delivery"],
        "merchant_id":"m1","unassigned":true,"assigned":true,"in_transit_to_branch":true,"city":"Giza",
        "cod_min":100.0,"cod_max":250.5,"created_from":"2024-05-01T10:00:00.000Z",
        "created_to":"2024-05-02T10:00:00.000Z","min_attempts":2,"updated_before":"2024-05-01T10:00:00.000Z",
        "rescheduled_before":"2024-05-01T10:00:00.000Z","row_state":"all"})"));
    // Statuses appear here as numbers in list order, so rescheduled and outForDelivery give
    // "12,4". Changing those numbers would change the signature of the same query.
    EXPECT_EQ(query.signature(),
              u"  |12,4|m1||true|true|true|Giza||100.0|250.5|2024-05-01T10:00:00.000Z|2024-05-02T10:00:00.000Z|2|"
              "2024-05-01T10:00:00.000Z|2024-05-01T10:00:00.000Z|all|amountToCollect|asc"_s);
}

// Queries that differ only in page size share a signature, so it cannot tell apart results fetched
// with different sizes.
TEST(ShipmentQuery, SignaturesTellQueriesApartExceptByPageSize) {
    const ShipmentQuery base;
    ShipmentQuery biggerPages = base;
    biggerPages.pageSize = 200;
    EXPECT_EQ(biggerPages.signature(), base.signature());

    // The order of the statuses counts: the same two, swapped, give another signature and other
    // filters.
    ShipmentQuery oneOrder = base.copyWith({.statuses = QList<ShipmentStatus>{S::lost, S::damaged}});
    ShipmentQuery otherOrder = base.copyWith({.statuses = QList<ShipmentStatus>{S::damaged, S::lost}});
    EXPECT_NE(oneOrder.signature(), otherOrder.signature());
    EXPECT_NE(oneOrder.toFilters(), otherOrder.toFilters());

    ShipmentQuery deleted = base;
    deleted.rowState = ShipmentRowState::deleted;
    ShipmentQuery oldestFirst = base;
    oldestFirst.sortDirection = SortDirection::asc;
    // oldestFirst differs from the base only in its sort, which toFilters does not send, so the
    // signature has to carry that difference.
    for (const ShipmentQuery& other : {deleted, oldestFirst, base.copyWith({.search = u"x"_s}),
                                       base.copyWith({.unassignedOnly = true})}) {
        SCOPED_TRACE(other.signature().toStdString());
        EXPECT_NE(other.signature(), base.signature());
    }
}

// The clamp runs from 10 to 200 and is applied when asked for, not when the field is set: 500
// gives 200, and both 5 and -1 give 10.
TEST(ShipmentQuery, PageSizesAreClampedAndCopyWithKeepsWhatItIsNotGiven) {
    const std::pair<int, int> sizes[] = {{5, 10}, {10, 10}, {50, 50}, {200, 200}, {500, 200}, {-1, 10}};
    for (const auto& [given, sent] : sizes) {
        ShipmentQuery query;
        query.pageSize = given;
        EXPECT_EQ(query.clampedPageSize(), sent) << given;
    }

    ShipmentQuery query;
    query.courierId = u"c1"_s;
    query.city = u"Giza"_s;
    query.pageSize = 20;
    const ShipmentQuery searched = query.copyWith({.search = u"AWB"_s});
    EXPECT_EQ(searched.courierId, u"c1"_s);
    EXPECT_EQ(searched.city, u"Giza"_s);
    EXPECT_EQ(searched.pageSize, 20);
    // An empty text is how copyWith removes a filter: the field is set, but toFilters no longer
    // sends it. Leaving the field out would keep "c1".
    const ShipmentQuery cleared = searched.copyWith({.courierId = u""_s, .serviceType = u"express"_s});
    EXPECT_FALSE(cleared.toFilters().contains("courier_id"));
    EXPECT_EQ(cleared.toFilters()["service_type"], "express");
    EXPECT_EQ(cleared.search, u"AWB"_s);
}

// pageOf never fails on these inputs. A wrong prefix, a capital P, a missing number or no cursor
// at all gives page 1. Reading a cursor from JSON is strict instead: v and id must both be there
// as texts.
TEST(ShipmentPageCursor, OnlyAPagePrefixWithAnIntegerNamesAPage) {
    const struct {
        std::optional<ShipmentPageCursor> cursor;
        qint64 page;
    } cases[] = {
        {ShipmentPageCursor{u"page:3"_s, u""_s}, 3},
        {ShipmentPageCursor::forPage(12), 12},
        {ShipmentPageCursor{u"page:abc"_s, u""_s}, 1},
        {ShipmentPageCursor{u"3"_s, u""_s}, 1},
        {ShipmentPageCursor{u"Page:3"_s, u""_s}, 1},
        {std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor ? c.cursor->v.toStdString() : "none");
        EXPECT_EQ(ShipmentPageCursor::pageOf(c.cursor), c.page);
    }
    const ShipmentPageCursor cursor{u"page:2"_s, u"x"_s};
    EXPECT_EQ(ShipmentPageCursor::fromJson(cursor.toJson()), cursor);
    EXPECT_THROW(ShipmentPageCursor::fromJson(Json::parse(R"({"v":"page:2"})")), TypeError);
    EXPECT_THROW(ShipmentPageCursor::fromJson(Json::parse(R"({"v":2,"id":""})")), TypeError);
}

// Texts are trimmed and parsed, and unreadable ones count as 0. Fractions do not all end alike:
// the text "12.6" gives a total of 13, while the number 2.9 under by_status gives 2. A null
// by_status is empty, but a list there throws.
TEST(ShipmentSummary, CountsAreTolerant) {
    const struct {
        const char* json;
        ShipmentSummary summary;
    } cases[] = {
        {"{}", {}},
        {R"({"total":"12.6","cod_total":" 99.5 ","by_status":{"created":"7","lost":2.9,"damaged":"x"}})",
         {13, 99.5, {{u"created"_s, 7}, {u"lost"_s, 2}, {u"damaged"_s, 0}}}},
        {R"({"total":null,"cod_total":"n/a","by_status":null})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ShipmentSummary::fromJson(Json::parse(c.json)), c.summary);
    }
    EXPECT_THROW(ShipmentSummary::fromJson(Json::parse(R"({"by_status":[1]})")), TypeError);
}
