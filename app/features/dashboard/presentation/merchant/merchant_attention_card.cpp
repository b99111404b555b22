/*
 * Turns the counts of a merchant's summary into the rows of a section card, once, in the
 * constructor. Each count above 0 adds a row that opens the returns page, and if no row was added
 * a single all-clear line stands in. The card keeps no summary, so changed counts need a new card.
 */
#include "features/dashboard/presentation/merchant/merchant_attention_card.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/portal_action_row.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int clearIconSize = 22;

// The rows share one destination, which is looked up at the tap and not when the row is made. The
// icon gets an empty colour function, as the colour goes to the row separately.
QWidget* attentionRow(const QString& key, const QString& icon, quint32 colour, TextSource title, TextSource subtitle) {
    return withKey(new PortalActionRow(materialIcon(icon, {}), colour, std::move(title), std::move(subtitle),
                                       [] { pushPortalRoute(merchantReturnsRoute()); }),
                   key);
}

}  // namespace

MerchantAttentionCard::MerchantAttentionCard(const MerchantPortalSummary& summary, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"attention-card"_s);
    bindText(this, &AppSectionCard::setTitle, u"محتاج متابعتك"_s, u"Needs your attention"_s);
    // Collected in a list first, since the number of rows depends on the counts. The order of the
    // checks below is the order on the card.
    std::vector<LayoutItem> rows;
    // The count is copied into the title's function, which may run again after the constructor has
    // returned, when the summary reference may no longer be valid.
    if (const qint64 count = summary.needsAttention; count > 0)
        rows.emplace_back(attentionRow(u"attention-needs-review"_s, u"report_problem"_s, AppPalette::red500,
                                       [count] { return needsReviewTitle(count); },
                                       bilingual(u"واقفة أو خلصت محاولات التسليم"_s,
                                                 u"Stuck, or delivery attempts exhausted"_s)));
    if (const qint64 count = summary.returnedToMerchant; count > 0)
        rows.emplace_back(attentionRow(u"attention-returns-delivered"_s, u"inventory"_s, AppPalette::amber500,
                                       [count] { return returnsDeliveredTitle(count); },
                                       bilingual(u"راجعها وأكد الاستلام"_s, u"Review and confirm receipt"_s)));
    if (const qint64 count = summary.returnsPending; count > 0)
        rows.emplace_back(attentionRow(u"attention-returns-on-the-way"_s, u"assignment_return"_s, AppPalette::sky500,
                                       [count] { return returnsOnTheWayTitle(count); },
                                       bilingual(u"هتوصلك بعد ما تتفحص في المخزن"_s,
                                                 u"They reach you after warehouse inspection"_s)));
    // Must follow all three checks. Counts of 0, 2 and 0 give one row and skip this; 0, 0 and 0
    // give the all-clear line.
    if (rows.empty()) {
        auto* check = new TintedIconView(materialIcon(u"check_circle"_s, {}), clearIconSize,
                                         [] { return AppPalette::emerald500; });
        auto* text = bindText(new ThemedText(u"attention-all-clear"_s, [] { return AppType::body(); }, 2),
                              u"مفيش شحنات محتاجاك دلوقتي."_s, u"Nothing needs your attention right now."_s);
        rows.emplace_back(Row{check, Flex{1, text}}.spacing(AppSpace::s8));
    }
    // The column has at least one entry here, because the branch above fills an empty list.
    setChild(Column{std::move(rows)}.spacing(AppSpace::s4).build());
}

}  // namespace tarvo
