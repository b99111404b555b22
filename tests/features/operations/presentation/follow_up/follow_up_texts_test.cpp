/*
 * Feeds raw JSON to the helpers that word the follow-up screens and compares the exact strings,
 * flags and colours they return. Most tests walk a table of cases and hand each parsed row to
 * several helpers, with missing or ill-typed values checked beside good ones. The interface
 * language is the state shared between tests, and the attempt test sets it before it reads a
 * label.
 */
#include "core/localization/app_locale_registry.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_palette.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "features/operations/presentation/follow_up/follow_up_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json parsed(const char* text) { return Json::parse(text); }

}  // namespace

// The time is read in UTC and not moved to the machine's zone, so the expected text holds wherever
// the test runs. With an offset, 12:15 at +02:00 becomes 10:15; without one, the written 10:15
// stays. Seconds and fractions are dropped, and a value that is no date string becomes a dash.
TEST(FollowUpTexts, StoredTimesAreShownAsWrittenWithoutMovingToLocalTime) {
    const struct {
        const char* name;
        const char* value;  // JSON
        QString shown;
    } cases[] = {
        {"UTC", R"("2026-03-01T10:15:00Z")", u"2026/03/01 10:15"_s},
        {"no zone", R"("2026-03-01T10:15:00")", u"2026/03/01 10:15"_s},
        {"an offset reads in UTC", R"("2026-03-01T12:15:00+02:00")", u"2026/03/01 10:15"_s},
        {"microseconds", R"("2026-03-01T10:15:09.123456")", u"2026/03/01 10:15"_s},
        {"not a date", R"("soon")", u"-"_s},
        {"a number", "1700000000", u"-"_s},
        {"null", "null", u"-"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json value = parsed(c.value);
        EXPECT_EQ(storedTimeText(&value), c.shown);
    }
    EXPECT_EQ(storedTimeText(nullptr), u"-"_s);
}

// Each missing part turns into its own dash while the separators stay: a row without number and
// customer reads "- - -", one without city and zone "- (-)". A string, number or null where a
// record is expected counts as missing.
TEST(FollowUpTexts, ADelayedShipmentCardReadsNestedRecordsAndMissingKeysAsDashes) {
    const struct {
        const char* name;
        const char* row;
        // For the merchant, store_name wins when both names are there (Shop, not Ali) and
        // full_name is the fallback. A missing courier gets its own wording instead of a dash.
        QString title, place, merchant, courier;
    } cases[] = {
        {"everything",
         R"({"tracking_number":"AWB-1","customer_name":"Mona","city":"Giza","zone":{"name":"Dokki"},
             "merchant":{"store_name":"Shop","full_name":"Ali"},"courier":{"full_name":"Sami"}})",
         u"AWB-1 - Mona"_s, u"Giza (Dokki)"_s, u"Shop"_s, u"Sami"_s},
        {"a merchant with only a full name, no courier", R"({"merchant":{"full_name":"Ali"}})", u"- - -"_s, u"- (-)"_s,
         u"Ali"_s, u"من غير مندوب"_s},
        {"nested values that are no objects", R"({"zone":"Dokki","merchant":7,"courier":null,"city":null})", u"- - -"_s,
         u"- (-)"_s, u"-"_s, u"من غير مندوب"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json row = parsed(c.row);
        EXPECT_EQ(delayedShipmentTitle(row), c.title);
        EXPECT_EQ(delayedShipmentPlace(row), c.place);
        EXPECT_EQ(delayedShipmentMerchant(row), c.merchant);
        EXPECT_EQ(delayedShipmentCourier(row), c.courier);
    }
    EXPECT_EQ(delayedShipmentPhone(parsed("{}")), u"-"_s);
    EXPECT_EQ(delayedShipmentUpdated(parsed(R"({"updated_at":"2026-03-01T08:00:00"})")), u"آخر تحديث: 2026/03/01 08:00"_s);
}

// Each status goes through both the plan and the stop helpers, though the two know different
// words. A word that one side does not know takes that side's fallback: "done" is a draft when
// read as a plan, and "active" is a waiting stop.
TEST(FollowUpTexts, PlanAndStopStatusesHaveTheirLabelsAndOnlyActiveOrDoneIsGreen) {
    const struct {
        const char* status;  // JSON
        QString plan;
        bool active;
        QString stop;
        bool done;
    } cases[] = {
        {R"("active")", u"شغال"_s, true, u"مستني"_s, false},
        {R"("completed")", u"خلص"_s, false, u"مستني"_s, false},
        {R"("cancelled")", u"اتلغى"_s, false, u"مستني"_s, false},
        {R"("done")", u"مسودة"_s, false, u"تم"_s, true},
        {R"("skipped")", u"مسودة"_s, false, u"اتعدى"_s, false},
        {R"("failed")", u"مسودة"_s, false, u"فشل"_s, false},
        {R"("draft")", u"مسودة"_s, false, u"مستني"_s, false},
        {"null", u"مسودة"_s, false, u"مستني"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const Json row{{"status", parsed(c.status)}};
        EXPECT_EQ(routePlanStatusLabel(row), c.plan);
        EXPECT_EQ(routePlanIsActive(row), c.active);
        EXPECT_EQ(routeStopStatusLabel(row), c.stop);
        EXPECT_EQ(routeStopIsDone(row), c.done);
    }
}

// The stops are numbered 2 then 1 and end with a plain string. They come back in that order,
// neither sorted by stop_order nor filtered, which is why the size is 3.
TEST(FollowUpTexts, ARoutePlanNamesItsCourierZoneHubAndCapacityAndKeepsItsStopsInOrder) {
    const Json plan = parsed(R"({"route_date":"2026-03-02","courier":{"full_name":"Sami"},"zone":{"name":"Dokki"},
        "hub":{"name":"Main"},"capacity_limit":40,
        "stops":[{"stop_order":2,"shipment":{"tracking_number":"B","customer_name":"Mona","city":"Giza",
                                             "customer_address":"12 Nile St"}},
                 {"stop_order":1},"junk"]})");
    EXPECT_EQ(routePlanTitle(plan), u"Sami - 2026-03-02"_s);
    EXPECT_EQ(routePlanSubtitle(plan), u"المنطقة: Dokki | المخزن: Main | السعة: 40"_s);
    const QList<Json> stops = routePlanStops(plan);
    ASSERT_EQ(stops.size(), 3);
    EXPECT_EQ(routeStopOrder(stops[0]), u"2"_s);
    EXPECT_EQ(routeStopTitle(stops[0]), u"B"_s);
    EXPECT_EQ(routeStopCustomer(stops[0]), u"Mona - Giza"_s);
    EXPECT_EQ(routeStopAddress(stops[0]), u"12 Nile St"_s);
    EXPECT_EQ(routeStopOrder(stops[1]), u"1"_s);
    // The string stop reads like a record with no fields, so each of its parts becomes a dash.
    EXPECT_EQ(routeStopCustomer(stops[2]), u"- - -"_s);
    EXPECT_EQ(routeStopAddress(stops[2]), u"-"_s);

    const Json bare = parsed(R"({"stops":{"data":[]}})");
    EXPECT_EQ(routePlanTitle(bare), u"- - -"_s);
    EXPECT_EQ(routePlanSubtitle(bare), u"المنطقة: - | المخزن: - | السعة: -"_s);
    EXPECT_TRUE(routePlanStops(bare).isEmpty());
    EXPECT_TRUE(routePlanStops(parsed("{}")).isEmpty());
}

// A failed attempt has its own wording and red. A known shipment status takes its label and colour
// from the shared shipment helpers, which the table calls for the expected values. An unknown
// value is shown as it came, in the same amber as a missing one.
TEST(FollowUpTexts, AnAttemptIsLabelledAndColouredByItsOutcomeInTheInterfaceLanguage) {
    const struct {
        const char* name;
        const char* language;
        const char* row;
        QString label;
        quint32 colour;
    } cases[] = {
        {"failed in English", "en", R"({"status":"failed"})", u"Failed"_s, AppPalette::red500},
        {"failed in Arabic", "ar", R"({"status":"failed"})", u"فشل"_s, AppPalette::red500},
        {"a shipment status", "en", R"({"status":"delivered"})", ShipmentStatusLabel::forAnyValue(u"delivered"_s, true),
         shipmentStatusColor(u"delivered"_s, 0)},
        {"no status", "en", "{}", u"-"_s, AppPalette::amber500},
        {"an unknown value", "ar", R"({"status":"lost_in_space"})", u"lost_in_space"_s, AppPalette::amber500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppLocaleRegistry::update(QString::fromLatin1(c.language));
        const Json row = parsed(c.row);
        EXPECT_EQ(deliveryAttemptLabel(row), c.label);
        EXPECT_EQ(deliveryAttemptColour(row), c.colour);
    }
    // Sets Arabic for the texts below without relying on the last case, and leaves it in force for
    // tests that run later in this process.
    AppLocaleRegistry::update(u"ar"_s);
    const Json attempt = parsed(R"({"attempt_no":2,"status":"failed","reason":"closed","shipment":{"tracking_number":"A"},
        "courier":{"full_name":"Sami"},"next_attempt_at":"2026-03-03T00:00:00"})");
    EXPECT_EQ(deliveryAttemptNumber(attempt), u"2"_s);
    EXPECT_EQ(deliveryAttemptTitle(attempt), u"A - فشل"_s);
    EXPECT_EQ(deliveryAttemptCourier(attempt), u"المندوب: Sami"_s);
    EXPECT_EQ(deliveryAttemptReason(attempt), u"السبب: closed | الجاي: 2026/03/03 00:00"_s);
    EXPECT_EQ(deliveryAttemptCourier(parsed("{}")), u"المندوب: -"_s);
    EXPECT_EQ(deliveryAttemptReason(parsed("{}")), u"السبب: - | الجاي: -"_s);
}

// Blanks around the number and Arabic-Indic digits are accepted. Empty text, letters and a
// fraction give no zone and a limit of 50. 99999999999 fits the 64-bit zone but is above the int
// maximum of 2147483647, so the zone keeps it while the limit falls back to 50.
TEST(FollowUpTexts, AutoAssignReadsWholeNumbersAndFallsBackForAnythingElse) {
    const struct {
        QString typed;
        std::optional<qint64> zone;
        int limit;
    } cases[] = {
        {u"12"_s, 12, 12},
        {u" ٣٠ "_s, 30, 30},
        {u""_s, std::nullopt, 50},
        {u"abc"_s, std::nullopt, 50},
        {u"2.5"_s, std::nullopt, 50},
        {u"99999999999"_s, 99999999999, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(autoAssignZone(c.typed), c.zone);
        EXPECT_EQ(autoAssignLimit(c.typed), c.limit);
    }
    EXPECT_EQ(routeOptimizedText(7), u"اترتبت 7 نقطة في المسار"_s);
    EXPECT_EQ(shipmentsAutoAssignedText(0), u"اتوزع 0 شحنة تلقائيا"_s);
}
