/*
 * Builds the timeline, audit log and delivery attempts cards of the shipment page. Each section
 * joins an empty holder to an AsyncValueView, and whenever data arrives its show callback builds a
 * new block and replaces the one in the holder. The timeline and the audit log read the same
 * provider, so older events loaded from the timeline reach the audit log too. The callbacks keep
 * the holder as a plain pointer, and the timeline's also keep a reference to the container, which
 * must outlive the section.
 */
#include "features/shipment_management/presentation/details/shipment_history_sections.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/details/shipment_history_format.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int timelineMarkerIconSize = 18;        // a timeline marker's glyph
constexpr int historyLineWidth = 2;        // the line joining the markers
constexpr int historyAuditTimeWidth = 130;  // the audit log's time column
constexpr int historyBadgeSide = 34;       // an attempt's number tile
constexpr int historySpinnerSide = 18;

// A holder whose one block is replaced whenever its data changes.
QWidget* historyHolder() {
    auto* holder = new QWidget;
    Column{}.attachTo(holder);
    return holder;
}

// The style function is called once, when the label is built, so a changed text style shows only
// after the block is built again. The text can be selected with the mouse, letting staff copy from
// the history.
QLabel* historyText(const QString& text, const QString& key, std::function<TextStyle()> style) {
    QLabel* label = plainLabel(text, key);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(style().toFont(label->font()));
    return label;
}

// One event as a marker column beside its texts. The line under the glyph stretches to the height
// of the texts, so a long body lengthens it without any measuring here.
QWidget* historyTile(const ShipmentTimelineEvent& event, bool first, int index) {
    const QString key = u"timeline-event-"_s + QString::number(index);
    auto* icon = withKey(new QLabel, key + u"-icon"_s);
    // The event at index 0 is highlighted in blue; the others are grey.
    const quint32 tint = first ? AppPalette::blue600 : AppPalette::slate400;
    icon->setPixmap(themedGlyphIcon(timelineEventGlyph(event.eventType), [tint] { return tint; })
                        .pixmap(timelineMarkerIconSize, timelineMarkerIconSize));
    auto* line = new PaintedArea([](QPainter& p, const QRectF& box) {
        // The line is centred under the glyph: in the 18-pixel column the centre is 9, so a
        // 2-pixel line covers 8 to 10. The colour is read at each paint, not stored when the tile
        // is built.
        p.fillRect(QRectF(box.center().x() - historyLineWidth / 2.0, box.top(), historyLineWidth, box.height()),
                   QColor::fromRgba(AppColors::borderColor()));
    });
    line->setFixedWidth(timelineMarkerIconSize);
    std::vector<LayoutItem> texts;
    // An event without a title falls back to its raw type code, so the tile never loses its first
    // line for a missing title. An empty body adds no label at all.
    texts.emplace_back(historyText(event.title.isEmpty() ? event.eventType : event.title, key + u"-title"_s,
                                   [] { return AppType::label(); }));
    if (!event.body.isEmpty())
        texts.emplace_back(historyText(event.body, key + u"-body"_s, [] { return AppType::secondary(); }));
    texts.emplace_back(historyText(formatDetailsDateTime(event.eventTime) + u" · "_s +
                                       timelineEventTypeLabel(event.eventType),
                                   key + u"-caption"_s, [] { return AppType::caption(); }));
    auto* tile = withKey(new QWidget, key);
    // The gap between events is bottom padding inside the text column, not spacing between tiles.
    // That way the marker line runs through the gap down to the next tile.
    Row{Column{icon, Flex{1, line}}.spacing(AppSpace::s2),
        Flex{1, Column{std::move(texts)}.spacing(AppSpace::s2).padding(QMargins(0, 0, 0, AppSpace::s14))}}
        .spacing(AppSpace::s10)
        .attachTo(tile);
    return tile;
}

QWidget* historyTimeline(const ShipmentTimelineState& state, const QString& shipmentId, ProviderContainer& container) {
    std::vector<LayoutItem> rows;
    for (int i = 0; i < state.events.size(); ++i) rows.emplace_back(historyTile(state.events[i], i == 0, i));
    // While older events load, the spinner takes the button's place, so a second load cannot be
    // started from here. With nothing more to load, neither is shown.
    if (state.isLoadingMore) {
        rows.emplace_back(withKey(new ProgressSpinner(historySpinnerSide, 2, AppPalette::blue600), u"timeline-loading-more"_s));
    } else if (state.hasMore) {
        auto* more = withKey(new AppButton(
                                 {},
                                 [&container, shipmentId] {
                                     // The id is copied into the callback because the parameter is
                                     // a reference that may end before the button is pressed. The
                                     // notifier is looked up at the press, not held by the button.
                                     launch(container.read(shipmentDetailTimelineProvider(shipmentId).notifier()).loadMore(),
                                            "Loading older timeline events");
                                 },
                                 AppButtonVariant::secondary),
                             u"timeline-load-more"_s);
        bindText(more, u"تحميل أحداث أقدم"_s, u"Load Older Events"_s);
        rows.emplace_back(Row{more, Stretch{}});
    }
    auto* box = new QWidget;
    // Spacing must stay 0 here, or the joining line would be cut between tiles.
    Column{std::move(rows)}.spacing(0).attachTo(box);
    return box;
}

QWidget* historyAudit(const QList<ShipmentTimelineEvent>& events) {
    std::vector<LayoutItem> rows;
    for (int i = 0; i < events.size(); ++i) {
        const ShipmentTimelineEvent& event = events[i];
        const QString key = u"audit-event-"_s + QString::number(i);
        QLabel* time = historyText(formatDetailsDateTime(event.eventTime), key + u"-time"_s,
                                   [] { return AppType::secondary(); });
        // The fixed width makes the texts of all rows start at the same place, however long each
        // time is.
        time->setFixedWidth(historyAuditTimeWidth);
        // With a title "Edit" and a body "City changed" the row reads "Edit — City changed";
        // without a body the dash is left out too.
        const QString text = event.body.isEmpty() ? event.title : event.title + u" — "_s + event.body;
        std::vector<LayoutItem> cells;
        cells.emplace_back(Align{Qt::AlignTop, time});
        cells.emplace_back(Flex{1, historyText(text, key + u"-text"_s, [] { return AppType::body(); })});
        // A missing or short actor id gives an empty text, and then no cell is added, which leaves
        // the width to the event's text.
        if (const QString actor = auditActorText(event.actorId); !actor.isEmpty())
            cells.emplace_back(
                Align{Qt::AlignTop, historyText(actor, key + u"-actor"_s, [] { return AppType::caption(); })});
        auto* row = withKey(new QWidget, key);
        Row{std::move(cells)}.spacing(AppSpace::s10).attachTo(row);
        rows.emplace_back(row);
    }
    auto* box = new QWidget;
    Column{std::move(rows)}.spacing(AppSpace::s8).attachTo(box);
    return box;
}

// The widget keys use the position in the list, while the badge shows the attempt's own number.
// The two can differ, so a key must not be read as an attempt number.
QWidget* historyAttempt(const ShipmentAttempt& attempt, int index) {
    const QString key = u"attempt-"_s + QString::number(index);
    const quint32 colour = attemptOutcomeColor(attempt.outcome);
    const QString number = QString::number(attempt.attemptNo);
    auto* badge = new PaintedArea(
        [colour, number](QPainter& p, const QRectF& box) {
            QColor fill = QColor::fromRgba(colour);
            // The tile is filled with a 10% tint of the outcome's colour and the number is drawn
            // in the same colour at full strength, so one colour choice serves both. The outcome
            // label below follows the same idea with 12%.
            fill.setAlphaF(0.10);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(box, AppSpace::s8, AppSpace::s8);
            QFont font = p.font();
            font.setWeight(QFont::ExtraBold);
            p.setFont(font);
            p.setPen(QColor::fromRgba(colour));
            p.drawText(box, Qt::AlignCenter, number);
        },
        QSize(historyBadgeSide, historyBadgeSide));
    withKey(badge, key + u"-badge"_s);
    QLabel* outcome = plainLabel(attemptOutcomeLabel(attempt.outcome), key + u"-outcome"_s);
    outcome->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: %3; padding: %4 %5; font-weight: 800; }"_s
                               .arg(cssColor(colour), cssColor(colour, 0.12), cssPx(6), cssPx(AppSpace::s2),
                                    cssPx(AppSpace::s6)));
    // The actual time wins over the planned one. An attempt that has only a scheduled time shows
    // that; with neither, the formatter receives an empty optional.
    const std::optional<QDateTime> when = attempt.attemptedAt ? attempt.attemptedAt : attempt.scheduledAt;
    std::vector<LayoutItem> lines;
    lines.emplace_back(Row{outcome,
                           historyText(formatDetailsDateTime(when), key + u"-time"_s, [] { return AppType::secondary(); }),
                           Stretch{}}
                           .spacing(AppSpace::s8));
    // A reason that is present but empty is treated like a missing one, so no bare "Reason:" line
    // appears. The notes follow the same rule.
    if (attempt.reason && !attempt.reason->isEmpty())
        lines.emplace_back(historyText(trText(u"السبب: "_s, u"Reason: "_s) + *attempt.reason, key + u"-reason"_s,
                                       [] { return AppType::body(); }));
    if (attempt.nextAttemptAt)
        lines.emplace_back(historyText(trText(u"المحاولة القادمة: "_s, u"Next Attempt: "_s) +
                                           formatDetailsDate(attempt.nextAttemptAt),
                                       key + u"-next"_s, [] { return AppType::secondary(); }));
    if (attempt.notes && !attempt.notes->isEmpty())
        lines.emplace_back(historyText(*attempt.notes, key + u"-notes"_s, [] { return AppType::secondary(); }));
    auto* row = withKey(new QWidget, key);
    Row{Align{Qt::AlignTop, badge}, Flex{1, Column{std::move(lines)}.spacing(AppSpace::s4)}}
        .spacing(AppSpace::s10)
        .attachTo(row);
    return row;
}

}  // namespace

// The async view decides between loading, error, empty and data, so historyTimeline is built only
// for a state to be shown. Every new state, including the start of loading more, replaces the
// whole list.
QWidget* detailsTimelineSection(const QString& shipmentId, ProviderContainer& container) {
    QWidget* holder = historyHolder();
    auto* view = new AsyncValueView(
        shipmentDetailTimelineProvider(shipmentId), holder,
        AsyncViewParts<ShipmentTimelineState>{
            .show = [holder, shipmentId, &container](
                        const ShipmentTimelineState& state) { replaceDetailsBlock(holder, historyTimeline(state, shipmentId, container)); },
            .isEmpty = [](const ShipmentTimelineState& state) { return state.events.isEmpty(); },
            .empty = {.title = bilingual(u"مفيش حاجة اتسجلت على الشحنة دي لسه"_s,
                                         u"No timeline events recorded for this shipment yet"_s)},
            .errorPrefix = bilingual(u"السجل ماتحملش: "_s, u"Timeline did not load: "_s)},
        nullptr, container);
    return detailsSectionCard(u"details-timeline"_s, trText(u"الخط الزمني للتشغيل"_s, u"Operational Timeline"_s), view);
}

QWidget* detailsAuditSection(const QString& shipmentId, ProviderContainer& container) {
    QWidget* holder = historyHolder();
    auto* view = new AsyncValueView(
        shipmentDetailTimelineProvider(shipmentId), holder,
        AsyncViewParts<ShipmentTimelineState>{
            .show = [holder](const ShipmentTimelineState& state) {
                // The filter runs over the events loaded so far, not the full history. It is
                // applied in the emptiness test as well: 20 loaded warehouse scans fill the
                // timeline, yet the audit card must say that nothing was recorded rather than show
                // an empty box.
                replaceDetailsBlock(holder, historyAudit(auditEvents(state.events)));
            },
            .isEmpty = [](const ShipmentTimelineState& state) { return auditEvents(state.events).isEmpty(); },
            .empty = {.title = bilingual(u"مفيش تعديلات إدارية متسجلة هنا"_s,
                                         u"No administrative edits recorded on this page"_s)},
            .errorPrefix = bilingual(u"السجل ماتحملش: "_s, u"Audit log did not load: "_s)},
        nullptr, container);
    return detailsSectionCard(u"details-audit"_s, trText(u"سجل التعديلات الإدارية"_s, u"Administrative Audit Log"_s),
                              view);
}

// Attempts have a provider of their own, so they load and fail independently of the timeline. The
// rows keep the order in which the provider lists them.
QWidget* detailsAttemptsSection(const QString& shipmentId, ProviderContainer& container) {
    QWidget* holder = historyHolder();
    auto* view = new AsyncValueView(
        shipmentAttemptsProvider(shipmentId), holder,
        AsyncViewParts<QList<ShipmentAttempt>>{
            .show = [holder](const QList<ShipmentAttempt>& attempts) {
                std::vector<LayoutItem> rows;
                for (int i = 0; i < attempts.size(); ++i) rows.emplace_back(historyAttempt(attempts[i], i));
                auto* box = new QWidget;
                Column{std::move(rows)}.spacing(AppSpace::s10).attachTo(box);
                replaceDetailsBlock(holder, box);
            },
            .isEmpty = [](const QList<ShipmentAttempt>& attempts) { return attempts.isEmpty(); },
            .empty = {.title = bilingual(u"مفيش محاولات تسليم لسه"_s, u"No delivery attempts recorded yet"_s)},
            .errorPrefix = bilingual(u"المحاولات ماتحملتش: "_s, u"Attempts did not load: "_s)},
        nullptr, container);
    return detailsSectionCard(u"details-attempts"_s, trText(u"محاولات التسليم"_s, u"Delivery Attempts"_s), view);
}

}  // namespace tarvo
