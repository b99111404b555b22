/*
 * Checks the building blocks of the KPI screen without a backend: how figures are read from
 * loosely typed JSON, which colour a rate gets, how many columns the grid takes and how long a
 * list may grow. Rules and readers are called directly with values on both sides of each limit.
 * Grids and lists are shown at a fixed width and then measured or searched for named children.
 */
#include "features/admin/presentation/reports/executive_kpi_widgets.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/widgets/aspect_ratio_grid.h"
#include "features/admin/report_blocks_fixture.h"

using namespace tarvo;

namespace {

// Opaque ARGB values written out here, so a change to the colours the rules return makes these
// tests fail.
constexpr quint32 green = 0xFF10B981;
constexpr quint32 amber = 0xFFF59E0B;
constexpr quint32 red = 0xFFEF4444;

// Mixes real numbers, numbers sent as text and one text that is no number, so a single report
// exercises each way a figure can arrive.
const char* const aPeriod = R"({"shipments":{"total":"1250","cod_expected":"98000.5","avg_delivery_hours":26.44},
    "rates":{"success_rate":"84.99","return_rate":9.5,"failure_rate":"n/a"},
    "financial":{"cod_collected":91500},"alerts":{"open":3,"urgent":1},"couriers":[],"areas":[]})";

// Holds nothing of its own and serves to name the suite.
class ExecutiveKpiWidgetsTest : public ReportBlocksTest {};

TEST_F(ExecutiveKpiWidgetsTest, TheEightTilesReadTheAnswerLeniently) {
    ScopedLanguage english(u"en"_s);
    const QList<ExecutiveMetric> metrics = executiveMetrics(Json::parse(aPeriod));
    ASSERT_EQ(metrics.size(), 8);
    EXPECT_EQ(metrics[0].value, u"1250"_s);
    // 84.99 is rounded to 85.0% for display, but the colour uses the raw rate, which is still
    // under 85, so the tile is amber.
    EXPECT_EQ(metrics[1], (ExecutiveMetric{u"Delivery Rate"_s, u"85.0%"_s, u"check_circle"_s, amber}));
    EXPECT_EQ(metrics[2].value, u"9.5%"_s);
    EXPECT_EQ(metrics[3].value, u"0.0%"_s);  // a text that is no number reads 0
    EXPECT_EQ(metrics[4].value, AppCurrency::format(98000.5, {.isEn = true}));
    EXPECT_EQ(metrics[5].value, AppCurrency::format(91500, {.isEn = true}));
    EXPECT_EQ(metrics[6].value, u"26.4 h"_s);
    // Red with 3 open alerts and 1 urgent. The report further down, whose alerts are null, gives 0
    // and amber.
    EXPECT_EQ(metrics[7], (ExecutiveMetric{u"Open Alerts"_s, u"3"_s, u"notifications_active"_s, red}));
    // A section of the wrong kind, here an array and a null, is read as if it were empty, so the
    // tiles are still built.
    const QList<ExecutiveMetric> bare = executiveMetrics(Json::parse(R"({"rates":[1,2],"alerts":null})"));
    EXPECT_EQ(bare[7].value, u"0"_s);
    EXPECT_EQ(bare[7].color, amber);
    // The metrics are built again after the switch, because the hour unit and the currency format
    // are fixed when executiveMetrics() runs.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(executiveMetrics(Json::parse(aPeriod))[6].value, u"26.4 س"_s);
    EXPECT_EQ(executiveMetrics(Json::parse(aPeriod))[4].value, AppCurrency::format(98000.5, {.isEn = false}));
}

TEST_F(ExecutiveKpiWidgetsTest, RatesAndIntegersFollowTheThresholdsAndTheReaders) {
    const struct {
        double rate;
        // Both limits belong to the upper band: 85 is green and 84.99 amber, 65 is amber and 64.9
        // red.
        quint32 colour;
    } rates[] = {{84.99, amber}, {85, green}, {64.9, red}, {65, amber}, {100, green}};
    for (const auto& r : rates) EXPECT_EQ(ExecutiveKpiRules::rateColor(r.rate), r.colour) << r.rate;
    const Json section = Json::parse(R"({"a":7,"b":7.6,"c":"12","d":"12.5","e":true,"f":null})");
    const struct {
        const char* key;
        qint64 value;
    } integers[] = {{"a", 7}, {"b", 8}, {"c", 12}, {"d", 0}, {"e", 0}, {"f", 0}, {"missing", 0}};
    for (const auto& i : integers) EXPECT_EQ(kpiInteger(section, i.key), i.value) << i.key;
    // The same text that is no integer is read in full as a real number.
    EXPECT_DOUBLE_EQ(kpiReal(section, "d"), 12.5);
    EXPECT_TRUE(kpiSection(Json::parse("[1]")).empty());
}

TEST_F(ExecutiveKpiWidgetsTest, TheGridTakesOneTwoOrFourColumnsByWidth) {
    const struct {
        qreal width;
        int columns;
        double ratio;
    } cases[] = {{599, 1, 3}, {600, 2, 1.55}, {899, 2, 1.55}, {900, 4, 2.35}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExecutiveKpiRules::columnsFor(c.width), c.columns) << c.width;
        EXPECT_EQ(ExecutiveKpiRules::aspectRatioFor(c.width), c.ratio) << c.width;
    }
    auto* grid = static_cast<AspectRatioGrid*>(show(executiveMetricsGrid(Json::parse(aPeriod)), 930));
    const QList<QWidget*>& tiles = grid->items();
    ASSERT_EQ(tiles.size(), 8);
    // Tiles 0 to 3 share the first row and tile 4 starts the second, as four columns require.
    EXPECT_EQ(tiles[0]->y(), tiles[3]->y());
    EXPECT_GT(tiles[4]->y(), tiles[3]->y());
    // Four columns with three gaps of 10 in 930 pixels leave (930 - 30) / 4 = 225 for each tile.
    // Divided by the ratio 2.35 that is a height of about 95.7.
    EXPECT_NEAR(tiles[0]->height(), 225 / 2.35, 1);
}

TEST_F(ExecutiveKpiWidgetsTest, ListsShowTheFirstTwelveRowsOrTheNoDataText) {
    QList<Json> couriers;
    for (int i = 0; i < 20; ++i) couriers << Json{{"name", "Courier " + std::to_string(i)}};
    auto* section = show(executiveListSection(u"Couriers"_s, couriers,
                                              [](const Json& item) {
                                                  // Each item built above has a name, which this
                                                  // lookup on a const Json needs, since it cannot add
                                                  // a missing key.
                                                  return executivePerformanceRow(u"person"_s,
                                                                                 QString::fromStdString(item["name"]),
                                                                                 u"12 shipments"_s, u"90%"_s, green);
                                              }),
                         600);
    EXPECT_EQ(section->findChildren<QWidget*>(u"performance-row"_s).size(), 12);
    ScopedLanguage english(u"en"_s);
    // With no items the section shows its own text in place of rows. The language is set just
    // before, as that text depends on it.
    auto* empty = show(executiveListSection(u"Zones"_s, {}, [](const Json&) { return new QWidget; }), 600);
    EXPECT_EQ(findByKey<ThemedText>(empty, u"executive-list-empty"_s)->text(), u"No data recorded for the selected period"_s);
}

TEST_F(ExecutiveKpiWidgetsTest, GalleryImages) {
    galleryOf(u"executive_kpi_widgets"_s, 960, [] {
        // The three rates fall into the three colour bands: 91.5 is green, 70.2 amber and 52 red.
        const QList<Json> zones{Json{{"area", "Cairo"}, {"rate", 91.5}}, Json{{"area", "Giza"}, {"rate", 70.2}},
                                Json{{"area", "Aswan"}, {"rate", 52}}};
        return Column{executiveMetricsGrid(Json::parse(aPeriod)), Space{12},
                      executiveListSection(trText(u"أداء المناطق"_s, u"Zone performance"_s), zones,
                                           [](const Json& zone) {
                                               const double rate = zone["rate"].get<double>();
                                               return executivePerformanceRow(
                                                   u"location_on"_s, QString::fromStdString(zone["area"]),
                                                   trText(u"120 شحنة"_s, u"120 shipments"_s),
                                                   QString::number(rate, 'f', 1) + u'%', ExecutiveKpiRules::rateColor(rate));
                                           })}
            .build();
    });
}

}  // namespace
