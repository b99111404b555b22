/*
 * Shows the latest events of one shipment in short form, with a button that leads to the full
 * history. The shipment's timeline provider feeds an async view, which passes each loaded state to
 * a callback; that callback turns the first events into timeline entries and decides whether the
 * button shows. The events are taken in the order the provider delivers them, without sorting, so
 * the entry marked as latest is simply the first one.
 */
#include "features/shipment_management/presentation/list/shipment_quick_timeline.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/timeline/app_timeline.h"
#include "features/shipment/data/models/shipment_timeline.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// How one event type appears: its icon and the label that stands in for a missing title.
struct QuickEventLook {
    QString type;
    AppGlyph glyph;
    QString ar;
    QString en;
};

// Matches the type code exactly, including case. An unknown code gives nullopt, and the caller
// falls back to the info icon.
std::optional<QuickEventLook> quickEventLook(const QString& type) {
    const QuickEventLook looks[] = {
        {u"status"_s, AppGlyph::refresh, u"حدث حالة"_s, u"Status Event"_s},
        {u"edit"_s, AppGlyph::document, u"تعديل"_s, u"Edit"_s},
        {u"awb_print"_s, AppGlyph::print, u"طباعة"_s, u"Print"_s},
        {u"warehouse_scan"_s, AppGlyph::inbox, u"مسح مخزن"_s, u"Warehouse Scan"_s},
        {u"support"_s, AppGlyph::supportAgent, u"خدمة عملاء"_s, u"Customer Support"_s},
        {u"return"_s, AppGlyph::arrowBack, u"مرتجعات"_s, u"Returns"_s},
    };
    for (const QuickEventLook& look : looks)
        if (type == look.type) return look;
    return std::nullopt;
}

}  // namespace

AppTimelineEntry quickTimelineEntry(const ShipmentTimelineEvent& event, bool first) {
    const std::optional<QuickEventLook> look = quickEventLook(event.eventType);
    AppTimelineEntry entry;
    // For an untitled event of type "edit" this gives the "Edit" label; an untitled event of an
    // unknown type shows its raw code, so the entry is not left without a title.
    entry.title = !event.title.isEmpty() ? event.title : look ? trText(look->ar, look->en) : event.eventType;
    if (!event.body.isEmpty()) entry.detail = event.body;
    // An event without a time leaves the entry's time unset.
    if (event.eventTime) entry.time = event.eventTime->toLocalTime().toString(u"MM/dd HH:mm"_s);
    entry.icon = glyphIcon(look ? look->glyph : AppGlyph::info);
    // The theme's primary colour is read once, when the entry is made, and not followed
    // afterwards.
    entry.colour = first ? themeInForce().scheme.primary : AppPalette::slate400;
    return entry;
}

ShipmentQuickTimeline::ShipmentQuickTimeline(const QString& shipmentId, std::function<void()> openFullHistory,
                                             QWidget* parent)
    : View(parent) {
    auto* timeline = withKey(new AppTimeline({}, true), u"quick-timeline-entries"_s);
    auto* fullHistory = bindText(withKey(new AppButton({}, std::move(openFullHistory), AppButtonVariant::tertiary),
                                         u"quick-timeline-full-history"_s),
                                 u"عرض السجل الكامل"_s, u"View full history"_s);
    fullHistory->setCompact(true);
    // The entries and the button share one widget, so the async view can put its loading, error or
    // empty display in place of both.
    auto* data = new QWidget;
    Column{timeline, Align{Qt::AlignLeading, fullHistory}}.attachTo(data);
    auto* view = new AsyncValueView(
        shipmentDetailTimelineProvider(shipmentId), data,
        AsyncViewParts<ShipmentTimelineState>{
            .show =
                [timeline, fullHistory](const ShipmentTimelineState& state) {
                    QList<AppTimelineEntry> entries;
                    // The cap guards both ends: 4 events give 4 entries, 9 give 6.
                    for (qsizetype i = 0; i < std::min<qsizetype>(state.events.size(), quickTimelineLength); ++i)
                        entries << quickTimelineEntry(state.events[i], i == 0);
                    timeline->setEntries(std::move(entries));
                    // Two cases call for the button: loaded events that were cut off here, such as
                    // 9 cut to 6, and events not loaded yet, which hasMore reports even when 6 or
                    // fewer have arrived.
                    fullHistory->setVisible(state.hasMore || state.events.size() > quickTimelineLength);
                },
            .isEmpty = [](const ShipmentTimelineState& state) { return state.events.isEmpty(); },
            .empty = {.title = bilingual(u"مفيش حاجة اتسجلت على الشحنة دي لسه"_s,
                                         u"No timeline events recorded for this shipment yet"_s)},
            .errorPrefix = bilingual(u"سجل الشحنة ماتحملش: "_s, u"Failed to load timeline: "_s)});
    Column{withKey(view, u"quick-timeline"_s)}.attachTo(this);
}

}  // namespace tarvo
