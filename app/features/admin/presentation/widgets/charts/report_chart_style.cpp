/*
 * Gives the report charts their colours and text styles, worked out at each call from the theme in
 * force rather than stored. A caller that keeps a result across a theme change keeps the old
 * colours, so ask again when painting. Colours are 0xAARRGGBB values.
 */
#include "features/admin/presentation/widgets/charts/report_chart_style.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"

namespace tarvo {

namespace {

bool isDark() { return themeInForce().isDark(); }

// Title and body share this style and differ only in weight, so a change here reaches both, and
// the bullet built on the body.
TextStyle tooltipText(int weight) {
    return TarvoFonts::ui(
        {.color = ReportChartStyle::tooltipForeground(), .fontSize = 12, .fontWeight = weight, .height = 1.5});
}

}  // namespace

TextStyle ReportChartStyle::axisLabel() {
    TextStyle style = AppType::caption();
    style.fontSize = 11;
    style.height = 1.2;
    return style;
}

quint32 ReportChartStyle::gridLine() { return color_space::withOpacity(AppColors::borderColor(), 0.9); }

quint32 ReportChartStyle::track() { return isDark() ? 0xFF1A2130 : 0xFFF1F5F9; }

quint32 ReportChartStyle::tooltipBackground() { return isDark() ? 0xFFF8FAFC : 0xFF0F172A; }

quint32 ReportChartStyle::tooltipForeground() { return isDark() ? 0xFF0F172A : 0xFFFFFFFF; }

TextStyle ReportChartStyle::tooltipTitle() { return tooltipText(800); }

TextStyle ReportChartStyle::tooltipBody() { return tooltipText(500); }

// Larger and heavier than the 12 of the body text, so the dot stands out beside its line.
TextStyle ReportChartStyle::tooltipBullet(quint32 color) {
    TextStyle style = tooltipBody();
    style.color = color;
    style.fontSize = 15;
    style.fontWeight = 900;
    return style;
}

QString ReportChartStyle::emptyText() {
    return trText(u"مفيش بيانات كفاية للرسم"_s, u"Not enough data to draw a chart"_s);
}

}  // namespace tarvo
