/*
 * Turns timeline events and delivery attempts into the labels, glyphs and colours of the history
 * sections. The functions keep no state and depend only on their arguments and, for texts, the
 * current language, so a label has to be asked for again after a language change. Unknown event
 * types still get a label and a glyph.
 */
#include "features/shipment_management/presentation/details/shipment_history_format.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_palette.h"

namespace tarvo {

namespace {

constexpr int auditShownEvents = 15;
constexpr int auditActorShownLength = 8;

}  // namespace

QString timelineEventTypeLabel(const QString& type) {
    if (type == u"status") return trText(u"حدث حالة"_s, u"Status Event"_s);
    if (type == u"edit") return trText(u"تعديل"_s, u"Edit"_s);
    if (type == u"awb_print") return trText(u"طباعة"_s, u"Print"_s);
    if (type == u"warehouse_scan") return trText(u"مسح مخزن"_s, u"Warehouse Scan"_s);
    if (type == u"support") return trText(u"خدمة عملاء"_s, u"Customer Support"_s);
    if (type == u"return") return trText(u"مرتجعات"_s, u"Returns"_s);
    return type;
}

// Keep these codes in step with timelineEventTypeLabel. A type missing here shows a check mark
// beside its raw code.
AppGlyph timelineEventGlyph(const QString& type) {
    if (type == u"status") return AppGlyph::refresh;
    if (type == u"edit") return AppGlyph::document;
    if (type == u"awb_print") return AppGlyph::print;
    if (type == u"warehouse_scan") return AppGlyph::search;
    if (type == u"support") return AppGlyph::supportAgent;
    if (type == u"return") return AppGlyph::arrowBack;
    return AppGlyph::checkCircle;
}

// The limit counts kept events, not those looked at: of 40 events with 20 status changes or edits,
// the first 15 of those 20 are returned.
QList<ShipmentTimelineEvent> auditEvents(const QList<ShipmentTimelineEvent>& events) {
    QList<ShipmentTimelineEvent> kept;
    for (const ShipmentTimelineEvent& event : events) {
        if (kept.size() == auditShownEvents) break;
        if (event.isStatusEvent() || event.isEditEvent()) kept << event;
    }
    return kept;
}

// A 12-character id "a1b2c3d4e5f6" becomes "by a1b2c3d4…", while one of 7 characters gives an
// empty text.
QString auditActorText(const std::optional<QString>& actorId) {
    if (!actorId || actorId->size() < auditActorShownLength) return {};
    return trText(u"بواسطة "_s, u"by "_s) + actorId->left(auditActorShownLength) + u"…"_s;
}

QString attemptOutcomeLabel(ShipmentAttemptOutcome outcome) {
    using O = ShipmentAttemptOutcome;
    switch (outcome) {
    case O::delivered: return ShipmentStatusLabel::forStatus(ShipmentStatus::delivered);
    case O::partialDelivered: return ShipmentStatusLabel::forStatus(ShipmentStatus::partialDelivered);
    case O::failed: return trText(u"فاشلة"_s, u"Failed"_s);
    case O::rescheduled: return ShipmentStatusLabel::forStatus(ShipmentStatus::rescheduled);
    case O::returned: return ShipmentStatusLabel::forStatus(ShipmentStatus::returned);
    // Planned attempts, and any value outside the enum, leave the switch and read as scheduled.
    case O::planned: break;
    }
    return trText(u"مجدولة"_s, u"Scheduled"_s);
}

quint32 attemptOutcomeColor(ShipmentAttemptOutcome outcome) {
    using O = ShipmentAttemptOutcome;
    switch (outcome) {
    case O::delivered: return AppPalette::emerald500;
    case O::partialDelivered: return AppPalette::cyan500;
    case O::failed: return AppPalette::red500;
    case O::returned: return AppPalette::sky500;
    // Rescheduled and planned attempts share amber; only their labels tell them apart.
    case O::rescheduled:
    case O::planned: break;
    }
    return AppPalette::amber500;
}

}  // namespace tarvo
