/*
 * Builds the rows and cards for targets, ready shipments and manifests as plain functions that
 * return a new widget. Each takes the record as JSON, the state to draw and the callbacks to run,
 * and keeps nothing between calls. Apart from its tick box, a built row does not change its own
 * look: a tap or press runs a callback, and the caller builds the rows again when the choice or
 * the data changes.
 */
#include "features/operations/presentation/dispatch/dispatch_target_rows.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/flexible_number.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr int dispatchMarkSize = 20;
constexpr qreal dispatchRowRadius = 10;
constexpr quint32 dispatchChosenTint = 0x1A2563EB;  // the chosen target's light blue

ThemedText* dispatchRowText(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* label = new ThemedText(key, std::move(style));
    label->setText(text);
    return label;
}

// The colour is captured by value, so a mark keeps the colour it was built with and a new state
// needs a new row.
QWidget* dispatchMark(const QString& icon, quint32 colour) {
    return new TintedIconView(materialIcon(icon, {}), dispatchMarkSize, [colour] { return colour; });
}

}  // namespace

QWidget* dispatchTargetRow(const Json& target, bool chosen, std::function<void()> choose) {
    const QString id = jsonText(target.value("id", Json()));
    // The chosen state is fixed when the row is built: a tap runs the callback without moving the
    // mark or the tint, so the caller has to redraw.
    auto* row = withKey(new FilledBox([chosen] {
                            return FilledBox::Look{.fill = chosen ? dispatchChosenTint : 0u, .radius = dispatchRowRadius};
                        }),
                        u"dispatch-target-"_s + id);
    Row{chosen ? dispatchMark(u"radio_button_checked"_s, AppPalette::blue600)
               : dispatchMark(u"radio_button_unchecked"_s, AppColors::textSubOn()),
        Flex{1, Column{dispatchRowText(u"dispatch-target-name"_s, dispatchTargetName(target), [] { return AppType::body(); }),
                       dispatchRowText(u"dispatch-target-line"_s, dispatchTargetLine(target), [] { return AppType::caption(); })}}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s8, AppSpace::s4)
        .attachTo(row);
    tapToOpen(row, std::move(choose));
    return row;
}

QWidget* dispatchCandidateCard(const Json& shipment, bool ticked, std::function<void(bool)> setTicked) {
    const QString id = jsonText(shipment.value("id", Json()));
    auto* card = withKey(new FilledBox([ticked] {
                             return FilledBox::Look{.fill = AppColors::cardSurface(),
                                                    .border = ticked ? AppPalette::blue600 : AppColors::borderColor(),
                                                    .radius = dispatchRowRadius};
                         }),
                         u"dispatch-candidate-"_s + id);
    auto* tick = withKey(new QCheckBox, u"dispatch-candidate-tick-"_s + id);
    // Set before the signal is connected, so that drawing a ticked card does not report a tick.
    // With the order swapped, each ticked card would call setTicked while being built, and a
    // callback that redraws the cards would end up here again.
    tick->setChecked(ticked);
    tick->setAccessibleName(candidateTitle(shipment));
    // The card is the connection's context object, so the callback is dropped when the card is
    // destroyed.
    QObject::connect(tick, &QCheckBox::toggled, card, [setTicked](bool on) { setTicked(on); });
    // A status that is missing or not a string is passed on as no status instead of being read as
    // text.
    const Json status = shipment.value("status", Json());
    auto* chip = withKey(new AppStatusChip(ShipmentStatusLabel::forDbValue(
                             status.is_string() ? std::optional(status.get<QString>()) : std::nullopt)),
                         u"dispatch-candidate-status"_s);
    chip->setDense(true);
    const Json city = shipment.value("city", Json());
    // The city falls back to a dash when it is missing, not a string or empty, and the amount to 0
    // when it gives no number. A shipment with neither reads as a dash, the dot and a formatted
    // zero.
    const QString place = city.is_string() && !city.get<QString>().isEmpty() ? city.get<QString>() : u"-"_s;
    const double amount = flexibleDouble(shipment.value("amount_to_collect", Json())).value_or(0);
    Row{tick,
        Flex{1, Column{dispatchRowText(u"dispatch-candidate-title"_s, candidateTitle(shipment), [] { return AppType::cardTitle(); }),
                       Row{Flex{1, dispatchRowText(u"dispatch-candidate-line"_s,
                                        place + u" · "_s + AppCurrency::format(amount, {.isEn = AppLocaleRegistry::isEn()}),
                                        [] { return AppType::caption(); })},
                           chip}
                           .spacing(AppSpace::s8)}
                    .spacing(AppSpace::s4)}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s8)
        .attachTo(card);
    // The tap goes through the tick box, so both ways of ticking end in the same toggled signal
    // and setTicked runs once for each change.
    tapToOpen(card, [tick] { tick->toggle(); });
    return card;
}

QWidget* dispatchManifestRow(const Json& manifest, bool mayCancel, ManifestRowActions actions) {
    const QString id = jsonText(manifest.value("id", Json()));
    const Json status = manifest.value("status", Json());
    const bool open = isOpenManifest(manifest);
    // A status other than received or cancelled, a missing one included, gets the truck mark.
    // Comparing JSON values avoids reading a null status as a string.
    QWidget* statusMark = status == Json("received")    ? dispatchMark(u"check_circle"_s, AppPalette::emerald500)
                          : status == Json("cancelled") ? dispatchMark(u"cancel"_s, AppPalette::slate500)
                                                        : dispatchMark(u"local_shipping"_s, AppPalette::blue600);
    auto* details = withKey(new AppButton(trText(u"بيانات النقل"_s, u"Transport Details"_s), std::move(actions.details),
                                          AppButtonVariant::tertiary),
                            u"dispatch-manifest-details-"_s + id);
    // Receive and cancel start with an empty callback because theirs needs the button's own
    // pointer, which exists only after construction; setOnPressed fills it in below.
    auto* receive = withKey(new AppButton(trText(u"استلام"_s, u"Receive"_s), {}, AppButtonVariant::tertiary),
                            u"dispatch-manifest-receive-"_s + id);
    auto* cancel = withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::danger),
                           u"dispatch-manifest-cancel-"_s + id);
    // The caller must set both callbacks, since calling an empty std::function throws.
    receive->setOnPressed([receive, pressed = std::move(actions.receive)] { pressed(receive); });
    cancel->setOnPressed([cancel, pressed = std::move(actions.cancel)] { pressed(cancel); });
    for (AppButton* button : {details, receive, cancel}) button->setCompact(true);
    // The buttons are disabled, not left out, so the three keep their places in the row. Details
    // stays enabled whatever the status.
    receive->setEnabled(open);
    cancel->setEnabled(mayCancel);
    auto* row = withKey(new QWidget, u"dispatch-manifest-"_s + id);
    Column{Row{statusMark,
               Flex{1, Column{dispatchRowText(u"dispatch-manifest-title"_s, manifestTitle(manifest), [] { return AppType::body(); }),
                              dispatchRowText(u"dispatch-manifest-line"_s, manifestLine(manifest), [] { return AppType::caption(); })}}}
               .spacing(AppSpace::s8),
           Row{details, receive, cancel, Stretch{}}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s4)
        .attachTo(row);
    return row;
}

}  // namespace tarvo
