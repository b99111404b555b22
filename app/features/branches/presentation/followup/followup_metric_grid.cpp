/*
 * Lays out the counters of one follow-up summary row as stat cards; order, labels and accents come
 * from followupMetrics(), and the figures are read once at construction, so a new row needs a new
 * grid.
 */
#include "features/branches/presentation/followup/followup_metric_grid.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_stat_card.h"
#include "features/branches/presentation/followup/followup_texts.h"

namespace tarvo {

CardColumns FollowupMetricGrid::columnsFor(int width) {
    // Both bounds are exclusive: 901 gives three columns, 900 and 561 give two, 560 gives one.
    const int columns = width > 900 ? 3 : width > 560 ? 2 : 1;
    return {columns, AppSpace::s10, AppSpace::s10};
}

FollowupMetricGrid::FollowupMetricGrid(const Json& summaryRow, QWidget* parent) : View(parent) {
    setObjectName(u"followup-metrics"_s);
    auto* grid = new CardColumnsLayout(&FollowupMetricGrid::columnsFor, std::nullopt, this);
    for (const FollowupMetric& metric : followupMetrics())
        grid->addWidget(withKey(new AppStatCard(trText(metric.labelAr, metric.labelEn),
                                                followupMetricValue(summaryRow, metric.key), metric.accent),
                                u"followup-metric-"_s + QString::fromLatin1(metric.key)));
}

}  // namespace tarvo
