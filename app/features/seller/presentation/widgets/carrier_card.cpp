/*
 * Builds one carrier's card as a fresh widget tree from a snapshot of the carrier. carrierCard
 * collects the sections from top to bottom in a list, adding the optional ones only when there is
 * something to show, then attaches the list to a frame. The helpers above it make the repeated
 * pieces: texts, count cells, money lines and buttons. Styles are passed as functions, so theme
 * values are read when the style is asked for. Nothing here updates a card in place, so changed
 * figures need a new card.
 */
#include "features/seller/presentation/widgets/carrier_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <cmath>

namespace tarvo {

namespace {

constexpr int cardBadgeSize = 40;
constexpr int cardBadgeIconSize = 22;
constexpr int cardCountSize = 22;
constexpr int cardHeavyWeight = 800;
constexpr int cardRateBarHeight = 6;
// Opacities from 0 to 1: the badge is filled with 12% of the primary colour and the money box with
// 4% of the text colour.
constexpr qreal cardBadgeTint = 0.12;
constexpr qreal cardMoneyTint = 0.04;

// Wraps a style function in one that makes its result heavy. The base is asked again on each call,
// while the colour and size are values captured when the wrapper is made; one left out keeps what
// the base gives.
std::function<TextStyle()> cardHeavy(std::function<TextStyle()> base, std::optional<quint32> colour = std::nullopt,
                                 std::optional<qreal> size = std::nullopt) {
    return [base = std::move(base), colour, size] {
        TextStyle style = base();
        style.fontWeight = cardHeavyWeight;
        if (colour) style.color = *colour;
        if (size) style.fontSize = *size;
        return style;
    };
}

ThemedText* cardText(const QString& key, const QString& shown, std::function<TextStyle()> style, int lines = 1) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(shown);
    return label;
}

// The radius is half the side, 40 / 2.0 = 20, which turns the square box into a circle. The fill
// and the icon both take the theme's primary colour.
QWidget* truckBadge() {
    auto* badge = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(themeInForce().scheme.primary, cardBadgeTint),
                               .radius = cardBadgeSize / 2.0};
    });
    badge->setFixedSize(cardBadgeSize, cardBadgeSize);
    Center{new TintedIconView(materialIcon(u"local_shipping"_s, [] { return themeInForce().scheme.primary; }),
                              cardBadgeIconSize, [] { return themeInForce().scheme.primary; })}
        .attachTo(badge);
    return badge;
}

// A large number over its small centred label.
QWidget* countCell(const QString& key, const QString& label, qint64 value, std::optional<quint32> colour) {
    // QString::number writes plain digits without group separators, so 1250 shows as "1250". With
    // no colour given, the number keeps the body style's own.
    ThemedText* number = cardText(key, QString::number(value), cardHeavy([] { return AppType::body(); }, colour, cardCountSize));
    number->setHorizontalAlignment(Qt::AlignHCenter);
    ThemedText* caption = cardText(key + u"-label"_s, label, [] { return AppType::caption(); }, 2);
    caption->setHorizontalAlignment(Qt::AlignHCenter);
    return Column{number, caption}.spacing(AppSpace::s2).build();
}

// The label takes the spare width and may use two lines, so the amount keeps its own width at the
// row's end. The label's key is the amount's key with "-label" added.
QWidget* moneyLine(const QString& key, const QString& label, const QString& amount,
                   std::function<TextStyle()> amountStyle = [] { return AppType::body(); }) {
    return Row{Flex{1, cardText(key + u"-label"_s, label, [] { return AppType::secondary(); }, 2)},
               cardText(key, amount, std::move(amountStyle))}
        .spacing(AppSpace::s8)
        .build();
}

// Positive is green, negative is red, and exactly zero gets the muted text colour. The sign has to
// be read here, because the amount is printed without it.
quint32 balanceColour(double balance) {
    if (balance > 0) return AppPalette::emerald500;
    if (balance < 0) return AppPalette::red500;
    return AppColors::textSubOn();
}

AppButton* cardButton(const QString& key, const QString& label, const QString& icon, AppButtonVariant variant,
                      std::function<void()> onPressed) {
    auto* button = withKey(new AppButton(label, std::move(onPressed), variant), key);
    button->setIcon(materialIcon(icon, [] { return AppColors::textOn(); }));
    button->setCompact(true);
    return button;
}

}  // namespace

QWidget* carrierCard(const SellerCarrier& carrier, const CarrierCardActions& actions) {
    const AppCurrencyBuildContext money;
    // Turns a card action into a handler without arguments. Carrier and action are both copied,
    // since the references passed to carrierCard may be gone when a button is pressed. An action
    // that was not set does nothing, but its button still receives a handler.
    const auto act = [carrier](const std::function<void(const SellerCarrier&)>& action) {
        return [carrier, action] {
            if (action) action(carrier);
        };
    };

    std::vector<LayoutItem> names{cardText(u"carrier-card-name"_s, carrier.name, [] { return AppType::cardTitle(); })};
    // A missing number and an empty one are treated alike: no line is added, so the name stands
    // alone.
    if (carrier.phone && !carrier.phone->isEmpty()) {
        names.push_back(cardText(u"carrier-card-phone"_s, *carrier.phone, [] { return AppType::caption(); }));
    }
    // The names take the spare width, which pushes the chip and the menu to the far end of the
    // row.
    std::vector<LayoutItem> head{truckBadge(), Flex{1, Column{std::move(names)}.spacing(AppSpace::s2)}};
    if (!carrier.isActive) {
        auto* stopped = withKey(new AppStatusChip(trText(u"متوقفة"_s, u"Stopped"_s), AppStatusKind::warning),
                                u"carrier-card-stopped"_s);
        stopped->setDense(true);
        head.push_back(Align{Qt::AlignTop, stopped});
    }
    const AppMenuAction edit{.label = trText(u"تعديل الاسم أو الرقم"_s, u"Edit name or number"_s),
                             .icon = materialIcon(u"edit"_s, [] { return AppColors::textOn(); }),
                             .onSelected = act(actions.edit)};
    // Label and icon tell what a press will do, not the present state: an active carrier offers
    // the stop. Both cases call the same action, so the receiver must look at the carrier's
    // isActive to know which was meant.
    const AppMenuAction toggle{.label = carrier.isActive ? trText(u"وقف التسليم ليها"_s, u"Stop handing it orders"_s)
                                                         : trText(u"شغلها تاني"_s, u"Resume"_s),
                               .icon = materialIcon(carrier.isActive ? u"pause_circle"_s : u"play_circle"_s,
                                                    [] { return AppColors::textOn(); }),
                               .onSelected = act(actions.toggle)};
    head.push_back(Align{Qt::AlignTop, withKey(new AppActionCluster(nullptr, {}, {edit, toggle},
                                                                    trText(u"المزيد"_s, u"More"_s)),
                                               u"carrier-card-menu"_s)});

    // Equal flex values give the four counts equal widths, whatever their numbers. Handed has no
    // colour of its own, since it is the total and not an outcome.
    auto* counts = Row{Flex{1, countCell(u"carrier-card-handed"_s, trText(u"اتسلملها"_s, u"Handed"_s), carrier.handed,
                                         std::nullopt)},
                       Flex{1, countCell(u"carrier-card-delivered"_s, trText(u"اتسلم"_s, u"Delivered"_s),
                                         carrier.delivered, AppPalette::emerald500)},
                       Flex{1, countCell(u"carrier-card-returned"_s, trText(u"رجع"_s, u"Returned"_s), carrier.returned,
                                         AppPalette::amber500)},
                       Flex{1, countCell(u"carrier-card-with-carrier"_s, trText(u"لسه معاها"_s, u"Still out"_s),
                                         carrier.withCarrier, AppPalette::sky500)}}
                       .spacing(AppSpace::s8)
                       .build();

    // What counts is whether a rate exists, not its value: a rate of 0 still shows a figure.
    // Without one the lead stands alone and may use two lines.
    ThemedText* lead = cardText(u"carrier-card-rate-lead"_s, carrierRateLead(bool(carrier.deliveryRate)),
                                [] { return AppType::secondary(); }, carrier.deliveryRate ? 1 : 2);
    std::vector<LayoutItem> rate;
    if (carrier.deliveryRate) {
        rate.push_back(lead);
        rate.push_back(cardText(u"carrier-card-rate"_s, sellerPercent(*carrier.deliveryRate) + u'%',
                                cardHeavy([] { return AppType::body(); })));
        // Pushes the delivery time to the end of the row; in the other branch the flexible lead
        // does that. The time is added on its own condition, so it can appear with or without a
        // rate.
        rate.push_back(Stretch{});
    } else {
        rate.push_back(Flex{1, lead});
    }
    if (carrier.avgDeliveryDays)
        rate.push_back(cardText(u"carrier-card-days"_s, carrierDeliveryDays(*carrier.avgDeliveryDays),
                            [] { return AppType::caption(); }));

    // The rate is a percentage and the bar takes a fraction, so 85 becomes 0.85. Without a rate
    // the bar is still drawn, at 0.
    std::vector<LayoutItem> body{Row{std::move(head)}.spacing(AppSpace::s10), counts,
                                 Row{std::move(rate)}.spacing(AppSpace::s6),
                                 rateBar(carrier.deliveryRate.value_or(0) / 100, [] { return AppPalette::emerald500; },
                                         cardRateBarHeight, u"carrier-card-rate-bar"_s)};
    if (carrier.returnsWaiting > 0) {
        auto* waiting = withKey(new AppStatusChip(carrierReturnsWaiting(carrier.returnsWaiting), AppStatusKind::warning),
                                u"carrier-card-returns-waiting"_s);
        waiting->setDense(true);
        waiting->setIcon(materialIcon(u"assignment_return"_s, [] { return AppPalette::amber500; }));
        // The stretch keeps the chip at its own width instead of the whole card's.
        body.push_back(Row{waiting, Stretch{}});
    }

    const double balance = carrier.money.balance;
    auto* box = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppColors::textOn(), cardMoneyTint),
                               .border = AppColors::borderColor(),
                               .radius = AppRadius::rMedium};
    });
    // The divider sets the three flows apart from the balance. The balance comes from the carrier
    // and is not worked out from the lines above it. It is shown as an absolute amount, so -250
    // prints as 250 and the label and colour carry the direction.
    Column{moneyLine(u"carrier-card-collected"_s, trText(u"حصلت من العملاء"_s, u"Collected"_s),
                     money.formatMoney(carrier.money.collected)),
           moneyLine(u"carrier-card-fees"_s, trText(u"مصاريفها"_s, u"Its fees"_s), money.formatMoney(carrier.money.fees)),
           moneyLine(u"carrier-card-transferred"_s, trText(u"حولتلك"_s, u"Transferred to you"_s),
                     money.formatMoney(carrier.money.transferred)),
           new ThemeDivider,
           moneyLine(u"carrier-card-balance"_s, carrierBalanceLabel(balance), money.formatMoney(std::abs(balance)),
                     cardHeavy([] { return AppType::body(); }, balanceColour(balance)))}
        .spacing(AppSpace::s6)
        .padding(AppSpace::s12)
        .attachTo(box);
    body.push_back(box);

    // A stopped carrier gets an empty function instead of a handler, which is what bars handing it
    // orders; the other buttons stay usable. The explicit std::function is needed because a lambda
    // and nullptr have no common type for the conditional.
    AppButton* hand = cardButton(u"carrier-card-hand"_s, trText(u"سلمها أوردرات"_s, u"Hand it orders"_s), u"outbox"_s,
                                 AppButtonVariant::tertiary,
                                 carrier.isActive ? std::function<void()>(act(actions.handOrders)) : nullptr);
    body.push_back(Wrap{cardButton(u"carrier-card-transfer"_s, trText(u"سجل تحويل"_s, u"Record transfer"_s),
                                   u"payments"_s, AppButtonVariant::secondary, act(actions.recordTransfer)),
                        hand,
                        cardButton(u"carrier-card-sheet"_s, trText(u"ارفع شيتها"_s, u"Upload its sheet"_s),
                                   u"upload_file"_s, AppButtonVariant::tertiary, act(actions.uploadSheet)),
                        cardButton(u"carrier-card-cities"_s, trText(u"المحافظات"_s, u"Governorates"_s), u"map"_s,
                                   AppButtonVariant::tertiary, act(actions.governorates))}
                       .spacing(AppSpace::s6));
    body.push_back(Stretch{});  // cards of a row are as tall as the tallest: the room goes below

    // The carrier's id makes this key unique. The keys inside are the same on every card, so a
    // part has to be looked up within its own card.
    auto* card = withKey(new CardFrame, u"carrier-card-"_s + carrier.id);
    Column{std::move(body)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(card);
    return card;
}

}  // namespace tarvo
