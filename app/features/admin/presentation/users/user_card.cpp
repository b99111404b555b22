/*
 * Turns one account's JSON row into a card widget, in a staff or a merchant arrangement chosen at
 * construction. The helpers at the top read fields with a fallback and build the small pieces, and
 * the two layout methods assemble them around a shared menu button. Menu entries launch coroutines
 * that first collect any reason or password and then meet in runAction, which sends the change
 * through the operations controller. The row is stored by the constructor and not altered
 * afterwards, so the disabled state that picks the chip, the outline and the menu entries is fixed
 * for the card's life.
 */
#include "features/admin/presentation/users/user_card.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/theme/app_theme_data.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/user_rows.h"
#include "features/admin/presentation/users/account_action_dialogs.h"
#include "features/admin/presentation/users/user_management_texts.h"
#include "features/admin/presentation/users/user_role_style.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/pop_up_below.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

constexpr int cardAvatarSide = 40;
constexpr int cardStoreBadgeSide = 48;
constexpr int cardStoreIconSize = 26;
constexpr int cardDetailIconSize = 16;
// One opacity for the avatar, badge and wallet fills; the wallet border uses 0.30 of the same
// colour, so the edge stands out against its own fill.
constexpr qreal cardRoleTint = 0.10;
constexpr qreal cardWalletBorderTint = 0.30;

// Chosen by the language alone, never through the seller wording.
QString cardByLanguage(const QString& ar, const QString& en) { return AppLocaleRegistry::isEn() ? en : ar; }

// Gives no value both when the field isn't present and when it has no text form, so each caller
// chooses its own fallback with value_or.
std::optional<QString> cardText(const Json& user, const char* key) {
    const Json* value = presentField(user, key);
    return value ? anyTextField(value) : std::nullopt;
}

// The style is passed as a function, so the theme colours inside it are looked up when it is
// called and not when the card is built.
ThemedText* cardLine(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 1) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(text);
    return label;
}

// With an empty icon name the row holds the text alone.
QWidget* cardDetail(const QString& key, const QString& icon, const QString& text) {
    std::vector<LayoutItem> parts;
    if (!icon.isEmpty())
        parts.emplace_back(new TintedIconView(materialIcon(icon, [] { return AppColors::textSubOn(); }),
                                              cardDetailIconSize, [] { return AppColors::textSubOn(); }));
    parts.emplace_back(cardLine(key, text, [] { return AppType::caption().withColor(AppColors::textSubOn()); }));
    return Row{std::move(parts)}.spacing(AppSpace::s4).build();
}

// The letter is drawn at full strength over a circle of the same colour at 0.10 opacity, so one
// role colour sets the whole avatar. Both values are captured by copy because painting happens
// long after this function returns.
QWidget* cardAvatar(const QString& letter, quint32 colour) {
    return withKey(new PaintedArea(
                       [letter, colour](QPainter& p, const QRectF& box) {
                           p.setRenderHint(QPainter::Antialiasing);
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, cardRoleTint)));
                           p.drawEllipse(box);
                           QFont font = p.font();
                           font.setBold(true);
                           p.setFont(font);
                           // Text is drawn with the pen, which was switched off above to leave the
                           // circle without an outline; without this line the letter would not
                           // appear.
                           p.setPen(QColor::fromRgba(colour));
                           p.drawText(box, Qt::AlignCenter, letter);
                       },
                       QSize(cardAvatarSide, cardAvatarSide)),
                   u"user-card-avatar"_s);
}

// The circle is painted, while the icon is a child widget centred on top of it by a layout. A 26
// icon in a 48 circle leaves 11 on each side.
QWidget* cardStoreBadge(quint32 colour) {
    auto* badge = new PaintedArea(
        [colour](QPainter& p, const QRectF& box) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, cardRoleTint)));
            p.drawEllipse(box);
        },
        QSize(cardStoreBadgeSide, cardStoreBadgeSide));
    auto* icon = new TintedIconView(materialIcon(u"storefront"_s, [colour] { return colour; }), cardStoreIconSize,
                                    [colour] { return colour; });
    Column{Align{Qt::AlignCenter, icon}}.attachTo(badge);
    return badge;
}

// Being disabled wins over everything else and gives a danger chip. Otherwise roleLabel picks the
// wording, the role's name for staff or "Active" for merchants, while the chip's kind comes from
// the role in both cases.
AppStatusChip* cardStatusChip(bool disabled, const UserRoleStyle& role, bool roleLabel) {
    auto* chip = withKey(new AppStatusChip(QString()), u"user-card-status"_s);
    chip->setDense(true);
    if (disabled) {
        bindText(chip, &AppStatusChip::setLabel, u"معطل"_s, u"Disabled"_s);
        chip->setKind(AppStatusKind::danger);
    } else {
        if (roleLabel)
            bindText(chip, &AppStatusChip::setLabel, role.ar, role.en);
        else
            bindText(chip, &AppStatusChip::setLabel, u"نشط"_s, u"Active"_s);
        chip->setKind(role.kind);
    }
    return chip;
}

}  // namespace

QString userCardName(const Json& user) {
    return cardText(user, "full_name").value_or(cardByLanguage(u"غير محدد"_s, u"Unspecified"_s));
}

// The empty case is tested first because left(1) of an empty name is empty too and would leave the
// avatar blank.
QString userAvatarLetter(const QString& name) { return name.isEmpty() ? u"?"_s : name.left(1).toUpper(); }

// Tells a merchant with no hub chosen from one whose hub can't be found. With hubs 3 and 7 listed,
// a hub_id of 7 gives the second hub's name, while 9 or the text "7" falls through to
// "Unassigned".
QString userPickupHubName(const Json& user, const QList<Hub>& hubs) {
    const Json* hubId = presentField(user, "hub_id");
    if (!hubId) return trText(u"مفيش فرع استلام"_s, u"No pickup hub selected"_s);
    // The type is tested before get, which would throw on a value such as a string.
    if (hubId->is_number_integer()) {
        for (const Hub& hub : hubs) {
            if (hub.id == hubId->get<qint64>()) return hub.name;
        }
    }
    return trText(u"غير محدد"_s, u"Unassigned"_s);
}

// The disabled state is read from the user_ member and not from the parameter, which has already
// been moved from. This relies on user_ being declared before disabled_ in the class, since
// members are initialised in declaration order.
UserCard::UserCard(Json user, std::optional<ShippingCompany> company, bool merchantLayout, QList<Hub> hubs,
                   std::function<void()> onEdit, QWidget* parent)
    : ConsumerView(parent),
      user_(std::move(user)),
      company_(std::move(company)),
      hubs_(std::move(hubs)),
      onEdit_(std::move(onEdit)),
      disabled_(isDisabledAccount(user_)) {
    setObjectName(u"user-card-"_s + cardText(user_, "id").value_or(QString()));
    // Has to be created before either layout is built, because both place menuButton_ in their top
    // row and openActions later anchors the menu to it.
    menuButton_ =
        withKey(new AppIconButton(materialIcon(u"more_vert"_s, [] { return AppColors::textSubOn(); }),
                                  trText(u"إجراءات المستخدم"_s, u"User Actions"_s), [this] { openActions(); }),
                u"user-card-actions"_s);
    QWidget* content = merchantLayout ? merchantLayoutView() : staffLayout();
    Column{content}.padding(AppSpace::s16).attachTo(this);
    // The wallet amount follows the company's currency.
    watch(regionalSettingsProvider, [this](const auto&) { update(); });
}

// One row: avatar, then name above phone and company, then the role chip and the menu button. The
// middle column is the flexible part and takes the spare width, which keeps the chip and button at
// the far end.
QWidget* UserCard::staffLayout() {
    const QString name = userCardName(user_);
    const UserRoleStyle role = userRoleStyle(accountRoleOf(user_));
    const std::optional<QString> phone = cardText(user_, "phone");
    std::vector<LayoutItem> subtitle{cardDetail(
        u"user-card-phone"_s, u"phone"_s, phone.value_or(cardByLanguage(u"بدون رقم هاتف"_s, u"No phone listed"_s)))};
    // An account without a company simply gets no company entry, whereas a missing phone is still
    // shown with a fallback text.
    if (company_)
        subtitle.emplace_back(
            cardDetail(u"user-card-company"_s, u"business"_s, userCompanyLine(company_->name, company_->code)));
    return Row{cardAvatar(userAvatarLetter(name), role.colour),
               Flex{1, Column{cardLine(u"user-card-name"_s, name, [] { return AppType::cardTitle(); }),
                              Wrap{std::move(subtitle)}.spacing(AppSpace::s12, AppSpace::s4)}
                           .spacing(AppSpace::s4)},
               cardStatusChip(disabled_, role, true), menuButton_}
        .spacing(AppSpace::s12)
        .build();
}

// Stacks a heading row, a divider, the wrapped details and a last row with the wallet and the edit
// button. The chip here says "Active" instead of naming the role.
QWidget* UserCard::merchantLayoutView() {
    const QString name = userCardName(user_);
    const UserRoleStyle role = userRoleStyle(accountRoleOf(user_));
    const QString store = cardText(user_, "store_name").value_or(trText(u"متجر من غير اسم"_s, u"Unnamed Store"_s));
    std::vector<LayoutItem> merchantLine{
        cardLine(u"user-card-merchant-name"_s, merchantNameLine(name), [] { return AppType::secondary(); })};
    if (company_) {
        auto* chip = withKey(new AppStatusChip(company_->name), u"user-card-company"_s);
        chip->setKind(AppStatusKind::info);
        chip->setDense(true);
        merchantLine.emplace_back(chip);
    }
    // Phone, hub and commercial register always have an entry, whatever the row holds; the pickup
    // address is added below only when there is one.
    std::vector<LayoutItem> details{
        cardDetail(u"user-card-phone"_s, u"phone"_s,
                   cardText(user_, "phone").value_or(trText(u"مفيش رقم"_s, u"No phone"_s))),
        cardDetail(u"user-card-hub"_s, u"warehouse"_s, pickupHubLine(userPickupHubName(user_, hubs_))),
        cardDetail(u"user-card-register"_s, u"badge"_s,
                   commercialRegisterLine(cardText(user_, "commercial_register").value_or(QString())))};
    if (const std::optional<QString> address = cardText(user_, "pickup_address"))
        details.emplace_back(cardDetail(u"user-card-address"_s, u"location_on"_s, *address));

    // A balance that is absent or can't be read as a number counts as 0. Only amounts below zero
    // are red: -250 is red, 0 and 250 are emerald.
    const double balance = tolerantNumberField(presentField(user_, "wallet_balance")).value_or(0);
    const quint32 tone = balance < 0 ? AppPalette::red500 : AppPalette::emerald500;
    auto* wallet =
        withKey(new PaintedArea([tone](QPainter& p, const QRectF& box) {
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(tone, cardWalletBorderTint)), 1));
                    p.setBrush(QColor::fromRgba(color_space::withOpacity(tone, cardRoleTint)));
                    // A pen 1 wide is centred on its path, so the box is inset by half a unit to
                    // keep the border from being cut at the edge. A box 100 wide gets a path from
                    // 0.5 to 99.5, and the stroke covers exactly 0 to 100.
                    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rSmall, AppRadius::rSmall);
                }),
                u"user-card-wallet"_s);
    Column{cardLine(u"user-card-wallet-text"_s, walletBalanceLine(AppCurrencyBuildContext().formatMoney(balance)),
                    [tone] {
                        // Works on its own copy of the body style, so the size and weight set here
                        // affect the wallet text alone.
                        TextStyle style = AppType::body().withColor(tone);
                        style.fontSize = 13;
                        style.fontWeight = 700;
                        return style;
                    })}
        .padding(QMargins(AppSpace::s10, AppSpace::s6, AppSpace::s10, AppSpace::s6))
        .attachTo(wallet);
    // Runs the same callback as the menu's edit entry. The callback given to the constructor must
    // not be empty, since calling an empty std::function throws.
    auto* edit = withKey(new AppButton(
                             QString(), [this] { onEdit_(); }, AppButtonVariant::tertiary),
                         u"user-card-edit"_s);
    bindText(edit, u"تعديل البيانات والأسعار"_s, u"Edit Details & Prices"_s);
    edit->setIcon(materialIcon(u"settings"_s, [] { return themeInForce().scheme.primary; }));

    return Column{Row{cardStoreBadge(role.colour),
                      Flex{1, Column{cardLine(u"user-card-store"_s, store, [] { return AppType::sectionTitle(); }),
                                     Wrap{std::move(merchantLine)}.spacing(AppSpace::s8, AppSpace::s4)}
                                  .spacing(AppSpace::s4)},
                      cardStatusChip(disabled_, role, false), menuButton_}
                      .spacing(AppSpace::s12),
                  new ThemeDivider, Wrap{std::move(details)}.spacing(AppSpace::s16, AppSpace::s10),
                  Row{wallet, Stretch{}, edit}}
        .spacing(AppSpace::s12)
        .build();
}

// The outline repeats the disabled state of the chip through the theme's error colour. The theme
// is read on every paint, so a repaint is enough to pick up new colours.
void UserCard::paintEvent(QPaintEvent*) {
    paintOutlinedCard(*this, AppRadius::rLarge, disabled_ ? themeInForce().scheme.error : AppColors::borderColor());
}

// Builds a fresh menu on each call and offers either enable or disable, never both. Qt deletes the
// menu once it closes, so the returned pointer must not be kept beyond that.
QMenu* UserCard::openActions() {
    auto* menu = withKey(new QMenu(this), u"user-card-menu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* edit = menu->addAction(materialIcon(u"edit"_s, [] { return AppColors::textOn(); }),
                                    trText(u"تعديل البيانات"_s, u"Edit Profile"_s));
    // The visible text depends on the language, so the object name is what identifies the entry
    // reliably.
    edit->setObjectName(u"edit"_s);
    // Passing the card as the context object makes Qt drop the connection when the card is
    // destroyed, so the captured this is not used after that.
    connect(edit, &QAction::triggered, this, [this] { onEdit_(); });
    if (disabled_) {
        QAction* enable = menu->addAction(materialIcon(u"check_circle"_s, [] { return AppPalette::emerald500; }),
                                          trText(u"تفعيل الحساب"_s, u"Enable Account"_s));
        enable->setObjectName(u"enable"_s);
        connect(enable, &QAction::triggered, this, [this] { launch(enableAccount(), "Enabling an account"); });
    } else {
        QAction* disable = menu->addAction(materialIcon(u"block"_s, [] { return AppPalette::red500; }),
                                           trText(u"تعطيل الحساب"_s, u"Disable Account"_s));
        disable->setObjectName(u"disable"_s);
        connect(disable, &QAction::triggered, this, [this] { launch(disableAccount(), "Disabling an account"); });
    }
    QAction* reset = menu->addAction(materialIcon(u"password"_s, [] { return AppColors::textOn(); }),
                                     trText(u"تغيير كلمة المرور"_s, u"Reset Password"_s));
    reset->setObjectName(u"reset_password"_s);
    connect(reset, &QAction::triggered, this, [this] { launch(resetPassword(), "Resetting a password"); });
    popUpBelow(menu, menuButton_);
    return menu;
}

// Needs no check that the card still exists, unlike the two methods below, because nothing is
// awaited before runAction starts.
QCoro::Task<> UserCard::enableAccount() {
    co_await runAction(u"enable"_s, u"الحساب اتفعل"_s, u"Account enabled"_s, std::nullopt, std::nullopt);
}

QCoro::Task<> UserCard::disableAccount() {
    // The card can be destroyed while the dialog is open, for instance when the list is rebuilt.
    // The guard lets the coroutine notice this after the await and stop before it touches a
    // member.
    QPointer self(this);
    const std::optional<QString> reason = co_await askDisableReason(this);
    // The guard is tested first. No answer and an empty reason both end the action with nothing
    // sent.
    if (!self || !reason || reason->isEmpty()) co_return;
    co_await runAction(u"disable"_s, u"الحساب اتعطل"_s, u"Account disabled"_s, std::nullopt, *reason);
}

QCoro::Task<> UserCard::resetPassword() {
    QPointer self(this);
    // Names the account in the dialog by full name, then by e-mail, and otherwise leaves the
    // subtitle empty.
    const QString subtitle = cardText(user_, "full_name").value_or(cardText(user_, "email").value_or(QString()));
    const std::optional<QString> password = co_await askNewPassword(this, subtitle);
    if (!self || !password) co_return;
    co_await runAction(u"reset_password"_s, u"كلمة السر اتغيرت"_s, u"Password changed"_s, *password, std::nullopt);
}

// The shared last step of the three actions. Enabling passes neither optional, disabling passes
// only the reason, and a reset passes only the new password. The parameters are taken by value so
// that the coroutine frame owns them while it is suspended.
QCoro::Task<> UserCard::runAction(QString action, QString successAr, QString successEn,
                                  std::optional<QString> newPassword, std::optional<QString> reason) {
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    const QString userId = cardText(user_, "id").value_or(QString());
    co_await runChange(this, {.success = bilingual(successAr, successEn)},
                       [&] { return controller.runAdminUserAction(action, userId, newPassword, reason); });
}

}  // namespace tarvo
