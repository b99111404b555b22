/*
 * Builds the figures of the HR and inventory reports: cards, banner figures, payroll boxes,
 * attendance chips and the empty message, plus the options of both loading placeholders.
 * ReportKpiRules ties the two states together: the real grid and the placeholder grid both take
 * their column count from columnsFor, so the columns stay the same when the data arrives. Each
 * builder returns a new widget without a parent, which the caller has to place.
 */
#include "features/admin/presentation/widgets/report_kpi_blocks.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_skeleton.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr qreal kpiWideFrom = 900;
constexpr int kpiIconSize = 22;
// Not applied as a height anywhere here; aspectRatio divides a column's width by it to get a
// ratio.
constexpr qreal kpiCellHeight = 112;

ThemedText* centredText(const QString& key, const QString& text, std::function<TextStyle()> style, int lines) {
    auto* shown = new ThemedText(key, std::move(style), lines);
    shown->setHorizontalAlignment(Qt::AlignHCenter);
    shown->setText(text);
    return shown;
}

// The value and label keys are derived from `key`, so `report-white-stat` gives
// `report-white-stat-value` and `report-white-stat-label`. The expanding width lets several
// figures in one row share its room.
QWidget* bannerStat(const QString& key, const QString& label, const QString& value, qreal valueSize) {
    auto* stat =
        Column{new ReportFitText(key + u"-value"_s, value, reportTextStyle(valueSize, 700, [] { return 0xFFFFFFFFu; })),
               centredText(key + u"-label"_s, label,
                           reportTextStyle(12, 400, [] { return color_space::withOpacity(0xFFFFFFFF, 0.7); }), 2)}
            .build();
    stat->setObjectName(key);
    stat->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return stat;
}

}  // namespace

int ReportKpiRules::columnsFor(qreal width) { return width >= kpiWideFrom ? 5 : 3; }

// Assumes three columns with two gaps, which matches columnsFor below 900 pixels, the only range
// in which placeholderAspectRatio calls it. A width of 380 gives (380 - 20) / 3 = 120 per column
// and 120 / 112, about 1.07. A width of 600 would give about 1.73 and is held at 1.3, while a very
// narrow one stops at 0.5.
double ReportKpiRules::aspectRatio(qreal width) {
    return std::clamp((width - 2 * AppSpace::s10) / 3 / kpiCellHeight, 0.5, 1.3);
}

// With five columns at 900 pixels, each card is (900 - 40) / 5 = 172 wide and so 86 high.
double ReportKpiRules::placeholderAspectRatio(qreal width) { return width >= kpiWideFrom ? 2 : aspectRatio(width); }

QWidget* reportKpiCard(const ReportKpi& kpi) {
    // Copied out of `kpi` because the style functions below outlive this call, while the reference
    // may not.
    const quint32 colour = kpi.color;
    const bool highlighted = kpi.highlighted;
    auto* card = withKey(
        new FilledBox([colour, highlighted] {
            return highlighted ? FilledBox::Look{color_space::withOpacity(colour, 0.12),
                                                 color_space::withOpacity(colour, 0.4), AppRadius::rSmall}
                               : FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rSmall};
        }),
        u"report-kpi-card"_s);
    auto* icon = new TintedIconView(materialIcon(kpi.icon, [colour] { return colour; }), kpiIconSize,
                                    [colour] { return colour; });
    // The equal stretches above and below keep the content in the middle of whatever height the
    // grid gives the card.
    Column{Stretch{},
           Align{Qt::AlignHCenter, icon},
           Space{AppSpace::s6},
           new ReportFitText(u"report-kpi-value"_s, kpi.value, reportTextStyle(20, 700, [colour] { return colour; })),
           centredText(u"report-kpi-label"_s, kpi.label, reportSecondaryStyle(11), 2),
           Stretch{}}
        .padding(AppSpace::s10, AppSpace::s14)
        .attachTo(card);
    return card;
}

QWidget* reportKpiGrid(const QList<ReportKpi>& kpis) {
    // The list is captured by value so that cards can be built after the caller's list is gone.
    // The count comes from the same list, which keeps each index below it in range; an empty list
    // gives a count of 0.
    return new ReportAdaptiveGrid(
        int(kpis.size()), ReportKpiRules::columnsFor, [kpis](int index, qreal) { return reportKpiCard(kpis[index]); },
        AppSpace::s10, AppSpace::s10);
}

QWidget* reportGradientStat(const QString& label, const QString& value) {
    return bannerStat(u"report-gradient-stat"_s, label, value, 22);
}

QWidget* reportWhiteStat(const QString& label, const QString& value) {
    return bannerStat(u"report-white-stat"_s, label, value, 20);
}

QWidget* reportPayrollStat(const QString& label, const QString& value, quint32 color) {
    auto* box = tintedReportBox(u"report-payroll-stat"_s, color, 0.08, 0.2);
    Column{new ReportFitText(u"report-payroll-value"_s, value, reportTextStyle(16, 700, [color] { return color; })),
           Space{AppSpace::s2}, centredText(u"report-payroll-label"_s, label, reportSecondaryStyle(11), 2)}
        .padding(AppSpace::s12)
        .attachTo(box);
    // The maximum policy stops the box from growing taller than its content when a neighbour in
    // the row is higher.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

QWidget* reportAttendanceChip(const QString& label, const QString& value, quint32 color) {
    auto* chip = tintedReportBox(u"report-attendance-chip"_s, color, 0.08, 0.22);
    auto* name = new ReportFitText(u"report-attendance-label"_s, label, reportSecondaryStyle(12), Qt::AlignLeading);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* shown = new ThemedText(u"report-attendance-value"_s, reportTextStyle(13, 800, [color] { return color; }));
    shown->setText(value);
    // The label is the flexed part, so it gives way when room is short and the value keeps its own
    // width.
    Row{Flex{1, name}, Space{AppSpace::s6}, shown}.padding(AppSpace::s14, AppSpace::s10).attachTo(chip);
    // The chip may become narrower than its natural width but not wider, so it doesn't stretch
    // across a row.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

QWidget* reportEmptyHint(const QString& message) {
    auto* text = centredText(u"report-empty-hint"_s, message, reportSecondaryStyle(13), 4);
    return Column{text}.padding(0, AppSpace::s16).build();
}

ReportLoadingSkeleton* hrReportLoadingSkeleton() {
    ReportLoadingSkeleton::Options options;
    options.semanticLabel = [] { return trText(u"جاري تحميل تقرير الموارد البشرية"_s, u"Loading HR report"_s); };
    // Five cards fill one row in the wide layout and two rows, of three and two, in the narrow
    // one.
    options.metricCount = 5;
    options.metricColumns = ReportKpiRules::columnsFor;
    options.metricAspectRatio = ReportKpiRules::placeholderAspectRatio;
    options.compactMetrics = true;
    options.heroHeight = 150;
    options.showFilters = false;
    options.showTabs = false;
    options.chartCount = 0;
    options.sectionCount = 2;
    return new ReportLoadingSkeleton(options);
}

ReportLoadingSkeleton* inventoryReportLoadingSkeleton() {
    ReportLoadingSkeleton::Options options;
    options.semanticLabel = [] { return trText(u"جاري تحميل تقرير المخزون"_s, u"Loading inventory report"_s); };
    // Ten cards make two rows of five when wide, or four rows when narrow with a single card in
    // the last. The hero, filters, tabs and charts stay off through the defaults of Options.
    options.metricCount = 10;
    options.metricColumns = ReportKpiRules::columnsFor;
    options.metricAspectRatio = ReportKpiRules::placeholderAspectRatio;
    options.compactMetrics = true;
    options.sectionCount = 2;
    return new ReportLoadingSkeleton(options);
}

}  // namespace tarvo
