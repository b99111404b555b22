/*
 * Lays out the three kinds of follow-up card from JSON rows, with the wording and the row rules
 * taken from the follow-up text helpers. Texts bound to the language are passed as functions that
 * hold a copy of the row, so they can be made again after the row list is gone. Values such as
 * chip colours, badge numbers and the status are read once, when the card is built; a changed row
 * therefore needs a new card. The cards do no work of their own: buttons only call the handlers
 * given to the constructor.
 */
#include "features/operations/presentation/follow_up/follow_up_cards.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/shipment_status_value_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/follow_up/follow_up_texts.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "features/operations/presentation/shared/round_badge.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int followUpIconSize = 18;
constexpr int followUpLeadingIconSize = 22;
constexpr quint32 stopBadgeFill = 0xFFEFF6FF;
// Share of the attempt's own colour used behind its number; the number itself takes the full
// colour.
constexpr qreal attemptBadgeTint = 0.12;

// One padding for the three cards, so their contents line up from tab to tab.
QMargins followUpCardPadding() { return QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12); }

// The text is made again from its row on a language switch.
ThemedText* followUpText(const QString& key, TextSource text, std::function<TextStyle()> style, int lines = 1) {
    // Relies on bindText handing back the widget it was given, which lets the callers nest this
    // call in a layout.
    return bindText(new ThemedText(key, std::move(style), lines), std::move(text));
}

// Passed by address as a style function, so the card title style is looked up again each time it
// is called.
TextStyle boldCardTitle() {
    TextStyle style = AppType::cardTitle();
    style.fontWeight = 700;
    return style;
}

// The colour function goes to both the icon and the view that tints it, so the two cannot
// disagree.
QWidget* followUpIcon(const QString& name, std::function<quint32()> colour, int size = followUpIconSize) {
    return new TintedIconView(materialIcon(name, colour), size, colour);
}

// An icon before its text, the text on at most `lines` lines.
LayoutItem iconLine(const QString& icon, const QString& key, TextSource text, int lines = 1) {
    // Aligned to the top so that the icon stays beside the first line when the text wraps onto a
    // second one.
    return Row{Align{Qt::AlignTop, followUpIcon(icon, [] { return AppColors::textSubOn(); })},
               Flex{1, followUpText(
                           key, std::move(text), [] { return AppType::body(); }, lines)}}
        .spacing(AppSpace::s6);
}

// The label follows the language, but the colour is settled here from green: true gives emerald,
// false gives amber. The caller decides what counts as green, a finished stop or an active plan.
AppStatusChip* greenOrAmberChip(const QString& key, TextSource label, bool green) {
    auto* chip = bindText(withKey(new AppStatusChip, key), &AppStatusChip::setLabel, std::move(label));
    chip->setColor(green ? AppPalette::emerald500 : AppPalette::amber500);
    chip->setDense(true);
    return chip;
}

// One stop of a plan: its order number, three lines of text and a status chip. The text functions
// each copy the stop, because they run again after the loop that made the row has ended.
QWidget* routeStopRow(const Json& stop) {
    auto* row = withKey(new QWidget, u"route-stop"_s);
    // The badge and the chip are aligned to the top, so they stay level with the title rather than
    // sinking to the middle of the three lines.
    Row{Align{Qt::AlignTop, roundBadge(
                                u"route-stop-order"_s, routeStopOrder(stop), [] { return stopBadgeFill; },
                                [] { return AppPalette::blue600; }, 32)},
        Flex{1,
             Column{followUpText(
                        u"route-stop-title"_s, [stop] { return routeStopTitle(stop); }, [] { return AppType::body(); }),
                    followUpText(
                        u"route-stop-customer"_s, [stop] { return routeStopCustomer(stop); },
                        [] { return AppType::secondary(); }),
                    followUpText(
                        u"route-stop-address"_s, [stop] { return routeStopAddress(stop); },
                        [] { return AppType::secondary(); })}
                 .spacing(AppSpace::s2)},
        Align{Qt::AlignTop,
              greenOrAmberChip(
                  u"route-stop-status"_s, [stop] { return routeStopStatusLabel(stop); }, routeStopIsDone(stop))}}
        .spacing(AppSpace::s12)
        .attachTo(row);
    return row;
}

}  // namespace

// Shows one shipment with its two actions. The handlers arrive ready bound to the shipment, so the
// card never passes the row back.
DelayedShipmentCard::DelayedShipmentCard(const Json& shipment, std::function<void()> recordAttempt,
                                         std::function<void()> deliveryCode, QWidget* parent)
    : CardFrame(parent) {
    setObjectName(u"delayed-shipment-card"_s);
    auto* attempt = bindText(withKey(new AppButton(QString(), std::move(recordAttempt), AppButtonVariant::primary),
                                     u"delayed-record-attempt"_s),
                             u"تسجيل محاولة"_s, u"Record Attempt"_s);
    // This label is the same in both languages, so unlike its neighbour it is set directly and not
    // bound.
    auto* code = withKey(new AppButton(u"OTP"_s, std::move(deliveryCode), AppButtonVariant::secondary),
                         u"delayed-delivery-code"_s);
    // Expanding works together with the equal Flex shares in the button row below: each button
    // fills its half, whatever the length of its label.
    attempt->setExpand(true);
    code->setExpand(true);
    // A row without a status gives the badge an empty string, so the card is still built.
    const QString status = anyTextField(presentField(shipment, "status")).value_or(QString());
    // The two detail rows use equal shares on both sides, which keeps phone above merchant and
    // place above courier. Merchant and courier may take two lines; phone and place are held to
    // one.
    Column{Row{followUpIcon(
                   u"warning"_s, [] { return AppPalette::amber500; }, followUpLeadingIconSize),
               Flex{1, followUpText(
                           u"delayed-title"_s, [shipment] { return delayedShipmentTitle(shipment); }, &boldCardTitle)},
               withKey(new ShipmentStatusValueBadge(status), u"delayed-status"_s)}
               .spacing(AppSpace::s8),
           Row{Flex{1, iconLine(u"phone"_s, u"delayed-phone"_s, [shipment] { return delayedShipmentPhone(shipment); })},
               Flex{1, iconLine(u"place"_s, u"delayed-place"_s, [shipment] { return delayedShipmentPlace(shipment); })}}
               .spacing(AppSpace::s12),
           Row{Flex{1, iconLine(
                           u"store"_s, u"delayed-merchant"_s, [shipment] { return delayedShipmentMerchant(shipment); },
                           2)},
               Flex{1, iconLine(
                           u"two_wheeler"_s, u"delayed-courier"_s,
                           [shipment] { return delayedShipmentCourier(shipment); }, 2)}}
               .spacing(AppSpace::s12),
           Row{Flex{1, attempt}, Flex{1, code}}.spacing(AppSpace::s8),
           followUpText(
               u"delayed-updated"_s, [shipment] { return delayedShipmentUpdated(shipment); },
               [] { return AppType::caption(); })}
        .spacing(AppSpace::s10)
        .padding(followUpCardPadding())
        .attachTo(this);
}

// Splits the plan into a header with title, subtitle and status, and a body with the button and
// the stops, and hands both to one expandable row.
RoutePlanCard::RoutePlanCard(const Json& plan, std::function<void(AppButton*)> optimize, QWidget* parent)
    : CardFrame(parent) {
    setObjectName(u"route-plan-card"_s);
    auto* header =
        Row{followUpIcon(
                u"route"_s, [] { return AppPalette::blue600; }, followUpLeadingIconSize),
            Flex{1, Column{followUpText(
                               u"route-plan-title"_s, [plan] { return routePlanTitle(plan); }, &boldCardTitle),
                           followUpText(
                               u"route-plan-subtitle"_s, [plan] { return routePlanSubtitle(plan); },
                               [] { return AppType::secondary(); }, 2)}
                        .spacing(AppSpace::s2)},
            greenOrAmberChip(
                u"route-plan-status"_s, [plan] { return routePlanStatusLabel(plan); }, routePlanIsActive(plan))}
            .spacing(AppSpace::s12)
            .build();
    // Made without a handler, because the handler needs the pointer to this very button.
    auto* arrange =
        bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"route-plan-optimize"_s),
                 u"رتب المسار"_s, u"Optimize Route"_s);
    // Passes the button to the caller, which can then mark it busy. The pointer stays valid
    // because the handler is kept by the button it points to.
    arrange->setOnPressed([arrange, optimize = std::move(optimize)] { optimize(arrange); });
    // The button is the first item of the body. A plan with three stops gives four items, the
    // button and three rows; a plan without stops gives two, the button and the line saying so.
    std::vector<LayoutItem> stops{Align{Qt::AlignLeading, arrange}};
    // Read once into a local list, so the empty check and the loop below work on the same stops.
    const QList<Json> planStops = routePlanStops(plan);
    if (planStops.isEmpty())
        stops.emplace_back(followUpText(u"route-plan-no-stops"_s,
                                        bilingual(u"مفيش محطات على الخط"_s, u"No stops on this route"_s),
                                        [] { return AppType::secondary(); }));
    // Adds nothing for an empty plan, so the rows and the no-stops line never appear together. The
    // stops keep the order routePlanStops returns.
    for (const Json& stop : planStops) stops.emplace_back(routeStopRow(stop));
    auto* body = Column{std::move(stops)}.spacing(AppSpace::s8).build();
    Column{new ExpandableRow(u"route-plan-row"_s, header, body)}.padding(followUpCardPadding()).attachTo(this);
}

// Shows one recorded attempt and has no buttons, so it takes no handlers.
DeliveryAttemptCard::DeliveryAttemptCard(const Json& attempt, QWidget* parent) : CardFrame(parent) {
    setObjectName(u"delivery-attempt-card"_s);
    // Worked out once and captured by value, so the badge's fill and its number come from the same
    // colour: the fill at 0.12 opacity, the number at full strength.
    const quint32 colour = deliveryAttemptColour(attempt);
    // The time of recording stands in its own column at the end, outside the Flex, so the title,
    // courier and reason share the width that is left. It is bound like the other texts and is
    // formatted again on a language switch.
    Row{Align{Qt::AlignTop, roundBadge(
                                u"attempt-number"_s, deliveryAttemptNumber(attempt),
                                [colour] { return color_space::withOpacity(colour, attemptBadgeTint); },
                                [colour] { return colour; })},
        Flex{1, Column{followUpText(
                           u"attempt-title"_s, [attempt] { return deliveryAttemptTitle(attempt); }, &boldCardTitle),
                       followUpText(
                           u"attempt-courier"_s, [attempt] { return deliveryAttemptCourier(attempt); },
                           [] { return AppType::secondary(); }),
                       followUpText(
                           u"attempt-reason"_s, [attempt] { return deliveryAttemptReason(attempt); },
                           [] { return AppType::secondary(); })}
                    .spacing(AppSpace::s2)},
        Align{Qt::AlignTop,
              followUpText(
                  u"attempt-recorded"_s, [attempt] { return storedTimeText(presentField(attempt, "created_at")); },
                  [] { return AppType::caption(); })}}
        .spacing(AppSpace::s12)
        .padding(followUpCardPadding())
        .attachTo(this);
}

}  // namespace tarvo
