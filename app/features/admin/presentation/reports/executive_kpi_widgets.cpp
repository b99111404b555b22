/*
 * Turns the KPI answer, a JSON object of sections, into headline tiles, and builds the titled list
 * cards and rows of the same page. executiveMetrics reads the sections through tolerant readers
 * that replace missing or misshapen values with an empty object or zero, so a partial answer still
 * gives the full set of tiles. executiveMetricsGrid makes one tile per metric and hands the width
 * rules to the grid. Texts are fixed when a widget is built, while colours are passed as
 * functions.
 */
#include "features/admin/presentation/reports/executive_kpi_widgets.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/flexible_number.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/presentation/widgets/aspect_ratio_grid.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"

#include <cmath>

namespace tarvo {

namespace {

// These three serve both rateColor and the fixed tile colours, so a change here recolours tiles
// that have no thresholds too.
constexpr quint32 kpiGreen = 0xFF10B981;
constexpr quint32 kpiAmber = 0xFFF59E0B;
constexpr quint32 kpiRed = 0xFFEF4444;
// The 22 pixel icon centred in this 42 pixel square leaves 10 pixels on each side.
constexpr int tileIconBox = 42;
constexpr int kpiTileIconSize = 22;
// Past the whole numbers a double holds exactly, a figure is no count.
constexpr double largestExactWhole = 9007199254740992.0;

ThemedText* line(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* label = new ThemedText(key, std::move(style));
    label->setText(text);
    return label;
}

QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

// Returns a pointer into `section`, not a copy, so it is valid only while that object lives
// unchanged. A missing key or a section that is no object gives null; a member holding JSON null
// still gives a pointer.
const Json* memberOf(const Json& section, const char* key) {
    if (!section.is_object()) return nullptr;
    const auto found = section.find(key);
    return found == section.end() ? nullptr : &*found;
}

}  // namespace

// The limits must stay equal to those in aspectRatioFor, or a column count would be paired with
// the tile shape of another layout. At 899 pixels both give the middle case: 2 columns at 1.55.
int ExecutiveKpiRules::columnsFor(qreal width) { return width >= 900 ? 4 : width >= 600 ? 2 : 1; }

double ExecutiveKpiRules::aspectRatioFor(qreal width) { return width >= 900 ? 2.35 : width >= 600 ? 1.55 : 3; }

// The limits are inclusive and compare the unrounded rate, not the text on the tile: 84.96 is
// written as 85.0% and is still amber.
quint32 ExecutiveKpiRules::rateColor(double percent) {
    return percent >= 85 ? kpiGreen : percent >= 65 ? kpiAmber : kpiRed;
}

Json kpiSection(const Json& value) { return value.is_object() ? value : Json::object(); }

qint64 kpiInteger(const Json& section, const char* key) {
    const Json* value = memberOf(section, key);
    if (!value) return 0;
    // Integers skip the double path below, so those beyond its exact range are not lost.
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float() || value->is_string()) {
        // A text must hold a whole number; a real number is rounded.
        const std::optional<double> read = flexibleDouble(*value);
        // This has to come before the cast at the end, because converting a double outside the
        // range of qint64 is undefined behaviour.
        if (!read || std::abs(*read) > largestExactWhole) return 0;
        // A number 12.6 becomes 13, but a text read as 12.6 gives 0; a text read as 12.0 passes as
        // 12.
        if (value->is_string() && *read != std::trunc(*read)) return 0;
        return qint64(std::round(*read));
    }
    // Booleans, nulls, arrays and nested objects end here.
    return 0;
}

double kpiReal(const Json& section, const char* key) {
    const Json* value = memberOf(section, key);
    // Unlike kpiInteger, this leaves the check of the value's type to flexibleDouble and only
    // turns its empty result into 0.
    return value ? flexibleDouble(*value).value_or(0) : 0;
}

QList<ExecutiveMetric> executiveMetrics(const Json& data) {
    const Json root = kpiSection(data);
    // A section that is missing or is no object becomes an empty one, so its tiles show zeros
    // instead of dropping out.
    const auto section = [&root](const char* key) {
        const Json* value = memberOf(root, key);
        return value ? kpiSection(*value) : Json::object();
    };
    const Json shipments = section("shipments");
    const Json rates = section("rates");
    const Json financial = section("financial");
    const Json alerts = section("alerts");
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    // Read once, because the delivery tile needs it for both its text and its colour.
    const double success = kpiReal(rates, "success_rate");
    // The list order is the tile order. Rates are taken as percentages already: 92 gives "92.0%",
    // while 0.92 would give "0.9%". The last tile shows the open alerts but takes its colour from
    // the urgent ones: 5 open and 0 urgent is amber, 5 open and 1 urgent is red.
    return {
        {trText(u"إجمالي الشحنات"_s, u"Total Shipments"_s), QString::number(kpiInteger(shipments, "total")),
         u"inventory_2"_s, 0xFF2563EB},
        {trText(u"نسبة التسليم"_s, u"Delivery Rate"_s), oneDecimal(success) + u'%', u"check_circle"_s,
         ExecutiveKpiRules::rateColor(success)},
        {trText(u"نسبة المرتجعات"_s, u"Return Rate"_s), oneDecimal(kpiReal(rates, "return_rate")) + u'%',
         u"assignment_return"_s, kpiAmber},
        {trText(u"نسبة الفشل"_s, u"Failure Rate"_s), oneDecimal(kpiReal(rates, "failure_rate")) + u'%', u"error"_s,
         kpiRed},
        {trText(u"تحصيل متوقع"_s, u"Expected COD"_s), reportMoney(currency, kpiReal(shipments, "cod_expected")),
         u"payments"_s, 0xFF06B6D4},
        {trText(u"تحصيل فعلي"_s, u"Collected COD"_s), reportMoney(currency, kpiReal(financial, "cod_collected")),
         u"account_balance_wallet"_s, kpiGreen},
        {trText(u"متوسط زمن التسليم"_s, u"Avg. Delivery Time"_s),
         oneDecimal(kpiReal(shipments, "avg_delivery_hours")) + trText(u" س"_s, u" h"_s), u"speed"_s, 0xFF0EA5E9},
        {trText(u"تنبيهات مفتوحة"_s, u"Open Alerts"_s), QString::number(kpiInteger(alerts, "open")),
         u"notifications_active"_s, kpiInteger(alerts, "urgent") < 1 ? kpiAmber : kpiRed},
    };
}

QWidget* executiveMetricTile(const ExecutiveMetric& metric) {
    // Copied so that the colour functions below hold their own value; the tile may outlive
    // `metric`.
    const quint32 colour = metric.color;
    auto* square = withKey(new FilledBox([colour] {
                               return FilledBox::Look{color_space::withOpacity(colour, 0.12), 0, AppRadius::rSmall};
                           }),
                           u"executive-metric-icon"_s);
    square->setFixedSize(tileIconBox, tileIconBox);
    Center{new TintedIconView(materialIcon(metric.icon, [colour] { return colour; }), kpiTileIconSize, [colour] {
        return colour;
    })}.attachTo(square);
    auto* tile = reportBox(u"executive-metric-tile"_s);
    // The stretches above and below the two texts keep them in the vertical middle, whatever
    // height the tile is given.
    Row{Align{Qt::AlignVCenter, square}, Space{AppSpace::s10},
        Flex{1, Column{Stretch{},
                       line(u"executive-metric-value"_s, metric.value,
                            reportTextStyle(20, 700, [colour] { return colour; })),
                       line(u"executive-metric-label"_s, metric.label,
                            reportTextStyle(12, 400, [] { return AppColors::textSubOn(); })),
                       Stretch{}}}}
        .padding(AppSpace::s14)
        .attachTo(tile);
    return tile;
}

QWidget* executiveMetricsGrid(const Json& data) {
    QList<QWidget*> tiles;
    for (const ExecutiveMetric& metric : executiveMetrics(data)) tiles << executiveMetricTile(metric);
    // The rules are passed as functions, not as results, since the width is not known here.
    return withKey(
        new AspectRatioGrid(tiles, ExecutiveKpiRules::columnsFor, ExecutiveKpiRules::aspectRatioFor, AppSpace::s10),
        u"executive-metrics"_s);
}

QWidget* executiveListSection(const QString& title, const QList<Json>& items,
                              const std::function<QWidget*(const Json&)>& itemBuilder) {
    QWidget* body;
    // An empty list never reaches `itemBuilder`, so the builder may rely on having a real item.
    if (items.isEmpty()) {
        auto* empty = new ThemedText(u"executive-list-empty"_s,
                                     reportTextStyle(13, 400, [] { return AppColors::textSubOn(); }), 3);
        empty->setHorizontalAlignment(Qt::AlignHCenter);
        empty->setText(trText(u"مفيش بيانات في الفترة دي"_s, u"No data recorded for the selected period"_s));
        body = Column{empty}.padding(0, AppSpace::s12).build();
    } else {
        QList<QWidget*> rows;
        // mid() stops at the end of a shorter list. With 15 items the first 12 are shown in the
        // order given; nothing is sorted here, so the caller decides which rows survive the cut.
        for (const Json& item : items.mid(0, ExecutiveKpiRules::mostRows)) rows << itemBuilder(item);
        body = Column{layoutItems(rows)}.build();
    }
    return reportSectionCard(u"executive-list-section"_s, title, body, AppSpace::s10);
}

QWidget* executivePerformanceRow(const QString& icon, const QString& title, const QString& subtitle,
                                 const QString& trailing, quint32 color) {
    // The texts in the middle have the only flexible share of the row, between the icon and the
    // trailing text. Both of those take `color`, captured by value, while the title and subtitle
    // ask the theme for theirs.
    return withKey(Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(icon, [color] { return color; }),
                                                                  kpiTileIconSize, [color] { return color; })},
                       Space{AppSpace::s10},
                       Flex{1, Column{line(u"performance-row-title"_s, title,
                                           reportTextStyle(14, 700, [] { return AppColors::textOn(); })),
                                      line(u"performance-row-subtitle"_s, subtitle,
                                           reportTextStyle(12, 400, [] { return AppColors::textSubOn(); }))}},
                       Space{AppSpace::s8},
                       Align{Qt::AlignVCenter, line(u"performance-row-trailing"_s, trailing,
                                                    reportTextStyle(14, 700, [color] { return color; }))}}
                       .padding(0, AppSpace::s6)
                       .build(),
                   u"performance-row"_s);
}

}  // namespace tarvo
