/*
 * Builds the widgets that surround a report chart: the titled card, the grid that arranges cards,
 * the placeholder and the legend. The grid derives its tile width from the width it is given
 * through columnsFor, so the column count follows the space. The legend works from plain label and
 * colour entries, which legendEntriesOf can take from the series, and draws its dots with
 * chartLegendDot. Theme styles and colours are largely handed over as functions, which read the
 * theme when called.
 */
#include "features/admin/presentation/widgets/charts/chart_frame.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/widgets/charts/report_chart_style.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int legendDotSide = 10;
constexpr qreal legendDotRadius = 3;
constexpr int emptyIconSize = 28;

TextStyle legendLabelStyle() {
    TextStyle style;
    style.fontFamily = themeInForce().textTheme.bodyMedium.fontFamily;
    style.fontSize = 12;
    style.fontWeight = 500;
    style.height = 1.4;
    style.color = AppColors::textSubOn();
    return style;
}

}  // namespace

ReportChartCard::ReportChartCard(const QString& title, const QString& subtitle, QWidget* chart, QWidget* parent)
    : AppSectionCard(chart, parent) {
    setObjectName(u"report-chart-card"_s);
    setRadius(AppRadius::rSmall);
    setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    // The styles are functions rather than finished values, so each call reads AppType afresh.
    setPlainHeader({.title = [] { return AppType::cardTitle(); },
                    .subtitle = [] { return AppType::caption(); },
                    .titleLines = 2,
                    .subtitleGap = AppSpace::s2,
                    .gap = AppSpace::s12});
    setTitle(title);
    setSubtitle(subtitle);
}

// n columns need n * minItemWidth + (n - 1) * spacing, which rearranges to this division. With the
// defaults, 852 gives 864 / 432 = 2 columns and 851 gives 1. The result never exceeds the number
// of children, so a few cards stretch over a wide page; zero children return early because
// std::clamp needs an upper bound of at least 1 here.
int ReportChartGrid::columnsFor(int width, int count, int minItemWidth, int spacing) {
    if (count <= 0) return 0;
    return std::clamp((width + spacing) / (minItemWidth + spacing), 1, count);
}

ReportChartGrid::ReportChartGrid(const QList<QWidget*>& children, int minItemWidth, int spacing, QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"report-chart-grid"_s);
    // Without children the grid takes no height and gets no layout.
    if (children.isEmpty()) {
        setFixedHeight(0);
        return;
    }
    const int count = int(children.size());
    Wrap{layoutItems(children)}
        .spacing(spacing)
        .tileWidth([count, minItemWidth, spacing](int width) {
            const int columns = columnsFor(width, count, minItemWidth, spacing);
            // The gaps come off before dividing: 900 wide with two columns gives (900 - 12) / 2 =
            // 444. Integer division rounds down, so a row never outgrows the width; 1300 with
            // three columns gives 425 and leaves one pixel over. A single column takes the full
            // width, even below minItemWidth.
            return columns <= 1 ? width : (width - spacing * (columns - 1)) / columns;
        })
        .attachTo(this);
}

ChartEmptyState::ChartEmptyState(int height, QWidget* parent) : QWidget(parent) {
    setObjectName(u"chart-empty-state"_s);
    setFixedHeight(height);
    auto* box = new FilledBox([] {
        return FilledBox::Look{color_space::withOpacity(ReportChartStyle::track(), 0.6), 0, AppRadius::rSmall};
    });
    auto* icon = new TintedIconView(materialIcon(u"insert_chart"_s, [] { return AppColors::textSubOn(); }),
                                    emptyIconSize, [] { return AppColors::textSubOn(); });
    auto* text = new ThemedText(
        u"chart-empty-text"_s, [] { return AppType::secondary(); }, 3);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    bindText(text, [] { return ReportChartStyle::emptyText(); });
    // The equal stretches above and below keep the icon and text in the middle of the fixed
    // height.
    Column{Stretch{}, Align{Qt::AlignHCenter, icon}, Space{AppSpace::s8}, text, Stretch{}}
        .padding(AppSpace::s12)
        .attachTo(box);
    Column{box}.attachTo(this);
}

QWidget* chartLegendDot(quint32 color, double opacity) {
    return withKey(
        new PaintedArea(
            [color, opacity](QPainter& painter, const QRectF& box) {
                painter.setPen(Qt::NoPen);
                // The opacity scales the colour's own alpha instead of ignoring it: alpha 128 at
                // opacity 0.5 comes out at about 0.25.
                painter.setBrush(QColor::fromRgba(color_space::withOpacity(color, opacity * qAlpha(color) / 255.0)));
                painter.drawRoundedRect(box, legendDotRadius, legendDotRadius);
            },
            QSize(legendDotSide, legendDotSide)),
        u"chart-legend-dot"_s);
}

QList<ChartLegendEntry> legendEntriesOf(const QList<ChartSeries>& series) {
    QList<ChartLegendEntry> entries;
    for (const ChartSeries& s : series) entries.append({s.label, s.color});
    return entries;
}

ChartLegend::ChartLegend(const QList<ChartLegendEntry>& entries, QWidget* parent) : QWidget(parent) {
    setObjectName(u"chart-legend"_s);
    QList<QWidget*> items;
    for (const ChartLegendEntry& entry : entries) {
        auto* label = new ThemedText(u"chart-legend-label"_s, legendLabelStyle);
        label->setText(entry.label);
        // Each dot and its label become one widget, so a wrap moves them to the next line
        // together.
        items << Row{Align{Qt::AlignVCenter, chartLegendDot(entry.color)}, Space{AppSpace::s6}, label}.build();
    }
    Wrap{layoutItems(items)}.spacing(AppSpace::s16, AppSpace::s4).attachTo(this);
}

}  // namespace tarvo
