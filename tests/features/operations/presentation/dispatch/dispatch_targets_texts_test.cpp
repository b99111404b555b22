/*
 * Pins the wording and parsing rules of the dispatch text helpers by feeding them small JSON rows
 * and typed strings and comparing exact results. Most checks are table driven: each case holds an
 * input beside its expected output, and a trace names the case that failed. The helpers are called
 * directly with no shared state, so the tests can run in any order. Expected Arabic texts are
 * spelled out in full, so a change of wording has to be made here too.
 */
#include "features/branches/data/models/hub.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json row(const char* text) { return Json::parse(text); }

// Ids are JSON numbers from 1 to count, while the helpers under test hand ids back as strings.
// Every row has the same customer, so only the tracking number tells rows apart in a search.
QList<Json> numberedCandidates(int count) {
    QList<Json> rows;
    for (int i = 1; i <= count; ++i)
        rows << Json{{"id", i}, {"tracking_number", "AWB-" + std::to_string(i)}, {"customer_name", "Mona"}};
    return rows;
}

}  // namespace

TEST(DispatchTargetsTexts, TargetRowsNameTheirTypeCityAndCapacity) {
    // Capacity is accepted as a number (40) or as a numeric string ("15"), and a missing one reads
    // as 0. An unknown type, an empty city and a missing name each become a dash.
    const struct {
        const char* target;
        QString name;
        QString line;
    } cases[] = {
        {R"({"name":"Giza hub","target_type":"branch","city":"Giza","capacity":40})", u"Giza hub"_s,
         u"فرع | Giza | سعة 40"_s},
        {R"({"name":"Aramex","target_type":"external_company","city":"Cairo","capacity":"15"})", u"Aramex"_s,
         u"شركة خارجية | Cairo | سعة 15"_s},
        {R"({"name":"Hany","target_type":"courier"})", u"Hany"_s, u"مندوب | - | سعة 0"_s},
        {R"({"target_type":"truck","city":""})", u"-"_s, u"- | - | سعة 0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(dispatchTargetName(row(c.target)), c.name);
        EXPECT_EQ(dispatchTargetLine(row(c.target)), c.line);
    }
    // The label is the name and the last value, with a dash when that value is absent; the third
    // value, 0100 here, does not appear.
    EXPECT_EQ(courierPickerLabel(CourierProfileSummary{u"c1"_s, u"Hany"_s, u"0100"_s, std::nullopt}), u"Hany - -"_s);
    EXPECT_EQ(courierPickerLabel(CourierProfileSummary{u"c1"_s, u"Hany"_s, std::nullopt, u"Giza"_s}), u"Hany - Giza"_s);
    EXPECT_EQ(hubPickerLabel(Hub{.id = 4, .name = u"Nasr City"_s, .city = u"Cairo"_s}), u"Nasr City - Cairo"_s);
}

TEST(DispatchTargetsTexts, TheSearchLooksThroughTheWaybillCustomerPlaceStoreAndZone) {
    const Json shipment = row(R"({"id":"s1","tracking_number":"AWB-77","customer_name":"Mona Adel",
        "customer_phone":"01001234","city":"Giza","merchant":{"store_name":"Nile Shop"},"zone":{"name":"Dokki"}})");
    // Blank text matches everything, and case and outer spaces are ignored. The search is one
    // phrase rather than separate words: "adel giza" fails although both words occur in the
    // shipment, because they sit in different fields.
    const struct {
        QString search;
        bool matches;
    } cases[] = {
        {u""_s, true},         {u"   "_s, true},     {u"awb-77"_s, true},    {u" MONA "_s, true},
        {u"01001234"_s, true}, {u"giza"_s, true},    {u"nile shop"_s, true}, {u"dokki"_s, true},
        {u"adel giza"_s, false}, {u"Alex"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        EXPECT_EQ(candidateMatches(shipment, c.search), c.matches);
    }
    // Missing values add nothing to the haystack, so no stray word matches.
    EXPECT_FALSE(candidateMatches(row(R"({"id":"s2","merchant":"Nile"})"), u"nile"_s));
    // The id is no fallback here, unlike in manifestTitle, where a manifest without a number is
    // titled by its id.
    EXPECT_EQ(candidateTitle(row(R"({"id":"s2"})")), u"- - -"_s);
    EXPECT_EQ(candidateTitle(shipment), u"AWB-77 - Mona Adel"_s);
}

TEST(DispatchTargetsTexts, TickingWhatIsShownTakesTheFirstFiftyMatches) {
    const QList<Json> sixty = numberedCandidates(60);
    // An empty search matches all sixty rows, so the cut at fifty comes from the limit alone, and
    // row order is kept.
    const QStringList ids = visibleCandidateIds(sixty, {});
    ASSERT_EQ(ids.size(), 50);
    EXPECT_EQ(ids.first(), u"1"_s);
    EXPECT_EQ(ids.last(), u"50"_s);
    // The filter has to run before the limit: "AWB-5" matches row 5 and rows 50 to 59, and 51 to
    // 59 lie beyond the first fifty rows.
    EXPECT_EQ(visibleCandidateIds(sixty, u"AWB-5"_s), (QStringList{u"5"_s, u"50"_s, u"51"_s, u"52"_s, u"53"_s, u"54"_s,
                                                                   u"55"_s, u"56"_s, u"57"_s, u"58"_s, u"59"_s}));
    EXPECT_TRUE(visibleCandidateIds(sixty, u"nobody"_s).isEmpty());
    EXPECT_EQ(manifestButtonText(50), u"اعمل مانيفست خروج (50)"_s);
}

TEST(DispatchTargetsTexts, ManifestRowsSayTheirStatusTargetAndCarrierNumber) {
    // Only created and in_transit count as open. An unknown status such as "lost" is closed and
    // printed as it came. A target that is not an object reads like a missing one, giving two
    // dashes, and the carrier number is appended only when there is one.
    const struct {
        const char* manifest;
        bool open;
        QString title;
        QString line;
    } cases[] = {
        {R"({"id":5,"manifest_number":"MF-5","status":"created","total_shipments":3,
             "target":{"name":"Giza hub","target_type":"branch"}})",
         true, u"MF-5"_s, u"Giza hub | فرع | لسه مخرجش | 3 شحنة"_s},
        {R"({"id":6,"status":"in_transit","target":{"name":"Aramex","target_type":"external_company"},
             "external_tracking_number":"AX-1"})",
         true, u"6"_s, u"Aramex | شركة خارجية | خرج ولسه متستلمش | 0 شحنة | رقم التتبع AX-1"_s},
        {R"({"id":"7","status":"received","target":"nowhere"})", false, u"7"_s, u"- | - | اتستلم | 0 شحنة"_s},
        {R"({"id":"8","status":"cancelled","total_shipments":"2"})", false, u"8"_s, u"- | - | اتلغى | 2 شحنة"_s},
        {R"({"id":"9","status":"lost"})", false, u"9"_s, u"- | - | lost | 0 شحنة"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        EXPECT_EQ(isOpenManifest(row(c.manifest)), c.open);
        EXPECT_EQ(manifestTitle(row(c.manifest)), c.title);
        EXPECT_EQ(manifestLine(row(c.manifest)), c.line);
    }
}

TEST(DispatchTargetsTexts, CapacityAndTransportCostReadAsTyped) {
    // Arabic digits and the Arabic decimal mark are read like Latin ones. A lone comma is a
    // decimal mark (150,5 is 150.5), but before a point it groups thousands (1,200.5 is 1200.5).
    // Capacity falls back to 0 for anything but a whole number, while cost keeps empty input (0)
    // apart from unreadable input (no value).
    const struct {
        QString typed;
        qint64 capacity;
        std::optional<double> cost;
    } cases[] = {
        {u"25"_s, 25, 25},        {u"٤٠"_s, 40, 40},         {u" 12 "_s, 12, 12}, {u"150,5"_s, 0, 150.5},
        {u"١٥٠٫٧٥"_s, 0, 150.75}, {u"1,200.5"_s, 0, 1200.5}, {u""_s, 0, 0},       {u"many"_s, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(typedCapacity(c.typed), c.capacity);
        EXPECT_EQ(typedTransportCost(c.typed), c.cost);
    }
}
