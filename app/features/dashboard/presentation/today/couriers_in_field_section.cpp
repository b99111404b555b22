/*
 * Shows the couriers at work as one card that is built anew whenever the courier list or the
 * language changes. Both triggers lead to rebuild, which reads the current list, collapses the
 * section when it is empty, and otherwise adds up the totals and stacks title, summary, optional
 * warning, rows and button. The widgets are not updated in place: the region in card_ stays, and
 * its content is what gets exchanged. Wording comes mostly from the text helpers, with one
 * language flag and one time used for the whole build.
 */
#include "features/dashboard/presentation/today/couriers_in_field_section.h"

#include "core/localization/app_locale_registry.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/providers/field_couriers_provider.h"
#include "features/dashboard/presentation/today/couriers_in_field_texts.h"
#include "features/dashboard/presentation/today/field_courier_row.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

// card_ has to exist and be attached before the watch is set up, because rebuild writes into it.
CouriersInFieldSection::CouriersInFieldSection(int rowLimit, QWidget* parent)
    : ConsumerView(parent), rowLimit_(rowLimit), card_(new RebuiltRegion) {
    setObjectName(u"couriers-in-field-section"_s);
    Column{card_}.attachTo(this);
    // The callback ignores the value it is given, since rebuild reads the provider itself and so
    // also works for a language change.
    watch(fieldCouriersProvider, [this](const AsyncValue<QList<FieldCourier>>&) { rebuild(); });
}

void CouriersInFieldSection::retranslateUi() { rebuild(); }

void CouriersInFieldSection::rebuild() {
    const AsyncValue<QList<FieldCourier>>& value = read(fieldCouriersProvider);
    // No value yet and an empty list are treated alike; both end in the collapsed state.
    const QList<FieldCourier> couriers = value.hasValue() ? value.value() : QList<FieldCourier>();
    // This also runs for a filled list, with false, so that a section collapsed earlier can come
    // back.
    collapseWhenEmpty(this, couriers.isEmpty());
    if (couriers.isEmpty()) return card_->clear();

    const bool isEn = AppLocaleRegistry::isEn();
    // The clock provider holds a function. It is called once, so the silent count and all rows are
    // measured against the same moment.
    const QDateTime now = read(dashboardClockProvider)();
    qint64 delivered = 0;
    qint64 stillOut = 0;
    qint64 silent = 0;
    // The totals cover the whole list, not only the rows shown. With 9 couriers and a limit of 3,
    // the summary and warning count all 9, three rows appear and the button reads "All couriers
    // (9)".
    for (const FieldCourier& courier : couriers) {
        delivered += courier.deliveredToday;
        stillOut += courier.activeCount;
        if (courier.silentFor(now)) ++silent;
    }
    auto* title = new ThemedText(u"couriers-in-field-title"_s, [] { return AppType::cardTitle(); }, 2);
    title->setText(isEn ? u"Couriers in the field today"_s : u"المناديب في الشارع النهارده"_s);
    auto* summary = new ThemedText(u"couriers-in-field-summary"_s, [] { return AppType::secondary(); });
    summary->setText(fieldCouriersSummary(delivered, stillOut, isEn));
    std::vector<LayoutItem> lines;
    // The title takes the spare width, which keeps the summary at the far end of the line.
    lines.emplace_back(Row{Flex{1, title}, Align{Qt::AlignVCenter, summary}}.spacing(AppSpace::s12));
    if (silent > 0) {
        auto* warning = new ThemedText(
            u"couriers-in-field-warning"_s, [] { return AppType::secondary().withColor(AppPalette::amber500); }, 3);
        warning->setText(silentCouriersWarning(silent, isEn));
        lines.emplace_back(warning);
    }
    // The order is that of the provider's list; no sorting happens here, so the first couriers in
    // it are the ones shown.
    for (qsizetype at = 0; at < couriers.size() && at < rowLimit_; ++at)
        lines.emplace_back(fieldCourierRow(couriers[at], now, isEn));
    auto* open = withKey(new AppButton(fieldCouriersButton(couriers.size(), rowLimit_, isEn),
                                       [this] { read(routerProvider)->push(dispatchRoute()); }, AppButtonVariant::tertiary),
                         u"couriers-in-field-dispatch"_s);
    open->setCompact(true);
    open->setIcon(materialIcon(u"map"_s, [] { return AppPalette::blue600; }));
    lines.emplace_back(Align{Qt::AlignTrailing, open});

    auto* card = withKey(new CardFrame, u"couriers-in-field"_s);
    // `lines` is moved into the column, so further items have to be added before this point.
    Column{std::move(lines)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(card);
    card_->setContent(card);
}

}  // namespace tarvo
