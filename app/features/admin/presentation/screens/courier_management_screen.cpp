/*
 * Shows the company's couriers as figures and cards, with the requests to join above them. Two
 * provider views are nested, join requests outside and couriers inside, and each stores its list
 * and calls showCouriers, which combines both into the rows shown. The figures, the cards and the
 * empty view all follow from those combined rows. The profile is watched separately and decides
 * just the charges button.
 */
#include "features/admin/presentation/screens/courier_management_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_stat_card.h"
#include "features/admin/data/models/courier_fleet.h"
#include "features/admin/presentation/couriers/courier_card.h"
#include "features/admin/presentation/couriers/courier_join_requests_section.h"
#include "features/admin/presentation/couriers/courier_settings_dialog.h"
#include "features/admin/presentation/providers/courier_fleet_providers.h"
#include "features/admin/presentation/screens/delivery_charge_screen.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

namespace {

// At this width and above the five figures share one row; below it they stand two to a row.
constexpr int fleetTilesInOneRowFrom = 760;
constexpr int fleetTileGap = 10;
constexpr int fleetEmptyHeight = 320;

// Takes the gaps off first and splits the rest: 800 wide gives (800 - 40) / 5 = 152 each, and 400
// wide gives (400 - 10) / 2 = 195. Division rounds down, so a row never grows wider than the space
// it has. A change in the number of tiles needs the 4 and the 5 changed together.
int fleetTileWidth(int width) {
    return width >= fleetTilesInOneRowFrom ? (width - 4 * fleetTileGap) / 5 : (width - fleetTileGap) / 2;
}

}  // namespace

// Rows are identified by the courier's id as text, or by an empty string where a record has none.
CourierManagementScreen::CourierManagementScreen(QWidget* parent)
    : ConsumerView(parent),
      listed_([](const Json& courier) { return anyTextField(presentField(courier, "id")).value_or(QString()); }) {
    setObjectName(u"courier-management"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"إدارة المناديب"_s, u"Courier Fleet"_s);
    header->setIcon(materialIcon(u"moped"_s, [] { return themeInForce().scheme.primary; }));
    charges_ = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"couriers-charges"_s),
                        u"العمولات واعتماد المحاولات"_s, u"Charges and Attempt Approval"_s);
    charges_->setIcon(materialIcon(u"rule"_s, [] { return themeInForce().scheme.primary; }));
    // Hidden until a profile with a fitting role has been read, so other roles never see it appear
    // and vanish.
    charges_->setVisible(false);
    const AppMenuAction refresh{.icon = materialIcon(u"refresh"_s, [] { return AppColors::textOn(); }),
                                .onSelected = [this] { refreshAll(); },
                                .boundLabel = bilingual(u"تحديث"_s, u"Refresh"_s)};
    header->setActions({withKey(new AppActionCluster(charges_, {}, {refresh}), u"couriers-actions"_s)});

    joinRequests_ = new CourierJoinRequestsSection;
    tiles_ = withKey(new RebuiltRegion, u"couriers-tiles"_s);
    list_ = withKey(new LazyList, u"couriers-list"_s);
    list_->setSpacing(AppSpace::s12);
    // The list is given a pointer to the member, so later changes go through listed_.setItems and
    // the model is not set again.
    list_->setModel(&listed_);
    const FleetCardActions actions{
        .edit = [this](const Json& courier) { launch(editCourierSettings(this, courier), "Editing a courier"); },
        .enable =
            [this](const Json& courier, AppButton* button) {
                launch(enableCourier(this, button, anyTextField(presentField(courier, "id")).value_or(QString())),
                       "Enabling a courier");
            }};
    // One function makes a card and the other fills it for a row, reading the courier from listed_
    // at that moment. The actions are copied into the first, as the local variable ends with the
    // constructor.
    list_->setRows<CourierCard>([actions] { return new CourierCard(actions); },
                                [this](CourierCard& card, int row) { card.setCourier(listed_.at(row)); });
    empty_ = withKey(new AppEmptyView(QString(), materialIcon(u"moped"_s, [] { return AppColors::textSubOn(); })),
                     u"couriers-empty"_s);
    empty_->setMinimumHeight(fleetEmptyHeight);
    empty_->setVisible(false);

    auto* body =
        withKey(new AppPageBody(Column{joinRequests_, tiles_, list_, empty_, Stretch{}}.spacing(AppSpace::s12).build()),
                u"couriers-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The figures, the list and the empty view are all built before this point, so showCouriers
    // finds them whenever a read arrives. This view is in turn the content of the join requests'
    // view below, so each list has its own loading and error state.
    auto* couriers = withKey(new AsyncValueView(couriersProvider, body,
                                                {.show =
                                                     [this](const QList<Json>& list) {
                                                         couriers_ = list;
                                                         showCouriers();
                                                     }},
                                                nullptr, container()),
                             u"couriers-area"_s);
    auto* requests = withKey(new AsyncValueView(courierJoinRequestsProvider, couriers,
                                                {.show =
                                                     [this](const QList<Json>& list) {
                                                         // The requests count twice: they fill their own
                                                         // section, and they also affect which couriers are
                                                         // listed and what the empty view says. Hence
                                                         // showCouriers runs here as well as when the
                                                         // couriers arrive.
                                                         requests_ = list;
                                                         joinRequests_->setRequests(requests_);
                                                         showCouriers();
                                                     }},
                                                nullptr, container()),
                             u"join-requests-area"_s);
    Column{header, Flex{1, requests}}.attachTo(this);

    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        // A profile that failed to load counts as none, even if an earlier value is still held, so
        // the button is then hidden.
        const std::optional<UserProfile> profile = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
        const bool admin = profile && profile->role == UserRole::admin;
        const bool finance = profile && profile->role == UserRole::finance;
        charges_->setVisible(admin || finance);
        // Set again at each profile read because the admin flag is captured by value; a handler
        // set once would go on passing the first role's answer after a change from finance to
        // admin.
        charges_->setOnPressed([this, admin] {
            launch(openDeliveryChargeScreen(this, admin, std::nullopt), "Opening the delivery charges");
        });
    });
    onRefreshKey(this, [this] { refreshAll(); });
    // The empty view was made without a title, and this gives it one before any list has arrived.
    // No courier is listed yet, so the figures stay blank.
    retranslateUi();
}

// Invalidates the hubs along with the two lists this page watches itself, so they are not left
// older than the couriers.
void CourierManagementScreen::refreshAll() {
    container().invalidate(couriersProvider);
    container().invalidate(courierJoinRequestsProvider);
    container().invalidate(hubsProvider);
}

// Combines the two stored lists into the rows shown; exactly one of the card list and the empty
// view is visible afterwards. The rows have to be set before retranslateUi runs, because the
// figures are counted from them.
void CourierManagementScreen::showCouriers() {
    const QList<Json> listed = tarvo::listedCouriers(couriers_, requests_);
    listed_.setItems(listed);
    list_->setVisible(!listed.isEmpty());
    empty_->setVisible(listed.isEmpty());
    retranslateUi();
}

QWidget* CourierManagementScreen::tiles() const {
    // Counted from the listed rows, not from couriers_, so the figures agree with the cards below
    // them.
    const CourierTiles figures = courierTiles(listed_.items());
    const bool english = AppLocaleRegistry::isEn();
    auto tile = [](const char* key, const QString& label, qint64 value, quint32 colour) {
        return LayoutItem(withKey(new AppStatCard(label, QString::number(value), colour), QString::fromLatin1(key)));
    };
    // The width is given as a function, not a number, so the tiles can be measured against the
    // space there is.
    return Wrap{
        tile("couriers-tile-total", trText(u"إجمالي المناديب"_s, u"Total Couriers"_s), figures.total,
             AppPalette::sky500),
        tile("couriers-tile-online", english ? u"Active Online"_s : u"متصلين دلوقتي"_s, figures.online,
             AppPalette::emerald500),
        tile("couriers-tile-disabled", trText(u"معطلين"_s, u"Disabled"_s), figures.disabled, AppPalette::red500),
        tile("couriers-tile-custody", trText(u"شحنات في العهدة"_s, u"Shipments in Custody"_s), figures.inCustody,
             AppPalette::cyan500),
        tile("couriers-tile-over-limit", trText(u"عدوا حد الكاش"_s, u"Over Cash Limit"_s), figures.overCashLimit,
             AppPalette::amber500)}
        .spacing(fleetTileGap, fleetTileGap)
        .tileWidth(fleetTileWidth)
        .build();
}

// Serves a change of language and a change of data alike, as showCouriers calls it too. The tiles
// carry plain text that is not bound, so they are built again each time; with no courier listed
// the region is emptied instead of showing five zeros.
void CourierManagementScreen::retranslateUi() {
    tiles_->setContent(listed_.count() > 0 ? tiles() : nullptr);
    // The title depends on the requests as well as the language, which is why it is set here and
    // not bound once in the constructor.
    empty_->setTitle(hasPendingJoinRequest(requests_) ? u"لسه مفيش مناديب متفعلين"_s
                                                      : trText(u"لسه مفيش مناديب"_s, u"No couriers found"_s));
}

}  // namespace tarvo
