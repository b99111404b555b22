/*
 * Builds a courier's card once and fills it again for whichever courier it is bound to. The
 * constructor makes the widgets and wires the buttons; setCourier then stores the record, derives
 * the flags and the avatar letter from it, and ends in retranslateUi, which writes the name and
 * rebuilds the badges. Painting reads those stored flags, so they have to be set before the
 * repaint. The button callbacks look the courier up when pressed, which lets a re-used card act on
 * the courier it shows now.
 */
#include "features/admin/presentation/couriers/courier_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/courier_fleet.h"
#include "features/admin/data/models/user_rows.h"
#include "features/admin/presentation/couriers/courier_fleet_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int cardAvatarDiameter = 44;
constexpr int cardOnlineDot = 12;
constexpr int cardPhoneIconSize = 16;
constexpr int cardWarningIconSize = 22;
constexpr qreal cardAvatarTint = 0.12;
constexpr quint32 fleetGreen = AppPalette::emerald500;
constexpr quint32 fleetGrey = AppPalette::slate400;
constexpr quint32 fleetRed = AppPalette::red500;
constexpr quint32 fleetAmber = AppPalette::amber500;
constexpr quint32 fleetSky = AppPalette::sky500;
constexpr quint32 fleetCyan = AppPalette::cyan500;

// Makes a small coloured chip without a parent; the Wrap it is put into takes it into the card.
// The key names the badge within the card, not the courier.
AppStatusChip* fleetBadge(const QString& key, const QString& text, quint32 colour) {
    auto* chip = withKey(new AppStatusChip(text), key);
    chip->setColor(colour);
    chip->setDense(true);
    return chip;
}

QString fleetMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

}  // namespace

// The record starts as an empty object, not as a default Json, which would be null, so a field
// lookup before the first setCourier still meets an object.
CourierCard::CourierCard(FleetCardActions actions, QWidget* parent)
    : View(parent), actions_(std::move(actions)), courier_(Json::object()) {
    setObjectName(u"courier-card"_s);
    // The painter captures the card and reads letter_ and online_ at each paint, so binding
    // another courier needs a repaint but no new avatar.
    avatar_ = withKey(new PaintedArea(
                          [this](QPainter& p, const QRectF& box) {
                              // The circle gives up 2 px on the right and bottom: in the 44 px box
                              // it is 42 px wide, and the dot can reach past its edge into the
                              // corner.
                              const QRectF circle = box.adjusted(0, 0, -2, -2);
                              const quint32 primary = themeInForce().scheme.primary;
                              p.setPen(Qt::NoPen);
                              p.setBrush(QColor::fromRgba(color_space::withOpacity(primary, cardAvatarTint)));
                              p.drawEllipse(circle);
                              QFont font = p.font();
                              font.setBold(true);
                              font.setPixelSize(18);
                              p.setFont(font);
                              p.setPen(QColor::fromRgba(primary));
                              p.drawText(circle, Qt::AlignCenter, letter_);
                              // The dot sits in the bottom right corner, from 32 to 44 on both
                              // axes of the 44 px box. It is drawn after the circle and the
                              // letter, and its 2 px outline in the card's surface colour makes it
                              // look cut out of the circle.
                              const QRectF dot(box.right() - cardOnlineDot, box.bottom() - cardOnlineDot, cardOnlineDot,
                                               cardOnlineDot);
                              p.setPen(QPen(QColor::fromRgba(AppColors::cardSurface()), 2));
                              p.setBrush(QColor::fromRgba(online_ ? fleetGreen : fleetGrey));
                              p.drawEllipse(dot);
                          },
                          QSize(cardAvatarDiameter, cardAvatarDiameter)),
                      u"courier-card-avatar"_s);
    name_ = new ThemedText(u"courier-card-name"_s, [] { return AppType::cardTitle(); });
    status_ = withKey(new AppStatusChip, u"courier-card-status"_s);
    status_->setDense(true);
    phone_ =
        new ThemedText(u"courier-card-phone"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    badges_ = withKey(new RebuiltRegion, u"courier-card-badges"_s);
    // The account button exists on every card and setCourier shows it for disabled couriers alone.
    // Its callback hands over the button as well as the courier, so the page can tell which card's
    // button was pressed.
    enable_ = withKey(new AppButton(
                          u"فعل الحساب"_s,
                          [this] {
                              // Either action may be left unset by the page; calling an empty
                              // std::function would throw, hence the test before each call.
                              if (actions_.enable) actions_.enable(courier_, enable_);
                          },
                          AppButtonVariant::tertiary),
                      u"courier-card-enable"_s);
    enable_->setCompact(true);
    warning_ = withKey(new TintedIconView(materialIcon(u"warning"_s, [] { return fleetRed; }), cardWarningIconSize,
                                          [] { return fleetRed; }),
                       u"courier-card-warning"_s);
    auto* edit =
        withKey(new AppIconButton(materialIcon(u"edit"_s, [] { return AppColors::textSubOn(); }), u"تعديل المندوب"_s,
                                  [this] {
                                      if (actions_.edit) actions_.edit(courier_);
                                  }),
                u"courier-card-edit"_s);
    bindToolTip(edit, u"تعديل المندوب"_s, u"Edit Courier"_s);
    auto* phoneIcon = new TintedIconView(materialIcon(u"phone"_s, [] { return AppColors::textSubOn(); }),
                                         cardPhoneIconSize, [] { return AppColors::textSubOn(); });
    // The name and phone take the spare width of their rows, so a long name gives way to the
    // status chip. The Stretch after the enable button keeps the button from being pulled across
    // the card. The avatar, warning and edit button stay at the top when the badges wrap onto more
    // lines.
    Row{Align{Qt::AlignTop, avatar_},
        Flex{1, Column{Row{Flex{1, name_}, status_}.spacing(AppSpace::s8),
                       Row{phoneIcon, Flex{1, phone_}}.spacing(AppSpace::s4), badges_, Row{enable_, Stretch{}}}
                    .spacing(AppSpace::s6)},
        Align{Qt::AlignTop, warning_}, Align{Qt::AlignTop, edit}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(this);
    // A tap on the card runs the same action as the edit button, again with the courier bound at
    // that moment.
    tapToOpen(this, [this] {
        if (actions_.edit) actions_.edit(courier_);
    });
}

// Binds the card to a courier, also when it showed another one before. Whatever depends on the
// record must be set here or in retranslateUi for both outcomes, as with the colours and the two
// setVisible calls; a value set for one case only would stay behind from the previous courier.
void CourierCard::setCourier(const Json& courier) {
    courier_ = courier;
    disabled_ = isDisabledAccount(courier_);
    online_ = isCourierOnline(courier_);
    const QString name = courierDisplayName(courier_);
    // The letter comes from the display name, so a courier without a name gets the first letter of
    // the placeholder, "U" for "Unspecified" in English. The question mark is for a name that is
    // present but empty.
    letter_ = name.isEmpty() ? u"?"_s : name.left(1).toUpper();
    setObjectName(u"courier-card-"_s + anyTextField(presentField(courier_, "id")).value_or(QString()));
    phone_->setText(anyTextField(presentField(courier_, "phone")).value_or(u"-"_s));
    status_->setLabel(disabled_ ? u"معطل"_s : u"نشط"_s);
    status_->setColor(disabled_ ? fleetRed : fleetGreen);
    enable_->setVisible(disabled_);
    // One icon serves both limits; which of them was passed shows in the badges, where the load or
    // cash chip turns red.
    warning_->setVisible(isOverCashLimit(courier_) || isOverCapacity(courier_));
    // Reads courier_, so it must come after the record is stored.
    retranslateUi();
    // The border and the avatar are painted from the flags and not held by widgets with setters,
    // so they need an explicit repaint.
    update();
}

// Writes the name and builds the badges anew. It runs at each binding as well as when View calls
// it for new texts, so it takes everything from courier_ and has to work with the empty record
// too.
void CourierCard::retranslateUi() {
    name_->setText(courierDisplayName(courier_));
    const double limit = courierAmount(courier_, "credit_limit");
    const double partial = courierAmount(courier_, "courier_partial_delivery_commission");
    const double returns = courierAmount(courier_, "courier_return_commission");
    const double reschedule = courierAmount(courier_, "courier_reschedule_commission");
    const double balance = courierAmount(courier_, "wallet_balance");
    std::vector<LayoutItem> badges;
    // A limit of 0 or less is passed on as no limit, and the chip then says so in words instead of
    // showing a zero amount.
    badges.emplace_back(fleetBadge(u"courier-badge-limit"_s,
                                   cashLimitBadgeText(limit > 0 ? std::optional(fleetMoney(limit)) : std::nullopt),
                                   fleetAmber));
    badges.emplace_back(fleetBadge(u"courier-badge-load"_s,
                                   loadBadgeText(courierCount(courier_, "custody_count"), courierCapacity(courier_)),
                                   isOverCapacity(courier_) ? fleetRed : fleetSky));
    badges.emplace_back(fleetBadge(u"courier-badge-cash"_s,
                                   cashHeldBadgeText(fleetMoney(courierAmount(courier_, "cash_in_hand"))),
                                   isOverCashLimit(courier_) ? fleetRed : fleetGreen));
    badges.emplace_back(
        fleetBadge(u"courier-badge-line"_s, onTheLineBadgeText(courierCount(courier_, "active_count")), fleetCyan));
    badges.emplace_back(
        fleetBadge(u"courier-badge-returns"_s, returnsBadgeText(courierCount(courier_, "return_count")), fleetRed));
    badges.emplace_back(fleetBadge(
        u"courier-badge-delivery"_s,
        deliveryCommissionBadgeText(fleetMoney(courierAmount(courier_, "courier_delivery_commission"))), fleetGreen));
    // From here on a badge appears only for an amount above 0, so a card has six to nine of them.
    if (partial > 0)
        badges.emplace_back(
            fleetBadge(u"courier-badge-partial"_s, partialCommissionBadgeText(fleetMoney(partial)), fleetCyan));
    // Both amounts share one badge, and one above 0 is enough to show it: with 0 for returns and 5
    // for rescheduling it shows both, the zero included.
    if (returns > 0 || reschedule > 0)
        badges.emplace_back(fleetBadge(u"courier-badge-return"_s,
                                       returnCommissionBadgeText(fleetMoney(returns), fleetMoney(reschedule)),
                                       fleetAmber));
    if (balance > 0)
        badges.emplace_back(fleetBadge(u"courier-badge-balance"_s, balanceBadgeText(fleetMoney(balance)), fleetGreen));
    // The new set replaces the old one as a whole, since the number of badges changes from courier
    // to courier.
    badges_->setContent(Wrap{std::move(badges)}.spacing(AppSpace::s6, AppSpace::s6).build());
}

void CourierCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A disabled courier gets a red 1.5 px border, others a 1 px border in the theme's colour.
    p.setPen(QPen(QColor::fromRgba(disabled_ ? fleetRed : AppColors::borderColor()), disabled_ ? 1.5 : 1));
    p.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    // A pen is centred on its path, so the inset of 0.75, half of the widest pen, keeps the whole
    // border inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
